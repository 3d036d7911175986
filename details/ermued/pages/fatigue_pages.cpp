/*
 * Builds the input panels for the fatigue safety factor and the notch points, and the page that
 * joins crane runway, factors and sketch. Each builder takes a running y by pointer, adds its
 * controls to the view downwards from there and writes back the y below its lowest content, so
 * panels can be stacked in call order. Controls are given the addresses of the values they edit:
 * the safety panel those of the shared safety form, the notch panel those of the position itself.
 * The sketches therefore borrow the form's values while they paint. Verdicts and result blocks
 * depend on the flag for current results and on automatic recalculation.
 */
#include "details/ermued/pages/fatigue_pages.h"

#include <algorithm>
#include <cstdio>

#include "codepage/codepage.h"
#include "base/widgets/field_callbacks.h"
#include "base/widgets/scroll_view.h"
#include "details/ermued/pages/utilisation_verdict.h"
#include "position/crane_runway_records/fatigue_params.h"
#include "drawings/pixel_symbols.h"
#include "drawings/position_drawings.h"
#include "drawings/screen_style.h"
#include "position/position_record.h"
#include "gui/details_form.h"
#include "gui/page_controls/page_controls.h"
#include "gui/register_panels.h"

namespace {

// Set by the button "alle an/aus" of the notch list; carried out on the next build of the list.
int switch_all_request = 0;

void Text(int view, int x, int y, const char* text, int font, int colour) {
  Add_View_Text(view, x, y, text, font, colour, 0);
}

// A largest utilisation of 0.01 or less counts as no result, so a position whose maximum is still
// 0 gets no result block even with current results.
bool Results_Shown(const DetailsPosition* position) {
  return position->automatic_recalculation && Results_Current_Flag &&
         position->fatigue.max_utilisation > 0.01;
}

// Colour of a notch point's number and coordinates by the part it lies on.
int Point_Colour(int kind) {
  // Kinds outside 0 to 3 fall through to black; the notch list has already skipped negative kinds
  // before it asks for a colour.
  const ScreenStyle& s = Screen_Style;
  switch (kind) {
    case 0: return s.blue;
    case 1: return s.brown_2;
    case 2: return s.green;
    case 3: return s.orange;
    default: return s.black;
  }
}

// All points in use off when the first of them is on, else all on.
void Switch_All_Points(FatigueParams* f) {
  // The stored count is limited to the array size, so a negative or too large value cannot lead
  // the loops outside the points.
  const int count = std::clamp(static_cast<int>(f->count), 0, kNotchPointsMax);
  // Stays -1 until a point in use is found; the loop condition then ends the search at that first
  // one.
  int first = -1;
  for (int i = 0; i < count && first < 0; ++i)
    if (f->points[i].kind >= 0) first = i;
  // With no point in use there is nothing to take the new state from, and points[-1] must not be
  // read.
  if (first < 0) return;
  // The first point in use decides for all of them: on, off, on becomes all off, while off, on, on
  // becomes all on. A mixed list is thus uniform after one click.
  const int value = f->points[first].switched_on ? 0 : 1;
  for (int i = 0; i < count; ++i)
    if (f->points[i].kind >= 0) f->points[i].switched_on = value;
}

// The verdict of one point beside its row: "---" when not computable, else "ok" or "nicht ok".
void Point_Verdict(int view, int x, int y, double u) {
  const ScreenStyle& s = Screen_Style;
  // The limits are tested before the comparison with 1, otherwise 1200 would read "nicht ok" and 0
  // would read "ok". Exactly 1.0 is still "ok", 1.05 is not.
  if (u > 999.9 || u < 0.01)
    Text(view, x, y, "---", s.font_normal, s.grey_130);
  else if (u > 1)
    Text(view, x, y, "nicht ok", s.font_normal, s.red);
  else
    Text(view, x, y, "ok", s.font_normal, s.green);
}

// "Maximale Ausnutzung" with the result line below it, from the left edge rx; gives the new y.
int Result_Block(const DetailsPosition* p, int view, int rx, int y, int row_height, int title_dx,
                 int label_dx, int index_dx, int value_dx, bool with_point) {
  // With a row height of 20 and y = 100 the title stands at 100, the verdict at 120, the closing
  // line at 132, and 152 is returned.
  const ScreenStyle& s = Screen_Style;
  Text(view, rx + title_dx, y, "Maximale Ausnutzung", s.font_heading, s.black);
  y += row_height;
  Add_Utilisation_Verdict_Line(view, rx + label_dx, rx + index_dx, rx + value_dx, y,
                               p->fatigue.max_utilisation, p->print_options.tolerance);
  y += 12;
  // A governing point of 0 or below means none and prints no number. The label shares its y with
  // the closing line, so label_dx has to leave room for that text to its left.
  if (with_point && p->fatigue.governing_point > 0) {
    char number[16];
    std::snprintf(number, sizeof number, "%d", static_cast<int>(p->fatigue.governing_point));
    Text(view, rx + label_dx, y, "Kerbpunkt", s.font_index, s.black);
    Text(view, rx + 215, y, number, s.font_index, s.black);
  }
  Text(view, rx + title_dx, y, "Protokoll s. Druckliste", s.font_index, s.black);
  return y + row_height;
}

// Draws the position with the safety form's four values in place of its own, then puts the
// position's values back; the form keeps what the user entered.
void Paint_With_Form(int x1, int y1, int x2, int y2, void* data, ScreenSketchOptions options) {
  auto* p = static_cast<DetailsPosition*>(data);
  if (!p) return;
  // Checked before any value is exchanged, so this early return leaves the position untouched.
  if (Sketch_Input_Check(p) != 0) {
    Draw_Sketch_Input_Error(x1, y1);
    return;
  }
  FatigueParams& f = p->fatigue;
  // The position's values have to be saved before the form is copied over them. The initialiser is
  // positional and relies on the member order of FatigueSafetyForm.
  const FatigueSafetyForm own{f.design_concept, f.consequence_class, f.gamma_mf_standard, f.gamma_mf};
  Copy_Form_To_Fatigue_Params(&f);
  options.position = p;
  Draw_Position_On_Screen(x1, y1, x2, y2, &options);
  // Each value overwritten by the form must be put back here, or painting would change the
  // position. With 1.15 in the position and 1.35 in the form, the sketch is drawn with 1.35 and
  // the position holds 1.15 again afterwards.
  f.design_concept = own.design_concept;
  f.consequence_class = own.consequence_class;
  f.gamma_mf_standard = own.gamma_mf_standard;
  f.gamma_mf = own.gamma_mf;
}

}  // namespace

