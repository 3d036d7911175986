// The input page of the T-stub in compression: the sketch, the base plate or flange, the
// parameters of the bearing, the design force and the result.
#include "codepage/codepage.h"
#include "base/widgets/field_callbacks.h"
#include "base/widgets/scroll_view.h"
#include "connection_document/tstub_compression.h"
#include "connection_document/pages/document_pages.h"
#include "connection_document/pages/page_rows.h"
#include "connection_document/pages/page_state.h"
#include "connection_document/pages/sketches.h"
#include "drawings/screen_style.h"
#include "gui/register_panels.h"

// Changes the record in place and returns the same pointer, so calls can be chained. Only the
// design force differs between the units: 300000 N becomes 300 kN. Calling it twice scales twice,
// so each call needs its counterpart.
TStubCompression* TStub_Compression_To_Page_Units(TStubCompression* t) {
  t->fc_ed *= 0.001;
  return t;
}

// Undoes the conversion to page units, apart from a possible rounding in the last digits of fc_ed.
TStubCompression* TStub_Compression_From_Page_Units(TStubCompression* t) {
  t->fc_ed *= 1000.0;
  return t;
}

// Expects the record in page units, because the rows work directly on its members; for the same
// reason t must outlive the view. The new y is both stored in *y and returned.
int Build_TStub_Compression_Page(TStubCompression* t, int view, int x, int* y, int c, int d, int right,
                                 int enabled) {
  const ScreenStyle& s = Screen_Style;
  const PageBuilder page{view, x, {210, 216, 240, 305}};
  const int y0 = *y;
  int* cell = Take_Field_Enable_Cell(enabled);
  const int colour = PageBuilder::Text_Colour(cell);
  // The sketch at the top left.
  Add_View_Drawing_Area(view, x + 10, y0, x + 462, y0 + 160, t, Draw_TStub_Compression_Sketch);
  // The height comes from the page state, where the sketch leaves it, and not from the 160 pixels
  // of its area. It is 0 if no frame could be opened.
  const int left_end = y0 + Connection_Page_State.sketch_height + c;
  // The plate.
  const bool flange = t->c2 >= 0.1;
  page.Heading(492, y0, flange ? "T-Stummelflansch" : "Fußplatte"_cp);
  int plate_y = y0 + c;
  const int grade = t->common_material ? 0 : 0x01;
  Add_Plate_Rows(&t->base_plate, view, x + 492, &plate_y, c, d, right, enabled, s.black,
                 (flange ? 0x60 : 0x70) | grade, flange ? "f" : "p");
  // The parameters start below the longer of the two upper columns. With y0 = 30, c = 22, a sketch
  // of 140 and plate_y = 140, the ends are 192 and 145, so Y is 192.
  int Y = y0;
  if (plate_y + 5 > Y) Y = plate_y + 5;
  if (left_end > Y) Y = left_end;
  const int Yp = page.Parameter_Frame(y0, Y, c, right);
  // The parameters of the bearing.
  int row = Yp + c;
  page.Row(0, row, "Anschlussbeiwert", "╗"_cp, "j", &t->beta_j, "%6.4f", _Clamp_Joint_Coefficient, "", cell);
  row += c;
  page.Row_At(0, row, "Lastausbreitungsfaktor", {175, 185, 240, 305}, "A   /A", "c1", &t->area_ratio, "%6.3f",
              Clamp_At_Least_One, "", cell);
  // The row takes a single index, so the second one of the ratio is a text of its own, set into
  // the gap in "A   /A".
  page.Text(213, row + 2, "c0", s.font_index, colour);
  row += c;
  page.Row(0, row, "Beton-/Mörteldruckfestigkeit"_cp, "f", "ck", &t->f_ck, "%6.1f", Clamp_Not_Negative,
           "N/mm²"_cp, cell);
  row += c;
  page.Row(0, row, "zusätzliches Ausbreitungsmaß"_cp, "c", "1", &t->c1, "%6.1f", Clamp_Not_Negative, "mm", cell);
  row += c;
  // Has no label because it continues the row of c1. A value from 0.1 up also turns the page from
  // base plate to flange when it is built again.
  page.Row(0, row, nullptr, "c", "2", &t->c2, "%6.1f", Clamp_Not_Negative, "mm", cell);
  page.Text(335, row, "= 0: wird berechnet", s.font_index, s.brown);
  row += c;
  page.Row(0, row, "Dicke des Stützenblechs"_cp, "t", "s", &t->t_s, "%6.1f", Clamp_Not_Negative, "mm", cell);
  // The note stands beside the row, where the note of c2 stands: 14 pixels below it, it would run
  // into the row of the column plate's width.
  page.Text(335, row, "= Stegdicke des T-Stummels", s.font_index, colour);
  if (!flange) {
    row += c;
    page.Row(0, row, "Breite des Stützenblechs"_cp, "b", "s", &t->b_s, "%6.1f", Clamp_Not_Negative, "mm", cell);
  }
  const int parameters_end = row + c;
  // The design force and the result.
  int ry = Yp;
  // Without loads ry stays at Yp, and the notes move up to the top of the right column.
  if (t->with_loads) {
    int* loads = Take_Field_Enable_Cell(enabled);
    page.Heading(492, Yp, "Belastung");
    ry = Yp + c;
    page.Row_At(492, ry, "Bemessungswert der Druckkraft", {692, 700, 742, 807}, "F", "c,Ed", &t->fc_ed, "%6.1f",
                Clamp_To_Absolute, "kN", loads);
    ry += c;
    if (enabled) {
      ry += 12;
      // ry has already moved on by c + 12, so the line lies 17 pixels below the force row and
      // above the utilisation.
      Add_View_Line(view, x + 692, ry - c + 5, x + 827, ry - c + 5, PageBuilder::Text_Colour(loads));
      _Add_Utilisation_Row(page, 492, 692, 702, 742, ry, t->utilisation);
      ry += c;
    }
    ry += 5;
    page.Grey_Line(x + 492, ry, right - 10, ry);
    ry += c;
  }
  Take_Field_Enable_Cell(enabled);
  // The notes appear only when there is a utilisation above 0.01.
  if (t->utilisation > 0.01) {
    page.Text(492, ry, "Das Modell des äquivalenten T-Stummels mit Druckbeanspruchung dient zur Bemessung"_cp,
              s.font_index, s.blue);
    page.Text(492, ry + 14, "- einer Fußplatte mit Biegung aufgrund der Lagerpressung"_cp, s.font_index, s.blue);
    page.Text(492, ry + 26, "- von Beton und/oder Mörtelfüllung unterhalb eines Lagers"_cp, s.font_index,
              s.blue);
    ry += 26 + c;
  }
  // The page ends below the longer of the two lower columns, so whatever follows cannot overlap
  // either of them.
  const int bottom = parameters_end > ry ? parameters_end : ry;
  page.Grey_Line(x + 472, Yp, x + 472, bottom - c);
  Take_Field_Enable_Cell(enabled);
  *y = bottom;
  return bottom;
}
