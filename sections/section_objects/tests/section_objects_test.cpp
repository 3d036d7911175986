/*
 * Fills section objects by hand and from profile records, then compares nodes, lines, outlines and
 * shear areas with values worked out from the dimensions. Record packs the dimensions into a
 * profile record, and Profile_Line_Model turns that into an object not yet evaluated, whose centre
 * lines, radii and end angles are checked directly. Where extents matter, Multi_Part_Always is set
 * first and Evaluate_Section_Object then fills the outlines. The tests own the objects they get
 * and release them with Free_Section_Object.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "sections/section_objects/profile_line_models.h"
#include "sections/section_objects/section_object.h"
#include "sectionlib/thin_walled/section_model.h"

namespace {

// h, b, t_w, t_f of the record; radii r1 to r3; slope p and taper q.
ProfileDataRecord Record(int family, int series, double h, double b, double t_w, double t_f,
                         double r1 = 0, double r2 = 0, double r3 = 0, double p = 0,
                         double q = 0) {
  // Zeroes every value not set below. The values are stored as float, so the tests compare with
  // tolerances around 1e-6 rather than exactly.
  ProfileDataRecord r{};
  r.family = family;
  r.series = series;
  r.values[0] = static_cast<float>(h);
  r.values[1] = static_cast<float>(b);
  r.values[2] = static_cast<float>(t_w);
  r.values[3] = static_cast<float>(t_f);
  r.values[26] = static_cast<float>(r1);
  r.values[27] = static_cast<float>(r2);
  r.values[28] = static_cast<float>(r3);
  r.values[37] = static_cast<float>(p);
  r.values[38] = static_cast<float>(q);
  return r;
}

TEST(SectionObject, NodesLinesAndTheEvaluatedOutline) {
  SectionObject* object = New_Section_Object(3, 1);
  ASSERT_NE(object, nullptr);
  // Three nodes have the indices 0 to 2, so 3 is the first one refused.
  EXPECT_EQ(Set_Section_Object_Node(object, 3, 0, 0), 0);
  EXPECT_EQ(Set_Section_Object_Node(nullptr, 0, 0, 0), 0);
  EXPECT_EQ(Set_Section_Object_Node(object, 0, 0, 5), 1);
  EXPECT_EQ(Set_Section_Object_Node(object, 1, 100, 5), 1);
  EXPECT_EQ(Set_Section_Object_Node(object, 2, 50, 50), 1);  // used by no line
  EXPECT_EQ(Set_Section_Object_Line(object, 1, 0, 1, 0, 10, 10, 0, 0, 0, 0, 0, 0), 0);
  EXPECT_EQ(Set_Section_Object_Line(object, 0, 0, 3, 0, 10, 10, 0, 0, 0, 0, 0, 0), 0);
  EXPECT_EQ(Set_Section_Object_Line(object, 0, 0, 1, 0, 10, 10, 0, 0, 0, 0, 0, 0), 1);
  // Setting the same line again adds to the use counts of its nodes without taking back the first
  // call's uses, so node 0 ends at 2 although one line meets there.
  EXPECT_EQ(Set_Section_Object_Line(object, 0, 0, 1, 0, 10, 10, 0, 0, 0, 0, 0, 0), 1);
  EXPECT_EQ(object->nodes[0].use_count, 2);  // a count of calls
  EXPECT_EQ(object->nodes[2].use_count, 0);
  EXPECT_EQ(object->y_max, 0.0);
  EXPECT_EQ(object->lines[0].outline_count, 0);

  // The outlines come from the engine's multi-part mode, which the profile lookup switches on.
  Multi_Part_Always = 1;
  Evaluate_Section_Object(object);
  std::int32_t ids[4];
  double ys[4], zs[4];
  // There is room for four nodes, more than the object has, so the 2 is not a result cut off by
  // the array size.
  EXPECT_EQ(Get_Section_Nodes(ids, ys, zs, 4), 2);  // the unused node is not handed over
  ASSERT_GT(object->lines[0].outline_count, 0);
  EXPECT_NEAR(object->y_min, 0.0, 1e-9);
  EXPECT_NEAR(object->y_max, 100.0, 1e-9);
  EXPECT_NEAR(object->z_min, 0.0, 1e-9);  // the outline, not the nodes
  // The nodes lie at z = 5 and the plate is 10 thick and centred on them: 5 - 5 = 0 up to 5 + 5 =
  // 10.
  EXPECT_NEAR(object->z_max, 10.0, 1e-9);
  Evaluate_Section_Object(object);  // again: the outlines are replaced
  EXPECT_NEAR(object->z_max, 10.0, 1e-9);
  EXPECT_EQ(Free_Section_Object(object), 0);
  EXPECT_EQ(Free_Section_Object(nullptr), 0);
}

TEST(ProfileLineModels, FamiliesWithoutModelGiveNone) {
  ProfileDataRecord o = Record('O', 0, 2, 2, 0, 0);
  ProfileDataRecord none = Record(0, 0, 2, 2, 0, 0);
  EXPECT_EQ(Profile_Line_Model(&o), nullptr);
  EXPECT_EQ(Profile_Line_Model(&none), nullptr);
  EXPECT_EQ(Profile_Line_Model(nullptr), nullptr);
}

TEST(ProfileLineModels, ISectionsWithParallelAndSlopedFlanges) {
  ProfileDataRecord hea = Record('D', 3, 27, 28, 0.8, 1.3, 2.4, 0.5);
  SectionObject* m = Profile_Line_Model(&hea);
  ASSERT_NE(m, nullptr);
  ASSERT_EQ(m->node_count, 6);
  ASSERT_EQ(m->line_count, 5);
  // Flange centre lines lie half a flange thickness inside the faces: 1.3 / 2 = 0.65 and 27 - 0.65
  // = 26.35. The middle node of each flange joins two flange halves and the web, hence three uses.
  const double z[6] = {0.65, 0.65, 0.65, 26.35, 26.35, 26.35};
  const int uses[6] = {1, 3, 1, 1, 3, 1};
  for (int i = 0; i < 6; ++i) {
    EXPECT_NEAR(m->nodes[i].z, z[i], 1e-6) << i;
    EXPECT_EQ(m->nodes[i].use_count, uses[i]) << i;
  }
  EXPECT_NEAR(m->lines[2].thickness_a, 0.8, 1e-6);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(m->lines[i].angle_a, 0.0) << i;
  // The flange radii face the web: r2 at the tip, r1 at the web.
  EXPECT_NEAR(m->lines[0].right_radius_a, 0.5, 1e-6);
  EXPECT_NEAR(m->lines[0].right_radius_b, 2.4, 1e-6);
  EXPECT_EQ(m->lines[0].left_radius_a, 0.0);
  EXPECT_NEAR(m->lines[1].left_radius_a, 0.5, 1e-6);
  EXPECT_EQ(m->y_max, 0.0);  // not evaluated
  // Set here as well, so that this test does not depend on another one having run before it.
  Multi_Part_Always = 1;
  Evaluate_Section_Object(m);  // the outline spans the whole profile
  EXPECT_NEAR(m->y_min, 0.0, 1e-6);
  EXPECT_NEAR(m->y_max, 28.0, 1e-5);
  EXPECT_NEAR(m->z_min, 0.0, 1e-6);
  EXPECT_NEAR(m->z_max, 27.0, 1e-5);
  Free_Section_Object(m);

  ProfileDataRecord ipn = Record('D', 10, 30, 12.5, 1.08, 1.62, 1.08, 0.65, 0, 14);
  m = Profile_Line_Model(&ipn);
  ASSERT_NE(m, nullptr);
  // Only the inner flange face slopes, by 14 %, so the centre line tilts by half that angle. The
  // thickness 1.62 holds midway between tip and web axis; from there the centre line rises over
  // 3.125 cm to the web node: 0.81 + 3.125 · 0.0697 ≈ 1.028.
  const double beta = 0.5 * std::atan(0.14);
  EXPECT_NEAR(m->nodes[1].z, 1.62f / 2 + 0.5 * (12.5 / 2) * std::tan(beta), 1e-6);
  EXPECT_GT(m->lines[0].thickness_b, m->lines[0].thickness_a);
  EXPECT_NEAR(m->lines[0].angle_a, beta * 57.29577951308232, 1e-9);
  EXPECT_NEAR(m->lines[1].angle_a, -beta * 57.29577951308232, 1e-9);
  Free_Section_Object(m);
}

TEST(ProfileLineModels, ChannelFlangeThicknessPlaces) {
  const double t_f = 1.0, b = 10, t_w = 1;
  // Distance from the flange tip to the web's centre line, here 9.5.
  const double c = b - t_w / 2;
  const double beta = 0.5 * std::atan2(8.0, 100.0);
  const struct {
    int series;
    double h;
    double x;  // where t_f is given, from the tip
  } cases[] = {{16, 40, c / 2}, {15, 40, b / 2}, {15, 301, c / 2}, {54, 300, b / 2}};
  // The tip node shows which place was taken: with tan(beta) ≈ 0.0399 it lies at 0.300 for x = b/2
  // = 5 and at 0.310 for x = c/2 = 4.75, far apart against the tolerance. Series 15 appears twice
  // because its place changes with the height.
  for (const auto& k : cases) {
    ProfileDataRecord upn = Record('U', k.series, k.h, b, t_w, t_f, 1, 0.5, 0, 8);
    SectionObject* m = Profile_Line_Model(&upn);
    ASSERT_NE(m, nullptr);
    EXPECT_NEAR(m->nodes[0].z, t_f / 2 - k.x * std::tan(beta), 1e-6) << k.series << " " << k.h;
    EXPECT_NEAR(m->nodes[1].y, c, 1e-6);
    EXPECT_NEAR(m->lines[2].angle_b, beta * 57.29577951308232, 1e-9);
    Free_Section_Object(m);
  }
}

TEST(ProfileLineModels, StemsAnglesTubesAndEllipses) {
  ProfileDataRecord t = Record('T', 19, 10, 10, 1, 1, 1, 0.5, 0.5, 0, 2);
  SectionObject* m = Profile_Line_Model(&t);
  ASSERT_NE(m, nullptr);
  // The stem narrows by 2 % on both faces over its length from the flange's centre line to its
  // end: 2 · 0.02 · 9.5 = 0.38.
  EXPECT_NEAR(m->lines[2].thickness_a - m->lines[2].thickness_b, 2 * 0.02 * (10 - 0.5), 1e-6);
  Free_Section_Object(m);

  for (int series : {32, 60}) {
    ProfileDataRecord l = Record('L', series, 10, 10, 1, 1, 1.2, 0.6, 0.3);
    m = Profile_Line_Model(&l);
    ASSERT_NE(m, nullptr);
    // The right side at the corner is the outer one: series 60 rounds it with r3, while series 32
    // keeps it sharp even though the record holds an r3.
    EXPECT_NEAR(m->lines[0].right_radius_b, series == 60 ? 0.3 : 0.0, 1e-6) << series;
    EXPECT_NEAR(m->lines[1].right_radius_a, series == 60 ? 0.3 : 0.0, 1e-6) << series;
    EXPECT_NEAR(m->lines[0].left_radius_b, 1.2, 1e-6);
    Free_Section_Object(m);
  }

  ProfileDataRecord k = Record('K', 24, 8.89, 0, 0.5, 0);
  m = Profile_Line_Model(&k);
  ASSERT_NE(m, nullptr);
  ASSERT_EQ(m->line_count, 2);
  // Two half circles on the centre line, so the rise is the radius (8.89 - 0.5) / 2 = 4.195,
  // negative because the arcs bulge to the right. The width in the record is 0 and plays no part.
  for (int i = 0; i < 2; ++i) EXPECT_NEAR(m->lines[i].rise, -(8.89f - 0.5f) / 2, 1e-6);
  EXPECT_NEAR(m->nodes[0].y - m->nodes[1].y, 8.89f - 0.5f, 1e-6);
  Free_Section_Object(m);

  ProfileDataRecord e = Record('E', 0, 20, 20, 0, 1);
  m = Profile_Line_Model(&e);
  ASSERT_NE(m, nullptr);
  // On a circle every joint meets tangentially: the search ends at its second trial, 0.7 b.
  const double near45 = 9.5 * std::sqrt(0.5);
  // The tolerance is wide because the search stops at a trial value: 0.7 · 9.5 = 6.65 against
  // 6.717 at exactly 45 degrees.
  EXPECT_NEAR(m->nodes[0].y - 10, near45, 0.1);
  EXPECT_NEAR(m->nodes[0].z - 10, near45, 0.1);
  Free_Section_Object(m);
  const EllipseJoint j = Ellipse_Arc_Joint(5, 10);
  // The joint must lie on the ellipse with half axes 5 and 10; the factor 0.5 is their ratio. Each
  // rise is then what remains from the joint to the end of its axis.
  EXPECT_NEAR(j.o, 0.5 * std::sqrt(100 - j.c * j.c), 1e-9);
  EXPECT_NEAR(j.rise_b, 10 - j.c, 1e-12);
  EXPECT_NEAR(j.rise_a, 5 - j.o, 1e-12);
}

TEST(ProfileShearAreas, BySeriesCode) {
  ProfileDataRecord hea = Record('D', 3, 27, 28, 0.8, 1.3, 2.4);
  hea.values[4] = 97.26f;
  double web = -1, y = -1, z = -1;
  EXPECT_EQ(Profile_Shear_Areas(&hea, &web, &y, &z), 1);
  EXPECT_NEAR(web, 0.8 * (27 - 2.6), 1e-5);
  EXPECT_NEAR(y, 2 * 28 * 1.3, 1e-5);
  // Area less both flanges, plus a strip one flange thickness high and t_w + 2 r1 wide: 97.26 -
  // 72.8 + 5.6 · 1.3 = 31.74.
  EXPECT_NEAR(z, 97.26 - 2 * 28 * 1.3 + (0.8 + 4.8) * 1.3, 1e-4);
  // This series is accepted but has no shear areas. The variables still hold the previous results,
  // so the zero sum shows that they were overwritten.
  hea.series = 30;
  EXPECT_EQ(Profile_Shear_Areas(&hea, &web, &y, &z), 1);
  EXPECT_EQ(web + y + z, 0.0);
  hea.series = 61;
  EXPECT_EQ(Profile_Shear_Areas(&hea, &web, &y, &z), 0);
  EXPECT_EQ(web + y + z, 0.0);
  EXPECT_EQ(Profile_Shear_Areas(nullptr, &web, &y, &z), 0);
}

}  // namespace
