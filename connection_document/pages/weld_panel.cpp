// The input block of one weld: kind, penetration, hole or slot, length, throat, penetration depth
// and opening angle, with their field callbacks.
#include "connection_document/pages/weld_panel.h"

#include <cmath>

#include "codepage/codepage.h"
#include "base/widgets/field_callbacks.h"
#include "base/widgets/scroll_view.h"
#include "connections/weld.h"
#include "connections/weld_throat.h"
#include "drawings/screen_style.h"

namespace {

// Builds the rows that edit one Weld: it adds radio buttons, number fields and texts to a scroll
// view and picks the rows from the weld's present kind. Add_Weld_Type_Panel fills a Panel with
// what the rows share and hands it to Full_Panel or Restricted_Panel, which call the row functions
// from top to bottom and move y down as they go. The fields are given pointers into the Weld, and
// their callbacks correct a typed value in place. Building also writes to the Weld, even with
// enabled 0: a restricted mode overwrites a kind, length or angle that it does not offer.
struct PanelColumns {
  int S;  // symbol
  int F;  // value field
  int U;  // unit
};

// What the rows of one panel share: the view, the origin, the columns and the colours.
struct Panel {
  int view;
  int x;
  // Offsets from x, not view coordinates. The compact layout has its symbol at -25, so it reaches
  // left of the panel's origin.
  PanelColumns col;
  int text_colour;
  int unit_colour;
  int enabled;
  // Never null: Add_Weld_Type_Panel turns a null index text into an empty one, and
  // Full_Butt_Throat reads index[0] without a test.
  const char* index;
  bool compact;

  // Rows that are given the same cell share one enable state. Angle_Row may overwrite the state in
  // its cell, so it takes one for itself instead of accepting a shared one.
  int* Cell() const { return Take_Field_Enable_Cell(enabled); }

  void Text(int dx, int y, const char* text, int font, int colour, int align = 0) const {
    Add_View_Text(view, x + dx, y, text, font, colour, align);
  }

  // A value row: label, symbol with the index text, the field with its callback, the unit.
  void Row(int y, const char* label, const char* symbol, double* value, const char* format,
           ViewNumberCallback callback, const char* unit, int* cell, int colour) const {
    const ScreenStyle& s = Screen_Style;
    if (label && !compact) Text(0, y, label, s.font_normal, colour);
    Text(col.S, y, symbol, s.font_normal, colour);
    Text(col.S + 8, y + 2, index, s.font_index, colour);
    Add_View_Number_Field(view, x + col.F, y, value, format, s.font_normal, colour, cell);
    // The call names the view but no item, so it has to follow the number field directly, before
    // the unit text is added.
    if (callback) Set_Item_Change_Callback(view, callback);
    Text(col.U, y, unit, s.font_normal, unit_colour);
  }