void Build_Fatigue_Safety_Panel(int view, int x, int* y, int row_height, int row_step, int width,
                                int editable) {
  if (!y) return;
  const ScreenStyle& s = Screen_Style;
  FatigueSafetyForm& form = Fatigue_Safety_Form;
  const bool app145 = Application_145_Flag != 0;
  // Shared by the check box and the radio buttons, which are all governed by editable alone; the
  // factor field below has a stricter condition and takes a cell of its own.
  int* cell = Take_Field_Enable_Cell(editable);
  const int colour = editable ? s.black : s.grey_192;
  int yy = *y;
  Text(view, x, yy, "Materialsicherheit", s.font_heading, s.black);
  // Makes room for the extra words of application 145: the bracket moves from x + 110 to x + 190
  // and the check box from x + 137 to x + 217.
  const int shift = app145 ? 80 : 0;
  if (app145) Text(view, x + 106, yy, "für Ermüdung"_cp, s.font_normal, colour);
  Text(view, x + 110 + shift, yy, "(", s.font_normal, colour);
  Add_View_Check_Box(view, x + 137 + shift, yy, "genormt)", s.font_normal, colour,
                     &form.gamma_mf_standard, cell);
  yy += row_height;
  // The concept and consequence choices appear only with the standard factor; without them yy does
  // not advance and the factor row moves up.
  if (form.gamma_mf_standard) {
    Text(view, x, yy, "Bemessungskonzept:", s.font_normal, colour);
    Add_View_Radio_Button(view, x + 20, yy + row_step, "Schadenstoleranz", s.font_normal, colour, 0,
                          &form.design_concept, cell);
    Add_View_Radio_Button(view, x + 20, yy + 2 * row_step, "Versagen ohne Vorankündigung"_cp,
                          s.font_normal, colour, 1, &form.design_concept, cell);
    Text(view, x + 225, yy, "Schadensfolgen:", s.font_normal, colour);
    Add_View_Radio_Button(view, x + 245, yy + row_step, "niedrig", s.font_normal, colour, 0,
                          &form.consequence_class, cell);
    Add_View_Radio_Button(view, x + 245, yy + 2 * row_step, "hoch", s.font_normal, colour, 1,
                          &form.consequence_class, cell);
    yy += row_height + 2 * row_step;
  }
  // γ_Mf is an input only while it does not follow the annex.
  const int open = editable && !form.gamma_mf_standard;
  int* factor_cell = Take_Field_Enable_Cell(open);
  const int factor_colour = open ? s.black : s.blue;
  const int gx = app145 ? width - 110 : 225;
  Text(view, x, yy, "Ermüdungsfestigkeit"_cp, s.font_normal, factor_colour);
  Text(view, x + gx, yy, "\xC0", s.font_normal, factor_colour);
  Text(view, x + gx + 8, yy + 2, "Mf", s.font_index, factor_colour);
  Add_View_Number_Field(view, x + gx + 35, yy, &form.gamma_mf, "%6.2f", s.font_normal,
                        factor_colour, factor_cell);
  // The call names the view but no field, so it has to stay directly behind the field it is meant
  // for.
  Set_Item_Change_Callback(view, Clamp_Not_Negative);
  Text(view, x + gx + 100, yy, "", s.font_normal, factor_colour);
  *y = yy + row_height;
}

