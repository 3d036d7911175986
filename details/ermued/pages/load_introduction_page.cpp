/*
 * Lays out the load-introduction register top to bottom in one pass and paints its picture on
 * demand. The builder hands a running y through the crane-runway block, the check selection and
 * the transverse options, so a block that grows pushes down whatever follows it. Buttons, boxes
 * and fields are bound to members of the position, which therefore has to outlive the view. Which
 * rows appear is decided from the stored values while building, so a changed choice shows its rows
 * with the next build.
 */
#include "details/ermued/pages/load_introduction_page.h"

#include <algorithm>

#include "codepage/codepage.h"
#include "base/widgets/field_callbacks.h"
#include "base/widgets/scroll_view.h"
#include "details/ermued/pages/utilisation_verdict.h"
#include "position/crane_runway_records/load_intro_params.h"
#include "drawings/pixel_symbols.h"
#include "drawings/position_drawings.h"
#include "drawings/screen_style.h"
#include "position/position_record.h"
#include "gui/details_form.h"
#include "gui/register_panels.h"

namespace {

// Index of the third location: it has to match the last entry of kLocations and of both picture
// tables.
constexpr int kGirderEnd = 2;

void Text(int view, int x, int y, const char* text, int font, int colour) {
  Add_View_Text(view, x, y, text, font, colour, 0);
}

// The sketch of the load case beside the location buttons, by location and loaded flange.
const char* Location_Picture(int location, bool bottom_flange) {
  static const char* const kTop[3] = {"querlast_af.bmp", "querlast_bf.bmp", "querlast_cf.bmp"};
  static const char* const kBottom[3] = {"querlast_af1.bmp", "querlast_bf1.bmp", "querlast_cf1.bmp"};
  // The stored location is used as an index, so a value outside 0 to 2 is pulled to the nearest
  // entry: 5 gives the girder-end picture, -1 the first one.
  const int i = std::clamp(location, 0, 2);
  return bottom_flange ? kBottom[i] : kTop[i];
}

// Options of the transverse-loading check: the stiffener notes, the location of the check with
// the end distance and the picture of the load case; gives the new y.
int Transverse_Options(DetailsPosition* p, int view, int x, int y, int row_height, int width,
                       int editable) {
  const ScreenStyle& s = Screen_Style;
  LoadIntroParams& li = p->load_introduction;
  const int colour = editable ? s.black : s.grey_192;
  const int note_colour = editable ? s.brown : s.grey_192;
  const int warning_colour = editable ? s.red : s.grey_192;
  const bool at_end = li.location == kGirderEnd;
  const bool bottom_flange = p->transverse_loads.bottom_flange != 0;
  // Without stiffeners the warning shares the row of the check box and y stays put; at the girder
  // end it is dropped. With stiffeners but a spacing below 0.01 neither warning nor notes appear.
  if (!p->transverse_stiffeners) {
    if (!at_end) Text(view, x + 300, y, "Quersteifen erforderlich !", s.font_index, warning_colour);
  } else if (p->transverse_spacing >= 0.01) {
    // The notes stand on rows of their own, clear of the picture beside the location buttons.
    y += row_height;
    Text(view, x + 20, y, "rippenlose Lasteinleitung", s.font_index, note_colour);
    if (!at_end) {
      y += row_height;
      Text(view, x + 20, y, "Quersteifen dienen als starre Lagerung des Blechfelds", s.font_index,
           note_colour);
    }
  }
  // A support under a bending girder, or another load on its bottom flange, fixes the location.
  const bool fixed = !p->crane_runway_flag && (li.load_kind == kLoadSupport ||
                                               (li.load_kind == kLoadOther && bottom_flange));
  // One cell serves all three buttons, so they lock together. Locking leaves li.location as
  // stored: a support under a bending girder keeps its earlier choice, merely greyed from change.
  int* cell = Take_Field_Enable_Cell(editable && !fixed);
  static const char* const kLocations[3] = {"Nachweis im Trägerfeld"_cp,
                                            "Nachweis am Zwischenauflager", "Nachweis am Trägerende"_cp};
  for (int i = 0; i < 3; ++i) {
    y += row_height;
    Add_View_Radio_Button(view, x + 20, y, kLocations[i], s.font_normal, colour, i, &li.location, cell);
  }
  // y is still the row of the last button, which puts the distance c beside the girder-end choice.
  if (at_end) {
    // A cell of its own keeps c open for input while the location buttons are locked.
    int* value_cell = Take_Field_Enable_Cell(editable);
    Text(view, x + 235, y, "c", s.font_normal, colour);
    Add_View_Number_Field(view, x + 260, y, &li.end_distance, "%7.1f", s.font_normal, colour, value_cell);
    // The call names no item and applies to the field just added, so it has to stay ahead of the
    // "mm" text.
    Set_Item_Change_Callback(view, Clamp_Not_Negative);
    Text(view, x + 335, y, "mm", s.font_normal, colour);
  }
  // The picture hangs on the last button's row, 150 wide and 120 high. With x 20 and width 900 it
  // spans 300 to 450, ending 20 short of the right half at 470.
  if (editable)
    Add_View_Bitmap(view, Location_Picture(li.location, bottom_flange), x + width / 2 - 170, y - 90,
                    x + width / 2 - 20, y + 30, s.white);
  return y;
}

}  // namespace

