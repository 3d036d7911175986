#include "sectionlib/general/law_evaluation.h"

#include <gtest/gtest.h>

#include <cmath>

#include "sectionlib/general/general_section.h"
#include "sectionlib/general/initial_strain_state.h"
#include "sectionlib/general/stress_strain_line.h"

namespace {

TEST(LawShapes, ValuesAndTangents) {
  struct Case {
    int kind;
    double eta, p, f, df;
  };
  const Case cases[] = {
      {4, 0.5, 3.0, 0.8333333333333334, 0.7777777777777778},
      {4, 0.5, 2.0, 0.75, 1.0},  // Sargin with p = 2 is the parabola
      {5, 0.5, 0.0, 0.7058823529411765, 1.1626297577854672},
      {5, 1.2, 0.0, 1.0, 0.0},
      {6, 0.6, 0.0, 0.2, 0.75},
      {3, 0.5, 3.0, 0.875, 0.75},
      {9, 0.5, 3.0, 0.875, 0.75},   // unknown codes are the power law
      {-7, 0.5, 3.0, 0.875, 0.75},  // also below −1
      {3, 1.5, 3.0, 1.0, 0.0},
      {2, 1.5, 0.0, 0.75, -1.0},  // never cut
      {1, 2.0, 0.0, 2.0, 1.0},
      {0, 0.5, 0.0, 0.0, 0.0},
      {-1, 0.5, 0.0, 0.0, 0.0},
      // Below 0 kinds 4 to 6 go on along their tangent at 0.
      {4, -0.5, 3.0, -1.5, 3.0},
      {5, -2.0, 0.0, -3.0, 1.5},
      {6, -2.0, 0.0, 0.0, 0.0},
      // A Sargin pole inside [0, 1) counts as the strength reached.
      {4, 0.8, 0.5, 1.0, 0.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "kind " << c.kind << " eta " << c.eta);
    EXPECT_DOUBLE_EQ(Stress_Strain_Law(c.kind, c.eta, c.p), c.f);
    EXPECT_DOUBLE_EQ(Stress_Strain_Tangent(c.kind, c.eta, c.p), c.df);
  }
}

// A line with two straight pieces: slope 10 up to 1, then constant 10 up to 2.
StressStrainLine Two_Piece_Line() {
  StressStrainLine line{};
  line.piece_count = 2;
  line.pieces[0] = LawPiece{0.0, 1.0, 0.0, 0.0, 0.0, 10.0, 1.0, 0.0, 1};
  line.pieces[1] = LawPiece{0.0, 2.0, 0.0, 0.0, 10.0, 0.0, 1.0, 0.0, 0};
  return line;
}

TEST(LawEval, PieceLookup) {
  const StressStrainLine line = Two_Piece_Line();
  double stress = -1, tangent = -1;
  Law_Eval(&line, 1.0, 1.0, &stress, &tangent);  // the end strain belongs to the first piece
  EXPECT_DOUBLE_EQ(tangent, 10.0);
  Law_Eval(&line, 2.0, 1.5, &stress, &tangent);
  EXPECT_DOUBLE_EQ(stress, 20.0);
  EXPECT_DOUBLE_EQ(tangent, 0.0);
  EXPECT_EQ(Law_Eval(&line, 1.0, 2.5, &stress, &tangent), 1);  // beyond the last piece
  EXPECT_EQ(stress, 0.0);
  EXPECT_EQ(tangent, 0.0);
}

TEST(LawEval, ModificationActsOnItsSideOnly) {
  LawModification saved;
  Get_Law_Modification(&saved);
  LawModification m = saved;
  m.switch_word = 1;
  m.limit_strain = 0.0;
  m.compression_strain_factor = 2.0;
  m.compression_stress_factor = 0.5;
  Set_Law_Modification(&m);

  // BSt 500 S: linear between ±2.381.
  const StressStrainLine* steel = Find_Material_By_Name("BSt 500 S");
  double stress = 0.0;
  ASSERT_EQ(Material_Stress(steel, -1.0, &stress), 1);
  EXPECT_NEAR(stress, 0.5 * (-2.0 * 500000 / 2.381), 1e-6);
  ASSERT_EQ(Material_Stress(steel, 1.0, &stress), 1);
  EXPECT_NEAR(stress, 500000 / 2.381, 1e-6);
  double fs = 0, ft = 0;
  EXPECT_EQ(Law_Modification_Factors(-1.0, &fs, &ft), 2.0);
  EXPECT_EQ(fs, 0.5);
  EXPECT_EQ(Law_Modification_Factors(1.0, &fs, &ft), 1.0);
  EXPECT_EQ(fs, 1.0);

  Set_Law_Modification(&saved);
  ASSERT_EQ(Material_Stress(steel, -1.0, &stress), 1);
  EXPECT_NEAR(stress, -500000 / 2.381, 1e-6);
  EXPECT_EQ(steel->piece_count, 0);  // the built-in line itself stays untouched
}

TEST(LawEval, StrainAndStressAtPoint) {
  GeneralSection* section = New_General_Section(1, 0);
  StressStrainLine* steel = Copy_Stress_Strain_Line(Find_Material_By_Name("BSt 500 S"));
  steel->params.epsV = 0.5;  // the line's own initial strain
  ASSERT_EQ(Build_Law_Pieces(steel, nullptr), 1);
  SectionGroup* group = New_Point_Group(1, steel);
  group->initial_strain = InitialStrainRecord{0.1, 0.0, 0.0, kInitialStrainActiveBit, 0};

  const StrainPlane plane = {0.0, 1.0, 0.1, 2.0};
  double strain = 0, stress = 0;
  ASSERT_EQ(Strain_And_Stress_At_Point(section, group, &plane, 5.0, 3.0, &strain, &stress), 1);
  const double expected = 1.0 + 0.1 * 5.0 + 0.5 - 2.0 * 0.1;
  EXPECT_DOUBLE_EQ(strain, expected);
  EXPECT_NEAR(stress, expected * 500000 / 2.381, 1e-6);

  Set_Initial_Strain_Scale(2.0);
  ASSERT_EQ(Strain_And_Stress_At_Point(section, group, &plane, 5.0, 3.0, &strain, nullptr), 1);
  EXPECT_DOUBLE_EQ(strain, expected + 0.5);
  Set_Initial_Strain_Scale(1.0);

  // Without a group: the strain of the plane, and no stress.
  stress = 99;
  EXPECT_EQ(Strain_And_Stress_At_Point(section, nullptr, &plane, 5.0, 3.0, &strain, &stress), 0);
  EXPECT_DOUBLE_EQ(strain, 1.5);
  EXPECT_EQ(stress, 0.0);
  EXPECT_EQ(Strain_And_Stress_At_Point(section, nullptr, nullptr, 5.0, 3.0, &strain, nullptr), 1);
  EXPECT_EQ(strain, 0.0);

  Free_Section_Group(group);
  Free_Stress_Strain_Line(steel);
  Free_General_Section(section);
}

}  // namespace
