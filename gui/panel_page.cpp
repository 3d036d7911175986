// The object block of register 1 (single buckling panel or girder, the girder's section, its
// live sketch and the stiffener block beside it) and the utilisation lines of register 4.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "codepage/codepage.h"
#include "base/widgets/scroll_view.h"
#include "position/plate_buckling_records/buckling_form.h"
#include "position/crane_runway_records/fatigue_params.h"
#include "position/crane_runway_records/load_intro_params.h"
#include "drawings/pixel_symbols.h"
#include "drawings/position_drawings.h"
#include "drawings/screen_style.h"
#include "position/position_record.h"
#include "gui/details_form.h"
#include "gui/page_controls/page_controls.h"
#include "gui/profile_page.h"
#include "gui/register_panels.h"
#include "platform/zuzivazevu/graphics.h"

namespace {

constexpr int kBold = 0x10000;
constexpr int kSinglePanel = 1;
constexpr int kGirder = 0;

// The girder types of the buckling application: I, H, DIL, S, W, rectangle, flat bar, box
// girder; of the other two applications the rolled and welded I-like types only.
int kBucklingGirderTypes[] = {kIProfile, kHProfile, kDILProfile, kSProfile, kWProfile,
                              kRectangularHollow, kFlatBar, kBoxGirder, -1};
int kCraneGirderTypes[] = {kIProfile, kHProfile, kDILProfile, kSProfile, kWProfile, -1};

// The side of the square sketch beside the girder rows for half the page width.
int Sketch_Side(int half_width) { return half_width <= 340 ? half_width - 40 : 300; }

int Girder_Block(DetailsPosition* p, int view, int x, int y, int row_step, int small_step, int width,
                 int enabled, int* types, int detailed) {
  return Build_Profile_Page(&p->girder, view, x, &y, row_step, small_step, width, enabled, types, 0, 0,
                            detailed, 0, 1, "");
}

}  // namespace

int Build_Panel_Page(DetailsPosition* p, int view, int x, int* y, int row_step, int small_step, int width,
                     int enabled) {
  if (!y) return 0;
  if (!p) return *y;
  const ScreenStyle& s = Screen_Style;
  const int start = *y;
  const int text = enabled ? s.black : s.grey_192;
  int yy = start;
  if (p->buckling_kind) {
    Add_View_Radio_Button(view, x + 20, yy, "Beulfeld", s.font_normal | kBold, text, kSinglePanel,
                          &p->buckling_object, Take_Field_Enable_Cell(enabled));
    yy += small_step;
    if (p->buckling_object == kSinglePanel) {
      Add_Plate_Rows(&Details_Form.plate, view, x + 20, &yy, row_step, small_step, width, enabled, s.black,
                     kPlateThickness | kPlateWidth, nullptr);
    }
    Add_View_Radio_Button(view, x + 20, yy, "Träger"_cp, s.font_normal | kBold, text, kGirder,
                          &p->buckling_object, Take_Field_Enable_Cell(enabled));
    yy += row_step;
    if (p->buckling_object == kGirder) {
      const bool box = p->girder.type == kBoxGirder;
      yy = Girder_Block(p, view, x + 20, yy, row_step, small_step, width, enabled, kBucklingGirderTypes,
                        box ? 0 : 1);
      if (p->girder.type == kBoxGirder) {
        yy += 5;
        Add_View_Check_Box(view, x + 40, yy, "zweiachsige Beanspruchung", s.font_normal, text, &p->biaxial,
                           Take_Field_Enable_Cell(enabled));
        Add_View_Text(view, x + 210, yy, "(nur Methode der reduzierten Spannungen)", s.font_index, s.brown, 0);
        yy += row_step;
      }
    }
  } else {
    Add_View_Text(view, x, yy, "Träger"_cp, s.font_heading, s.black, 0);
    yy += row_step;
    yy = Girder_Block(p, view, x + 20, yy, row_step, small_step, width, enabled, kCraneGirderTypes, 1);
  }

  const int half = width / 2;
  const int side = Sketch_Side(half);
  Add_View_Drawing_Area(view, x, yy, x + side, yy + side, p, Draw_Panel_Sketch);
  const int sketch_bottom = yy + side;

  int stiffener_y = start;
  Build_Stiffener_Page(p, view, x + half, &stiffener_y, row_step, small_step, width, enabled);
  const int end = std::max(stiffener_y, sketch_bottom);
  if (!p->buckling_kind) Add_View_Line(view, x + half - 20, start - row_step, x + half - 20, end, s.grey_130);
  Take_Field_Enable_Cell(enabled);
  *y = end;
  return end;
}

