// The object block of register 1 and the utilisation lines of register 4 built into a scroll view
// of the headless screen.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "codepage/codepage.h"
#include "base/widgets/tests/view_fixture.h"
#include "position/plate_buckling_records/buckling_form.h"
#include "drawings/screen_style.h"
#include "position/combination_result.h"
#include "position/position_record.h"
#include "gui/details_form.h"
#include "gui/profile_page.h"
#include "gui/register_panels.h"
#include "sections/profile_record.h"

namespace {

class PanelPage : public ViewPage {
 protected:
  void SetUp() override {
    Open("");
    Init_Screen_Colours();
    Reset_Field_Enable_Ring();
    Reset_Profile_Page_Counter(0);
    Details_Form = DetailsForm{};
    std::memset(static_cast<void*>(&position_), 0, sizeof position_);
    Init_Material(&position_.material);
    Init_Profile(&position_.girder);
    position_.girder.type = kIProfile;
    Init_Profile(&position_.transverse_section);
  }
  void TearDown() override {
    Forget_Page_Units(&position_);
    ViewPage::TearDown();
  }
  int Build(int width, int enabled = 1) {
    Clear_Scroll_View(view_);
    Reset_Field_Enable_Ring();
    Reset_Profile_Page_Counter(0);
    int y = 40;
    const int end = Build_Panel_Page(&position_, view_, 10, &y, 22, 18, width, enabled);
    EXPECT_EQ(y, end);
    return end;
  }
  const ViewItem* Sketch() const {
    const std::vector<const ViewItem*> areas = Items(kViewDrawingArea);
    return areas.size() == 1 ? areas[0] : nullptr;
  }
  const ViewItem* Radio(const std::string& label) const { return With_Text(label, kViewRadioButton); }

  static DetailsPosition position_;
};

DetailsPosition PanelPage::position_;

TEST_F(PanelPage, TheSketchIsSquareBelowTheGirderRows) {
  position_.buckling_kind = 1;
  const struct {
    int width, side;
  } cases[] = {{900, 300}, {600, 260}, {680, 300}, {400, 160}};
  for (const auto& c : cases) {
    const int end = Build(c.width);
    const ViewItem* sketch = Sketch();
    ASSERT_NE(sketch, nullptr) << c.width;
    EXPECT_EQ(sketch->x1, 10) << c.width;
    EXPECT_EQ(sketch->x2 - sketch->x1, c.side) << c.width;
    EXPECT_EQ(sketch->y2 - sketch->y1, c.side) << c.width;
    EXPECT_EQ(sketch->draw, Draw_Panel_Sketch);
    EXPECT_EQ(sketch->user_data, &position_);
    EXPECT_GE(end, sketch->y2);
  }
}

TEST_F(PanelPage, SinglePanelOrGirderInTheBucklingApplication) {
  position_.buckling_kind = 1;
  position_.buckling_object = 1;
  Build(900);
  const ViewItem* panel = Radio("Beulfeld");
  const ViewItem* girder = Radio("Träger"_cp);
  ASSERT_NE(panel, nullptr);
  ASSERT_NE(girder, nullptr);
  EXPECT_EQ(panel->x1, 30);
  EXPECT_EQ(panel->own_value, 1);
  EXPECT_EQ(girder->own_value, 0);
  EXPECT_EQ(panel->value, &position_.buckling_object);
  // The panel's thickness and width on the plate of the form, the girder's block left out.
  ASSERT_NE(Field_Of(&Details_Form.plate.t), nullptr);
  ASSERT_NE(Field_Of(&Details_Form.plate.b), nullptr);
  EXPECT_EQ(Field_Of(&Details_Form.plate.l), nullptr);
  EXPECT_EQ(Field_Of(&position_.girder.h), nullptr);
  EXPECT_EQ(girder->y1, Field_Of(&Details_Form.plate.b)->y1 + 22);

  position_.buckling_object = 0;
  Build(900);
  EXPECT_EQ(Radio("Träger"_cp)->y1, Radio("Beulfeld")->y1 + 18);
  EXPECT_EQ(Field_Of(&Details_Form.plate.t), nullptr);
  EXPECT_NE(Field_Of(&position_.girder.h), nullptr);
  EXPECT_EQ(With_Text("zweiachsige Beanspruchung"), nullptr);
  // A box girder may carry biaxial loading.
  position_.girder.type = kBoxGirder;
  Build(900);
  const ViewItem* biaxial = With_Text("zweiachsige Beanspruchung", kViewCheckBox);
  ASSERT_NE(biaxial, nullptr);
  EXPECT_EQ(biaxial->value, &position_.biaxial);
  EXPECT_EQ(biaxial->x1, 50);
  EXPECT_NE(With_Text("(nur Methode der reduzierten Spannungen)"), nullptr);
  // No separating line in the buckling application.
  EXPECT_TRUE(Items(kViewLine).empty());
}

TEST_F(PanelPage, TheOtherApplicationsShowTheGirderWithALineBeforeTheStiffeners) {
  position_.fatigue_kind = 1;
  const int end = Build(900);
  EXPECT_EQ(Radio("Beulfeld"), nullptr);
  const ViewItem* heading = With_Text("Träger"_cp, kViewText);
  ASSERT_NE(heading, nullptr);
  EXPECT_EQ(heading->x1, 10);
  EXPECT_EQ(heading->y1, 40);
  EXPECT_NE(Field_Of(&position_.girder.h), nullptr);
  const std::vector<const ViewItem*> lines = Items(kViewLine);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0]->x1, 10 + 450 - 20);
  EXPECT_EQ(lines[0]->x2, 10 + 450 - 20);
  EXPECT_EQ(lines[0]->y1, 40 - 22);
  EXPECT_EQ(lines[0]->y2, end);
}