void Build_Load_Introduction_Page(DetailsPosition* position, int view, int x, int* y, int row_height,
                                  int row_step, int width, int editable) {
  // A null position or y adds nothing and leaves *y untouched.
  if (!position || !y) return;
  DetailsPosition* p = position;
  const ScreenStyle& s = Screen_Style;
  LoadIntroParams& li = p->load_introduction;
  const int colour = editable ? s.black : s.grey_192;
  const int top = *y;
  int yy = top;

  int* cell = Take_Field_Enable_Cell(editable);
  Add_View_Radio_Button(view, x + 20, yy, "Kranbahnträger"_cp, s.font_heading, colour, 1,
                        &p->crane_runway_flag, cell);
  Add_View_Radio_Button(view, x + 200, yy, "Biegeträger"_cp, s.font_heading, colour, 0,
                        &p->crane_runway_flag, cell);
  yy += row_height;
  Add_View_Line(view, 10, yy - 10, width / 2 - 10, yy - 10, s.grey_130);
  Build_Crane_Runway_Page(p, view, x, &yy, row_height, row_step, width, editable);
  Add_View_Line(view, 10, yy + 5, width / 2 - 10, yy + 5, s.grey_130);
  yy += 5 + row_height;
  Text(view, x, yy, "Nachweis der Lasteinleitung", s.font_heading, colour);
  yy += 8;
  Build_Check_Selection_Page(p, view, x, &yy, row_height, row_step, width, editable);

  // Hiding a check leaves its stored switch alone, so check_transverse and with_ribs return as
  // they were once the girder or the loaded flange changes back.
  const bool crane = p->crane_runway_flag != 0;
  // A crane runway loaded on its bottom flange offers no transverse loading and no ribs.
  if (!(crane && p->transverse_loads.bottom_flange)) {
    yy += row_height;
    cell = Take_Field_Enable_Cell(editable);
    Add_View_Check_Box(view, x, yy, "Nachweis der Querbelastung (GZT)", s.font_normal, colour,
                       &li.check_transverse, cell);
    // The returned y is the last row used, not the next free one; the following row adds
    // row_height itself.
    if (li.check_transverse) yy = Transverse_Options(p, view, x, yy, row_height, width, editable);
    if (!crane) {
      yy += row_height;
      cell = Take_Field_Enable_Cell(editable);
      Add_View_Check_Box(view, x, yy, "Lasteinleitung mit Rippen", s.font_normal, colour, &li.with_ribs,
                         cell);
      if (li.with_ribs) {
        if (p->transverse_stiffeners)
          Text(view, x + 300, yy, "Zur Geometrie der Rippen s. Register 1 (Quersteifen)", s.font_index,
               editable ? s.brown : s.grey_192);
        else
          Text(view, x + 300, yy, "Quersteifen erforderlich !", s.font_index, editable ? s.red : s.grey_192);
      }
    }
    yy += row_height;
  }

  const int rx = x + width / 2;
  const int side = width / 2 - 40;
  // Measured from the page top, not from yy, so the picture keeps its place however long the left
  // column gets. Width 900 with x 20 and top 40 gives a square of 410 from (470, 60).
  const int area_top = top + 20;
  Add_View_Drawing_Area(view, rx, area_top, rx + side, area_top + side, p, Paint_Load_Intro_Picture);
  int right_y = area_top + side;
  // A max_u of 0 or -1 counts as no result and shows no lines, while 1000 passes and is left to
  // the verdict line to mark.
  if (editable && p->automatic_recalculation && Results_Current_Flag && li.max_u > 0.01) {
    int ry = right_y + row_height + 10;
    Text(view, rx + 20, ry, "Maximale Ausnutzung", s.font_heading, s.black);
    ry += row_height;
    Add_Utilisation_Verdict_Line(view, rx + 160, rx + 170, rx + 210, ry, li.max_u,
                                 p->print_options.tolerance);
    ry += row_height;
    Text(view, rx + 20, ry, "Protokoll s. Druckliste", s.font_index, s.black);
    right_y = ry;
  }
  // The longer column sets the returned *y. In the example above with rows of 22, the result lines
  // end at 546, so *y becomes at least 568.
  Add_View_Line(view, 10, yy, width / 2 - 10, yy, s.grey_130);
  *y = std::max(yy, right_y + row_height);
}

void Paint_Load_Intro_Picture(int x1, int y1, int x2, int y2, void* position) {
  auto* p = static_cast<DetailsPosition*>(position);
  if (!p) return;
  // Checked before the rib dimensions are touched, so this early return has nothing to restore.
  if (Sketch_Input_Check(p) != 0) {
    Draw_Sketch_Input_Error(x1, y1);
    return;
  }
  // The rib plate of the load introduction: l_st in b_fo, b_st in h of the transverse section.
  ProfileRecord& rib = p->transverse_section;
  // Writes into the position itself, so the restore below must run on every path from here; a
  // return in between would leave default dimensions in the user's input.
  Set_Rib_Default_Dimensions(&rib.b_fo, &rib.h, &p->transverse_cut_out, &p->girder);
  const int ribs = p->transverse_stiffeners && p->load_introduction.with_ribs ? 1 : 0;
  const ScreenSketchOptions options{p, ribs, 0, 1, 0, 1, 1, 0};
  // The options carry a pointer to the position, so the drawing has to happen before the
  // dimensions are put back.
  Draw_Position_On_Screen(x1, y1, x2, y2, &options);
  Restore_Rib_Dimensions(&rib.b_fo, &rib.h, &p->transverse_cut_out);
}
