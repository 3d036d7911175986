// The input page of the welded connection: the weld, its side, the plates, the method, the design
// forces in one of three forms, the result and the sketch.
#include "codepage/codepage.h"
#include "base/widgets/field_callbacks.h"
#include "base/widgets/scroll_view.h"
#include "connection_document/pages/document_pages.h"
#include "connection_document/pages/page_rows.h"
#include "connection_document/pages/page_state.h"
#include "connection_document/pages/sketches.h"
#include "connection_document/pages/weld_panel.h"
#include "connections/weld_connection.h"
#include "drawings/screen_style.h"
#include "gui/register_panels.h"

namespace {

// The weld-plane forces are totals on the page above this weld length (page_units.cpp).
constexpr double kShortestTotalWeld = 0.1;

}  // namespace

// Lays out the input page of a WeldConnection in two columns and returns the y below both, which
// it also stores in *y. At the top the weld and its side stand on the left and the plates on the
// right; below the deeper of the two come the method, the forces and the result on the left and
// the sketch on the right. What appears depends on the weld's kind, the chosen method and
// force_mode, so a change of these needs a new build. The build itself can also change force_mode
// when the stored one does not fit.
int Build_Welded_Connection_Page(WeldConnection* c, int view, int x, int* y, int rs, int ss, int right,
                                 int enabled) {
  const ScreenStyle& s = Screen_Style;
  const PageBuilder page{view, x, {280, 288, 320, 401}};
  ConnectionPageState& state = Connection_Page_State;
  Weld& weld = c->weld;
  const int y0 = *y;
  // The weld.
  int* cell = Take_Field_Enable_Cell(enabled);
  int left = y0;
  // Mode 0 is the full panel, which leaves the weld's kind alone, so the kind tests below agree
  // with the rows just added. The panel moves left past its last row.
  Add_Weld_Type_Panel(&weld, view, x, &left, rs, ss, right, *cell, 0, nullptr);
  const bool line_weld = weld.kind == kWeldFillet || weld.kind == kWeldButt;
  const bool hole_weld = !line_weld;
  if (line_weld) {
    cell = Take_Field_Enable_Cell(enabled);
    const int colour = PageBuilder::Text_Colour(cell);
    // The three side radios share c->side: 1 is left, 2 right and 0 both. The sketch and the notes
    // per weld further down rely on these values.
    Add_View_Radio_Button(view, x + 20, left, "einseitige Schweißnaht links"_cp, s.font_normal, colour, 1, &c->side,
                          cell);
    Add_View_Radio_Button(view, x + 240, left, "... rechts", s.font_normal, colour, 2, &c->side, cell);
    left += ss;
    Add_View_Radio_Button(view, x + 20, left, "beidseitige Schweißnaht"_cp, s.font_normal, colour, 0, &c->side,
                          cell);
    left += rs;
  }
  // The plates.
  const int grade = c->common_material ? 0 : 0x01;
  page.Heading(492, y0, "Anschlussbleche");
  int ry = y0 + rs;
  page.Text(492, ry, "Blech 1:", s.font_normal, s.black);
  Add_Plate_Rows(&c->plate_1, view, x + 552, &ry, rs, ss, right, enabled, s.black, 0x40 | 0x02 | grade, "1");
  // A slot or plug weld shows the rows of plate 1 only; plate 2 keeps its stored values.
  if (line_weld) {
    ry += 5;
    page.Text(492, ry, "Blech 2:", s.font_normal, s.black);
    Add_Plate_Rows(&c->plate_2, view, x + 552, &ry, rs, ss, right, enabled, s.black, 0x40 | 0x02 | grade, "2");
    ry += 5;
  }
  // The filler plate is offered for fillet welds only, and the sketch likewise takes its thickness
  // as 0 for a butt weld.
  if (weld.kind == kWeldFillet) ry = _Add_Plate_Switch_Row(page, ry, "Futterblech", &c->filler, &c->t_p, rs, enabled);
  // The frame.
  const int Y = left > ry ? left : ry;
  const int Yp = page.Parameter_Frame(y0, Y, rs, right);
  cell = Take_Field_Enable_Cell(enabled);
  int py = Yp + rs;
  const bool loads = c->forces != 0;
  bool forces = loads;
  // The method.
  if (weld.kind == kWeldPlug) {
    // A plug weld has no choice of method. The note appears only when no forces follow, as the
    // block would otherwise be empty.
    if (!loads) page.Text(0, py, "keine Parameter erforderlich", s.font_normal, s.black);
  } else {
    Add_View_Radio_Button(view, x + 20, py, "Richtungsbezogenes Verfahren", s.font_normal,
                          PageBuilder::Text_Colour(cell), 1, &state.directional_method, cell);
    py += ss;
    Add_View_Radio_Button(view, x + 20, py, "Vereinfachtes Verfahren", s.font_normal, s.black, 0,
                          &state.directional_method, cell);
    py += rs;
  }
  if (forces) {
    // Internal forces of the connected plate.
    cell = Take_Field_Enable_Cell(enabled);
    py += 5;
    bool rows = true;
    if (hole_weld) {
      page.Text(0, py, "Bemessungsschnittgrößen im Anschlussblech 1"_cp, s.font_normal, PageBuilder::Text_Colour(cell));
      // Slot and plug welds have just this form of input and no radio to choose it, so a mode left
      // over from a fillet or butt weld is replaced.
      c->force_mode = kWeldInternalForces;
    } else {
      Add_View_Radio_Button(view, x + 20, py, "Bemessungsschnittgrößen im Anschlussblech 2"_cp, s.font_normal,
                            PageBuilder::Text_Colour(cell), kWeldInternalForces, &c->force_mode, cell);
      // Another form is chosen: only the radio stays, and the value rows are left out.
      if (c->force_mode != kWeldInternalForces) {
        py += ss;
        rows = false;
      } else if (weld.l_w < 0.1) {
        // The warning takes a row of its own but does not hide the fields. With py = 100 and rs =
        // 20 it stands at 120 and the first value at 140.
        page.Text(20, py + rs, "Schweißnahtlänge l  = 0  ê  kein Nachweis !!"_cp, s.font_normal, s.red);
        page.Text(132, py + rs + 2, "w", s.font_index, s.red);
        py += rs;
      }
    }
    if (rows) {
      int* values = Take_Field_Enable_Cell(enabled && loads);
      // Steps down before it draws, so the calls below give the order of the rows, and one more
      // step is needed after the last. A fillet or butt weld gets five rows, a slot or plug weld
      // two.
      auto value = [&](const char* label, const char* symbol, const char* index, int index_dx, double* v,
                       const char* unit) {
        py += rs;
        page.Row_At(20, py, label, {280, index_dx, 320, 401}, symbol, index, v, "%8.2f", nullptr, unit, values);
      };
      if (line_weld) {
        value("Normalkraft", "N", "Ed", 290, &c->N_Ed, "kN");
        value("Biegemoment senkrecht zur Nahtachse", "M", "ç,Ed"_cp, 290, &c->M_p_Ed, "kNm");
      }
      value(line_weld ? "Querkraft parallel zur Nahtachse" : "Querkraft parallel zur Nahtlängsachse"_cp, "V",
            "å,Ed"_cp, 288, &c->V_p_Ed, "kN");
      if (line_weld) value("Biegemoment parallel zur Nahtachse", "M", "å,Ed"_cp, 290, &c->M_s_Ed, "kNm");
      value(line_weld ? "Querkraft senkrecht zur Nahtachse" : "Querkraft senkrecht zur Nahtlängsachse"_cp, "V",
            "ç,Ed"_cp, 288, &c->V_s_Ed, "kN");
      py += rs;
    }
    // Forces in the effective weld plane.
    cell = Take_Field_Enable_Cell(enabled && loads);
    if (line_weld) {
      const bool directional = state.directional_method != 0;
      const bool both = c->side == 0;
      const int colour = s.black;
      Add_View_Radio_Button(view, x + 20, py,
                            directional ? "Bemessungskräfte in der wirks. Nahtebene"_cp
                                        : "Bemessungskraft in der wirks. Nahtebene",
                            s.font_normal, colour, kWeldForcesPerLength, &c->force_mode, cell);
      const bool mode1 = c->force_mode == kWeldForcesPerLength;
      if (both) {
        // The note goes where the row leaves room: after the longer label of the directional
        // method, below the line when the single force field shares it, and otherwise behind the
        // shorter label.
        if (directional) page.Text(280, py, "(je Naht)", s.font_index, s.brown);
        else if (mode1) page.Text(20, py + 12, "(je Naht)", s.font_index, s.brown);
        else page.Text(270, py, "(je Naht)", s.font_index, s.brown);
      }
      // The unit follows the weld length: 150 mm gives kN, a length of 0 gives kN/m. The limit
      // must stay the one used for converting the stored forces.
      const char* unit = weld.l_w > kShortestTotalWeld ? "kN" : "kN/m";
      if (mode1) {
        int* values = Take_Field_Enable_Cell(enabled);
        if (directional) {
          // Each force takes rs for its row and 12 for the note under it. With rs = 20 three
          // forces and the closing step need 3 * 32 + 20 = 116 pixels.
          auto force = [&](const char* label, const char* symbol, const char* index, double* v, const char* note) {
            py += rs;
            page.Row_At(20, py, label, {280, 299, 320, 401}, symbol, index, v, "%8.2f", nullptr, unit, values);
            py += 12;
            page.Text(20, py, note, s.font_index, PageBuilder::Text_Colour(values));
          };
          force("Kraft senkrecht zur Nahtachse", "F(╠ )"_cp, "ç"_cp, &c->F_sigma_s, "senkrecht zur Nahtfläche"_cp);
          force("Kraft senkrecht zur Nahtachse", "F(Í )"_cp, "ç"_cp, &c->F_tau_s, "in der Nahtfläche"_cp);
          force("Kraft parallel zur Nahtachse", "F(Í )"_cp, "å"_cp, &c->F_tau_p, "in der Nahtfläche"_cp);
        } else {
          // The simplified method has one resultant, so its field stands on the radio's own line
          // and needs no label.
          page.Row_At(0, py, nullptr, {280, 288, 320, 401}, "F", "w,Ed", &c->F_resultant, "%8.2f", Clamp_To_Absolute,
                      unit, values);
          if (weld.l_w <= kShortestTotalWeld) {
            py += 12;
            page.Text(20, py,
                      both ? "bezogen auf die gesamte wirksame Nahtlänge"_cp : "bezogen auf die wirksame Nahtlänge"_cp,
                      s.font_index, PageBuilder::Text_Colour(values));
          }
        }
        py += rs;
      } else {
        py += ss;
      }
    }
    // Stresses in the effective weld plane.
    cell = Take_Field_Enable_Cell(enabled && loads);
    if (line_weld) {
      if (!state.directional_method) {
        // The simplified method offers no stresses; without this change no radio on the page would
        // match the stored mode.
        if (c->force_mode == kWeldStresses) c->force_mode = kWeldForcesPerLength;
        py += rs;
      } else {
        Add_View_Radio_Button(view, x + 20, py, "Bemessungsspannungen in der wirks. Nahtebene", s.font_normal,
                              s.black, kWeldStresses, &c->force_mode, cell);
        if (c->force_mode == kWeldStresses) {
          if (weld.l_w > kShortestTotalWeld) {
            const int note = *cell ? s.brown : s.grey_130;
            // Stresses need no length. The note appears only if one is entered, and the extra 7
            // pixels keep it clear of the first row.
            page.Text(20, py + 12, "l    nicht relevant", s.font_index, note);
            page.Text(23, py + 14, "w", s.font_index, note);
            py += 7;
          }
          int* values = Take_Field_Enable_Cell(enabled);
          // Unlike the force rows this one draws first and steps afterwards, by rs + 7 in all.
          // That is why py moves by rs before the first call and not after the last.
          auto stress = [&](const char* label, const char* symbol, const char* index, double* v, const char* note) {
            page.Row_At(20, py, label, {280, 288, 320, 401}, symbol, index, v, "%8.2f", nullptr, "N/mm²"_cp, values);
            py += 12;
            page.Text(20, py, note, s.font_index, PageBuilder::Text_Colour(values));
            py += rs - 5;
          };
          py += rs;
          stress("Spannung senkrecht zur Nahtachse", "╠"_cp, "ç,Ed"_cp, &c->sigma_s, "senkrecht zur Nahtfläche"_cp);
          stress("Spannung senkrecht zur Nahtachse", "Í"_cp, "ç,Ed"_cp, &c->tau_s, "in der Nahtfläche"_cp);
          stress("Spannung parallel zur Nahtachse", "Í"_cp, "å,Ed"_cp, &c->tau_p, "in der Nahtfläche"_cp);
        } else {
          py += rs;
        }
      }
    }
    // The result.
    if (enabled) {
      page.Grey_Line(x, py, x + 462, py);
      py += rs;
      _Add_Utilisation_Row(page, 0, 280, 290, 330, py, c->U_max);
      py += rs;
      // The error line comes in addition to the utilisation row, which is shown in either case.
      if (c->result_flags != 0) {
        page.Text(280, py, "Fehler bei der Berechnung", s.font_heading, s.red);
        py += rs;
      }
    }
  }
  // The sketch, and the picture of the internal forces.
  Add_View_Drawing_Area(view, x + 492, Yp, right - 10, Yp + 200, c, Draw_Welded_Connection_Sketch);
  // sketch_height is shared page state that Draw_Welded_Connection_Sketch resets to 0 at the start
  // of each drawing. The value used here is the one it holds at this moment.
  int y2 = Yp + state.sketch_height;
  // The picture explains the internal forces of a fillet or butt weld. force_mode is read here
  // after the corrections above, so their order matters.
  if (line_weld && c->force_mode == kWeldInternalForces) {
    Add_View_Bitmap(view, "schweisslast.bmp", x + 647, y2 - 10, x + 937, y2 + 140, s.white);
    // The bitmap ends 140 below the old y2, so 10 pixels stay free under it.
    y2 += 150;
  }
  // The deeper column decides: y2 = 400, rs = 20 and py = 500 give 500, and the dividing line then
  // ends at 480.
  const int bottom = y2 + rs > py ? y2 + rs : py;
  page.Grey_Line(x + 472, Yp, x + 472, bottom - rs);
  Take_Field_Enable_Cell(enabled);
  *y = bottom;
  return bottom;
}
