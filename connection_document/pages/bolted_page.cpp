// The input page of the bolted connection (bolts, rivets, injection bolts, pins and anchor bolts):
// the fastener, the plates or eye bars, the parameters of the checks, the forces per fastener,
// the result and the sketch. The page sets the switches of the checks that the kind asks for.
#include "codepage/codepage.h"
#include "base/widgets/field_callbacks.h"
#include "base/widgets/scroll_view.h"
#include "connections/bolt_tables.h"
#include "connections/bolted_connection.h"
#include "connections/fastener.h"
#include "connection_document/pages/document_pages.h"
#include "connection_document/pages/page_rows.h"
#include "connection_document/pages/page_state.h"
#include "connection_document/pages/sketches.h"
#include "drawings/screen_style.h"
#include "gui/register_panels.h"

namespace {

// The position in this list is the value kept in shear_category: 0 is the red dashes for no
// category, 1 to 3 are A to C. The page tests the field with > 0, so the dashes have to stay
// first.
ListOption shear_categories[4];
ListOption tension_categories[3];
ListOption slip_classes[4];

// The body runs once, on the first build, so Screen_Style is read then and not during static
// initialisation. A colour changed in Screen_Style afterwards does not reach these lists.
void Fill_Lists() {
  static bool filled = false;
  if (filled) return;
  filled = true;
  const ScreenStyle& s = Screen_Style;
  shear_categories[0] = {s.red, "--"};
  shear_categories[1] = {s.black, " A"};
  shear_categories[2] = {s.black, " B"};
  shear_categories[3] = {s.black, " C"};
  tension_categories[0] = {s.red, "--"};
  tension_categories[1] = {s.black, " D"};
  tension_categories[2] = {s.black, " E"};
  for (int i = 0; i < 4; ++i) slip_classes[i] = {s.black, kFrictionClasses[i].letter};
}

// The columns of the left grid {250, 258, 310, 375} moved right by 492, the offset at which the
// texts of the right half start: 250 + 492 = 742, 375 + 492 = 867. Change both grids together to
// keep the halves alike.
constexpr PageGrid kRightGrid{742, 750, 802, 867};
constexpr int kGeometryError = 0x200;
constexpr int kThreadEngagementError = 0x20000;

}  // namespace

