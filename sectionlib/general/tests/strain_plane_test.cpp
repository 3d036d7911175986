#include "sectionlib/general/strain_plane.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "sectionlib/general/general_section.h"

namespace {

constexpr double kPi = std::numbers::pi;

TEST(StrainPlane, NeutralAxis) {
  GeneralSection* section = New_General_Section(1, 0);
  struct Case {
    StrainPlane plane;
    double direction, y, z;
  };
  const Case cases[] = {
      // k = 0 and eps0 = −2: the axis lies far away in the direction of the plane.
      {{0.3, -2.0, 0.0, 0.0}, 0.3 + kPi / 2, 1e10 * std::cos(0.3), 1e10 * std::sin(0.3)},
      {{-2.0, 1.0, 0.5, 0.0}, -2.0 + 5 * kPi / 2, -2.0 * std::cos(-2.0), -2.0 * std::sin(-2.0)},
      {{0.0, 1.0, 0.5, 0.0}, kPi / 2, -2.0, 0.0},
      // The all-zero plane: the line through the origin.
      {{0.7, 0.0, 0.0, 0.0}, 0.7 + kPi / 2, 0.0, 0.0},
  };
  for (const Case& c : cases) {
    double out[3] = {};
    ASSERT_EQ(Strain_Plane_Neutral_Axis(section, &c.plane, out), 1);
    EXPECT_DOUBLE_EQ(out[0], c.direction);
    EXPECT_NEAR(out[1], c.y, 1e-9 * (1 + std::fabs(c.y)));
    EXPECT_NEAR(out[2], c.z, 1e-9 * (1 + std::fabs(c.z)));
  }
  double out[3];
  EXPECT_EQ(Strain_Plane_Neutral_Axis(nullptr, &cases[0].plane, out), 0);
  Free_General_Section(section);
}

TEST(StrainPlane, FromLinearForm) {
  StrainPlane plane;
  const LinearStrain down = {0.5, 0.0, -1.0, 7.0};
  ASSERT_EQ(Strain_Plane_From_Linear(&down, &plane), 1);
  EXPECT_DOUBLE_EQ(plane.angle, 3 * kPi / 2);
  EXPECT_DOUBLE_EQ(plane.k, 1.0);
  EXPECT_DOUBLE_EQ(plane.eps0, 0.5);
  EXPECT_DOUBLE_EQ(plane.lambda, 7.0);

  const LinearStrain flat = {0.5, 0.0, 0.0, 7.0};
  ASSERT_EQ(Strain_Plane_From_Linear(&flat, &plane), 1);
  EXPECT_EQ(plane.angle, 0.0);
  EXPECT_EQ(plane.k, 0.0);

  const double a[3] = {1.0, 0.0, 2.0};
  ASSERT_EQ(Strain_Plane_From_Scaled_Linear(a, 0.5, &plane), 1);
  EXPECT_DOUBLE_EQ(plane.eps0, -0.5);
  EXPECT_DOUBLE_EQ(plane.angle, 3 * kPi / 2);
  EXPECT_DOUBLE_EQ(plane.k, 1.0);
  EXPECT_EQ(plane.lambda, 0.0);
}

TEST(StrainPlane, Sums) {
  StrainPlane out;
  const StrainPlane a = {0.0, 0.0, 1.0, 0.0};
  const StrainPlane b = {kPi / 2, 0.0, 1.0, 0.0};
  ASSERT_EQ(Add_Strain_Planes(&a, &b, &out), 1);
  EXPECT_DOUBLE_EQ(out.angle, kPi / 4);
  EXPECT_DOUBLE_EQ(out.k, std::sqrt(2.0));

  const StrainPlane c = {0.0, 1.0, 1.0, 0.0};
  ASSERT_EQ(Add_Strain_Planes(&c, nullptr, &out), 1);
  EXPECT_DOUBLE_EQ(out.angle, 0.0);
  EXPECT_DOUBLE_EQ(out.eps0, 1.0);
  EXPECT_DOUBLE_EQ(out.k, 1.0);

  ASSERT_EQ(Add_Strain_Planes(nullptr, nullptr, &out), 1);
  EXPECT_EQ(out.angle, 0.0);
  EXPECT_EQ(out.eps0, 0.0);
  EXPECT_EQ(out.k, 0.0);
  EXPECT_EQ(out.lambda, 0.0);
  EXPECT_EQ(Add_Strain_Planes(&a, &b, nullptr), 0);

  const double f[4] = {1, 2, 3, 4};
  double g[4] = {10, 20, 30, 40};
  ASSERT_EQ(Add_Force_Vectors(f, g, g), 1);
  EXPECT_EQ(g[3], 44.0);
  ASSERT_EQ(Add_Force_Vectors(nullptr, f, g), 1);
  EXPECT_EQ(g[1], 2.0);
}

TEST(StrainPlane, TransferKeepsTheStrainAtEveryPoint) {
  const StrainPlane in = {0.4, -1.5, 0.8, 0.25};
  const double y0 = 3.0, z0 = -2.0, a = 0.6;
  StrainPlane out;
  ASSERT_EQ(Transfer_Strain_Plane(&in, y0, z0, a, &out, 0), 1);
  EXPECT_EQ(out.k, in.k);
  EXPECT_EQ(out.lambda, in.lambda);
  for (const auto& [y, z] : {std::pair{0.0, 0.0}, {5.0, 1.0}, {-4.0, 7.0}}) {
    const double yn = (y - y0) * std::cos(a) + (z - z0) * std::sin(a);
    const double zn = (z - z0) * std::cos(a) - (y - y0) * std::sin(a);
    double before, after;
    Strain_At_Point(nullptr, &in, y, z, &before);
    Strain_At_Point(nullptr, &out, yn, zn, &after);
    EXPECT_NEAR(after, before, 1e-12);
  }
  // The inverted triple takes the plane back.
  StrainPlane back;
  ASSERT_EQ(Transfer_Strain_Plane(&out, y0, z0, a, &back, 1), 1);
  EXPECT_NEAR(back.eps0, in.eps0, 1e-12);
  EXPECT_NEAR(back.angle, in.angle, 1e-12);
  const SectionFrame frame = {y0, z0, a};
  EXPECT_EQ(Transfer_Strain_Plane_To_Frame(&in, nullptr, &out, 0), 0);
  ASSERT_EQ(Transfer_Strain_Plane_To_Frame(&in, &frame, &back, 0), 1);
  EXPECT_EQ(back.eps0, out.eps0);
}

TEST(StrainPlane, ForceTransfers) {
  const double in[4] = {100.0, 20.0, -30.0, 5.0};
  double moved[4], back[4];
  ASSERT_EQ(Transfer_Forces(in, 2.0, 3.0, 0.0, moved, 0), 1);
  EXPECT_DOUBLE_EQ(moved[1], 20.0 - 3.0 * 100.0);
  EXPECT_DOUBLE_EQ(moved[2], -30.0 + 2.0 * 100.0);
  for (int invert : {0, 1}) {
    ASSERT_EQ(Transfer_Forces(in, 2.0, 3.0, 0.7, moved, invert), 1);
    ASSERT_EQ(Transfer_Forces_Back(moved, 2.0, 3.0, 0.7, back, invert), 1);
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(back[i], in[i], 1e-12);
  }
  const SectionFrame frame = {2.0, 3.0, 0.7};
  double same[4] = {100.0, 20.0, -30.0, 5.0};
  ASSERT_EQ(Transfer_Forces_To_Frame(same, &frame, same, 0), 1);
  ASSERT_EQ(Transfer_Forces_Back_From_Frame(same, &frame, same, 0), 1);
  for (int i = 0; i < 4; ++i) EXPECT_NEAR(same[i], in[i], 1e-12);
  EXPECT_EQ(Transfer_Forces(nullptr, 0, 0, 0, moved, 0), 0);
  EXPECT_EQ(Transfer_Forces_Back_From_Frame(in, nullptr, moved, 0), 0);
}

}  // namespace