void Draw_Panel_Sketch(int x1, int y1, int x2, int y2, void* position) {
  auto* p = static_cast<DetailsPosition*>(position);
  if (!p) return;
  if (Sketch_Input_Check(p) != 0) {
    Draw_Sketch_Input_Error(x1, y1);
    return;
  }
  // The sketch reads the buckling and fatigue parameters in calculation units; the page state is
  // the same after painting as before.
  const bool page_units = Position_In_Page_Units(p) != 0;
  if (page_units) {
    Copy_Form_To_Buckling_Params(&p->buckling);
    Copy_Form_To_Fatigue_Params(&p->fatigue);
  }
  // The rib plate: l_st in b_fo, b_st in h of the transverse section.
  ProfileRecord& rib = p->transverse_section;
  Set_Rib_Default_Dimensions(&rib.b_fo, &rib.h, &p->transverse_cut_out, &p->girder);
  int show_rib = 0;
  if (p->fatigue_kind || Application_145_Flag)
    show_rib = 1;
  else if (p->load_introduction_kind && p->transverse_stiffeners && p->load_introduction.with_ribs)
    show_rib = 1;
  const ScreenSketchOptions options{p, show_rib, 1, 0, 0, 0, 0, 0};
  Draw_Position_On_Screen(x1, y1, x2, y2, &options);
  if (page_units) {
    Copy_Buckling_Params_To_Form(&p->buckling);
    Copy_Fatigue_Params_To_Form(&p->fatigue);
  }
  Restore_Rib_Dimensions(&rib.b_fo, &rib.h, &p->transverse_cut_out);
}

void Draw_Result_Line(DetailsPosition* p, int view, int x, int* y, int, int, int, int enabled,
                      int* preview_request) {
  // The ultimate-state combinations of the buckling kind are the rows of the main load list.
  if (!y || !p || !enabled || p->main_count < 1 || !p->main_results) return;
  const ScreenStyle& s = Screen_Style;
  const int light_grey = Nearest_RGB_Color(228, 228, 228);
  int yy = *y;
  for (int i = 0; i < p->main_count; ++i) {
    const double u = p->main_results[i].u;
    char text[64] = "";
    int colour = s.grey_130;
    if (!(u > 999.9 || u < 0.01)) {
      if (u > 1) {
        std::snprintf(text, sizeof text, "%.3lf  > 1  nicht ok !!", u);
        colour = s.red;
      } else {
        std::snprintf(text, sizeof text, "%.3lf", u);
        colour = s.green;
      }
    }
    Add_View_Frame(view, x - 15, yy - 15, x + 140, yy + 7, light_grey);
    Add_View_Frame(view, x - 5, yy - 12, x + 130, yy + 5, s.white);
    Add_View_Text(view, x, yy, text, s.font_heading, colour, 0);
    if (std::fabs(u - p->max_utilisation) < 0.001) {
      Add_View_Frame(view, x + 145, yy - 13, x + 250, yy + 7, s.light_yellow);
      Add_Action_Button(view, x + 175, yy, preview_request, "maßgeb. Lk"_cp, 0);
    }
    yy += 22;
  }
  Add_View_Frame(view, x - 30, yy - 15, x + 140, yy + 8, light_grey);
  *y = yy;
}
