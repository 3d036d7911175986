// Whole positions run through the program (-refresh and the window): the reduction factor of a
// subpanel with its own stress ratio, the critical load factors of a box girder's flanges, each
// its own, before and after a change in the window.
#include "codepage/codepage.h"
#include "frame/tests/changed_examples.h"
#include "frame/tests/checked_positions.h"
#include "testing/golden.h"
#include "testing/streams.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using frame_test::Has;
using frame_test::ProgramRun;
using frame_test::Run_Changed;
using testing_support::Block;
using testing_support::TempDir;
using testing_support::Values_After;

double First_After(const std::string& text, const std::string& label) {
  const std::vector<double> values = Values_After(text, label);
  return values.empty() ? -999.0 : values[0];
}

// The stiffened example with a web of 9.0 and 9.3 mm: the upper subpanel of the first
// combination is compressed from σ_1 at the flange to σ_2 at the stiffener, and its ρ follows
// EN 1993-1-5 4.4(2) with ψ = σ_2/σ_1, ρ = (λ_p − 0.055·(3 + ψ))/λ_p², from the operands the
// list prints.
TEST(CheckedPositions, ReductionFactorOfASubpanelTakesItsOwnStressRatio) {
  const struct {
    double t_w, rho;
  } cases[] = {{9.0, 0.966}, {9.3, 0.988}};
  for (const auto& c : cases) {
    TempDir dir;
    ProgramRun run;
    if (!Run_Changed(dir, "S160_03", frame_test::Stiffened_Example_With_Web(c.t_w, 2), run))
      GTEST_SKIP() << "the application number is fixed in this process";
    ASSERT_TRUE(run.listed);
    const std::string panel = Block(run.list, "Einzelfeld 1:", "Einzelfeld 2:");
    ASSERT_FALSE(panel.empty()) << Cp850_To_Utf8(run.list);
    const double sigma_1 = First_After(panel, "╠╬\\1,Ed╬r = "_cp);
    const double sigma_2 = First_After(panel, "╠╬\\2,Ed╬r = "_cp);
    const double lambda = First_After(panel, "(║╬\\ult╬r/║╬\\cr╬r)╬/1/2╬r = "_cp);
    const double rho = First_After(panel, "(3+Ê))/┼╬\\p╬r² = "_cp);
    const double psi = First_After(panel, ",  Ê = "_cp);
    EXPECT_EQ(rho, c.rho) << c.t_w << "\n" << Cp850_To_Utf8(panel);
    EXPECT_NEAR(psi, sigma_2 / sigma_1, 0.001) << c.t_w;
    EXPECT_NEAR(rho, (lambda - 0.055 * (3.0 + psi)) / (lambda * lambda), 0.0015) << c.t_w;
  }
}

struct FlangeFactors {
  double top = -1, bottom = -1;
};

// α_cr of the two flanges as the list of the tool's factors gives them.
FlangeFactors Flange_Factors(const std::string& list) {
  const std::string factors = Block(list, "Beulwerte"_cp, "Reduzierte Spannungen"_cp);
  return {First_After(factors, "Flansch oben: ║╬\\cr╬r = "_cp),
          First_After(factors, "Flansch unten: ║╬\\cr╬r = "_cp)};
}

// The check of the bottom flange, from its label to the end of the method's block.
std::string Bottom_Flange_Check(const std::string& list) {
  const std::string stresses = Block(list, "Reduzierte Spannungen"_cp, "Gesamtausnutzung"_cp);
  return Block(stresses, "Flansch unten:\n"_cp, "Gesamtausnutzung"_cp);
}

