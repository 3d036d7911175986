#include "sections/concrete_laws/material_set.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

#include "codepage/codepage.h"
#include "sections/concrete_laws/concrete_laws.h"
#include "nad/parameters/ec2_parameters.h"
#include "nad/sets/active_set.h"
#include "testing/golden.h"

namespace {

// A set with one concrete of the grade and the given steels, under the norm switches.
class Set {
 public:
  Set(int concrete_grade, std::initializer_list<int> steels) {
    Reset_Material_Set(&set_);
    EXPECT_EQ(Alloc_Material_Set(&set_, 1, static_cast<int>(steels.size())), 0);
    set_.concrete[0].grade = concrete_grade;
    set_.concrete[0].density = 2200;
    int i = 0;
    for (int steel : steels) set_.rebars[i++].grade = steel;
  }
  ~Set() { Free_Material_Set(&set_); }
  Set(const Set&) = delete;
  Set& operator=(const Set&) = delete;

  MaterialSet* operator->() { return &set_; }
  MaterialSet* get() { return &set_; }
  ConcreteItem& concrete() { return set_.concrete[0]; }
  RebarItem& steel(int i) { return set_.rebars[i]; }

  // EN 1992 with γ_c 1.5 and γ_s 1.15.
  Set& EN() {
    set_.norm = 1;
    set_.en1992 = 1;
    set_.gamma_c = 1.5;
    set_.gamma_s = 1.15;
    return *this;
  }