  void Radio(int dx, int y, const char* label, int value, int* target, int* cell) const {
    Add_View_Radio_Button(view, x + dx, y, label, Screen_Style.font_normal, text_colour, value,
                          target, cell);
  }
};

bool Any(int mode, int bits) { return (mode & bits) != 0; }

// The throat of a fully penetrated butt weld is the plate thickness: no value field.
void Full_Butt_Throat(const Panel& p, int y, const Weld& weld) {
  const ScreenStyle& s = Screen_Style;
  const int S = p.col.S;
  if (!p.compact) p.Text(0, y, "wirksame Nahtdicke", s.font_normal, p.text_colour);
  // With an index the "a" moves 8 pixels left, so that the index fits between it and the equals
  // text, which starts at S in both cases.
  if (p.index[0] == '\0') {
    p.Text(S, y, "a", s.font_normal, p.text_colour, 1);
  } else {
    p.Text(S - 8, y, "a", s.font_normal, p.text_colour);
    p.Text(S - 2, y + 2, p.index, s.font_index, p.text_colour);
  }
  // With the plates at an angle the throat is the thickness of plate 2. Below 0.1 degrees they are
  // in line and the thinner one counts: 12 and 8 mm give 8 mm.
  if (weld.theta >= 0.1) {
    p.Text(S, y, " = t", s.font_normal, p.text_colour);
    p.Text(S + 29, y + 2, "2", s.font_index, p.text_colour);
  } else {
    // The blanks in this text leave room for the two lowered indices, which stand at fixed pixel
    // offsets. Another wording or font needs new offsets.
    p.Text(S, y, " = min(t  ,t  )", s.font_normal, p.text_colour);
    p.Text(S + 53, y + 2, "1", s.font_index, p.text_colour);
    p.Text(S + 68, y + 2, "2", s.font_index, p.text_colour);
  }
}

void Throat_Row(const Panel& p, int y, Weld* weld, int* cell) {
  const char* label = weld->kind == kWeldPlug ? "Dicke der Lochschweißung"_cp : "wirksame Nahtdicke";
  p.Row(y, label, "a", &weld->a, "%6.1f", weld->kind == kWeldFillet ? _Clamp_Weld_Throat : nullptr,
        "mm", cell, p.text_colour);
}

void Length_Row(const Panel& p, int y, Weld* weld, int* cell) {
  const ScreenStyle& s = Screen_Style;
  if (!p.compact) p.Text(0, y, "Schweißnahtlänge"_cp, s.font_normal, p.text_colour);
  // Row would put the panel's index text beside the symbol. Here the index is the fixed "w", so
  // symbol and field are placed one by one.
  p.Text(p.col.S, y, "l", s.font_normal, p.text_colour);
  p.Text(p.col.S + 4, y + 2, "w", s.font_index, p.text_colour);
  Add_View_Number_Field(p.view, p.x + p.col.F, y, &weld->l_w, "%6.1f", s.font_normal, p.text_colour,
                        cell);
  Set_Item_Change_Callback(p.view, Clamp_Not_Negative);
  p.Text(p.col.U, y, "mm", s.font_normal, p.unit_colour);
}

// The opening angle row; `right_only` makes a fillet weld's angle a fixed 90 degrees.
void Angle_Row(const Panel& p, int y, Weld* weld, bool restricted, bool right_only) {
  const ScreenStyle& s = Screen_Style;
  const bool fillet = weld->kind == kWeldFillet;
  int* cell = p.Cell();
  int colour = p.text_colour;
  ViewNumberCallback callback = fillet ? _Clamp_Fillet_Angle : _Clamp_Butt_Angle;
  if (fillet && right_only) {
    // Written at every build, not just after typing: a stored 75 becomes 90 as soon as the panel
    // is shown, and the field is switched off.
    weld->theta = 90.0;
    *cell = s.enable_off;
    colour = s.grey_130;
    callback = _Snap_Right_Angle;
  }
  p.Row(y, "Öffnungswinkel"_cp, "┌"_cp, &weld->theta, "%6.0f", callback, "°"_cp, cell, colour);
  if (!fillet)
    p.Text(p.col.U + 30, y, "┌ = 0°: geschweißter Stoß"_cp, s.font_index, s.brown);
  else if (restricted && right_only)
    p.Text(p.col.U + 30, y, "nur rechtwinklig", s.font_index, s.brown);
}

// Below the two kind radios: for a butt weld the choice of full or partial penetration; moves y
// past the kind radios and the choice.
void Penetration_Radios(const Panel& p, Weld* weld, int& y, int d) {
  // The first choice stands on the line of the "Stumpfnaht" radio, further right, and the second
  // one line lower. With d = 15 a butt weld therefore moves y by 45, another kind by 30.
  if (weld->kind == kWeldButt) {
    int* cell = p.Cell();
    p.Radio(115, y + d, "durchgeschweißt"_cp, 1, &weld->full_penetration, cell);
    p.Radio(115, y + 2 * d, "nicht durchgeschweißt"_cp, 0, &weld->full_penetration, cell);
    y += 3 * d;
  } else {
    y += 2 * d;
  }
}

// The full panel (mode 0).
void Full_Panel(const Panel& p, Weld* weld, int& y, int c, int d) {
  const ScreenStyle& s = Screen_Style;
  int* cell = p.Cell();
  p.Radio(20, y, "Kehlnaht", kWeldFillet, &weld->kind, cell);
  p.Radio(20, y + d, "Stumpfnaht", kWeldButt, &weld->kind, cell);
  Penetration_Radios(p, weld, y, d);
  cell = p.Cell();
  p.Radio(20, y, "Schlitznaht", kWeldSlot, &weld->kind, cell);
  p.Radio(20, y + d, "Lochschweißung"_cp, kWeldPlug, &weld->kind, cell);
  y += d + c;
  const bool hole = weld->kind == kWeldSlot || weld->kind == kWeldPlug;
  const bool line = weld->kind == kWeldFillet || weld->kind == kWeldButt;
  if (hole) {
    cell = p.Cell();
    p.Row(y, "Lochdurchmesser", "d", &weld->d, "%6.1f", Clamp_Not_Negative, "mm", cell,
          p.text_colour);
    y += c;
    p.Row(y, "Lochlänge"_cp, "l", &weld->l, "%6.1f", Clamp_Not_Negative, "mm", cell, p.text_colour);
    y += c;
  }
  if (line) {
    cell = p.Cell();
    Length_Row(p, y, weld, cell);
    y += c;
    if (weld->kind == kWeldFillet) {
      Add_View_Check_Box(p.view, p.x + 20, y, "Schweißnaht voll ausgeführt"_cp, s.font_normal,
                         p.text_colour, &weld->full_length, cell);
      p.Text(190, y, "(l     = l  )", s.font_normal, p.text_colour);
      p.Text(200, y + 2, "eff", s.font_index, p.text_colour);
      p.Text(234, y + 2, "w", s.font_index, p.text_colour);
      y += c;
    } else {
      // The check box is offered for fillet welds only, so a butt weld must not keep a 0 left from
      // an earlier choice.
      weld->full_length = 1;
    }
  }
  cell = p.Cell();
  // The kind is tested too, because full_penetration keeps its value when the user changes from a
  // butt weld to another kind.
  if (weld->kind == kWeldButt && weld->full_penetration)
    Full_Butt_Throat(p, y, *weld);
  else
    Throat_Row(p, y, weld, cell);
  y += c;
  if (weld->kind == kWeldFillet) {
    p.Row(y, "Einbrandtiefe", "e", &weld->penetration, "%6.1f", Clamp_Not_Negative, "mm", cell,
          p.text_colour);
    p.Text(p.col.U + 30, y, "¾ e"_cp, s.font_normal, p.text_colour);
    p.Text(p.col.U + 49, y + 2, "max", s.font_index, p.text_colour);
    y += c;
  }
  if (line) {
    Angle_Row(p, y, weld, false, false);
    y += c;
  }
}

// A restricted panel (mode bits, see the header).
void Restricted_Panel(const Panel& p, Weld* weld, int& y, int c, int d, int mode) {
  const ScreenStyle& s = Screen_Style;
  // Without one of these bits there are no kind radios, and the weld is forced to a fillet weld
  // just below.
  const bool kinds = Any(mode, kWeldPanelButtChoice | kWeldPanelNoFullThroat |
                                   kWeldPanelPartialButt | kWeldPanelRightAngles);
  if (!kinds) weld->kind = kWeldFillet;
  if (Any(mode, kWeldPanelPartialButt)) weld->full_penetration = 0;
  if (Any(mode, kWeldPanelNoLength | kWeldPanelNoFullThroat | kWeldPanelPartialButt)) {
    // These modes have no length row, so a length entered elsewhere is cleared and not left
    // standing unseen.
    weld->l_w = 0.0;
    weld->full_length = 1;
  }
  const bool angle_row = Any(mode, kWeldPanelButtChoice | kWeldPanelRightAngles);
  if (!angle_row) weld->theta = 90.0;
  const bool right_only = Any(mode, kWeldPanelRightAngles);
  if (right_only) {
    // The butt field's own callback lets 45 pass; this step turns it into 90 at the next build.
    // Only an angle within 0.01 of zero stays in line.
    if (weld->kind == kWeldFillet) weld->theta = 90.0;
    else if (weld->kind == kWeldButt) weld->theta = std::fabs(weld->theta) <= 0.01 ? 0.0 : 90.0;
  }
  // Reached only in modes with kind radios, since the others have already made the weld a fillet
  // weld. It shows the throat alone and returns before the radios.
  if (weld->kind == kWeldSlot || weld->kind == kWeldPlug) {  // stored, not offered here
    Throat_Row(p, y, weld, p.Cell());
    y += c;
    return;
  }
  if (kinds) {
    int* cell = p.Cell();
    p.Radio(20, y, "Kehlnaht", kWeldFillet, &weld->kind, cell);
    p.Radio(20, y + d, "Stumpfnaht", kWeldButt, &weld->kind, cell);
    if (Any(mode, kWeldPanelPartialButt)) {
      p.Text(86, y + d, ", nicht durchgeschweißt"_cp, s.font_normal, p.text_colour);
      y += 2 * d;
    } else {
      Penetration_Radios(p, weld, y, d);
    }
  }
  if (!Any(mode, kWeldPanelNoLength | kWeldPanelNoFullThroat | kWeldPanelPartialButt)) {
    Length_Row(p, y, weld, p.Cell());
    y += c;
    if (weld->kind == kWeldButt) weld->full_length = 1;
  }
  const bool full_butt = weld->kind == kWeldButt && weld->full_penetration;
  if (full_butt) {
    // In these modes a fully penetrated butt weld gets no throat row at all, and y stays where it
    // is.
    if (!Any(mode, kWeldPanelNoFullThroat | kWeldPanelRightAngles)) {
      p.Cell();
      Full_Butt_Throat(p, y, *weld);
      y += c;
    }
  } else {
    Throat_Row(p, y, weld, p.Cell());
    y += c;
  }
  if (angle_row) {
    Angle_Row(p, y, weld, true, right_only);
    y += c;
  }
}

}  // namespace