// The box girder under compression with a stiffener on its top flange only: the bottom flange is
// a plate of 950 × 20 without stiffener, α_cr = k_σ·σ_E/σ_Ed = 1.271 with k_σ = 4.22 for
// a/b = 1.26, and not ok; without the stiffener both flanges have that plate's factor (1.250
// under the higher stress of the smaller section). The same after the stiffener is switched off
// in the window that computed the stiffened girder before.
TEST(CheckedPositions, TheFlangesOfABoxGirderKeepTheirOwnCriticalLoadFactors) {
  for (const bool stiffened : {true, false}) {
    TempDir dir;
    ProgramRun run;
    if (!Run_Changed(dir, "S160_03", frame_test::Box_Girder_Under_Compression(stiffened), run))
      GTEST_SKIP() << "the application number is fixed in this process";
    ASSERT_TRUE(run.listed);
    const FlangeFactors f = Flange_Factors(run.list);
    EXPECT_EQ(f.bottom, stiffened ? 1.271 : 1.250) << Cp850_To_Utf8(run.list);
    if (stiffened) {
      EXPECT_GT(f.top, 3.0) << Cp850_To_Utf8(run.list);
    } else {
      EXPECT_EQ(f.top, f.bottom);
    }
    EXPECT_TRUE(Has(Bottom_Flange_Check(run.list), "nicht ok")) << Cp850_To_Utf8(run.list);
  }

  // The window: the preview computes the stiffened girder, the stiffeners are switched off on
  // register 1 ("Längssteifen"), and the end saves with the print list of the girder as it is now.
  const std::string script =
      "wait 10\nclick 817 27\nwait 10\nclick 622 673\nwait 10\nclick 507 401\nwait 10\n"
      "click 996 27\nwait 10\nclick 596 403\nwait 10\n";
  TempDir dir;
  ProgramRun run;
  ASSERT_TRUE(Run_Changed(dir, "S160_03", frame_test::Box_Girder_Under_Compression(true), run,
                          &script));
  ASSERT_TRUE(run.listed);
  const FlangeFactors f = Flange_Factors(run.list);
  EXPECT_EQ(f.top, 1.250) << Cp850_To_Utf8(run.list);
  EXPECT_EQ(f.bottom, 1.250) << Cp850_To_Utf8(run.list);
  EXPECT_TRUE(Has(Bottom_Flange_Check(run.list), "nicht ok")) << Cp850_To_Utf8(run.list);
}

// The load-introduction example (HE300B, S235) under M_y,Ed of 100 and 300 kNm: η_1 of the
// interaction (EN 1993-1-5 7.2(1)) is the larger of max U_σ at the web root and
// |M_y,Ed|/M_Rd of the elastic section, M_Rd = W_el·f_y/γ_M0 = 1677.7 cm³·235 N/mm² = 394.3 kNm;
// at 100 kNm max U_σ = 0.400 governs (τ over the web between the flanges, 130 kN/(262·11 mm²)),
// (0.143 + 0.8·0.400)/1.4 = 0.331; at 300 kNm 0.761 governs and the interaction is
// (0.143 + 0.8·0.761)/1.4 = 0.537.
TEST(CheckedPositions, InteractionOfTransverseLoadTakesTheSectionsUtilisation) {
  const struct {
    double M_y;
    double max_u_sigma, eta_1, interaction;
    const char* governing;
  } cases[] = {{100.0, 0.400, 0.400, 0.331, "(max U╬\\╠╬r maßgebend)"},
               {300.0, 0.565, 0.761, 0.537, "(┴╬\\N,M╬r maßgebend)"}};
  for (const auto& c : cases) {
    TempDir dir;
    ProgramRun run;
    const double M_y = c.M_y;
    if (!Run_Changed(dir, "L163_01",
                     [M_y](DetailsPosition* p) {
                       frame_test::Load_Introduction_Under_Bending(1)(p);
                       p->ultimate_rows[0].M_y_Ed = M_y * 1.0e6;
                     },
                     run))
      GTEST_SKIP() << "the application number is fixed in this process";
    ASSERT_TRUE(run.listed);
    const std::string& list = run.list;
    EXPECT_EQ(First_After(list, "max(max U╬\\╠╬r, ┴╬\\N,M╬r) = max("_cp), c.max_u_sigma)
        << Cp850_To_Utf8(list);
    EXPECT_EQ(First_After(list, "(┴╬\\2╬r + 0.8╬/.╬r┴╬\\1╬r) / 1.4 = "_cp), c.interaction);
    const std::string eta_1 = Block(list, "max(max U╬\\╠╬r, ┴╬\\N,M╬r) = max("_cp, "\n");
    EXPECT_TRUE(Has(eta_1, ") = " + std::to_string(c.eta_1).substr(0, 5))) << Cp850_To_Utf8(eta_1);
    EXPECT_TRUE(eta_1.find(Utf8_To_Cp850(c.governing)) != std::string::npos) << Cp850_To_Utf8(eta_1);
    const double M_Rd = First_After(list, "M╬\\Rd╬r = W╬\\el╬r╬/.╬rf╬\\y╬r/└╬\\M0╬r = "_cp);
    EXPECT_NEAR(M_Rd, 394.3, 0.05);
    EXPECT_NEAR(First_After(list, "|M╬\\y,Ed╬r|/M╬\\Rd╬r = "_cp), c.M_y / M_Rd, 0.0006);
  }
}