void Build_Notch_Point_Panel(DetailsPosition* position, int view, int x, int* y, int row_height,
                             int /*row_step*/, int width, int editable) {
  if (!position || !y) return;
  const ScreenStyle& s = Screen_Style;
  FatigueParams& f = position->fatigue;
  const int top = *y;
  const int colour = editable ? s.black : s.grey_192;
  const bool governing_only = f.governing_points_only != 0;
  int yy = top;

  int* cell = Take_Field_Enable_Cell(editable);
  Text(view, x, yy, "Kerbfälle"_cp, s.font_heading, colour);
  Text(view, x + 60, yy, "(", s.font_normal, colour);
  Add_View_Check_Box(view, x + 87, yy, "genormt)", s.font_normal, colour, &f.standard_categories, cell);
  Add_View_Check_Box(view, x + 250, yy, "maßgebende Kerbpunkte"_cp, s.font_normal, colour,
                     &f.governing_points_only, cell);
  if (!Application_145_Flag) {
    Text(view, x + 490, yy, "Kerbpunkte", s.font_normal, colour);
    Add_View_Radio_Button(view, x + 590, yy, "linksseitig", s.font_normal, colour, 2, &f.side, cell);
    Add_View_Radio_Button(view, x + 685, yy, "rechtsseitig", s.font_normal, colour, 1, &f.side, cell);
    Add_View_Radio_Button(view, x + 790, yy, "beidseitig", s.font_normal, colour, 0, &f.side, cell);
  }

  yy += row_height;
  // Kept because yy moves on with the rows, while the sketch on the right is aligned to this
  // heading row.
  const int head_y = yy;
  Text(view, x, yy, "Pkt.", s.font_normal, colour);
  Text(view, x + 58, yy, "y  / z", s.font_normal, colour);
  Text(view, x + 65, yy + 2, "f", s.font_index, colour);
  Text(view, x + 90, yy + 2, "f", s.font_index, colour);
  Text(view, x + 163, yy, "\xA3\xCC", s.font_normal, colour);
  Text(view, x + 180, yy + 2, "x,f,Rd", s.font_index, colour);
  Text(view, x + 248, yy, "\xA3\xD6", s.font_normal, colour);
  Text(view, x + 265, yy + 2, "f,Rd", s.font_index, colour);
  Text(view, x + 323, yy, "\xA3\xCC", s.font_normal, colour);
  Text(view, x + 340, yy + 2, "z,f,Rd", s.font_index, colour);
  if (!governing_only) {
    Add_View_Filled_Rectangle(view, x + 378, yy - 4, x + 473, yy + 15, s.light_yellow);
    Add_Action_Button(view, x + 403, yy + 10, &switch_all_request, "alle an/aus", 0);
    // The button raises its flag while it is added, after a click on it; the rows below show the
    // switched points at once.
    if (switch_all_request) {
      // Cleared before the switching, so one click acts once and the next build of the list does
      // not toggle the points back.
      switch_all_request = 0;
      Switch_All_Points(&f);
    }
  }
  Add_View_Line(view, x, yy + 5, x + 375, yy + 5, s.black);

  // The resistances are inputs only while the detail categories are not assigned automatically.
  const int values_open = editable && !f.standard_categories;
  int* value_cell = Take_Field_Enable_Cell(values_open);
  const int value_colour = values_open ? s.black : s.grey_192;
  // Unlike the result block, the row verdicts do not ask for a largest utilisation above 0.01; a
  // point without a usable value shows "---" instead.
  const bool verdicts = position->automatic_recalculation && Results_Current_Flag;
  // The verdict stands behind the switch where the row has one.
  const int verdict_x = x + (governing_only ? 420 : 440);
  bool weld_listed = false;
  const int count = std::clamp(static_cast<int>(f.count), 0, kNotchPointsMax);
  for (int i = 0; i < count; ++i) {
    // A reference, not a copy: the fields and the switch below receive addresses inside the
    // position's own point.
    NotchPoint& pt = f.points[i];
    // Skipped points take up no row, but the others keep their number from the array index, so a
    // filtered list may read 2, 5, 9.
    if (pt.kind < 0 || (governing_only && !pt.switched_on)) continue;
    yy += row_height;
    const int kind_colour = Point_Colour(pt.kind);
    if (pt.flags & kNotchWeld) {
      Text(view, x - 15, yy, "*", s.font_normal, kind_colour);
      weld_listed = true;
    }
    char text[64];
    std::snprintf(text, sizeof text, "%2d", i + 1);
    Text(view, x, yy, text, s.font_normal, kind_colour);
    std::snprintf(text, sizeof text, "%7.1lf / %-7.1lf", pt.y_f, pt.z_f);
    Text(view, x + 30, yy, text, s.font_normal, kind_colour);
    // The order x, shear, z must match the column headings above; exchanging two entries would put
    // a resistance under the wrong symbol.
    double* values[3] = {&pt.dsigma_x_rd, &pt.dtau_rd, &pt.dsigma_z_rd};
    const int value_x[3] = {150, 230, 310};
    for (int k = 0; k < 3; ++k) {
      Add_View_Number_Field(view, x + value_x[k], yy, values[k], "%7.1f", s.font_normal,
                            value_colour, value_cell);
      Set_Item_Change_Callback(view, Clamp_Not_Negative);
    }
    if (!governing_only)
      Add_View_Check_Box(view, x + 420, yy, "", s.font_normal, s.black, &pt.switched_on, nullptr);
    if (verdicts && pt.switched_on) Point_Verdict(view, verdict_x, yy, pt.utilisation);
  }
  yy += row_height;
  if (weld_listed) {
    Text(view, x, yy + 5, "*) Nachweis der Schweißnaht"_cp, s.font_index, s.black);
    yy += row_height + 5;
  }

  // The right half holds a square sketch: for a width of 1000 the column starts at x + 500 and the
  // sketch runs from x + 520 to x + 1000, 480 high.
  const int column = x + width / 2;
  const int side = width / 2 - 20;
  const int sketch_left = column + 20;
  const int sketch_top = head_y - 14;
  Add_View_Drawing_Area(view, sketch_left, sketch_top, sketch_left + side, sketch_top + side,
                        position, Paint_Notch_Sketch);
  int right_y = sketch_top + side;
  if (Results_Shown(position))
    right_y = Result_Block(position, view, column, right_y + 10 + 14, row_height, 20, 160, 170, 210,
                           true);
  *y = std::max(yy, right_y);
  // The column line starts below the heading row, whose side buttons reach across it on a wide
  // page.
  if (position->fatigue_kind) Add_View_Line(view, column, sketch_top, column, *y, s.grey_130);
}

