// A read position drawn as the window draws it: the details section of a position file read as
// by the position_file target, then the sketches of the registers (the panel sketch, the picture
// of the load introduction), the screen sketch itself with every group of items on, and the
// girder as a section part, all into the headless framebuffer. The first byte chooses the
// detail kind the position is drawn as. No drawing call may walk more pixels than the screen
// holds.

#include <cstdlib>
#include <memory>
#include <string>

#include "base/envlib/program_state.h"
#include "details/ermued/pages/load_introduction_page.h"
#include "drawings/position_drawings.h"
#include "drawings/screen_part.h"
#include "frame/input_check.h"
#include "position/position_record.h"
#include "frame/position_file.h"
#include "fuzz/fuzz_input.h"
#include "gui/details_form.h"
#include "gui/register_panels.h"
#include "nad/sets/active_set.h"
#include "nad/sets/older_list.h"
#include "platform/zuzivazevu/graphics.h"

namespace {

constexpr int kWidth = 320, kHeight = 240;

void Draw_Every_Sketch(DetailsPosition* p) {
  Draw_Panel_Sketch(10, 10, 310, 230, p);
  Paint_Load_Intro_Picture(10, 10, 310, 230, p);
  ScreenSketchOptions all{p, 1, 1, 1, 1, 1, 1, 1};
  Draw_Position_On_Screen(10, 10, 310, 230, &all);
  ScreenPart part;
  Init_Screen_Part(&part);
  part.x1 = 20;
  part.y1 = 20;
  part.x2 = 300;
  part.y2 = 220;
  part.profile = &p->girder;
  part.fill_colour = 7;
  part.line_colour = 0;
  part.line_width = 3;
  part.show_axes = 1;
  Draw_Part_On_Screen(&part, kPartLegNumbers);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Use_Fuzz_Position_Folders();
  setenv("DETAILS_APPLICATION", "160", 0);
  Refresh_Mode_Flag = 1;
  Set_Details_Input_Check(Check_Details_Input);
  Open_Fuzz_Screen(kWidth, kHeight);
  FuzzInput input(data, size);
  const int kind = input.Take_In_Range(0, 2);
  // The bytes behind the one that chose the kind.
  InputStream in(input);
  auto position = std::make_unique<DetailsPosition>();
  if (Read_Details_Section(in.get(), position.get()) == 0) {
    DetailsPosition* p = position.get();
    if (kind == 1) {
      p->buckling_kind = p->load_introduction_kind = 0;
      p->fatigue_kind = 1;
    } else if (kind == 2) {
      p->buckling_kind = p->fatigue_kind = 0;
      p->load_introduction_kind = 1;
    }
    Reset_Pixels_Walked();
    Draw_Every_Sketch(p);
    Fuzz_Check(Most_Pixels_Walked() <= static_cast<long long>(kWidth) * kHeight,
               "a drawing call walked more pixels than the screen holds");
  }
  Release_Details_Position(position.get());
  Discard_Active_NAD();
  Discard_Older_NAD_List();
  return 0;
}