TEST_F(PanelPage, PaintingTheSketchLeavesThePageStateAsItWas) {
  position_.load_introduction_kind = 1;
  position_.buckling.shear_lag_length = 2500;
  position_.buckling.flange_radius = 400;
  position_.transverse_section.b_fo = 0;  // the rib length follows the girder while painting
  Copy_Position_To_Form(&position_);
  const double shear_lag = position_.buckling.shear_lag_length;
  Draw_Panel_Sketch(0, 0, 200, 200, &position_);
  EXPECT_DOUBLE_EQ(position_.buckling.shear_lag_length, shear_lag);
  EXPECT_DOUBLE_EQ(position_.buckling.flange_radius, 40);
  EXPECT_EQ(position_.transverse_section.b_fo, 0);
  EXPECT_EQ(Position_In_Page_Units(&position_), 1);
  Copy_Form_To_Position(&position_);
  EXPECT_DOUBLE_EQ(position_.buckling.shear_lag_length, 2500);
}

class ResultLine : public PanelPage {
 protected:
  void Results(std::vector<double> u, double governing) {
    results_.assign(u.size(), CombinationResult{});
    for (std::size_t i = 0; i < u.size(); ++i) results_[i].u = u[i];
    position_.main_count = static_cast<int>(u.size());
    position_.main_results = results_.empty() ? nullptr : results_.data();
    position_.max_utilisation = governing;
  }
  int Draw(int enabled = 1) {
    Clear_Scroll_View(view_);
    int y = 100;
    Draw_Result_Line(&position_, view_, 200, &y, 22, 18, 900, enabled, &preview_);
    return y;
  }
  void TearDown() override {
    position_.main_results = nullptr;
    PanelPage::TearDown();
  }
  // The texts of the utilisation lines, in order.
  std::vector<const ViewItem*> Lines() const {
    std::vector<const ViewItem*> lines;
    for (const ViewItem* i : Items(kViewText))
      if (i->x1 == 200) lines.push_back(i);
    return lines;
  }
  std::vector<CombinationResult> results_;
  int preview_ = 0;
};

TEST_F(ResultLine, TextAndColourFollowTheVerdict) {
  const ScreenStyle& s = Screen_Style;
  Results({1.000, 1.001, 0.005, 1000, 0.5}, 1000);
  EXPECT_EQ(Draw(), 100 + 5 * 22);
  const std::vector<const ViewItem*> lines = Lines();
  ASSERT_EQ(lines.size(), 5u);
  const struct {
    const char* text;
    int colour;
  } expected[] = {{"1.000", s.green}, {"1.001  > 1  nicht ok !!", s.red}, {"", s.grey_130},
                  {"", s.grey_130}, {"0.500", s.green}};
  for (std::size_t i = 0; i < lines.size(); ++i) {
    EXPECT_EQ(lines[i]->text, expected[i].text) << i;
    EXPECT_EQ(lines[i]->colour, expected[i].colour) << i;
    EXPECT_EQ(lines[i]->y1, 100 + 22 * static_cast<int>(i));
  }
  // One button, at the governing combination.
  const ViewItem* button = With_Text("maßgeb. Lk"_cp, kViewText);
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->x1, 375);
  EXPECT_EQ(button->y1, 166);
  EXPECT_EQ(Items(kViewHotSpot).size(), 1u);
}

TEST_F(ResultLine, EqualMaximaEachGetTheButton) {
  Results({0.8, 0.9, 0.9004, 0.7}, 0.9004);
  Draw();
  std::vector<int> rows;
  for (const ViewItem* i : Items(kViewText))
    if (i->text == "maßgeb. Lk"_cp) rows.push_back(i->y1);
  EXPECT_EQ(rows, (std::vector<int>{122, 144}));
}

TEST_F(ResultLine, NothingWithoutCombinationsOrOnADisabledPage) {
  Results({}, 0);
  EXPECT_EQ(Draw(), 100);
  EXPECT_TRUE(Items().empty());
  Results({0.5}, 0.5);
  EXPECT_EQ(Draw(0), 100);
  EXPECT_TRUE(Items().empty());
  position_.main_results = nullptr;  // no results calculated yet
  EXPECT_EQ(Draw(), 100);
  EXPECT_TRUE(Items().empty());
}

}  // namespace
