/*
 * Checks how material parameters become the pieces of a stress-strain line, and how lines are
 * copied, linked, restricted and freed. Build_Law_Pieces turns the parameters into pieces ordered
 * by end strain, which Law_Eval then reads, so a line needs its pieces built before the stresses
 * here mean anything. Expected stresses are worked out from the parameters, mostly at a point
 * inside a piece, at its end and beyond the last limit. Built-in lines are looked up by name and
 * copied before they are changed.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "sectionlib/general/general_section.h"
#include "sectionlib/general/law_evaluation.h"
#include "sectionlib/general/stress_strain_line.h"

namespace {

// Frees the line at the end of the scope, also when a failed ASSERT leaves the test early.
struct OwnedLine {
  StressStrainLine* line;
  explicit OwnedLine(StressStrainLine* l) : line(l) {}
  ~OwnedLine() { Free_Stress_Strain_Line(line); }
};

// Starts from 0 and passes null for the tangent, as Law_Eval takes either output as optional. The
// factor 1.0 leaves the stress unscaled.
double Stress(const StressStrainLine* line, double eps) {
  double stress = 0.0;
  Law_Eval(line, 1.0, eps, &stress, nullptr);
  return stress;
}

double Tangent(const StressStrainLine* line, double eps) {
  double tangent = 0.0;
  Law_Eval(line, 1.0, eps, nullptr, &tangent);
  return tangent;
}

// Works on a copy by value, so the pieces are built there and the built-in entry keeps none.
StressStrainLine Built(const char* name, const LawSettings* settings = nullptr) {
  StressStrainLine line = *Find_Material_By_Name(name);
  Build_Law_Pieces(&line, settings);
  return line;
}

TEST(LawPieces, ConcreteParabola) {
  const StressStrainLine b25 = Built("B25");
  // From the left: constant strength up to -2, a parabola up to 0, and no stress in tension. At -1
  // half the peak strain is reached, giving 2·0.5 - 0.5² = 0.75 of the strength.
  ASSERT_EQ(b25.piece_count, 3);
  EXPECT_EQ(b25.pieces[0].kind, 0);
  EXPECT_EQ(b25.pieces[0].eps_end, -2.0);
  EXPECT_EQ(b25.pieces[1].kind, 2);
  EXPECT_EQ(b25.pieces[1].eps_end, 0.0);
  EXPECT_EQ(b25.pieces[2].kind, -1);
  EXPECT_EQ(b25.pieces[2].eps_end, kUnboundedStrain);
  EXPECT_DOUBLE_EQ(Stress(&b25, -5.0), -17500.0);
  EXPECT_DOUBLE_EQ(Stress(&b25, -1.0), -17500.0 * 0.75);
  EXPECT_EQ(Stress(&b25, 1.0), 0.0);
}

TEST(LawPieces, ReinforcingSteel) {
  const StressStrainLine steel = Built("BSt 500 S");
  ASSERT_EQ(steel.piece_count, 3);
  EXPECT_EQ(steel.pieces[1].kind, 1);
  // Amplitude times scale is the slope of a straight piece, here the strength over the yield
  // strain, about 210000.
  EXPECT_DOUBLE_EQ(steel.pieces[1].amplitude * steel.pieces[1].scale, 500000 / 2.381);
  EXPECT_DOUBLE_EQ(Stress(&steel, -10.0), -500000.0);
  EXPECT_DOUBLE_EQ(Stress(&steel, 10.0), 500000.0);
  EXPECT_DOUBLE_EQ(Tangent(&steel, 0.5), 500000 / 2.381);
}

LawParams Hardening_Steel() {
  LawParams p{};
  p.betaD = 500000;
  p.betaZ = 550000;
  p.epsD = -2.5;
  p.epsZ = 2.5;
  p.epsu = 25;
  p.exponent = 1;
  p.steigung = 2000;
  return p;
}

TEST(LawPieces, HardeningSteelBeyondItsLimits) {
  const LawParams p = Hardening_Steel();
  OwnedLine owned(New_Stress_Strain_Line(1, 2, "S", &p));
  StressStrainLine* line = owned.line;
  ASSERT_EQ(Build_Law_Pieces(line, nullptr), 1);
  // Past ±25 the stress stays at the value reached there: 500000 + 2000·(25 - 2.5) = 545000 in
  // compression and 550000 + 45000 = 595000 in tension.
  EXPECT_DOUBLE_EQ(Stress(line, -30.0), -545000.0);
  EXPECT_DOUBLE_EQ(Stress(line, 30.0), 595000.0);
  EXPECT_DOUBLE_EQ(Stress(line, -10.0), -500000.0 + 2000 * (-10.0 + 2.5));
  EXPECT_DOUBLE_EQ(Stress(line, 10.0), 550000.0 + 2000 * (10.0 - 2.5));

  // Continued beyond ±25 with the secant slope of the strengths, unless two-sided lines are
  // excluded.
  LawSettings settings = {1, 0, 1.0};
  ASSERT_EQ(Build_Law_Pieces(line, &settings), 1);
  // The slope is 1050000 / 5 = 210000, so at strain 30 the tension stress is 595000 + 5·210000 =
  // 1645000.
  const double slope = (500000.0 + 550000.0) / 5.0;
  EXPECT_DOUBLE_EQ(Stress(line, 30.0), 595000.0 + 5 * slope);
  EXPECT_DOUBLE_EQ(Stress(line, -30.0), -545000.0 - 5 * slope);
  settings.flags |= 4;
  ASSERT_EQ(Build_Law_Pieces(line, &settings), 1);
  EXPECT_DOUBLE_EQ(Stress(line, 30.0), 595000.0);
}

TEST(LawPieces, ConcreteTensionBranch) {
  LawParams p = Find_Material_By_Name("B25")->params;
  p.epsZ = 0.1;
  p.betaZ = 2000;
  OwnedLine owned(New_Stress_Strain_Line(1, 1, "B", &p));
  StressStrainLine* line = owned.line;
  ASSERT_EQ(Build_Law_Pieces(line, nullptr), 1);
  EXPECT_DOUBLE_EQ(Stress(line, 0.05), 1000.0);
  // The end strain still belongs to the piece that ends there, so the full 2000 is found at 0.1
  // and the drop to 0 comes just after it.
  EXPECT_DOUBLE_EQ(Stress(line, 0.1), 2000.0);
  EXPECT_EQ(Stress(line, 0.2), 0.0);
  // Without this flag the loop would pass silently if no piece ended at the crack strain.
  bool found_crack = false;
  for (int i = 0; i < line->piece_count; ++i)
    if (line->pieces[i].eps_end == 0.1) {
      found_crack = true;
      EXPECT_DOUBLE_EQ(line->pieces[i].jump_stress, -2000.0);
    }
  EXPECT_TRUE(found_crack);
}

TEST(LawPieces, RigidPlasticAndRoundedSteel) {
  LawParams p = Find_Material_By_Name("BSt 500 S")->params;
  // This exponent selects the rigid-plastic form: there is no elastic piece, and the two constant
  // pieces meet at 0 with a jump from -500000 to 500000.
  p.exponent = 10000;
  OwnedLine rigid(New_Stress_Strain_Line(1, 2, "R", &p));
  ASSERT_EQ(Build_Law_Pieces(rigid.line, nullptr), 1);
  ASSERT_EQ(rigid.line->piece_count, 2);
  EXPECT_EQ(rigid.line->pieces[0].eps_end, 0.0);
  EXPECT_DOUBLE_EQ(rigid.line->pieces[0].jump_stress, 1000000.0);
  EXPECT_DOUBLE_EQ(Stress(rigid.line, -0.001), -500000.0);
  EXPECT_DOUBLE_EQ(Stress(rigid.line, 0.001), 500000.0);

  // Family 5: a rounded yield transition that reaches the lower strength continuously.
  LawParams q{};
  q.betaD = 500;
  q.betaZ = 400;
  q.epsD = 3.0;
  q.epsZ = 10.0;
  q.epsu = 20.0;
  q.steigung = 200000;
  q.exponent = 1;
  // The family sits in the top byte of the type word and the material type below it.
  OwnedLine rounded(New_Stress_Strain_Line(1, (5u << 24) | 2, "F5", &q));
  ASSERT_EQ(Build_Law_Pieces(rounded.line, nullptr), 1);
  // The slope parameter acts as the elastic slope in this family, so yielding starts at 400 /
  // 200000 = 0.002. The check just past it shows that there is no jump; the stress then climbs to
  // 500 at strain 3 and stays there, even beyond 20.
  const double eps_y = 400.0 / 200000;
  EXPECT_NEAR(Stress(rounded.line, eps_y), 400.0, 1e-9);
  EXPECT_NEAR(Stress(rounded.line, eps_y + 1e-9), 400.0, 1e-3);
  EXPECT_NEAR(Stress(rounded.line, 3.0), 500.0, 1e-9);
  EXPECT_NEAR(Stress(rounded.line, -3.0), -500.0, 1e-9);
  EXPECT_NEAR(Stress(rounded.line, 30.0), 500.0, 1e-9);
  // Each piece begins where the one before it ends, so the end strains must not decrease.
  for (int i = 1; i < rounded.line->piece_count; ++i)
    EXPECT_LE(rounded.line->pieces[i - 1].eps_end, rounded.line->pieces[i].eps_end);
}

TEST(BuiltinMaterials, LookupIsExact) {
  const StressStrainLine* c30 = Find_Material_By_Name("C30/37");
  ASSERT_NE(c30, nullptr);
  EXPECT_EQ(c30->header.id, -3037);
  EXPECT_EQ(c30->header.refs, 1);
  EXPECT_EQ(Find_Material_By_Name("c30/37"), nullptr);
  EXPECT_EQ(Lookup_Builtin_Material("BSt 500 SB")->header.id, -5002);
  EXPECT_EQ(Lookup_Builtin_Material("C100/115")->params.exponent, 1.4);
  EXPECT_EQ(Find_Material_By_Name(nullptr), nullptr);
}

TEST(SteelLawParams, BilinearToTheLimitStrain) {
  LawParams p;
  // E 210000, f 235/1.1, limit 0 (meaning 150), slope f/150.
  const double f = 235.0 / 1.1;
  ASSERT_EQ(Make_Steel_Law_Params(210000, f, 0.0, f / 150, &p), 1);
  EXPECT_EQ(p.epsu, 150.0);
  EXPECT_EQ(p.exponent, 1.0);
  EXPECT_DOUBLE_EQ(p.steigung, f / 150);
  // The hardening line passes through 1000·f at the limit strain, and the elastic line meets it at
  // the yield strain. With f ≈ 213.64 and slope ≈ 1.4242 this is (213636 - 214) / (210000 - 1.4) ≈
  // 1.0163, so betaZ is a little below 1000·f.
  EXPECT_DOUBLE_EQ(p.betaZ + p.steigung * (p.epsu - p.epsZ), 1000 * f);
  EXPECT_DOUBLE_EQ(p.betaZ, 210000 * p.epsZ);
  EXPECT_EQ(p.epsD, -p.epsZ);
  // A zero modulus and strength: no finite yield strain, an all-zero law.
  ASSERT_EQ(Make_Steel_Law_Params(0, 0, 10, 0, &p), 1);
  EXPECT_EQ(p.betaZ, 0.0);
  EXPECT_EQ(p.epsZ, 0.0);
  EXPECT_EQ(Make_Steel_Law_Params(1, 1, 1, 1, nullptr), 0);
}

TEST(StressStrainLine, LimitsAndSettings) {
  double min = 0, max = 0;
  // The return value tells the materials apart, 1 for the concrete and 2 for the steel, and is not
  // a plain success flag. Concrete has no limit on the tension side.
  EXPECT_EQ(Material_Strain_Limits(Find_Material_By_Name("B25"), &min, &max), 1);
  EXPECT_EQ(min, -3.5);
  EXPECT_EQ(max, kUnboundedStrain);
  EXPECT_EQ(Material_Strain_Limits(Find_Material_By_Name("BSt 500 S"), &min, &max), 2);
  EXPECT_EQ(max, 5.0);

  GeneralSection* section = New_General_Section(1, 0);
  section->flags |= kSectionLawsValid;
  // Equals the settings of a new section, so the laws stay valid; a real change is needed to clear
  // the bit.
  const LawSettings same = {0, 0, 0.0};
  Set_Law_Settings(section, &same);
  EXPECT_NE(section->flags & kSectionLawsValid, 0);
  const LawSettings other = {0, 1, 0.0};  // the reserved word counts too
  Set_Law_Settings(section, &other);
  EXPECT_EQ(section->flags & kSectionLawsValid, 0);
  Free_General_Section(section);
}

TEST(StressStrainLine, RestrictToOneSide) {
  GeneralSection* section = New_General_Section(1, 0);
  StressStrainLine* steel = Copy_Stress_Strain_Line(Find_Material_By_Name("BSt 500 S"));
  Add_Material_To_Section(section, steel);
  ASSERT_EQ(Restrict_Section_Laws(section, 1), 1);
  EXPECT_EQ(Stress(steel, -10.0), 0.0);
  EXPECT_DOUBLE_EQ(Stress(steel, 10.0), 500000.0);
  // The elastic range is split at 0: its compression half is emptied too.
  EXPECT_EQ(Stress(steel, -1.0), 0.0);
  EXPECT_DOUBLE_EQ(Stress(steel, 1.0), 500000.0 / 2.381);
  // Piece 1 is now the emptied half that ends at 0. The stress is continuous there, but the slope
  // jumps from 0 to the elastic one.
  EXPECT_DOUBLE_EQ(steel->pieces[1].jump_stress, 0.0);
  EXPECT_DOUBLE_EQ(steel->pieces[1].jump_tangent, 500000.0 / 2.381);  // from the emptied piece on
  // The compression side comes back in full, so the second call must start from the parameters and
  // not from the pieces already cut.
  ASSERT_EQ(Restrict_Section_Laws(section, 2), 1);
  EXPECT_DOUBLE_EQ(Stress(steel, -10.0), -500000.0);
  EXPECT_DOUBLE_EQ(Stress(steel, -1.0), -500000.0 / 2.381);
  EXPECT_EQ(Stress(steel, 1.0), 0.0);
  EXPECT_EQ(Stress(steel, 10.0), 0.0);
  EXPECT_NE(section->flags & kSectionLawsValid, 0);
  Free_General_Section(section);
}

TEST(StressStrainLine, CopyAssignAndSecondLines) {
  LawParams p = Find_Material_By_Name("B25")->params;
  StressStrainLine* a = New_Stress_Strain_Line(1, 1, "A", &p);
  StressStrainLine* b = New_Stress_Strain_Line(2, 2, "B", &p);
  EXPECT_EQ(a->second_factor, -1.0);
  ASSERT_EQ(Set_Second_Material(b, a, 0.5), 1);
  EXPECT_EQ(a->header.refs, 1);
  // The copy takes over the link to a and counts on it too, and it gets a name of its own.
  StressStrainLine* c = Copy_Stress_Strain_Line(b);
  EXPECT_EQ(a->header.refs, 2);
  EXPECT_NE(c->name, b->name);
  EXPECT_STREQ(c->name, "B");
  ASSERT_EQ(Assign_Stress_Strain_Line(a, c), 1);  // a now names itself as its second line
  EXPECT_STREQ(a->name, "B");
  // Lines b, c and now a itself refer to a. The assignment must not overwrite a's count with that
  // of c.
  EXPECT_EQ(a->header.refs, 3);
  ASSERT_EQ(Set_Second_Material(c, nullptr, 1.0), 1);
  EXPECT_EQ(c->second, nullptr);
  EXPECT_EQ(a->header.refs, 2);
  // The link of a to itself has to go before a is freed. Line b still counts on a, so b is freed
  // first and a last.
  Set_Second_Material(a, nullptr, 1.0);
  Free_Stress_Strain_Line(c);
  Free_Stress_Strain_Line(b);
  Free_Stress_Strain_Line(a);
  EXPECT_EQ(New_Stress_Strain_Line(1, 1, "x", nullptr), nullptr);
}

}  // namespace