// Lays the page out in two columns with a running y each and hands the widgets pointers into the
// record and the page state, so both must outlive the view's items. Above the frame the columns
// are left (fastener) and ry (plates); below it they are ly (shear, distances) and ty (tension,
// result, sketch). Each block moves its y on by the rows it really adds, and the longer column
// sets the bottom.
int Build_Bolted_Connection_Page(BoltedConnection* c, int view, int x, int* y, int rs, int ss, int right,
                                 int enabled) {
  const ScreenStyle& s = Screen_Style;
  ConnectionPageState& state = Connection_Page_State;
  const PageBuilder page{view, x, {250, 258, 310, 375}};
  Fill_Lists();
  Fastener& f = c->fastener;
  const int kind = f.kind;
  // An injection bolt leaves these flags and the rivet flag false: it follows the general branches
  // for plates and shear, and gets neither the thread choice nor a tension block.
  const bool pin = kind == kFastenerPin, anchor = kind == kFastenerAnchorBolt, bolt = kind == kFastenerBolt;
  const bool rivet = kind == kFastenerRivet;
  const bool loads = c->with_loads != 0;
  const int y0 = *y;
  const int plate_flags = 0x40 | 0x04 | (c->same_material ? 0 : 0x01);
  // 1. The fastener.
  int* cell = Take_Field_Enable_Cell(enabled);
  int left = y0;
  Add_Fastener_Panel(&f, view, x, &left, rs, ss, right, *cell, 0, 1);
  // 2. The plates (eye bars of a pin); an anchor bolt has none here.
  int ry = y0;
  // For an anchor bolt ry stays at y0, so the frame below is placed by the fastener panel alone.
  if (!anchor) {
    page.Heading(492, y0, "Anschlussbleche");
    ry = y0 + rs;
    cell = Take_Field_Enable_Cell(enabled);
    const int colour = PageBuilder::Text_Colour(cell);
    const int plate_x = x + (pin ? 582 : 552);
    page.Text(492, ry, pin ? "Augenstab 1:" : "Blech 1:", s.font_normal, s.black);
    if (pin)
      Add_View_Check_Box(view, x + 824, ry, "ohne Nachweis", s.font_normal, colour, &state.eyebar1_unchecked, cell);
    Add_Plate_Rows(&c->plate1, view, plate_x, &ry, rs, ss, right, enabled, s.black, plate_flags, "1");
    ry += 5;
    page.Text(492, ry, pin ? "Augenstab 2:" : "Blech 2:", s.font_normal, s.black);
    Add_View_Check_Box(view, x + (pin ? 824 : 794), ry, "ohne Nachweis", s.font_normal, colour, &state.plate2_unchecked,
                       cell);
    Add_Plate_Rows(&c->plate2, view, plate_x, &ry, rs, ss, right, enabled, s.black, plate_flags, "2");
    if (!pin) {
      ry += 5;
      ry = _Add_Plate_Switch_Row(page, ry, "Futterblech", &c->filler, &c->filler_thickness, rs, enabled);
    }
  }
  // 3. The frame.
  int Y = left > ry ? left : ry;
  // Y enters as the lower end of the two upper columns and comes back as the row of the frame's
  // heading. With left = 300, ry = 340 and rs = 20 the line lies at 340, the heading at 360 (Yp)
  // and both lower columns begin at 380.
  Y = page.Parameter_Frame(y0, Y, rs, right);
  const int Yp = Y;
  int ly = Yp + rs;
  const int shear = c->shear_category;
  if (pin) {
    // 4. The pin: the play between the eye bars, its distances, its forces.
    cell = Take_Field_Enable_Cell(enabled);
    page.Row(0, ly, "Lochspiel zw. den Anschlussblechen", "út"_cp, "", &c->eye_bar_gap, "%6.1f", Clamp_Not_Negative,
             "mm", cell);
    ly += rs;
    if (c->eye_bar_geometry > 0) {
      cell = Take_Field_Enable_Cell(enabled);
      page.Text(0, ly, "Abstand der Bolzenachse", s.font_normal, PageBuilder::Text_Colour(cell));
      page.Row(155, ly, "vom Zugrand", "e", "1", &c->e1, "%6.1f", Clamp_Not_Negative, "mm", cell);
      ly += rs;
      // A pin has one row for the end distance, so the value is copied to the second eye bar on
      // each build that shows it; Layout_Of reads both fields.
      c->e1_2 = c->e1;
      page.Row(155, ly, "zum seitl. Rand", "e", "2", &c->e2, "%6.1f", Clamp_Not_Negative, "mm", cell);
      ly += rs;
    }
    if (loads) {
      cell = Take_Field_Enable_Cell(enabled);
      page.Heading(0, ly, "Belastung je Bolzen");
      ly += rs;
      page.Row(20, ly, "Zugkraft im GZT", "F", "Ed", &c->F_Ed, "%6.1f", Clamp_To_Absolute, "kN",
               Take_Field_Enable_Cell(enabled && loads));
      ly += rs;
      page.Row(20, ly, "Zugkraft im GZG", "F", "Ed,ser", &c->F_Ed_ser, "%6.1f", Clamp_To_Absolute, "kN",
               Take_Field_Enable_Cell(enabled && loads && f.pin_replaceable));
      ly += rs;
    }
  } else {
    // 5. Shear.
    cell = Take_Field_Enable_Cell(enabled);
    const int colour = PageBuilder::Text_Colour(cell);
    if (anchor) {
      // An anchor bolt has no categories: its check box works on the same field that the list
      // below fills for the other kinds, so a value above 0 means in both cases that shear is
      // checked.
      Add_View_Check_Box(view, x + 20, ly, "Nachweis gegen Abscheren / Lochleibungsversagen", s.font_normal, colour,
                         &c->shear_category, cell);
      ly += rs;
    } else {
      if (bolt && f.threaded_hole)
        page.Text(0, ly, "Schraube im Bohrloch mit Gewinde: einschnittiger Anschluss", s.font_normal, colour);
      else {
        // The buttons store the number of shear planes itself, 1 or 2. The single-row check box
        // further down asks for 1, and the sketch draws plate 2 on both sides of plate 1 from 2
        // on.
        Add_View_Radio_Button(view, x + 20, ly, "einschnittiger ...", s.font_normal, colour, 1, &c->shear_planes, cell);
        Add_View_Radio_Button(view, x + 150, ly, "zweischnittiger Anschluss", s.font_normal, colour, 2,
                              &c->shear_planes, cell);
      }
      ly += rs;
      page.Text(0, ly, "Kategorie der Scherverbindungen", s.font_normal, colour);
      Add_View_Option_List(view, x + 310, ly, shear_categories, s.font_normal, 4, 4, &c->shear_category, cell);
      ly += rs;
    }
  }
  // 6. The checks the kind asks for.
  c->check_shear = 1;
  c->check_bearing = 1;
  // These switches follow from the fastener kind alone and are written again on every build, so a
  // value set elsewhere does not survive the next one.
  if (anchor) {
    c->check_slip = 0;
    c->check_net_section = 0;
  } else {
    c->check_slip = 1;
    c->check_net_section = rivet ? 0 : 1;
  }
  if (!pin) {
    // Read after the category widgets have been added. Without a category the rows below keep
    // their place, but their enable cells get 0.
    const bool sheared = c->shear_category > 0;
    if (bolt) {
      cell = Take_Field_Enable_Cell(enabled && sheared);
      const int colour = PageBuilder::Text_Colour(cell);
      Add_View_Radio_Button(view, x + 20, ly, "Gewinde ...", s.font_normal, colour, 1, &state.thread_in_shear_plane,
                            cell);
      Add_View_Radio_Button(view, x + 150, ly, "Schaft liegt in der Scherfuge", s.font_normal, colour, 0,
                            &state.thread_in_shear_plane, cell);
      ly += rs;
    }
    // 7. Distances.
    cell = Take_Field_Enable_Cell(enabled && sheared);
    page.Text(0, ly, "in Kraftrichtung:", s.font_normal, PageBuilder::Text_Colour(cell));
    ly += rs;
    page.Row(20, ly, "Randabstand (Blech 1)", "e", "1,1", &c->e1, "%6.1f", Clamp_Not_Negative, "mm", cell);
    ly += rs;
    if (!anchor) {
      page.Row(20, ly, "Randabstand (Blech 2)", "e", "1,2", &c->e1_2, "%6.1f", Clamp_Not_Negative, "mm", cell);
      ly += rs;
    }
    page.Row(20, ly, "Lochabstand", "p", "1", &c->p1, "%6.1f", Clamp_Not_Negative, "mm", cell);
    ly += rs;
    if (!anchor) {
      // The two boxes exclude each other through p1: a pitch above 0.001 mm means several rows and
      // opens the long joint, a smaller one means a single row. With p1 = 70 only the first can be
      // set; with p1 = 0 only the second, and that only with one shear plane.
      int* joint = Take_Field_Enable_Cell(enabled && sheared && c->p1 > 0.001);
      Add_View_Check_Box(view, x + 40, ly, "langer Anschluss", s.font_normal, PageBuilder::Text_Colour(joint),
                         &state.long_connection, joint);
      // The length shares the row of its check box, which is why it has no label and ly moves on
      // once for both.
      if (state.long_connection)
        page.Row(0, ly, nullptr, "L", "j", &c->joint_length, "%6.1f", Clamp_Not_Negative, "mm", joint);
      ly += rs;
      int* single = Take_Field_Enable_Cell(enabled && sheared && c->shear_planes == 1 && c->p1 < 0.001);
      Add_View_Check_Box(view, x + 40, ly, "einschnittiger Anschluss mit nur einer Schraubenreihe", s.font_normal,
                         PageBuilder::Text_Colour(single), &state.single_row_single_shear, single);
      ly += rs;
      cell = Take_Field_Enable_Cell(enabled && sheared);
    }
    page.Text(0, ly, "quer zur Kraftrichtung:", s.font_normal, PageBuilder::Text_Colour(cell));
    ly += rs;
    page.Row(20, ly, "Randabstand", "e", "2", &c->e2, "%6.1f", Clamp_Not_Negative, "mm", cell);
    ly += rs;
    page.Row(20, ly, "Lochabstand", "p", "2", &c->p2, "%6.1f", Clamp_Not_Negative, "mm", cell);
    ly += rs;
    if (bolt || kind == kFastenerInjectionBolt) {
      // The slip class needs category B or C, the net section only C. A similar split decides
      // below which force is open: B takes the service shear force, C the sum of the shear forces.
      int* slip = Take_Field_Enable_Cell(enabled && (shear == kShearCategoryB || shear == kShearCategoryC));
      page.Text(0, ly, "Gleitflächenklasse"_cp, s.font_normal, PageBuilder::Text_Colour(slip));
      Add_View_Option_List(view, x + 310, ly, slip_classes, s.font_normal, 4, 4, &c->friction_class, slip);
      ly += rs;
      int* net = Take_Field_Enable_Cell(enabled && shear == kShearCategoryC);
      page.Row_At(0, ly, "Nettoquerschnitt im kritischen Schnitt", {250, 260, 294, 375}, "A", "net", &c->net_area,
                  "%8.3f", Clamp_Not_Negative, "cm²"_cp, net);
      ly += rs;
    }
    int* unchecked = Take_Field_Enable_Cell(enabled && sheared);
    Add_View_Check_Box(view, x + 20, ly, "Loch-/Randabstände nicht überprüfen"_cp, s.font_normal, s.black,
                       &c->no_distance_check, unchecked);
    ly += rs;
    // 8. The shear forces per fastener.
    if (loads) {
      Take_Field_Enable_Cell(enabled && sheared);
      page.Heading(0, ly, rivet ? "Belastung je Niet" : "Belastung je Schraube");
      ly += rs;
      page.Row(20, ly, "Abscherkraft im GZT", "F", "v,Ed", &c->F_Ed, "%6.1f", Clamp_To_Absolute, "kN",
               Take_Field_Enable_Cell(enabled && sheared));
      ly += rs;
      if (!anchor) {
        page.Row(20, ly, "Abscherkraft im GZG", "F", "v,Ed,ser", &c->F_Ed_ser, "%6.1f", Clamp_To_Absolute, "kN",
                 Take_Field_Enable_Cell(enabled && sheared && shear == kShearCategoryB));
        ly += rs;
        int* sum = Take_Field_Enable_Cell(enabled && sheared && shear == kShearCategoryC);
        page.Row_At(20, ly, "Summe aller Abscherkräfte"_cp, {250, 270, 310, 375}, "▓ F"_cp, "v,Ed", &c->sum_F_v_Ed,
                    "%6.1f", Clamp_To_Absolute, "kN", sum);
        // The note hangs 14 pixels below the row in the small font, hence the step of 14 + rs
        // after it.
        page.Text(375, ly + 14, "Nachweis des Querschnittsversagens (Netto)", s.font_index, s.brown);
        ly += 14 + rs;
      }
    }
  }
  // The left column ends here and waits in YL for the comparison at the end. The right one starts
  // again at Yp + rs, level with the first shear row.
  const int YL = ly;
  // 9. Tension; 10. the eye bars of a pin.
  int ty = Yp + rs;
  // An injection bolt enters neither this branch nor the one for pins, so its right column begins
  // with the result or the sketch.
  if (bolt || rivet || anchor) {
    cell = Take_Field_Enable_Cell(enabled);
    const int colour = PageBuilder::Text_Colour(cell);
    if (anchor) {
      Add_View_Check_Box(view, x + 512, ty, "Nachweis gegen Zug", s.font_normal, colour, &c->tension_category, cell);
    } else {
      page.Text(492, ty, "Kategorie der Zugverbindungen", s.font_normal, colour);
      Add_View_Option_List(view, x + 802, ty, tension_categories, s.font_normal, 4, 3, &c->tension_category, cell);
    }
    ty += rs;
    c->check_tension = 1;
    c->check_punching = anchor ? 0 : 1;
    if (loads) {
      const bool pulled = c->tension_category > 0;
      Take_Field_Enable_Cell(enabled && pulled);
      page.Heading(492, ty, rivet ? "Belastung je Niet" : "Belastung je Schraube");
      ty += rs;
      page.Row_At(492, ty, "Zugkraft", kRightGrid, "F", "t,Ed", &c->F_t_Ed, "%6.1f", Clamp_To_Absolute, "kN",
                  Take_Field_Enable_Cell(enabled && pulled));
      ty += rs;
      // Position 2 in tension_categories is E, the only category for which the service tension
      // force can be entered.
      page.Row_At(492, ty, "Zugkraft im GZG", kRightGrid, "F", "t,Ed,ser", &c->F_t_Ed_ser, "%6.1f", Clamp_To_Absolute,
                  "kN", Take_Field_Enable_Cell(enabled && pulled && c->tension_category == 2));
      ty += rs;
    }
    if (bolt) {
      c->check_block_tearing = 0;
      c->check_angle = 0;
      page.Grey_Line(x + 492, ty, right - 10, ty);
      ty += rs;
    }
  } else if (pin) {
    cell = Take_Field_Enable_Cell(enabled);
    Add_View_Check_Box(view, x + 512, ty, "Geometrische Anforderungen an die Augenstäbe"_cp, s.font_normal,
                       PageBuilder::Text_Colour(cell), &state.check_geometry, cell);
    ty += rs;
    // The two options take up rows only while the box is set, so the result and the sketch below
    // move with it.
    if (state.check_geometry) {
      cell = Take_Field_Enable_Cell(enabled);
      const int colour = PageBuilder::Text_Colour(cell);
      Add_View_Radio_Button(view, x + 532, ty, "Möglichkeit A: Dicke und Lochdurchmesser sind vorgegeben"_cp,
                            s.font_normal, colour, 1, &state.geometry_option, cell);
      ty += ss;
      Add_View_Radio_Button(view, x + 532, ty, "Möglichkeit B: Geometrie ist vorgegeben"_cp, s.font_normal, colour, 2,
                            &state.geometry_option, cell);
      ty += rs;
    }
    page.Grey_Line(x + 492, ty, right - 10, ty);
    ty += rs;
  }
  // 11. The result.
  if (enabled && loads) {
    _Add_Utilisation_Row(page, 492, 742, 752, 802, ty, c->U_max);
    ty += rs;
    if (c->status & kGeometryError) {
      page.Text(742, ty, "Geometrie !!", s.font_heading, s.red);
      ty += rs;
    }
    if (c->status & kThreadEngagementError) {
      page.Text(742, ty, "Einschraubtiefe !!", s.font_heading, s.red);
      ty += rs;
    }
    if (!anchor) {
      page.Grey_Line(x + 492, ty, right - 10, ty);
      ty += rs;
    }
  }
  // 12. The sketch.
  Add_View_Drawing_Area(view, x + 492, ty, right - 10, ty + 200, c, Draw_Bolted_Connection_Sketch);
  // The height is taken from the page state, which Draw_Bolted_Connection_Sketch sets to 0 before
  // it starts a drawing. With ty = 450, rs = 20 and a height of 180 the sketch ends at 650; a left
  // column down to 700 would then decide the bottom.
  const int sketch_end = ty + rs + state.sketch_height;
  const int bottom = YL > sketch_end ? YL : sketch_end;
  // 13. Close.
  page.Grey_Line(x + 472, Yp, x + 472, bottom - rs);
  Take_Field_Enable_Cell(enabled);
  *y = bottom;
  return bottom;
}
