// The load-introduction page on a headless scroll view: which items a girder and loading show,
// the locked location buttons, the result line and the picture's rib dimensions.
#include "details/ermued/pages/load_introduction_page.h"

#include "codepage/codepage.h"
#include "base/widgets/field_callbacks.h"
#include "details/ermued/pages/tests/page_fixture.h"
#include "position/crane_runway_records/load_intro_params.h"

namespace {

DetailsPosition position;

const char* const kTransverse = "Nachweis der Querbelastung (GZT)";
const char* const kRibs = "Lasteinleitung mit Rippen";

class LoadIntroductionPage : public PageTest {
 protected:
  void SetUp() override {
    PageTest::SetUp();
    position = DetailsPosition{};
    position.load_introduction_kind = 1;
    Init_Load_Introduction(&position.load_introduction);
    position.transverse_stiffeners = 1;
    position.transverse_spacing = 3000;
    position.girder.type = 4;
    position.girder.h = 390;
    position.girder.b_fo = position.girder.b_fu = 300;
    position.girder.t_fo = position.girder.t_fu = 19;
    position.girder.t_w = 11;
  }
  int Build_Page(int editable = 1) {
    editable_ = editable;
    return Build([this](int view, int* y) {
      Build_Load_Introduction_Page(&position, view, 20, y, 22, 18, 900, editable_);
    });
  }
  // The pictures of the check location (the crane-runway block above draws pictures of its own).
  std::vector<const ViewItem*> Location_Pictures() const {
    std::vector<const ViewItem*> pictures;
    for (const ViewItem* i : Items(kViewBitmap))
      for (const char* prefix : {"querlast_af", "querlast_bf", "querlast_cf"})
        if (i->text.rfind(prefix, 0) == 0) pictures.push_back(i);
    return pictures;
  }
  int editable_ = 1;
};

// A crane runway loaded on its bottom flange shows neither the transverse loading nor the ribs,
// only the picture; on its top flange or as a bending girder both checks appear.
TEST_F(LoadIntroductionPage, ItemsByGirderAndLoadedFlange) {
  struct Case {
    int crane, bottom;
    bool transverse, ribs;
  } cases[] = {{1, 1, false, false}, {1, 0, true, false}, {0, 0, true, true}, {0, 1, true, true}};
  for (const Case& c : cases) {
    position.crane_runway_flag = c.crane;
    position.transverse_loads.bottom_flange = c.bottom;
    Build_Page();
    EXPECT_EQ(With_Text(kTransverse) != nullptr, c.transverse) << c.crane << c.bottom;
    EXPECT_EQ(With_Text(kRibs) != nullptr, c.ribs) << c.crane << c.bottom;
    const std::vector<const ViewItem*> areas = Items(kViewDrawingArea);
    ASSERT_EQ(areas.size(), 1u);
    EXPECT_EQ(areas[0]->draw, Paint_Load_Intro_Picture);
    EXPECT_EQ(areas[0]->x1, 20 + 450);
    EXPECT_EQ(areas[0]->y1, 40 + 20);
    EXPECT_EQ(areas[0]->x2 - areas[0]->x1, 410);
    EXPECT_EQ(areas[0]->y2 - areas[0]->y1, 410);
  }
}

// The location buttons with their picture only while the transverse loading is checked; locked
// for a support under a bending girder and for another load on its bottom flange.
TEST_F(LoadIntroductionPage, LocationOfTheCheck) {
  LoadIntroParams& li = position.load_introduction;
  const char* const span = "Nachweis im Trägerfeld"_cp;
  li.check_transverse = 0;
  Build_Page();
  EXPECT_EQ(With_Text(span), nullptr);
  EXPECT_TRUE(Location_Pictures().empty());
  li.check_transverse = 1;
  struct Case {
    int crane, kind, bottom;
    bool locked;
  } cases[] = {{0, kLoadSupport, 0, true},        {0, kLoadOther, 1, true}, {0, kLoadOther, 0, false},
               {0, kLoadGirderCrossing, 1, false}, {1, kLoadSupport, 0, false}};
  for (const Case& c : cases) {
    position.crane_runway_flag = c.crane;
    li.load_kind = c.kind;
    position.transverse_loads.bottom_flange = c.bottom;
    Build_Page();
    const ViewItem* button = With_Text(span);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(Enabled(button), !c.locked) << c.crane << c.kind << c.bottom;
    EXPECT_EQ(Enabled(With_Text("Nachweis am Trägerende"_cp)), !c.locked);
  }
  // The girder end asks for c and shows its own picture; a bottom-flange load takes the other.
  position.crane_runway_flag = 0;
  li.load_kind = kLoadOther;
  position.transverse_loads.bottom_flange = 1;
  li.location = 2;
  Build_Page();
  const ViewItem* c = Bound_To(&li.end_distance);
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->text, "%7.1f");
  EXPECT_EQ(c->number_callback, Clamp_Not_Negative);
  ASSERT_EQ(Location_Pictures().size(), 1u);
  EXPECT_EQ(Location_Pictures()[0]->text, "querlast_cf1.bmp");
  EXPECT_EQ(Location_Pictures()[0]->x2 - Location_Pictures()[0]->x1, 150);
  // Not editable: no picture.
  Build_Page(0);
  EXPECT_TRUE(Location_Pictures().empty());
}