// Texts of the mended lines that no formula carries: the λ+ of every point under the wheel, the
// fibre of W_y,eff at the standard detail, each place's own local stresses under the rail.
TEST(CheckedPositions, TheDerivationsNameWhatTheirValuesStandFor) {
  const struct {
    const char* example;
    std::vector<const char*> texts;  // UTF-8
  } cases[] = {
      {"F162_01",
       {"╬t5:╬ty╬\\f╬r = -5.5 mm, z╬\\f╬r = 46.0 mm╬t(┼╬\\Í,╠z+╬r)",
        "╬t16:╬ty╬\\f╬r = 5.5 mm, z╬\\f╬r = 46.0 mm╬t(┼╬\\Í,╠z+╬r)",
        "ú╠╬\\z,f╬r╬S = ú╠╬\\z,Ed╬r╬/.╬r╬S┼╬\\╠+╬r",
        "an der Schiene ╠╬\\oz,r╬r = -104.7 N/mm², Í╬\\o,r╬r = 20.9 N/mm²",
        "an der Schweißnaht ╠╬\\oz,rw╬r = -115.2 N/mm², Í╬\\o,rw╬r = 23.0 N/mm²",
        "am Trägersteg ╠╬\\oz╬r = -44.9 N/mm², Í╬\\o╬r = 9.0 N/mm²"}},
      {"B160_01",
       {"Widerstandsmoment W╬\\y,eff╬r = 6405.07 cm· ╬Sbez. auf die Mittelebene des Druckflanschs"}},
  };
  for (const auto& c : cases) {
    TempDir dir;
    ProgramRun run;
    if (!Run_Changed(dir, c.example, [](DetailsPosition*) {}, run))
      GTEST_SKIP() << "the application number is fixed in this process";
    ASSERT_TRUE(run.listed);
    for (const char* text : c.texts) EXPECT_TRUE(Has(run.list, text)) << c.example << ": " << text;
  }
}

// The fatigue example's points under the wheel take λ_τ+ (0.575 for crane class S3): point 5 of
// the web under the rail, Δτ_f = λ_τ+·Δτ_Ed = 0.575·18.0 = 10.3 N/mm², where λ_τ gives 9.0; the
// rail fastening in the top flange (point 22) carries σ_x = M·z_s/I_y·A_f/(A_f − 2·t_f·d_0) with
// the factor the list prints, 43.4·1.136 = 49.3 N/mm².
TEST(CheckedPositions, FatigueRangesFollowFromTheFactorsTheListPrints) {
  TempDir dir;
  ProgramRun run;
  if (!Run_Changed(dir, "F162_01", [](DetailsPosition*) {}, run))
    GTEST_SKIP() << "the application number is fixed in this process";
  ASSERT_TRUE(run.listed);
  const std::string& list = run.list;
  const double lambda_tau_plus = First_After(list, "┼╬\\Í+╬r = "_cp);
  const std::string ranges = Block(list, "Spannungsschwingbreiten"_cp, "infolge Ermüdung"_cp);
  const std::string equivalent = Block(list, "infolge Ermüdung"_cp, "zul. Kerbspannungen"_cp);
  const double dtau_ed = First_After(Block(ranges, "╬t5:"_cp, "╬t10:"_cp), "úÍ╬\\Ed╬r = "_cp);
  const double dtau_f = First_After(Block(equivalent, "╬t5:"_cp, "╬t10:"_cp), "úÍ╬\\f╬r = "_cp);
  EXPECT_EQ(lambda_tau_plus, 0.575) << Cp850_To_Utf8(list);
  EXPECT_EQ(dtau_ed, 18.0) << Cp850_To_Utf8(ranges);
  EXPECT_EQ(dtau_f, 10.3) << Cp850_To_Utf8(equivalent);
  EXPECT_NEAR(dtau_f, lambda_tau_plus * dtau_ed, 0.05 + 0.0005 * dtau_ed + 0.05 * lambda_tau_plus);

  const double M = First_After(list, "Lk 1: ╬tM╬\\y,Ed╬r = "_cp);
  const double z_s = First_After(list, "z╬\\s╬r = "_cp);
  const double I_y = First_After(list, "I╬\\y╬r = "_cp);
  const std::string point = Block(ranges, "╬t22:"_cp, "╬t23:"_cp);
  const double sigma_x = First_After(point, "╠╬\\x╬r = "_cp);
  const double factor = First_After(point, "A╬\\f╬r/(A╬\\f╬r-2╬/.╬rt╬\\f╬r╬/.╬rd╬\\0╬r) = "_cp);
  EXPECT_EQ(factor, 1.136) << Cp850_To_Utf8(point);
  EXPECT_NEAR(-sigma_x, M * 1.0e6 * z_s / (I_y * 1.0e4) * factor, 0.1) << Cp850_To_Utf8(point);
}

