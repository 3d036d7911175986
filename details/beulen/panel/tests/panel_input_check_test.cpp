#include "details/beulen/panel/panel_input_check.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "codepage/codepage.h"
#include "base/print/print_paragraphs.h"
#include "sections/stiffener_foot.h"
#include "sections/tests/message_capture.h"
#include "sections/tests/profile_fixtures.h"
#include "sections/tests/record_streams.h"
#include "testing/streams.h"

namespace {

using sections_test::Test_Profile;
using PanelInput = sections_test::PrintListTest;

// The lines a check wrote into a print list of its own.
template <class Check>
std::string Lines_Of(Check check) {
  testing_support::MemoryList list;
  check(list.file());
  Qlt_End_Paragraph(list.file());
  return testing_support::Text_Lines(list.text());
}

// A panel of the welded I 1000 × 8 with flanges 400 × 15 (web height 970), 2000 mm long.
std::unique_ptr<BucklingPanel> I_Panel(int type = kIProfile) {
  auto panel = std::make_unique<BucklingPanel>();
  Init_Buckling_Panel(panel.get());
  panel->girder = Test_Profile(type, 1000, 8, 400, 15, 400, 15);
  panel->a = 2000;
  return panel;
}

// n stiffeners of the profile on the block, the first at `first`, then every `spacing`.
void Stiffen(PanelStiffenerBlock& block, int n, const ProfileRecord& section, double first,
             double spacing) {
  block.count = n;
  block.section = section;
  block.distances[0] = first;
  for (int j = 1; j < n; ++j) block.distances[j] = spacing;
}

ProfileRecord Flat() { return Test_Profile(kFlatBar, 60, 6); }

TEST_F(PanelInput, StiffenerCountsCutToTheSectionModel) {
  sections_test::MessageCapture boxes;
  // 47 flats on an I web: 95 div 2 = 47 admissible, so 46 are kept.
  auto panel = I_Panel();
  Stiffen(panel->blocks[kPanelWeb], 47, Flat(), 20, 20);
  EXPECT_EQ(Check_Panel_Input(panel.get(), list.file(), 1), 0);
  EXPECT_EQ(panel->blocks[kPanelWeb].count, 46);
  ASSERT_EQ(sections_test::Shown_Messages().size(), 1u);
  EXPECT_EQ(sections_test::Shown_Messages()[0], "Max. Anzahl Steifen > 47: Wird angepasst!");
  // A box girder: 23 per web count twice against 92 div 2 = 46; 22 kept, none on the top flange.
  auto box = I_Panel(kBoxGirder);
  Stiffen(box->blocks[kPanelWeb], 23, Flat(), 20, 20);
  Stiffen(box->blocks[kPanelTopFlange], 2, Flat(), 100, 100);
  EXPECT_EQ(Check_Panel_Input(box.get(), nullptr, 0), 0);
  EXPECT_EQ(box->blocks[kPanelWeb].count, 22);
  EXPECT_EQ(box->blocks[kPanelTopFlange].count, 0);
  EXPECT_EQ(sections_test::Shown_Messages().size(), 1u);  // not interactive
  // An angle needs 3 points: 31 admissible, 30 kept of 40.
  auto angles = I_Panel();
  Stiffen(angles->blocks[kPanelWeb], 40, Test_Profile(kAngle, 60, 6, 60, 6), 20, 20);
  EXPECT_EQ(Check_Panel_Input(angles.get(), nullptr, 0), 0);
  EXPECT_EQ(angles->blocks[kPanelWeb].count, 30);
  EXPECT_EQ(Text(), "");
}

TEST_F(PanelInput, StiffenerPositionsAndSections) {
  struct Case {
    const char* what;
    double first, spacing, count;
    int expected;
    const char* message;
  };
  // The flat 60 × 6 stands on a foot of 6 mm (foot mode on): its centre at least 3 mm plus the
  // tolerance from either edge.
  const Case cases[] = {
      {"inside", 3.01, 100, 2, 0, nullptr},
      {"foot at the top edge", 3, 100, 2, 1, "Mindestens eine Steife liegt außerhalb des Beulfelds"},
      {"foot at the bottom edge", 967, 0, 1, 1, "Mindestens eine Steife liegt außerhalb des Beulfelds"},
      {"beyond the bottom edge", 500, 600, 2, 1, "Mindestens eine Steife liegt außerhalb des Beulfelds"},
      {"overlapping", 100, 5.9, 3, 1, "Steifen überlappen sich"},
      {"touching", 100, 6, 3, 0, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto panel = I_Panel();
    Stiffen(panel->blocks[kPanelWeb], static_cast<int>(c.count), Flat(), c.first, c.spacing);
    const std::string text = Lines_Of(
        [&](std::FILE* f) { EXPECT_EQ(Check_Panel_Input(panel.get(), f, 0), c.expected); });
    if (c.message)
      EXPECT_NE(text.find(Utf8_To_Cp850(c.message) + " ╬{C 1 230 0 0}╬H!!"_cp), std::string::npos)
          << text;
    else
      EXPECT_EQ(text, "");
  }
  // A stiffener type the section model cannot place, and a girder that fails its check.
  auto panel = I_Panel();
  Stiffen(panel->blocks[kPanelWeb], 1, Test_Profile(kIProfile, 100, 5, 50, 5, 50, 5), 300, 0);
  EXPECT_EQ(Check_Panel_Input(panel.get(), list.file(), 0), 1);
  EXPECT_NE(Text().find(" interner Datenfehler "), std::string::npos);
  auto broken = I_Panel();
  broken->girder.t_w = 0;
  EXPECT_EQ(Check_Panel_Input(broken.get(), nullptr, 0), 1);
}

TEST_F(PanelInput, TransverseLoadAdjusted) {
  struct Case {
    const char* what;
    int type;
    double s_s, a_R;
    double F_z_after, s_s_after, a_R_after;
    const char* message;  // the violet or red line, or none
  };
  const Case cases[] = {
      {"fits", kIProfile, 200, 500, 1e5, 200, 500, nullptr},
      {"load length above the panel", kIProfile, 2500, 0, 1e5, 2000, 0,
       "Querlastbeulen: Lasteinleitungslänge > Beulfeldlänge, wird angepasst"},
      {"a_R 0.1 is a single load", kIProfile, 0.3, 0.1, 1e5, 0.3, 0.1, nullptr},
      {"a_R 0.2 below s_s 0.3", kIProfile, 0.3, 0.2, 1e5, 0.3, 0,
       "Querlastbeulen: Lasteinleitungslänge > Abstand zweier Einzellasten, Doppellast wird nicht untersucht"},
      {"a_R above the panel length", kIProfile, 100, 2100, 1e5, 100, 0,
       "Querlastbeulen: Abstand zweier Einzellasten > Beulfeldlänge, Doppellast wird nicht untersucht"},
      {"a_R above the web height", kIProfile, 100, 980, 1e5, 100, 0,
       "Querlastbeulen: Abstand zweier Einzellasten > Beulfeldhöhe, Doppellast wird nicht untersucht"},
      {"box girder", kBoxGirder, 100, 0, 0, 100, 0,
       "Querlastbeulen: Träger mit zwei Stegen können nicht berechnet werden"},
      {"hollow rectangle", kRectangularHollow, 100, 0, 0, 100, 0,
       "Querlastbeulen: Träger mit zwei Stegen können nicht berechnet werden"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto panel = I_Panel(c.type);
    panel->girder.b_fu = panel->girder.b_fo;
    panel->F_z_Ed = 1e5;
    panel->s_s = c.s_s;
    panel->a_R = c.a_R;
    const std::string text =
        Lines_Of([&](std::FILE* f) { EXPECT_EQ(Check_Panel_Input(panel.get(), f, 0), 0); });
    EXPECT_EQ(panel->F_z_Ed, c.F_z_after);
    EXPECT_EQ(panel->s_s, c.s_s_after);
    EXPECT_EQ(panel->a_R, c.a_R_after);
    if (c.message)
      EXPECT_NE(text.find(Utf8_To_Cp850(c.message)), std::string::npos) << text;
    else
      EXPECT_EQ(text, "");
  }
  // The hollow rectangle with a load and a stiffener at the edge: the load is cleared and the
  // stiffener positions are still checked.
  auto panel = I_Panel(kRectangularHollow);
  panel->girder.h = 400;
  panel->girder.t_w = 10;
  panel->girder.b_fo = 200;
  panel->girder.t_fo = panel->girder.t_fu = 10;
  panel->F_z_Ed = 1e5;
  Stiffen(panel->blocks[kPanelWeb], 1, Flat(), 3, 0);
  EXPECT_EQ(Check_Panel_Input(panel.get(), list.file(), 0), 1);
  EXPECT_EQ(panel->F_z_Ed, 0.0);
}

}  // namespace