TEST_F(LoadIntroductionPage, StiffenerNotes) {
  LoadIntroParams& li = position.load_introduction;
  const char* const required = "Quersteifen erforderlich !";
  li.check_transverse = 1;
  position.transverse_stiffeners = 0;
  Build_Page();
  ASSERT_NE(With_Text(required), nullptr);
  EXPECT_EQ(With_Text(required)->colour, Screen_Style.red);
  li.location = 2;  // at the girder end the web suffices
  Build_Page();
  EXPECT_EQ(With_Text(required), nullptr);
  position.transverse_stiffeners = 1;
  li.location = 0;
  li.with_ribs = 1;
  Build_Page();
  EXPECT_NE(With_Text("rippenlose Lasteinleitung"), nullptr);
  EXPECT_NE(With_Text("Quersteifen dienen als starre Lagerung des Blechfelds"), nullptr);
  EXPECT_NE(With_Text("Zur Geometrie der Rippen s. Register 1 (Quersteifen)"), nullptr);
  Build_Page(0);
  EXPECT_EQ(With_Text("rippenlose Lasteinleitung")->colour, Screen_Style.grey_192);
}

TEST_F(LoadIntroductionPage, LargestUtilisation) {
  LoadIntroParams& li = position.load_introduction;
  position.automatic_recalculation = 1;
  Results_Current_Flag = 1;
  struct Case {
    double u, tolerance;
    const char* text;  // null: no result lines
    int ScreenStyle::*colour;
  } cases[] = {
      {1.004, 1, "1.004  \xF7 1  ok", &ScreenStyle::green},
      {1.004, 0, "1.004  > 1  nicht ok !!", &ScreenStyle::red},
      {1000, 0, "XXXXXX", &ScreenStyle::grey_130},
      {-1, 0, nullptr, nullptr},
      {0, 0, nullptr, nullptr},
  };
  for (const Case& c : cases) {
    li.max_u = c.u;
    position.print_options.tolerance = c.tolerance;
    Build_Page();
    EXPECT_EQ(With_Text("Maximale Ausnutzung") != nullptr, c.text != nullptr) << c.u;
    EXPECT_EQ(With_Text("Protokoll s. Druckliste") != nullptr, c.text != nullptr) << c.u;
    if (!c.text) continue;
    const ViewItem* line = With_Text(c.text);
    ASSERT_NE(line, nullptr) << c.u;
    EXPECT_EQ(line->colour, Screen_Style.*c.colour) << c.u;
    EXPECT_EQ(With_Text("max")->colour, Screen_Style.*c.colour) << c.u;
  }
  li.max_u = 0.5;
  Results_Current_Flag = 0;
  Build_Page();
  EXPECT_EQ(With_Text("Maximale Ausnutzung"), nullptr);
}

// The picture uses default rib dimensions where none are given and leaves the position's own.
TEST_F(LoadIntroductionPage, PaintingKeepsTheRibDimensions) {
  position.load_introduction.with_ribs = 1;
  ProfileRecord& rib = position.transverse_section;
  struct Case {
    double length, width, cut_out;
  } cases[] = {{0, 0, 0}, {250, 120, 20}};
  for (const Case& c : cases) {
    rib.b_fo = c.length;
    rib.h = c.width;
    position.transverse_cut_out = c.cut_out;
    Paint_Load_Intro_Picture(500, 100, 900, 500, &position);
    EXPECT_EQ(rib.b_fo, c.length);
    EXPECT_EQ(rib.h, c.width);
    EXPECT_EQ(position.transverse_cut_out, c.cut_out);
  }
  Paint_Load_Intro_Picture(0, 0, 10, 10, nullptr);
}

}  // namespace
