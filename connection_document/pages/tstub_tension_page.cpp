// The input page of the T-stub in tension: the bolts, the flange with backing plates or a tension
// stiffener, the kind of T-stub and its bolt rows, the distances, the row forces, the result, the
// sketch and the description of the model; and the page units of the T-stub.
#include <cstdio>

#include "codepage/codepage.h"
#include "base/widgets/field_callbacks.h"
#include "base/widgets/scroll_view.h"
#include "connection_document/tstub_tension.h"
#include "connection_document/pages/document_pages.h"
#include "connection_document/pages/page_rows.h"
#include "connection_document/pages/page_state.h"
#include "connection_document/pages/sketches.h"
#include "drawings/screen_style.h"
#include "gui/register_panels.h"

namespace {

// Multiplies the array in place, so the calls with 0.001 and 1000.0 must come in turn: a second
// call in the same direction would scale the forces twice.
void Scale_Row_Forces(TStubTension* t, double factor) {
  // Every entry, not only the rows counted now: rows added on the page keep their forces.
  for (double& force : t->row_bolt_force) force *= factor;
}

// These arrays have static storage and are refilled by Fill_Lists at each page build before the
// option lists get them.
ListOption bolts_per_row_list[2];
ListOption procedure_list[2];
ListOption method_list[3];

// The colours come from Screen_Style at the time of the call, so a changed style shows at the next
// build. The order of the entries carries meaning: entry 1 of the bolt list is "4" and goes with
// four_bolts_per_row == 1, entry 1 of the methods is the "Modell 1" that four_bolt_model == 1 asks
// for, and entry 1 of the procedures is the "2" that goes with method == 1.
void Fill_Lists() {
  const ScreenStyle& s = Screen_Style;
  bolts_per_row_list[0] = {s.black, "2"};
  bolts_per_row_list[1] = {s.red, "4"};
  procedure_list[0] = {s.black, "1"};
  procedure_list[1] = {s.black, "2"};
  method_list[0] = {s.black, "Modell 0"};
  method_list[1] = {s.black, "Modell 1"};
  method_list[2] = {s.black, "Modell 2"};
}

// The distance rows of the page: label, symbol and index on the page's grid, the value, "mm" and
// a note 12 pixels lower; y moves to one row step below the note.
struct DistanceRows {
  const PageBuilder& page;
  int* cell;
  int row_step;
  // A reference to the caller's running position, so a const Row still moves the page on, and
  // direct changes of py between two rows are seen by the next one.
  int& y;

  void Row(const char* label, const char* symbol, const char* index, int index_dx, double* value,
           const char* note) const {
    const PageGrid grid{190, index_dx, 220, 285};
    page.Row_At(0, y, label, grid, symbol, index, value, "%6.1f", Clamp_Not_Negative, "mm", cell);
    // The 12 pixels are added even without a note, which keeps the spacing of the rows equal. With
    // a row step of 20, a row at 300 has its note at 312 and the next row at 332.
    y += 12;
    if (note) page.Text(0, y, note, Screen_Style.font_index, PageBuilder::Text_Colour(cell));
    y += row_step;
  }
};

}  // namespace

// Converts the model in place for the page and copies the two values that are edited through
// Connection_Page_State. It must be paired with TStub_Tension_From_Page_Units, since the factors
// apply to whatever the fields hold: a force of 85000 becomes 85.0 for the "kN" field, and an
// lstub_factor of 0.8 becomes 80. The result is the 0/1 flag for four bolts, not the number of
// bolts.
int TStub_Tension_To_Page_Units(TStubTension* t) {
  ConnectionPageState& page = Connection_Page_State;
  Scale_Row_Forces(t, 0.001);
  Fastener_To_Panel_Units(&t->fastener);
  page.four_bolts_per_row = t->bolts_per_row == 4 ? 1 : 0;
  page.row_count = t->row_count;
  t->lstub_factor *= 100.0;
  return page.four_bolts_per_row;
}

// Reverses the conversion and takes the row count and the bolts per row back from the page state,
// overwriting what the model held. Unlike its counterpart it returns the number of bolts per row,
// 4 or 2.
int TStub_Tension_From_Page_Units(TStubTension* t) {
  const ConnectionPageState& page = Connection_Page_State;
  Scale_Row_Forces(t, 1000.0);
  Fastener_From_Panel_Units(&t->fastener);
  // The page keeps the count as a floating value; the 0.1 protects the truncation, so 2.9999 gives
  // 3 and not 2.
  t->row_count = static_cast<int>(page.row_count + 0.1);
  t->bolts_per_row = page.four_bolts_per_row == 1 ? 4 : 2;
  t->lstub_factor *= 0.01;
  return t->bolts_per_row;
}

