// The pixel sketch of fasteners in their plates, against stored pictures, and the T-stub note.
#include <gtest/gtest.h>

#include <string>

#include "base/widgets/tests/view_fixture.h"
#include "connections/fastener.h"
#include "drawings/screen_style.h"
#include "gui/register_panels.h"
#include "platform/zuzivazevu/graphics.h"
#include "testing/golden.h"

namespace {

class BoltSketch : public ViewPage {
 protected:
  void SetUp() override {
    Open("");
    Init_Screen_Colours();
    pxFgc(Screen_Style.white);
    pxRect(0, 0, 639, 479);
  }
  static Fastener M20() {
    Fastener f;
    Init_Fastener(&f);
    f.d = 20;
    f.washer_diameter = 37;
    f.washer_thickness = 3;
    f.head_height = 13;
    f.nut_height = 16;
    f.width_across_corners = 32.95;
    f.washer_sides = 2;
    return f;
  }
  void Expect_Picture(const char* name) {
    const double difference = Screen_Png_Difference(
        testing_support::Test_Data_Path(std::string("tests/golden/") + name + ".png"), 48);
    EXPECT_GE(difference, 0.0) << name << ": reference picture missing (UPDATE_GOLDEN=1 writes it)";
    EXPECT_LT(difference, 0.01) << name;
  }
};

TEST_F(BoltSketch, BoltWithNutAndWashersAndOneWithoutSecondPlate) {
  const Fastener bolt = M20();
  Draw_Bolt_Sketch(160, 240, 3.0, &bolt, 45, 45, 6, 0);
  Draw_Bolt_Sketch(460, 240, 3.0, &bolt, 45, 0, 0, 0);  // side lines of the shank only
  Expect_Picture("bolt_sketch_bolts");
}

TEST_F(BoltSketch, RivetsAndPin) {
  Fastener rivet = M20();
  rivet.kind = kFastenerRivet;
  rivet.bore_diameter = 21;
  Draw_Bolt_Sketch(110, 240, 3.0, &rivet, 45, 45, 0, 0);
  Fastener countersunk = rivet;
  countersunk.countersink_head_depth = 8;
  countersunk.countersink_nut_depth = 8;
  Draw_Bolt_Sketch(320, 240, 3.0, &countersunk, 45, 45, 0, 0);
  Fastener pin = M20();
  pin.kind = kFastenerPin;
  pin.pin_diameter = 30;
  Draw_Bolt_Sketch(530, 240, 3.0, &pin, 40, 30, 6, 0);
  Expect_Picture("bolt_sketch_rivets_pin");
}

TEST_F(BoltSketch, TStubNoteTakesTwoRowStepsAnd54Pixels) {
  int y = 100;
  EXPECT_EQ(Show_TStub_Bolt_Row_Info(view_, 10, &y, 22, Screen_Style.black), 100 + 2 * 22 + 54);
  EXPECT_EQ(y, 100 + 2 * 22 + 54);
  int texts = 0;
  for (const ViewItem* i = Scroll_View_Slot(view_)->first_item; i; i = i->next) texts += i->kind == kViewText;
  EXPECT_EQ(texts, 5);
}

}  // namespace