// B160_01 (S355) whose girder record was stored with another steel: grade 0 (S235), and with an
// elastic modulus of -1 in the position's steel. The list names S355 and computes with it: the
// end result of the example as it is, and the steel's E of 210000 N/mm² where it is printed.
TEST(CheckedPositions, TheListComputesWithTheSteelItPrints) {
  TempDir plain_dir;
  ProgramRun plain;
  if (!Run_Changed(plain_dir, "B160_01", [](DetailsPosition*) {}, plain))
    GTEST_SKIP() << "the application number is fixed in this process";
  ASSERT_TRUE(plain.listed);
  const frame_test::EndResult expected = frame_test::End_Result(plain.list);
  EXPECT_EQ(expected.max_u, "0.953");
  const struct {
    const char* what;
    void (*change)(DetailsPosition*);
  } cases[] = {
      {"girder of S235", [](DetailsPosition* p) {
         p->girder.material.grade = 0;
         Check_Material(&p->girder.material, 0.0, nullptr, 0, "");
       }},
      {"E of -1", [](DetailsPosition* p) {
         p->material.E = -1.0;
         p->print_options.additional_information = 1;
       }},
  };
  for (const auto& c : cases) {
    TempDir dir;
    ProgramRun run;
    ASSERT_TRUE(Run_Changed(dir, "B160_01", c.change, run));
    ASSERT_TRUE(run.listed) << c.what;
    EXPECT_TRUE(Has(run.list, "Stahlgüte S355")) << c.what;
    for (const double E : Values_After(run.list, "Elastizitätsmodul E╬\\╬r = "_cp))
      EXPECT_EQ(E, 210000.0) << c.what;
    EXPECT_EQ(frame_test::End_Result(run.list), expected)
        << c.what << ": " << Cp850_To_Utf8(frame_test::End_Result(run.list).max_u);
  }
}

// σ_T,Ed of each web bending stress the list prints at the standard detail.
std::vector<double> Web_Bending_Stresses(const std::string& list) {
  return Values_After(list, "kNm  ê  ╠╬\\T╬r = "_cp);
}

// The runway mirrored: the wheel's eccentricity e_y = ±15 mm and the notch points' y with it.
// The fatigue example with its transverse stiffeners (points on both sides of the web) and the
// load-introduction example under a crane on a welded rail give mirrored web bending stresses, the same max U and the same
// verdict on either side.
TEST(CheckedPositions, AMirroredRunwayGivesMirroredStressesAndTheSameVerdict) {
  const struct {
    const char* example;
    frame_test::PositionChange runway;
  } cases[] = {{"F162_01", [](DetailsPosition* p) { p->transverse_stiffeners = 1; }},
               {"L163_01", frame_test::Rail_On_The_Top_Flange(false)}};
  for (const auto& c : cases) {
    std::vector<double> stresses[2];
    frame_test::EndResult ends[2];
    for (const int side : {0, 1}) {
      const double sign = side == 0 ? 1.0 : -1.0;
      TempDir dir;
      ProgramRun run;
      const auto change = [&](DetailsPosition* p) {
        c.runway(p);
        p->transverse_loads.e_y = sign * 15.0;
        for (int i = 0; i < p->fatigue.count; ++i) p->fatigue.points[i].y_f *= sign;
        p->print_options.result_detail = 1;
      };
      if (!Run_Changed(dir, c.example, change, run))
        GTEST_SKIP() << "the application number is fixed in this process";
      ASSERT_TRUE(run.listed);
      stresses[side] = Web_Bending_Stresses(run.list);
      ends[side] = frame_test::End_Result(run.list);
      ASSERT_FALSE(stresses[side].empty()) << c.example << "\n" << Cp850_To_Utf8(run.list);
      EXPECT_EQ(ends[side].verdict.find("Fehler"), std::string::npos)
          << c.example << " e_y = " << sign * 15.0 << "\n" << Cp850_To_Utf8(run.list);
    }
    ASSERT_EQ(stresses[0].size(), stresses[1].size()) << c.example;
    for (std::size_t i = 0; i < stresses[0].size(); ++i) {
      EXPECT_GT(stresses[0][i], 0.1) << c.example;
      EXPECT_EQ(stresses[1][i], -stresses[0][i]) << c.example;
    }
    // The value of max U, without the governing point, which changes sides with the wheel.
    const auto value = [](const std::string& max_u) { return max_u.substr(max_u.rfind(' ') + 1); };
    EXPECT_EQ(value(ends[1].max_u), value(ends[0].max_u)) << c.example;
    EXPECT_EQ(ends[1].verdict, ends[0].verdict) << c.example;
  }
}

}  // namespace