double* _Clamp_Weld_Throat(double* value) {
  // Flips the sign instead of cutting off at zero: -5 becomes 5.
  if (*value < 0.0) *value = -*value;
  return value;
}

double* _Clamp_Butt_Angle(double* value) {
  // Out of range means plates in line, not the nearest limit: 180 gives 0, not 179.
  if (*value < 0.1 || *value > 179.0) *value = 0.0;
  return value;
}

double* _Snap_Right_Angle(double* value) {
  *value = *value < 0.1 ? 0.0 : 90.0;
  return value;
}

double* _Clamp_Fillet_Angle(double* value) {
  // Zero is let through as a value of its own; otherwise the nearest limit is taken, so 45 gives
  // 60 and 130 gives 120.
  if (*value < 0.1) *value = 0.0;
  else if (*value < 60.0) *value = 60.0;
  else if (*value > 120.0) *value = 120.0;
  return value;
}

// Called for its effect on the weld alone; the result of the check is dropped.
void _Check_Weld_Throat_Quietly(Weld* weld) {
  (void)Check_Weld_Throat(weld, 0.0, 0.0, kWeldBothSides, 0, nullptr, 0, "", 0);
}

int* Add_Weld_Type_Panel(Weld* weld, int view, int x, int* y, int row_step, int radio_step,
                         int unused, int enabled, int mode, const char* index_text) {
  (void)unused;
  const ScreenStyle& s = Screen_Style;
  const bool compact = mode < 0;
  // Mode 1 is kWeldPanelNoLength alone: the kind becomes fillet, the length 0 and the angle 90,
  // which leaves the throat as the single row of the compact layout.
  if (compact) mode = 1;
  // The label of a plug weld's throat is longer, so all three columns move 40 pixels to the right,
  // for example the field from 150 to 190.
  const bool plug = weld->kind == kWeldPlug;
  Panel p{view,
          x,
          compact ? PanelColumns{-25, 0, 65} : plug ? PanelColumns{165, 190, 255} : PanelColumns{125, 150, 215},
          enabled ? s.black : s.grey_192,
          enabled ? s.grey_160 : s.grey_192,
          enabled,
          index_text ? index_text : "",
          compact};
  int row_y = *y;
  if (mode == 0)
    Full_Panel(p, weld, row_y, row_step, radio_step);
  else
    Restricted_Panel(p, weld, row_y, row_step, radio_step, mode);
  *y = row_y;
  return y;
}