 private:
  MaterialSet set_{};
};

TEST(MaterialSet, EN1992ValuesOfConcreteAndSteel) {
  Set s(8, {4});
  s.EN();
  EXPECT_EQ(Compute_Material_Set(s.get(), 0), 0);
  const ConcreteItem& c = s.concrete();
  EXPECT_STREQ(c.name, " C25/30");
  EXPECT_DOUBLE_EQ(c.alpha_cc, 0.85);  // the national column of the allocated block
  EXPECT_NEAR(c.f_cd, 14.1667, 1e-4);
  EXPECT_DOUBLE_EQ(c.f_cm, 33);
  EXPECT_NEAR(c.f_ctm, 2.565, 5e-4);
  EXPECT_NEAR(c.f_ctk005, 1.795, 5e-4);
  EXPECT_NEAR(c.E_cm, 31475.8, 0.05);
  EXPECT_DOUBLE_EQ(c.n, 2.0);
  EXPECT_DOUBLE_EQ(c.eps_c2u, -3.5);
  const RebarItem& r = s.steel(0);
  EXPECT_STREQ(r.name, " B500B    ");
  EXPECT_NEAR(r.f_yd, 434.78, 0.005);
  EXPECT_DOUBLE_EQ(r.f_tk, 525);
  EXPECT_NEAR(r.f_td, 456.52, 0.005);
  EXPECT_DOUBLE_EQ(r.eps_su, 25);
  // ξ 0: the yield strain, and ξ from it.
  EXPECT_NEAR(r.eps_s, 2.1739, 1e-4);
  EXPECT_NEAR(s->xi, 0.6169, 1e-4);
  // A given ξ sets the steel strain of the balanced state.
  s->xi = 0.45;
  Compute_Material_Set(s.get(), 0);
  EXPECT_NEAR(s.steel(0).eps_s, 4.2778, 1e-4);
  EXPECT_DOUBLE_EQ(s->xi, 0.45);
  // A strain beyond ε_su is limited, and the result says so.
  s->xi = 0.1;
  EXPECT_EQ(Compute_Material_Set(s.get(), 0), 1);
  EXPECT_DOUBLE_EQ(s.steel(0).eps_s, 25);
}

TEST(MaterialSet, TakesTheActiveAnnex) {
  testing_support::TempDir dir;
  unsetenv("DATA");
  setenv("DRAM", dir.path().c_str(), 1);
  Default_EC2_Parameters(Get_Active_NAD_EC2());  // the values of "EC-Standardparameter"
  Set s(8, {4});
  s.EN();
  Compute_Material_Set(s.get(), 1);
  EXPECT_DOUBLE_EQ(s.concrete().alpha_cc, 1.0);
  EXPECT_NEAR(s.concrete().f_cd, 16.667, 5e-4);
  Discard_Active_NAD();
  unsetenv("DRAM");
}

TEST(MaterialSet, NormalisedToWhatTheNormAllows) {
  // DIN 1045 (7.88): C30/37 becomes B25, the glass-fibre steel BSt 500.
  Set old(9, {5});
  old->norm = 0;
  old->en1992 = 1;
  Compute_Material_Set(old.get(), 0);
  EXPECT_EQ(old.concrete().grade, 1);
  EXPECT_STREQ(old.concrete().name, " B25");
  EXPECT_DOUBLE_EQ(old.concrete().f_cd, 17.5);
  EXPECT_DOUBLE_EQ(old.concrete().E_cm, 30000);
  EXPECT_EQ(old.steel(0).grade, 2);
  EXPECT_STREQ(old.steel(0).name, " BSt 500");
  EXPECT_DOUBLE_EQ(old.steel(0).eps_s, 3.0);
  EXPECT_DOUBLE_EQ(old->xi, 0);
  EXPECT_EQ(old->en1992, 0);
  EXPECT_DOUBLE_EQ(old->gamma_c, 1.0);

  // Austrian: C80/95 becomes Ö-B60, the lattice girder Ö-BSt 550.
  Set austrian(17, {6});
  austrian->norm = 1;
  austrian->austrian = 1;
  Normalise_Material_Set(austrian.get());
  EXPECT_EQ(austrian.concrete().grade, 29);
  EXPECT_EQ(austrian.steel(0).grade, 11);

  // DIN 1045-1: the density decides the weight class.
  const struct { int lightweight; double density; int weight_after; double density_after; } cases[] = {
      {0, 1700, 1, 1700}, {0, 2100, 0, 2200}, {1, 2100, 1, 2000},
      {0, 500, 1, 800},   {1, 2400, 0, 2200}, {0, 2000, 1, 2000},
  };
  for (const auto& c : cases) {
    Set s(8, {});
    s->norm = 1;
    s.concrete().lightweight = c.lightweight;
    s.concrete().density = c.density;
    Normalise_Material_Set(s.get());
    EXPECT_EQ(s.concrete().lightweight, c.weight_after) << c.density;
    EXPECT_DOUBLE_EQ(s.concrete().density, c.density_after) << c.density;
  }

  // Indices outside the tables are mapped, never refused.
  Set outside(-4, {-2, 40});
  outside->norm = 7;
  Normalise_Material_Set(outside.get());
  EXPECT_EQ(outside->norm, 1);
  EXPECT_EQ(outside.concrete().grade, 0);
  EXPECT_EQ(outside.steel(0).grade, 0);
  EXPECT_EQ(outside.steel(1).grade, 3);
  Set big(44, {});
  big->norm = 1;
  Normalise_Material_Set(big.get());
  EXPECT_EQ(big.concrete().grade, 7);

  // Glass-fibre bars set the steel class and their partial factor.
  Set fibre(8, {5});
  fibre.EN();
  Compute_Material_Set(fibre.get(), 0);
  EXPECT_EQ(fibre->steel_class, 2);
  EXPECT_DOUBLE_EQ(fibre->gamma_s, 2.0);
  EXPECT_DOUBLE_EQ(fibre.steel(0).f_yd, 290);
  EXPECT_DOUBLE_EQ(fibre.steel(0).eps_su, 290 * 1000.0 / 60000);
}

TEST(MaterialSet, DesignModesAndTheirRestore) {
  Set s(9, {4});
  s.EN();
  Compute_Material_Set(s.get(), 0);
  s->design_mode = 1;
  ASSERT_EQ(Apply_Design_Mode(s.get(), 1.5, 1.15, 0), 1);
  EXPECT_NEAR(s.concrete().f_cd, 25.333, 5e-4);
  EXPECT_NEAR(s.concrete().n, 1.9615, 1e-4);
  EXPECT_NEAR(s.concrete().eps_c2, -2.162, 5e-4);
  EXPECT_EQ(s.concrete().grade, 30);
  EXPECT_EQ(s.concrete().law, 1);
  EXPECT_DOUBLE_EQ(s.steel(0).eps_su, 50);
  EXPECT_DOUBLE_EQ(s.steel(0).f_tk, 540);

  // A second apply keeps the first saved state; another set cannot take the slot meanwhile.
  s->design_mode = 2;
  ASSERT_EQ(Apply_Design_Mode(s.get(), 1.5, 1.15, 0), 1);
  Set other(8, {3});
  other.EN();
  Compute_Material_Set(other.get(), 0);
  EXPECT_EQ(Apply_Design_Mode(other.get(), 1.5, 1.15, 0), 0);
  EXPECT_EQ(other.concrete().grade, 8);
  EXPECT_EQ(Restore_Design_Mode(other.get()), 0);
  EXPECT_EQ(other.concrete().grade, 8);
  EXPECT_DOUBLE_EQ(other.concrete().f_ck, 25);

  EXPECT_EQ(Restore_Design_Mode(s.get()), 1);
  EXPECT_EQ(s.concrete().grade, 9);
  EXPECT_DOUBLE_EQ(s.concrete().f_ck, 30);
  EXPECT_DOUBLE_EQ(s.concrete().eps_c2, -2.0);
  EXPECT_DOUBLE_EQ(s.steel(0).eps_su, 25);
  EXPECT_EQ(Restore_Design_Mode(s.get()), 0);

  // Linear law with E_cm and creep: the strain at f_cd, both strains times 1 + φ.
  other->design_mode = 2;
  other.concrete().phi = 1.0;
  other.concrete().eps_cs = -0.3;
  ASSERT_EQ(Apply_Design_Mode(other.get(), 1.5, 1.15, 0), 1);
  const double e = 31475.8062 / 1.5;
  EXPECT_NEAR(other.concrete().eps_c2, -2.0 * 14.16667 / e * 1000.0, 1e-4);
  EXPECT_NEAR(other.concrete().E_cm, e / 2.0, 1e-3);
  EXPECT_DOUBLE_EQ(other.concrete().n, 1.0);
  EXPECT_DOUBLE_EQ(other.concrete().shrinkage_in_use, 0.3);
  // Freeing the set empties the slot for the next one.
  Free_Material_Set(other.get());
  s->design_mode = 4;
  EXPECT_EQ(Apply_Design_Mode(s.get(), 1.0, 1.0, 1), 1);
  EXPECT_DOUBLE_EQ(s->gamma_c, 1.0);  // the serviceability factors of the block
  EXPECT_DOUBLE_EQ(s.concrete().alpha_cc, 1.0);
  EXPECT_EQ(s.concrete().grade, 9);
  EXPECT_EQ(Restore_Design_Mode(s.get()), 1);
  EXPECT_DOUBLE_EQ(s->gamma_c, 1.5);

  // A free grade gets its own design strength back.
  Set free(30, {4});
  free.EN();
  free.concrete().f_ck = 30;
  free.concrete().f_cd = 15;
  free.concrete().eps_c2 = -2.0;
  free.concrete().eps_c2u = -3.5;
  Compute_Material_Set(free.get(), 0);
  free->design_mode = 1;
  ASSERT_EQ(Apply_Design_Mode(free.get(), 1.5, 1.15, 0), 1);
  EXPECT_NEAR(free.concrete().f_cd, 38 / 1.5, 1e-9);
  ASSERT_EQ(Restore_Design_Mode(free.get()), 1);
  EXPECT_DOUBLE_EQ(free.concrete().f_cd, 15);
}

TEST(MaterialSet, CopyValuesAndDepthLimit) {
  Set s(8, {4, 13});
  s.EN();
  Set_Material_Values(s.get(), 1, 1, 470, 520, 0, 30, 195000, 0, 0);
  Set_Material_Values(s.get(), 0, 0, 0, 1, -2, -3.5, 2, 0, 0);  // no strength: no ratio
  EXPECT_DOUBLE_EQ(s.concrete().alpha_cc, 0);
  Compute_Material_Set(s.get(), 0);
  EXPECT_STREQ(s.steel(1).name, " frei");
  EXPECT_DOUBLE_EQ(s.steel(1).f_y2, 470);
  EXPECT_DOUBLE_EQ(s.steel(1).E_s, 195000);
  EXPECT_DOUBLE_EQ(s.concrete().alpha_cc, 0.85);

  MaterialSet copy{};
  Reset_Material_Set(&copy);
  Copy_Material_Set(s.get(), &copy);
  ASSERT_EQ(copy.rebar_count, 2);
  EXPECT_NE(copy.rebars, s->rebars);
  EXPECT_DOUBLE_EQ(copy.rebars[1].f_tk, 520);
  EXPECT_STREQ(copy.concrete[0].name, " C25/30");
  EXPECT_DOUBLE_EQ(copy.ec2->alpha_cc, s->ec2->alpha_cc);
  Free_Material_Set(&copy);
  EXPECT_EQ(copy.concrete, nullptr);

  const struct { int bridge, lightweight; double f_ck, value, limit; } cases[] = {
      {0, 0, 25, 0, 0.45}, {0, 0, 25, 0.3, 0.3}, {0, 0, 25, 0.6, 0.45}, {0, 1, 25, 0, 0.35},
      {0, 0, 60, 0, 0.35}, {1, 0, 25, 0, 0.30}, {1, 1, 25, 0.5, 0.23}, {1, 0, 60, 0, 0.23},
  };
  for (const auto& c : cases) {
    s->en1992_bridge = c.bridge;
    s.concrete().lightweight = c.lightweight;
    s.concrete().f_ck = c.f_ck;
    EXPECT_DOUBLE_EQ(Relative_Depth_Limit(s.get(), c.value), c.limit) << c.f_ck << " " << c.value;
  }
  s->norm = 0;
  EXPECT_DOUBLE_EQ(Relative_Depth_Limit(s.get(), 0.7), 0.7);
  EXPECT_DOUBLE_EQ(Relative_Depth_Limit(nullptr, 0.7), 0.7);
  EXPECT_EQ(Alloc_Material_Set(nullptr, 1, 1), 1);
}

}  // namespace