void Build_Fatigue_Page(DetailsPosition* position, int view, int x, int* y, int row_height,
                        int row_step, int width, int editable) {
  if (!position || !y) return;
  const ScreenStyle& s = Screen_Style;
  const int top = *y;
  // The left column has its own y, passed through the crane runway part and then the factor part;
  // the right column starts again from top.
  int left_y = top;
  Build_Crane_Runway_Page(position, view, x, &left_y, row_height, row_step, width, editable);
  Add_View_Line(view, 10, left_y + 5, width / 2 - 10, left_y + 5, s.grey_130);
  left_y += 5 + row_height;
  Text(view, x, left_y, "Ermüdungsnachweis"_cp, s.font_heading, s.black);
  left_y += 8;
  Build_Fatigue_Factor_Page(position, view, x, &left_y, row_height, row_step, width, editable);

  const int rx = x + width / 2;
  const int side = width / 2 - 40;
  const int sketch_top = top + 20;
  Add_View_Drawing_Area(view, rx, sketch_top, rx + side, sketch_top + side, position,
                        Paint_Fatigue_Sketch);
  int right_y = sketch_top + side;
  // Here the block also needs an editable page, and it leaves out the governing point.
  if (editable && Results_Shown(position))
    right_y = Result_Block(position, view, rx, right_y + 10 + 14, row_height, 0, 140, 150, 190, false);
  *y = std::max(left_y, right_y);
  if (position->fatigue_kind) Add_View_Line(view, rx - 20, top, rx - 20, *y, s.grey_130);
}

void Paint_Notch_Sketch(int x1, int y1, int x2, int y2, void* position) {
  // The options are positional. The leading nullptr is no missing position, since Paint_With_Form
  // enters the position before drawing.
  Paint_With_Form(x1, y1, x2, y2, position, {nullptr, 1, 0, 0, 1, 1, 1, 1});
}

void Paint_Fatigue_Sketch(int x1, int y1, int x2, int y2, void* position) {
  // Differs from the notch sketch in the fourth, fifth and last option only.
  Paint_With_Form(x1, y1, x2, y2, position, {nullptr, 1, 0, 1, 0, 1, 1, 0});
}