// Lays out the page in two columns, with py running down the left one and ry, then ly, down the
// right one. It reads the values in page units, so it belongs between the two conversions. It is
// not a pure drawing step: fields that follow from others, or that have no row in the present
// layout, are written to t on the way. The lower end of the page is returned and also stored in
// *y.
int Build_TStub_Tension_Page(TStubTension* t, int view, int x, int* y, int rs, int ss, int right, int enabled) {
  const ScreenStyle& s = Screen_Style;
  ConnectionPageState& state = Connection_Page_State;
  const PageBuilder page{view, x, {190, 198, 220, 285}};
  Fill_Lists();
  const int y0 = *y;
  // The kind and the bolt flag are read once here and decide the whole layout; a choice made
  // through the controls takes effect when the page is built again.
  const int kind = t->component;
  const bool four = state.four_bolts_per_row == 1;
  const bool model_1 = t->four_bolt_model == 1;
  // Without a common material the lowest bit is added to both flag sets, giving 0x51 and 0x41;
  // with one they stay 0x50 and 0x40.
  const int grade = t->common_material ? 0 : 0x01;
  const int A = 0x50 | grade, B = 0x40 | grade;
  // The bolts.
  int* cell = Take_Field_Enable_Cell(enabled);
  // The bolt panel moves left while the flange rows move ry. Both start at y0, and the larger of
  // the two sets the height of the upper part.
  int left = y0;
  Add_Fastener_Panel(&t->fastener, view, x, &left, rs, ss, right, *cell, 134, 1);
  // The flange, with backing plates or a tension stiffener.
  page.Heading(492, y0, "T-Stummelflansch");
  page.Text(602, y0, kind == kTStubColumnFlange ? "(Stützenflansch)"_cp : "(Stirnblech)", s.font_normal, s.black);
  int ry = y0 + rs;
  Add_Plate_Rows(&t->flange_plate, view, x + 492, &ry, rs, ss, right, enabled, s.black,
                 kind == kTStubEndPlateExtension || (four && model_1) ? A : B, "f");
  // Backing plates are offered only for a column flange with two bolts per row. Four bolts bring
  // the tension stiffener instead, and an end plate with two bolts gets neither block.
  if (!four && kind == kTStubColumnFlange) {
    ry += 5;
    ry = _Add_Plate_Switch_Row(page, ry, "Verstärkung"_cp, &t->backing_plates, &t->t_bp, rs, enabled);
  } else if (four) {
    ry += 5;
    page.Heading(492, ry, "Zugsteife");
    if (kind != kTStubColumnFlange) {
      page.Text(552, ry, "(Trägerzugflansch)"_cp, s.font_normal, s.black);
      ry += rs;
      Add_Plate_Rows(&t->second_plate, view, x + 492, &ry, rs, ss, right, enabled, s.black, model_1 ? A : B, "st");
      // b_st is a copy of the stiffener plate's l and is renewed at each build.
      t->b_st = t->second_plate.l;
    } else {
      ry += rs;
      Add_Plate_Rows(&t->second_plate, view, x + 492, &ry, rs, ss, right, enabled, s.black, 0x40, "st");
      // On a column flange the stiffener takes its l from the flange plate, so a value left from
      // another kind of T-stub is overwritten here.
      t->second_plate.l = t->flange_plate.l;
      t->b_st = t->flange_plate.l;
    }
  }
  // The frame.
  int Y = y0;
  if (left > Y) Y = left;
  if (ry > Y) Y = ry;
  // Yp is the common start of the lower part: the inputs on the left and the forces, sketch and
  // text on the right both go on from it.
  const int Yp = page.Parameter_Frame(y0, Y, rs, right);
  cell = Take_Field_Enable_Cell(enabled);
  int py = Yp + rs;
  Add_View_Check_Box(view, x + 20, py, "Vorgabe der wirksamen Längen"_cp, s.font_normal, PageBuilder::Text_Colour(cell),
                     &t->leff_given, cell);
  py += rs;
  // Stays 1 when the effective lengths are given and for the end plate extension, because neither
  // layout has the field for the number of rows.
  int load_rows = 1;
  const bool given = t->leff_given != 0;
  if (given) {
    cell = Take_Field_Enable_Cell(enabled);
    const PageGrid grid{160, 178, 220, 285};
    page.Row_At(20, py, "für Modus 1"_cp, grid, "▓ l"_cp, "eff,1", &t->leff_1, "%6.1f", Clamp_Not_Negative, "mm", cell);
    py += rs;
    page.Row_At(20, py, "für Modus 2"_cp, grid, "▓ l"_cp, "eff,2", &t->leff_2, "%6.1f", Clamp_Not_Negative, "mm", cell);
    py += rs;
    Add_View_Check_Box(view, x + 40, py, "Berechnung als L-Stummel (reduzierter T-Stummel)", s.font_normal,
                       PageBuilder::Text_Colour(cell), &t->lstub_model, cell);
    py += rs + 12;
  } else {
    cell = Take_Field_Enable_Cell(enabled);
    const int colour = PageBuilder::Text_Colour(cell);
    // The count is a floating value, so one row is recognised by a limit above 1 and not by
    // equality.
    const bool one_row = state.row_count < 1.1;
    Add_View_Radio_Button(view, x + 20, py, "Tragfähigkeit des Stützenflanschs"_cp, s.font_normal, colour,
                          kTStubColumnFlange, &t->component, cell);
    // The additional check box appears only below the chosen radio button, and py moves by ss just
    // in that case, so the following buttons close up otherwise.
    if (kind == kTStubColumnFlange) {
      Add_View_Check_Box(view, x + 40, py + ss,
                         one_row ? "Schraubenreihe neben einer Steife" : "eine Schraubenreihe neben einer Steife",
                         s.font_normal, colour, &t->row_next_to_flange, cell);
      py += ss;
    }
    py += rs;
    Add_View_Radio_Button(view, x + 20, py, "Tragfähigkeit des Stirnblechs - zwischen den Trägerflanschen"_cp,
                          s.font_normal, colour, kTStubEndPlate, &t->component, cell);
    if (kind == kTStubEndPlate) {
      if (one_row) {
        if (t->inner_row) {
          Add_View_Check_Box(view, x + 40, py + ss, "Schraubenreihe neben dem Trägerzugflansch"_cp, s.font_normal,
                             colour, &t->row_next_to_flange, cell);
          py += ss;
        } else {
          t->row_at_free_edge = 0;
        }
        // The two joint variants can be chosen only for a single inner row of four bolts that lies
        // next to the beam's tension flange; both buttons write to the same field, as 1 or 0.
        if (four && t->inner_row && t->row_next_to_flange) {
          Add_View_Radio_Button(view, x + 40, py + ss, Four_Bolt_Joint_Name(1), s.font_normal, colour, 1,
                                &t->joint_variant, cell);
          Add_View_Radio_Button(view, x + 210, py + ss, Four_Bolt_Joint_Name(0), s.font_normal, colour, 0,
                                &t->joint_variant, cell);
          py += ss;
        }
      } else {
        page.Text(20, py + 12, "erste Schraubenreihe neben dem Trägerzugflansch"_cp, s.font_index, colour);
        py += 12;
      }
    }
    py += rs;
    Add_View_Radio_Button(view, x + 20, py, "Tragfähigkeit des Stirnblechs - überstehender Teil"_cp, s.font_normal,
                          colour, kTStubEndPlateExtension, &t->component, cell);
    if (kind == kTStubEndPlateExtension) {
      page.Text(20, py + 12, "nur eine Schraubenreihe neben dem Trägerzugflansch"_cp, s.font_index, colour);
      // Cleared whenever the extension layout with calculated lengths is built.
      t->extension_stiffener = 0;
      py += 12;
      Add_View_Check_Box(view, x + 40, py + ss, "Berechnung als L-Stummel (reduzierter T-Stummel)", s.font_normal,
                         colour, &t->lstub_model, cell);
      py += ss + rs;
    } else {
      py += rs;
      page.Row(0, py, "Anzahl der Schraubenreihen", "n", "b", &state.row_count, "%6.0f", _Clamp_Bolt_Row_Count,
               nullptr, cell);
      page.Text(285, py, one_row ? "= 1: Schraubenreihe einzeln" : "> 1: Schraubengruppe", s.font_normal, colour);
      // Same rounding as in TStub_Tension_From_Page_Units, so the page shows as many rows as the
      // model will get.
      load_rows = static_cast<int>(state.row_count + 0.1);
      if (kind == kTStubColumnFlange) page.Text(0, py + 12, "2 Schrauben je Reihe", s.font_index, colour);
      py += rs;
      // A single row is either inner or outer, and inner_row decides which options the end plate
      // shows above. A group has no such choice and offers the individual row check instead.
      if (load_rows <= 1) {
        Add_View_Radio_Button(view, x + 210, py, "innere Schraubenreihe", s.font_normal, colour, 1, &t->inner_row, cell);
        py += ss;
        Add_View_Radio_Button(view, x + 210, py, "äußere Schraubenreihe"_cp, s.font_normal, colour, 0, &t->inner_row,
                              cell);
      } else {
        Add_View_Check_Box(view, x + 210, py, "l     für: Schraubenreihe einzeln betrachtet"_cp, s.font_normal, colour,
                           &t->row_individual, cell);
        // Fills the blanks left in the check box label, so that it reads as l with the index eff.
        page.Text(214, py + 2, "eff", s.font_index, colour);
      }
      py += rs;
    }
  }
  // The distances.
  cell = Take_Field_Enable_Cell(enabled);
  const int colour = PageBuilder::Text_Colour(cell);
  // Row and the code below both advance the same py through the reference held here.
  const DistanceRows rows{page, cell, rs, py};
  if (kind != kTStubColumnFlange) {
    page.Text(0, py, "Anzahl Schrauben je Reihe", s.font_normal, colour);
    Add_View_Option_List(view, x + 242, py, bolts_per_row_list, s.font_normal, 1, 2, &state.four_bolts_per_row, cell);
    py += rs;
  }
  if (four) {
    page.Text(0, py, "Berechnungsmethode", s.font_normal, colour);
    Add_View_Option_List(view, x + 178, py, method_list, s.font_normal, 9, 3, &t->four_bolt_model, cell);
    py += rs;
    if (kind == kTStubColumnFlange) {
      t->second_plate.l = t->flange_plate.l;
      t->b_st = t->second_plate.l;
    }
    rows.Row("Abstand", "w", "", 198, &t->w, "der äußeren von der inneren Schraube"_cp);
  }
  rows.Row("Schraubenabstand", "e", "", 198, &t->e,
           given ? "zum Flanschrand"
                 : kind == kTStubColumnFlange ? "zum Flanschrand der Stütze"_cp : "zum seitl. Rand des Stirnblechs");
  // The extension with calculated lengths has no row for m; it asks for m1 further down instead.
  if (!(kind == kTStubEndPlateExtension && !given))
    rows.Row("Schraubenabstand", "m", "", 198, &t->m_input,
             given ? "zum Steganschnitt" : kind == kTStubColumnFlange ? "zum Steg der Stütze"_cp : "zum Steg des Trägers"_cp);
  if (four || (!given && t->row_next_to_flange))
    rows.Row("Schraubenabstand", "m", "2", 200, &t->m2,
             kind == kTStubColumnFlange ? "zur nächsten Stegsteife"_cp
             : kind == kTStubEndPlate   ? "zum Flansch des Trägers"_cp
                                        : nullptr);
  bool procedure = !four;
  if (!given) {
    if (kind == kTStubEndPlate && load_rows <= 1) {
      // This layout has no rows for e1 and m1, so values entered for another layout are reset and
      // do not stay in the model unseen.
      t->e1 = 0.0;
      t->m1 = 0.0;
    } else {
      rows.Row("Schraubenabstand (Endreihe)", "e", "1", 198, &t->e1,
               kind == kTStubColumnFlange ? "zum freien Ende des Stützenflanschs"_cp : "zum freien Ende des Anschlussblechs");
      if (kind != kTStubEndPlateExtension) {
        // Row has already moved py one step below its own note, so the position is taken back to
        // set a second note 12 pixels under the first. With rs = 20 and a row at 300 the notes are
        // at 312 and 324, and the next row starts at 344.
        page.Text(0, py - rs + 12,
                  kind == kTStubColumnFlange ? "e1 = 0: kein freies Ende vorhanden" : "e1 = 0: Druckflansch vorhanden",
                  s.font_index, colour);
        py += 12;
      }
      if (kind == kTStubEndPlateExtension)
        rows.Row("Schraubenabstand", "m", "1", 198, &t->m1, "zum Flansch des Trägers"_cp);
      else
        t->m1 = 0.0;
      if (load_rows > 1) rows.Row("Schraubenabstand", "p", "", 198, &t->p, "zwischen den Reihen");
    }
  }
  if (four) {
    if (kind == kTStubEndPlateExtension)
      rows.Row("Schweißnahtdicke"_cp, "a", "st", 198, &t->a_st, "am Trägerzugflansch"_cp);
    else
      rows.Row("Dicke", "t", "w", 196, &t->t_w, "des T-Stummelstegs");
    // With two bolts per row the procedure can always be chosen; with four only under model 1.
    procedure = model_1;
  }
  if (procedure) {
    page.Text(0, py, "Verfahren", s.font_normal, colour);
    Add_View_Option_List(view, x + 220, py, procedure_list, s.font_normal, 2, 2, &t->method, cell);
    page.Text(285, py, t->method == 1 ? "= 2: alternativ" : "= 1: standard", s.font_normal, colour);
    py += rs;
  }
  bool loads = t->with_loads != 0;
  if (kind == kTStubEndPlateExtension && !four && loads) {
    Add_View_Check_Box(view, x + 20, py, "Nachweis für nur eine Schraube im Überstand"_cp, s.font_normal, colour,
                       &t->one_bolt_in_extension, cell);
    py += rs;
  }
  // The row forces and the result.
  int ly = Yp;
  // Without loads ly remains at Yp and the sketch moves up to the top of the lower part.
  if (loads) {
    int* forces = Take_Field_Enable_Cell(enabled);
    const int fc = PageBuilder::Text_Colour(forces);
    page.Heading(492, Yp, "Belastung");
    ly = Yp + rs;
    const PageGrid grid{742, 750, 792, 857};
    // load_rows indexes row_bolt_force below, so it is held between 1 and kTStubMaxRows; a count
    // of 0 still shows one force.
    if (load_rows < 1) load_rows = 1;
    if (load_rows > kTStubMaxRows) load_rows = kTStubMaxRows;
    int note = ly;
    for (int i = 0; i < load_rows; ++i) {
      page.Row_At(492, ly, "Bemessungswert der Zugkraft", grid, "F", "t,Ed", &t->row_bolt_force[i], "%6.1f",
                  Clamp_To_Absolute, "kN", forces);
      if (load_rows > 1) {
        char text[32];
        std::snprintf(text, sizeof text, "in Reihe %d", i + 1);
        page.Text(669, ly, text, s.font_normal, fc);
      }
      // note outlives the loop because the closing line is drawn 5 pixels below the last one, in
      // the gap before the utilisation row.
      note = ly + 12;
      page.Text(492, note, "je Schraube", s.font_index, fc);
      ly = note + rs;
    }
    if (enabled) {
      Add_View_Line(view, x + 742, note + 5, x + 877, note + 5, fc);
      _Add_Utilisation_Row(page, 492, 742, 752, 792, ly, t->utilisation);
      ly += rs;
    }
    page.Grey_Line(x + 492, ly, right - 10, ly);
    ly += rs;
  }
  // The sketch and the description of the model.
  Add_View_Drawing_Area(view, x + 492, ly, right - 10, ly + 200, t, Draw_TStub_Tension_Sketch);
  // The drawing area is always given 200 pixels, but the text below follows state.sketch_height,
  // so that value decides where it starts.
  ly += state.sketch_height + rs;
  // The description depends on the utilisation, not on the loads switch: it is left out up to
  // 0.01.
  if (t->utilisation > 0.01) {
    const char* lines[5] = {"Das Modell des äquivalenten T-Stummels mit Zugbeanspruchung dient zur Bemessung"_cp,
                            "- eines Stützenflanschs mit Biegebeanspruchung"_cp,
                            "- eines Stirnblechs mit Biegebeanspruchung",
                            "- eines Flanschwinkels mit Biegebeanspruchung",
                            "- einer Fußplatte mit Biegebeanspruchung aus Zug"_cp};
    int line_y = ly;
    for (int i = 0; i < 5; ++i) {
      page.Text(492, line_y, lines[i], s.font_index, s.blue);
      // The introduction is followed by 14 pixels and the items by 12, with nothing after the
      // last, so line_y ends 50 pixels below the first line and rs is added from there.
      if (i < 4) line_y += i == 0 ? 14 : 12;
    }
    ly = line_y + rs;
    if (four) Show_TStub_Bolt_Row_Info(view, x + 492, &ly, rs, s.blue);
  }
  // The longer column sets the end of the page. The dividing line stops one row step above it,
  // since both columns finish with a step already added.
  const int bottom = py > ly ? py : ly;
  page.Grey_Line(x + 472, Yp, x + 472, bottom - rs);
  Take_Field_Enable_Cell(enabled);
  *y = bottom;
  return bottom;
}
