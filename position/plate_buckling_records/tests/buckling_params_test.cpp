#include "position/plate_buckling_records/buckling_params.h"

#include <gtest/gtest.h>

#include <string>

#include "codepage/codepage.h"
#include "base/envlib/program_state.h"
#include "sections/tests/message_capture.h"
#include "sections/tests/record_streams.h"

namespace {

using sections_test::MemoryList;
using sections_test::MessageCapture;
using sections_test::Read_From;
using sections_test::Written_By;

BucklingParams Initialised() {
  BucklingParams p;
  Init_Buckling_Params(&p);
  return p;
}

std::string Profile_Text(double h) {
  ProfileRecord profile;
  Init_Profile(&profile);
  profile.type = kFlatBar;
  profile.h = h;
  return Written_By([&](std::FILE* s) { Write_Profile(s, &profile); });
}

// The thirteen values of the option line: L_e, location, c, end post, orthotropic, transverse
// load, suppress local buckling, method, r, class 4 only, no iteration, stability, separate.
std::string Options(int location, int end_post, int suppress, int method) {
  return " 1500 " + std::to_string(location) + " 0 " + std::to_string(end_post) + " 0 0 " +
         std::to_string(suppress) + " " + std::to_string(method) + " 0 0 0 1 0\n";
}

int Read(const std::string& text, BucklingParams* p, int version,
         const BucklingOlderParts* older = nullptr) {
  return Read_From(text, [&](std::FILE* s) { return Read_Buckling_Params(s, p, version, older); });
}

TEST(BucklingParams, InitialValues) {
  BucklingParams p = Initialised();
  EXPECT_EQ(p.method, kEffectiveAreaMethod);
  EXPECT_EQ(p.location, 0);
  EXPECT_EQ(p.factor_source, kFactorsByCode);
  EXPECT_EQ(p.stability_check, 1);
  EXPECT_EQ(p.combined_loading, 1);
  EXPECT_EQ(p.suppress_local_buckling, 1);
  EXPECT_EQ(p.sigma_top[3], 0.0);
  p.max_utilisation = 0.8;
  p.failed_preconditions = 5;
  Clear_Buckling_Results(&p);
  EXPECT_EQ(p.max_utilisation, 0.0);
  EXPECT_EQ(p.failed_preconditions, 0);
}

TEST(BucklingParams, RoundTripOfTheCurrentSection) {
  BucklingParams w = Initialised();
  w.alpha_cr[0] = 1.5;
  w.alpha_cr[2] = 3.25;
  w.shear_lag_length = 12000;
  w.location = 2;
  w.end_distance = 80;
  w.end_post = 2;
  w.method = kReducedStressMethod;
  w.no_iteration = 1;
  w.separate_effective_values = 1;
  w.shear_lag = 1;
  w.factor_source = kFactorsGiven;
  w.combined_loading = 0;
  w.orthotropic = 1;
  w.suppress_local_buckling = 0;
  w.given_stresses = 1;
  for (int i = 0; i < kGivenStressStates; ++i) {
    w.sigma_top[i] = 100 + i;
    w.sigma_bottom[i] = -50 - i;
    w.tau[i] = 30 + i;
    w.sigma_z[i] = 10 + i;
  }
  w.transverse_load = 1;
  w.no_precondition_check = 1;
  w.class4_only = 1;
  w.flange_radius = 5000;
  const std::string text = Written_By([&](std::FILE* s) { EXPECT_EQ(Write_Buckling_Params(s, &w), 0); });
  EXPECT_NE(text.back(), '\n');
  BucklingParams r = Initialised();
  ASSERT_EQ(Read(text, &r, 22), 0);
  // Everything stored comes back: the record read writes the same text.
  EXPECT_EQ(Written_By([&](std::FILE* s) { Write_Buckling_Params(s, &r); }), text);
  EXPECT_EQ(r.flange_radius, 5000.0);
  EXPECT_EQ(r.sigma_z[3], 13.0);
  EXPECT_EQ(r.end_post, 2);
}

TEST(BucklingParams, OlderSectionVersions) {
  MessageCapture messages;
  const std::string alpha = " 0 0 0";
  const std::string tail = " 0 0\n 1 0\n 0 1 2 3 4";  // shear lag, source; combined, no check; rows

  // Version 8 holds the panel length in this part; version 9 no longer does, and up to
  // version 9 local buckling is suppressed.
  double panel_length = 0;
  BucklingOlderParts older{};
  older.panel_length = &panel_length;
  BucklingParams v8 = Initialised();
  ASSERT_EQ(Read(alpha + " 2500" + Options(1, 2, 0, 2) + tail, &v8, 8, &older), 0);
  EXPECT_EQ(panel_length, 2500.0);
  EXPECT_EQ(v8.shear_lag_length, 1500.0);
  BucklingParams v9 = Initialised();
  ASSERT_EQ(Read(alpha + Options(1, 2, 0, 2) + tail, &v9, 9, &older), 0);
  EXPECT_EQ(v9.suppress_local_buckling, 1);
  EXPECT_EQ(v9.shear_lag_length, 1500.0);
  EXPECT_EQ(v9.end_post, 2);  // at an intermediate support the end post stays
  EXPECT_EQ(v9.sigma_top[0], 1.0);

  // Version 10 loses the eigenvalue tool with the effective cross-section method.
  const std::string tool = " 0 1\n 1 0\n 0 0 0 0 0";
  BucklingParams v10 = Initialised();
  ASSERT_EQ(Read(alpha + Options(0, 0, 0, 1) + tool, &v10, 10), 0);
  EXPECT_EQ(v10.factor_source, kFactorsByCode);
  EXPECT_EQ(v10.suppress_local_buckling, 0);
  ASSERT_EQ(messages.shown().size(), 1u);
  EXPECT_NE(messages.shown()[0].find("Z7-Werkzeug"), std::string::npos);
  BucklingParams v11 = Initialised();
  ASSERT_EQ(Read(alpha + Options(0, 0, 0, 1) + tool, &v11, 11), 0);
  EXPECT_EQ(v11.factor_source, kFactorsByEigenvalueTool);
  Refresh_Mode_Flag = 1;
  BucklingParams quiet = Initialised();
  ASSERT_EQ(Read(alpha + Options(0, 0, 0, 1) + tool, &quiet, 10), 0);
  Refresh_Mode_Flag = 0;
  EXPECT_EQ(quiet.factor_source, kFactorsByCode);
  EXPECT_EQ(messages.shown().size(), 1u);

  // Before version 22 the end post follows the location.
  struct Case {
    int version, location, end_post, end_post_after;
  };
  for (const Case& c : {Case{21, 0, 2, 1}, Case{21, 2, 1, 0}, Case{21, 1, 2, 2}, Case{22, 0, 2, 2}}) {
    BucklingParams p = Initialised();
    ASSERT_EQ(Read(alpha + Options(c.location, c.end_post, 1, 2) + tail + " 0 0 0 0 0 0 0 0 0 0 0 0",
                   &p, c.version),
              0);
    EXPECT_EQ(p.end_post, c.end_post_after) << c.version << " " << c.location;
  }
}

TEST(BucklingParams, VersionFiveKeepsStiffenersAndOneStressRow) {
  std::int32_t counts[3] = {9, 9, 9};
  double first[3] = {0, 0, 0};
  double spacing[3] = {0, 0, 0};
  ProfileRecord sections[3];
  for (ProfileRecord& s : sections) Init_Profile(&s);
  std::int32_t longitudinal = 0;
  std::int32_t transverse = 0;
  double panel_length = 0;
  ProfileRecord transverse_section;
  Init_Profile(&transverse_section);
  BucklingOlderParts older{};
  for (int i = 0; i < 3; ++i) older.groups[i] = {&counts[i], &first[i], &spacing[i], &sections[i]};
  older.longitudinal_stiffeners = &longitudinal;
  older.panel_length = &panel_length;
  older.transverse_stiffeners = &transverse;
  older.transverse_section = &transverse_section;

  const std::string groups = " 2 300 200 1.25 7\n" + Profile_Text(120) + " 250 10 20 0 7\n" +
                             Profile_Text(80) + " 1 50 0 2.5 7\n" + Profile_Text(60) + " 1";
  const std::string text = groups + " 3000" + Options(0, 0, 0, 1) + " 1 0\n 1\n" + Profile_Text(150) +
                           " 1 1\n 1 -120 80 40 0";
  BucklingParams p = Initialised();
  ASSERT_EQ(Read(text, &p, 5, &older), 0);
  EXPECT_EQ(counts[0], 2);
  EXPECT_EQ(first[0], 300.0);
  EXPECT_EQ(spacing[0], 200.0);
  EXPECT_EQ(sections[0].h, 120.0);
  EXPECT_EQ(counts[1], 250);  // the stored count is kept; the check limits the positions
  EXPECT_EQ(counts[2], 1);
  EXPECT_EQ(sections[2].h, 60.0);
  EXPECT_EQ(p.alpha_cr[0], 1.25);
  EXPECT_EQ(p.alpha_cr[2], 2.5);
  EXPECT_EQ(longitudinal, 1);
  EXPECT_EQ(panel_length, 3000.0);
  EXPECT_EQ(transverse, 1);
  EXPECT_EQ(transverse_section.h, 150.0);
  EXPECT_EQ(p.shear_lag, 1);
  EXPECT_EQ(p.given_stresses, 1);
  EXPECT_EQ(p.sigma_top[0], -120.0);
  EXPECT_EQ(p.sigma_bottom[0], 80.0);
  EXPECT_EQ(p.sigma_top[1], 0.0);
  EXPECT_EQ(p.end_post, 1);

  // Without target areas the same file reads as well; a negative count is refused.
  BucklingParams q = Initialised();
  EXPECT_EQ(Read(text, &q, 5), 0);
  std::string negative = text;
  negative.replace(0, 2, "-2");
  EXPECT_EQ(Read(negative, &q, 5, &older), 1);
}

TEST(BucklingParams, ShortPartsAreReadErrors) {
  BucklingParams w = Initialised();
  const std::string text = Written_By([&](std::FILE* s) { Write_Buckling_Params(s, &w); });
  for (std::size_t cut = 0; cut < text.size(); ++cut) {
    if (text[cut] != ' ' && text[cut] != '\n') continue;
    BucklingParams p = Initialised();
    EXPECT_EQ(Read(text.substr(0, cut), &p, 22), 1) << "cut at " << cut;
  }
  BucklingParams p = Initialised();
  EXPECT_EQ(Read(" 1 2 x", &p, 22), 1);
  EXPECT_EQ(Read_Buckling_Params(nullptr, &p, 22, nullptr), 1);
  EXPECT_EQ(Write_Buckling_Params(nullptr, &p), 1);
}

TEST(BucklingParams, ParameterBlock) {
  BucklingParams p = Initialised();
  BucklingPrintFacts facts{};
  facts.buckling_kind = 1;
  facts.panel_length = 2500;
  facts.longitudinal_stiffeners = 1;
  facts.stiffener_counts[0] = 3;
  p.orthotropic = 1;
  p.location = 2;
  p.end_distance = 80;
  p.end_post = 2;
  p.transverse_load = 1;
  facts.transverse_load = 150000;
  facts.bearing_length = 50;
  facts.load_distance = 3000;
  MemoryList list;
  Print_Buckling_Params(&p, &facts, list.file());
  const std::string text = list.text();
  for (const char* line :
       {"╬HParameter\n"_cp, "Länge des Beulfelds a = 250.0 cm\n"_cp,
        "Verfahren der wirksamen Querschnittsfläche\n"_cp,
        "Nachweis am Trägerende, Abstand vom freien Rand c = 80.0 mm, verformbare Auflagersteife\n"_cp,
        "Beulwerte nach EC 3-1-5\n"_cp,
        "Gesamtfeld als äquivalente orthotrope Platte (bei drei oder mehr Längssteifen)\n"_cp,
        "effektive Querschnittsgrößen aus resultierender Verteilung der Längsspannungen\n"_cp,
        "Stabilitätsnachweis nach EC 3-1-1, 6.3\n"_cp,
        "Querlastbeulen: Einzellast am Obergurt F╬\\z,Ed╬r = 150.00 kN\n"_cp,
        "starre Lasteinleitungslänge s╬\\s╬r = 50.0 mm\n"_cp,
        "Abstand zweier Einzellasten a╬\\R╬r = 300.0 cm\n"_cp})
    EXPECT_NE(text.find(line), std::string::npos) << line;

  // Given factors of a box girder, and a tool note.
  p.factor_source = kFactorsGiven;
  p.alpha_cr[0] = 1.5;
  p.alpha_cr[1] = 2;
  p.alpha_cr[2] = 2.5;
  facts.box_girder = 1;
  MemoryList box;
  Print_Buckling_Params(&p, &facts, box.file());
  EXPECT_NE(box.text().find("║╬\\cr,w╬r = 1.500,  ║╬\\cr,fo╬r = 2.000,  ║╬\\cr,fu╬r = 2.500\n"_cp),
            std::string::npos);
  EXPECT_NE(box.text().find("Vergrößerungsfaktoren zum"_cp), std::string::npos);

  facts.buckling_kind = 0;
  MemoryList other;
  Print_Buckling_Params(&p, &facts, other.file());
  EXPECT_EQ(other.text(), "");
}

}  // namespace
