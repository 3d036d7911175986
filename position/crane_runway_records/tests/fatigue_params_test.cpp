#include "position/crane_runway_records/fatigue_params.h"

#include <gtest/gtest.h>

#include <string>

#include "codepage/codepage.h"
#include "sections/tests/record_streams.h"

namespace {

using sections_test::MemoryList;
using sections_test::Read_From;
using sections_test::Written_By;

const std::string kHead = " 1 1 1 1.35 0\n 0.5 0.6 0.7 0.8\n 1 0 0 ";

TEST(FatigueParams, InitAndThePartialFactorOfTheAnnex) {
  FatigueParams p;
  Init_Fatigue_Params(&p);
  EXPECT_EQ(p.consequence_class, 1);
  EXPECT_EQ(p.range_check, 1);
  EXPECT_EQ(p.governing_point, -1);
  EXPECT_EQ(p.points[49].kind, -1);
  EXPECT_EQ(p.points[49].switched_on, 1);
  EXPECT_DOUBLE_EQ(p.gamma_mf, 1.15);
  EXPECT_DOUBLE_EQ(Get_Fatigue_Partial_Factor(0, 0), 1.00);
  EXPECT_DOUBLE_EQ(Get_Fatigue_Partial_Factor(1, 0), 1.15);
  EXPECT_DOUBLE_EQ(Get_Fatigue_Partial_Factor(1, 1), 1.35);
  p.max_utilisation = 2;
  p.governing_point = 3;
  Clear_Fatigue_Results(&p);
  EXPECT_EQ(p.max_utilisation, 0.0);
  EXPECT_EQ(p.governing_point, -1);
}

TEST(FatigueParams, DamageEquivalenceFactors) {
  CraneRunway runway;
  Init_Crane_Runway(&runway);
  FatigueParams p;
  Init_Fatigue_Params(&p);

  runway.crane_class = 4;
  MemoryList s4;
  Update_Damage_Equivalence_Factors(&p, &runway, s4.file());
  EXPECT_DOUBLE_EQ(p.lambda_sigma, 0.500);
  EXPECT_DOUBLE_EQ(p.lambda_tau, 0.660);
  EXPECT_DOUBLE_EQ(p.lambda_sigma_plus, 0.630);
  EXPECT_DOUBLE_EQ(p.lambda_tau_plus, 0.758);
  EXPECT_NE(s4.text().find("Kranklasse S4: ┼╬\\╠╬r = 0.500, ┼╬\\Í╬r = 0.660,  Kranklasse S5: "
                           "┼╬\\╠+╬r = 0.630, ┼╬\\Í+╬r = 0.758\n"_cp),
            std::string::npos);

  runway.crane_class = 9;
  p.lambda_sigma_plus = 1.7;
  p.lambda_tau_plus = 1.4;
  MemoryList s9;
  Update_Damage_Equivalence_Factors(&p, &runway, s9.file());
  EXPECT_DOUBLE_EQ(p.lambda_sigma, 1.587);
  EXPECT_DOUBLE_EQ(p.lambda_tau, 1.320);
  EXPECT_DOUBLE_EQ(p.lambda_sigma_plus, 1.7);
  EXPECT_DOUBLE_EQ(p.lambda_tau_plus, 1.4);
  EXPECT_EQ(s9.text().find("Kranklasse S10"), std::string::npos);
  EXPECT_NE(s9.text().find("Kranklasse S9: "), std::string::npos);

  // Given factors on a crane runway: λ+ shown only where they differ.
  p.lambdas_from_crane_class = 0;
  MemoryList given;
  Update_Damage_Equivalence_Factors(&p, &runway, given.file());
  EXPECT_DOUBLE_EQ(p.lambda_sigma_plus, 1.7);
  EXPECT_NE(given.text().find("┼╬\\Í╬r = 1.320,  ┼╬\\╠+╬r = 1.700"_cp), std::string::npos);

  // Without a crane runway λ+ always follow λ.
  MemoryList none;
  Update_Damage_Equivalence_Factors(&p, nullptr, none.file());
  EXPECT_DOUBLE_EQ(p.lambda_sigma_plus, 1.587);
  EXPECT_DOUBLE_EQ(p.lambda_tau_plus, 1.320);
  EXPECT_EQ(none.text().find("+"), std::string::npos);
}

TEST(FatigueParams, SafetyFactorLineAndParameterBlock) {
  FatigueParams p;
  Init_Fatigue_Params(&p);
  p.design_concept = 1;
  p.gamma_mf = Get_Fatigue_Partial_Factor(1, 1);
  MemoryList standard;
  Print_Fatigue_Safety_Factor(&p, standard.file());
  EXPECT_NE(standard.text().find("Bemessungskonzept: Versagen ohne Vorankündigung,  Schadensfolgen: "
                                 "hoch  ê  Ermüdungsfestigkeit └╬\\Mf╬r = 1.35\n"_cp),
            std::string::npos);
  p.gamma_mf_standard = 0;
  p.gamma_mf = 1.5;
  MemoryList given;
  Print_Fatigue_Safety_Factor(&p, given.file());
  EXPECT_EQ(given.text().find("Bemessungskonzept"), std::string::npos);
  EXPECT_NE(given.text().find("= 1.50\n"), std::string::npos);

  MemoryList other_kind;
  Print_Fatigue_Params(&p, 0, nullptr, other_kind.file());
  EXPECT_EQ(other_kind.text(), "");
  MemoryList block;
  Print_Fatigue_Params(&p, 1, nullptr, block.file());
  EXPECT_NE(block.text().find("╬HParameter\n"_cp), std::string::npos);
  EXPECT_NE(block.text().find("Schadensäquivalenzfaktoren"_cp), std::string::npos);
}

TEST(FatigueParams, RoundTripAndOlderSectionVersions) {
  FatigueParams written;
  Init_Fatigue_Params(&written);
  written.design_concept = 1;
  written.side = 2;
  written.count = 2;
  written.points[1] = {0, 80, 71, 36, 0.9, 3, 0x24, -12.5, 40, " 8.1(2)", 0, 0, 0, 0};
  written.mean_stress = 1;
  written.range_check = 0;
  const std::string text =
      Written_By([&](std::FILE* s) { EXPECT_EQ(Write_Fatigue_Params(s, &written), 0); });
  FatigueParams read;
  ASSERT_EQ(Read_From(text, [&](std::FILE* s) { return Read_Fatigue_Params(s, &read, 22); }), 0);
  EXPECT_EQ(read.design_concept, 1);
  EXPECT_EQ(read.side, 2);
  EXPECT_EQ(read.count, 2);
  const NotchPoint& n = read.points[1];
  EXPECT_EQ(n.switched_on, 0);
  EXPECT_EQ(n.kind, 3);
  EXPECT_EQ(n.flags, 0x24);
  EXPECT_EQ(n.y_f, -12.5);
  EXPECT_EQ(n.dsigma_x_rd, 80);
  EXPECT_EQ(n.dsigma_z_rd, 71);
  EXPECT_EQ(n.dtau_rd, 36);
  EXPECT_EQ(n.utilisation, 0.0);        // results are not stored
  EXPECT_STREQ(n.reference, "");       // nor the references
  EXPECT_EQ(read.mean_stress, 1);
  EXPECT_EQ(read.range_check, 0);

  // Version 12: one resistance for both normal stress ranges; no range check stored.
  FatigueParams v12;
  ASSERT_EQ(Read_From(kHead + "1\n 1 0 0 0 0 80 36\n 1",
                      [&](std::FILE* s) { return Read_Fatigue_Params(s, &v12, 12); }),
            0);
  EXPECT_EQ(v12.points[0].dsigma_x_rd, 80);
  EXPECT_EQ(v12.points[0].dsigma_z_rd, 80);
  EXPECT_EQ(v12.points[0].dtau_rd, 36);
  EXPECT_EQ(v12.mean_stress, 1);
  EXPECT_EQ(v12.range_check, 1);
  // Version 10: no mean-stress switch either.
  FatigueParams v10;
  ASSERT_EQ(Read_From(kHead + "0\n", [&](std::FILE* s) { return Read_Fatigue_Params(s, &v10, 10); }),
            0);
  EXPECT_EQ(v10.mean_stress, 0);
  EXPECT_EQ(v10.range_check, 1);
  EXPECT_DOUBLE_EQ(v10.gamma_mf, 1.35);
}

TEST(FatigueParams, ShortAndMalformedPartsAreReadErrors) {
  FatigueParams written;
  Init_Fatigue_Params(&written);
  written.count = 3;
  const std::string text = Written_By([&](std::FILE* s) { Write_Fatigue_Params(s, &written); });
  for (std::size_t cut = 0; cut + 1 < text.size(); ++cut) {
    if (text[cut] != ' ' && text[cut] != '\n') continue;
    FatigueParams p;
    EXPECT_EQ(Read_From(text.substr(0, cut), [&](std::FILE* s) { return Read_Fatigue_Params(s, &p, 22); }),
              1)
        << "cut at " << cut;
  }
  // The record holds 50 points: counts of 51 and -1 are refused before any point is read.
  std::string points;
  for (int i = 0; i < 51; ++i) points += " 1 0 0 0 0 80 36 71\n";
  for (const char* count : {"51", "-1"}) {
    FatigueParams p;
    EXPECT_EQ(Read_From(kHead + count + "\n" + points + " 0 1\n",
                        [&](std::FILE* s) { return Read_Fatigue_Params(s, &p, 22); }),
              1)
        << count;
    EXPECT_EQ(p.count, 0);
  }
  FatigueParams fifty;
  EXPECT_EQ(Read_From(kHead + "50\n" + points + " 0 1\n",
                      [&](std::FILE* s) { return Read_Fatigue_Params(s, &fifty, 22); }),
            0);
  EXPECT_EQ(fifty.count, 50);
  written.count = 51;
  EXPECT_EQ(Written_By([&](std::FILE* s) { EXPECT_EQ(Write_Fatigue_Params(s, &written), 1); }), "");
}

}  // namespace
