// The panel of one fastener: kind, size and strength class from lists or own values, the head,
// nut and washer dimensions, the hole and the switches of preload, fit, countersinking and
// threaded holes; and the conversion of a fastener into the panel's units and back.
#include "gui/register_panels.h"

#include "codepage/codepage.h"
#include "base/widgets/field_callbacks.h"
#include "base/widgets/scroll_view.h"
#include "connections/bolt_tables.h"
#include "connections/fastener.h"
#include "connections/fastener_checks.h"
#include "drawings/screen_style.h"
#include "nad/sets/active_set.h"

#include <cstdio>

namespace {

constexpr int kFastenerCells = 200;
constexpr int kClass88 = 5, kClass109 = 6, kClassA80 = 9, kFirstStainless = 7;
constexpr int kModeBoltOnly1 = 0x01, kModeBoltOnly2 = 0x02, kModeNoSlip = 0x04, kModePreloadable = 0x08,
              kModeNormalWidth = 0x10, kModeNoSize = 0x20, kModeElongation = 0x40, kModeNoFit = 0x80,
              kModeHoles = 0x100, kModeSevenClasses = 0x200;

int panel_index = 0;
bool lists_ready = false;
int size_cells[kFastenerCells];
bool size_ready[kFastenerCells];
double slot_length = 0;
// Kinds beyond the list (the anchor bolt) are shown as a bolt; a cell per instance shows it.
int kind_cells[kFastenerCells];

ListOption class_list[kStrengthClassCount];
char class_texts[kStrengthClassCount][6];
ListOption size_list[kBoltSizeCount];
char size_texts[kBoltSizeCount][6];
ListOption kind_list[4];
ListOption rivet_list[3];
char rivet_texts[2][24];
ListOption pin_list[3];
char pin_texts[2][32];

bool Stainless(int class_index) { return class_index >= kFirstStainless; }

void Fill_Lists(const Fastener& f, int enabled, int mode) {
  const ScreenStyle& s = Screen_Style;
  const EC3Parameters* annex = Get_Active_NAD_EC3();
  const bool variant = annex && annex->variant;
  for (int i = 0; i < kStrengthClassCount; ++i) {
    std::snprintf(class_texts[i], sizeof class_texts[i], "%s", Format_Strength_Class(i));
    int colour = s.black;
    const bool preloadable = i == kClass88 || i == kClass109;
    if (!enabled)
      colour = s.grey_192;
    else if ((mode & kModePreloadable) || f.kind == kFastenerInjectionBolt)
      colour = preloadable ? s.black : s.grey_130;
    else if (Stainless(i))
      colour = s.brown;
    else if (variant && (i == 1 || i == 3 || i == 4))
      colour = s.grey_130;
    class_list[i] = {colour, class_texts[i]};
  }
  for (int i = 0; i < kBoltSizeCount; ++i) {
    std::snprintf(size_texts[i], sizeof size_texts[i], "%s", Format_Bolt_Size(i));
    size_list[i] = {!enabled ? s.grey_192 : i == 7 ? s.grey_130 : s.black, size_texts[i]};
  }
  const int colour = enabled ? s.black : s.grey_192;
  static const char* const kKinds[4] = {"Schraube", "Niet", "Injektionsschraube", "Bolzen"};
  for (int i = 0; i < 4; ++i) kind_list[i] = {colour, kKinds[i]};
  for (int i = 0; i < 2; ++i) {
    std::snprintf(rivet_texts[i], sizeof rivet_texts[i], "%s", Format_Rivet_Steel(i));
    std::snprintf(pin_texts[i], sizeof pin_texts[i], "%s", Format_Pin_Material(i));
    rivet_list[i] = {colour, rivet_texts[i]};
    pin_list[i] = {colour, pin_texts[i]};
  }
  rivet_list[2] = {colour, "Stahlsorte"};
  pin_list[2] = {colour, "Stahlsorte"};
}

// The rows of the panel: label, symbol with index, field and unit in the columns of a block.
struct Rows {
  int view, x, colour;
  int symbol_x, field_x, unit_x;
  void Row(int y, const char* label, const char* symbol, const char* index, double* value, const char* format,
           int* cell, const char* unit = "mm", ViewNumberCallback clamp = Clamp_Not_Negative) const {
    const ScreenStyle& s = Screen_Style;
    if (label) Add_View_Text(view, x, y, label, s.font_normal, colour, 0);
    Add_View_Text(view, symbol_x, y, symbol, s.font_normal, colour, 0);
    if (index) Add_View_Text(view, symbol_x + 7, y + 2, index, s.font_index, colour, 0);
    Add_View_Number_Field(view, field_x, y, value, format, s.font_normal, colour, cell);
    if (clamp) Set_Item_Change_Callback(view, clamp);
    if (unit) Add_View_Text(view, unit_x, y, unit, s.font_normal, colour, 0);
  }
};

}  // namespace

void Fastener_To_Panel_Units(Fastener* f) {
  if (!f) return;
  if (f->own_size) f->size_index = f->table_size_index;
  if (f->own_strength) f->class_index = f->preload_class_index;
  f->area *= 0.01;
  f->stress_area *= 0.01;
  f->preload *= 0.001;
  if (f->kind_of_hole > kHoleOversize) slot_length = f->large_clearance + f->d;
}

int Fastener_From_Panel_Units(Fastener* f) {
  if (!f) return 0;
  f->area *= 100;
  f->stress_area *= 100;
  f->preload *= 1000;
  if (f->kind_of_hole > kHoleOversize) f->large_clearance = slot_length - f->d;
  return Check_Fastener(f, nullptr, 0);
}

int Set_Fastener_Panel_Index(int number) {
  panel_index = number;
  return panel_index;
}

void Reset_Fastener_Panel_Lists() { lists_ready = false; }

void Add_Fastener_Panel(Fastener* f, int view, int x, int* y, int row_step, int small_step, int width,
                        int enable_value, int mode, int preload_switch) {
  if (!f || !y) return;
  const ScreenStyle& s = Screen_Style;
  const int enabled = enable_value != 0;
  const int colour = enabled ? s.black : s.grey_192;
  const int note_colour = enabled ? s.blue : s.grey_192;
  const int start = *y;
  const int instance = panel_index;
  const bool own_instance = instance >= 0 && instance < kFastenerCells;
  if (!lists_ready) {
    for (int i = 0; i < kFastenerCells; ++i) {
      size_cells[i] = 0;
      size_ready[i] = false;
    }
    lists_ready = true;
  }
  if (own_instance && !size_ready[instance]) {
    size_cells[instance] = f->size_index;
    size_ready[instance] = true;
  }
  Fill_Lists(*f, enabled, mode);
  int* cell = Take_Field_Enable_Cell(enabled);
  int yy = start;
  auto text = [&](int tx, int ty, const char* t, int c = -1, int font = -1) {
    Add_View_Text(view, tx, ty, t, font < 0 ? s.font_normal : font, c < 0 ? colour : c, 0);
  };
  auto note = [&](int tx, int ty, const char* t, int c) { text(tx, ty, t, c, s.font_index); };
  auto finish = [&] {
    if (yy < start) yy = start;
    Take_Field_Enable_Cell(enabled);
    ++panel_index;
    *y = yy;
  };

  const bool kind_fixed = (mode & (kModeBoltOnly1 | kModeBoltOnly2)) != 0;
  if (kind_fixed) {
    f->kind = kFastenerBolt;
  } else {
    text(x, yy, "Verbindungsmittel", s.black, s.font_heading);
    // A kind beyond the list (the anchor bolt) is shown as a bolt and kept until the user picks
    // another entry; the instance's cell holds what the list shows.
    static int shown_beyond_cells = 0;
    int* kind_target = &f->kind;
    if (f->kind < 0 || f->kind > kFastenerPin) {
      int* shown = own_instance ? &kind_cells[instance] : &shown_beyond_cells;
      if (own_instance && *shown > 0 && *shown <= kFastenerPin) {
        f->kind = *shown;
      } else {
        *shown = 0;
        kind_target = shown;
      }
      if (own_instance) kind_cells[instance] = 0;
    }
    Add_View_Option_List(view, x + 135, yy, kind_list, s.font_normal, 14, 4, kind_target, cell);
    yy += row_step;
    if (f->kind == kFastenerRivet || f->kind == kFastenerPin) {
      const bool rivet = f->kind == kFastenerRivet;
      text(x, yy, rivet ? "Nietwerkstoff" : "Bolzenwerkstoff");
      Add_View_Option_List(view, x + 135, yy, rivet ? rivet_list : pin_list, s.font_normal, rivet ? 7 : 22, 3,
                           &f->material_index, cell);
      if (f->material_index == 0 || f->material_index == 1) {
        note(rivet ? x + 225 : x + 355, yy, "s. NA-DE", colour);
        yy += row_step;
      } else if (f->material_index == kFastenerOwnSteel) {
        yy += row_step;
        Add_Steel_Grade_Panel(&f->material, view, x + 135, &yy, row_step, small_step, width, enable_value,
                              s.black, 0);
      } else {
        yy += row_step;
      }
      const Rows rows{view, x, colour, x + 155, x + 215, x + 280};
      if (rivet) {
        rows.Row(yy, "Nietlochdurchmesser", "d", "0", &f->bore_diameter, "%6.1f", cell);
        yy += row_step;
      } else {
        rows.Row(yy, "Bolzendurchmesser", "d", nullptr, &f->pin_diameter, "%6.1f", cell);
        yy += row_step;
        rows.Row(yy, "Bolzenlochdurchmesser", "d", "0", &f->bore_diameter, "%6.1f", cell);
        yy += row_step;
        Add_View_Check_Box(view, x + 20, yy, "Bolzen austauschbar", s.font_normal, colour, &f->pin_replaceable,
                           cell);
        yy += row_step;
      }
      finish();
      return;
    }
  }
  const bool bolt = f->kind == kFastenerBolt || f->kind < 0 || f->kind > kFastenerPin;

  // Size.
  if (!(mode & kModeNoSize)) {
    text(x, yy, "Schraubengröße"_cp);
    int* size_target = own_instance ? &size_cells[instance] : &f->size_index;
    Add_View_Option_List(view, x + 135, yy, size_list, s.font_normal, 3, kBoltSizeCount, size_target,
                         Take_Field_Enable_Cell(enabled && !f->own_size));
    f->size_index = *size_target;
    Add_View_Check_Box(view, x + 225, yy, "Vorgabe", s.font_normal, colour, &f->own_size, cell);
    yy += row_step;
    if (f->own_size) {
      const Rows rows{view, x + 20, colour, x + 205, x + 240, x + 305};
      rows.Row(yy, "Schaftdurchmesser", "d", nullptr, &f->d, "%6.1f", cell);
      yy += row_step;
      rows.Row(yy, "Nennlochspiel", "\xA3" "d", nullptr, &f->nominal_clearance, "%6.1f",
               Take_Field_Enable_Cell(enabled && f->kind_of_hole != kHoleOversize));
      yy += row_step;
      rows.Row(yy, "Bruttofläche (Schaft)"_cp, "A", nullptr, &f->area, "%6.3f", cell, "cm²"_cp);
      yy += row_step;
      rows.Row(yy, "Spannungsfläche"_cp, "A", "s", &f->stress_area, "%6.3f", cell, "cm²"_cp);
      yy += row_step;
      rows.Row(yy, "Schraubenkopf-Schlüsselweite"_cp, "d", "s", &f->width_across_flats, "%6.2f", cell);
      yy += row_step;
      rows.Row(yy, "Schraubenkopf-Eckenmaß"_cp, "d", "e", &f->width_across_corners, "%6.2f", cell);
      yy += row_step;
      rows.Row(yy, "Schraubenkopfhöhe"_cp, "t", "k", &f->head_height, "%6.1f", cell);
      yy += row_step;
      rows.Row(yy, "Höhe der Mutter"_cp, "t", "m", &f->nut_height, "%6.1f", cell);
      yy += row_step;
      rows.Row(yy, "Unterlegscheibe-Durchmesser", "d", "p", &f->washer_diameter, "%6.1f", cell);
      yy += row_step;
      rows.Row(yy, "Unterlegscheibe-Blechdicke", "t", "p", &f->washer_thickness, "%6.1f", cell);
      yy += row_step;
      text(x + 20, yy, "Unterlegscheibe");
      Add_View_Radio_Button(view, x + 205, yy, "einseitig", s.font_normal, colour, 1, &f->washer_sides, cell);
      Add_View_Radio_Button(view, x + 305, yy, "beidseitig", s.font_normal, colour, 2, &f->washer_sides, cell);
      yy += row_step;
    }
  }

  // Strength.
  text(x, yy, "Festigkeitsklasse");
  Add_View_Option_List(view, x + 135, yy, class_list, s.font_normal, 3,
                       (mode & kModeSevenClasses) ? 7 : kStrengthClassCount, &f->class_index,
                       Take_Field_Enable_Cell(enabled && !f->own_strength));
  Add_View_Check_Box(view, x + 225, yy, "Vorgabe", s.font_normal, colour, &f->own_strength, cell);
  if (Stainless(f->class_index)) note(x + 295, yy, "Edelstahl", s.brown);
  yy += row_step;
  if (!f->own_strength && (mode & kModePreloadable)) {
    if (f->class_index < kClass88) f->class_index = kClass88;
    if (f->class_index > kClass109) f->class_index = kClass109;
  }
  if (f->own_strength) {
    const Rows rows{view, x + 20, colour, x + 145, x + 180, x + 245};
    rows.Row(yy, "char. Streckgrenze", "f", "yb", &f->f_yb, "%6.1f", cell, "N/mm²"_cp, Clamp_To_Absolute);
    yy += row_step;
    rows.Row(yy, "char. Zugfestigkeit", "f", "ub", &f->f_ub, "%6.1f", cell, "N/mm²"_cp, Clamp_To_Absolute);
    yy += row_step;
    if (bolt && (mode & kModeElongation)) {
      rows.Row(yy, "Bruchdehnung", "\xBE", "ub", &f->fracture_elongation, "%6.1f", cell, "%");
      yy += row_step;
    }
    if (mode & kModePreloadable) {
      if (f->f_yb < 540.1) f->f_yb = 640;
      if (f->f_ub < 700.1) f->f_ub = 800;
    }
  }
  if (f->kind == kFastenerInjectionBolt) {
    const Rows rows{view, x + 20, colour, x + 145, x + 260, x + 325};
    rows.Row(yy, "Festigkeit des Injektionsharzes", "f", "b,resin", &f->resin_strength, "%6.1f", cell,
             "N/mm²"_cp, Clamp_To_Absolute);
    yy += row_step;
  }

  // Preload.
  const bool high_strength = f->own_strength ? f->f_ub > 700.1
                                             : f->class_index == kClass88 || f->class_index == kClass109 ||
                                                   f->class_index == kClassA80;
  const bool class_8_or_10 = f->own_strength ? f->f_ub > 700.1
                                             : f->class_index == kClass88 || f->class_index == kClass109;
  auto high_strength_note = [&](int ny) {
    if (f->own_strength) {
      note(x + 20, ny, "f     > 700 N/mm²: HV-Schraube"_cp, note_colour);
      note(x + 26, ny + 2, "ub", note_colour);
    } else {
      note(x + 20, ny, f->class_index == kClassA80 ? "Edelstahl A80: HV-Schraube" : "FK 8.8 oder 10.9: HV-Schraube",
           note_colour);
    }
  };
  if (f->size_index < kBoltSizeCount) {
    if (preload_switch) {
      if (bolt) {
        if (f->size_index <= 3 || (mode & kModeNormalWidth)) {
          f->large_width_across_flats = 0;
        } else if (mode & kModePreloadable) {
          f->large_width_across_flats = 1;
        } else {
          Add_View_Radio_Button(view, x + 20, yy, "normale Schlüsselweite"_cp, s.font_normal, colour, 0,
                                &f->large_width_across_flats, cell);
          Add_View_Radio_Button(view, x + 225, yy, "große Schlüsselweite"_cp, s.font_normal, colour, 1,
                                &f->large_width_across_flats, cell);
          yy += row_step;
        }
        if (!f->large_width_across_flats) {
          note(x + 20, yy, "nicht vorgespannt", note_colour);
          yy += small_step;
        } else if (high_strength) {
          high_strength_note(yy);
          yy += small_step;
          if (f->kind_of_hole == kHoleNormal && !f->countersunk) {
            note(x + 20, yy,
                 f->slip_resistant && !(mode & kModeNoSlip) ? "kontrolliert voll vorgespannt"
                                                           : "planmäßig vorgespannt"_cp,
                 note_colour);
            yy += small_step;
          }
        } else {
          note(x + 20, yy, "vorgespannt", note_colour);
          yy += small_step;
        }
        if (!(mode & kModeNoFit) && !Stainless(f->class_index) && !f->own_size) {
          Add_View_Check_Box(view, x + 20, yy, "Passschraube", s.font_normal, colour, &f->fit_bolt, cell);
          yy += row_step;
        }
        if (class_8_or_10 && f->large_width_across_flats && !(mode & kModeNoSlip)) {
          Add_View_Check_Box(view, x + 20, yy, "gleitfeste Verbindung", s.font_normal, colour, &f->slip_resistant,
                             cell);
          yy += row_step;
          if (f->slip_resistant) {
            const Rows rows{view, x + 20, colour, x + 205, x + 240, x + 305};
            rows.Row(yy, "Vorspannkraft je Schraube", "F", "p,C", &f->preload, "%6.1f", cell, "kN");
            note(x + 240, yy + 14, "= 0: volle Vorspannung", note_colour);
            yy += row_step + 14;
          }
        } else {
          f->slip_resistant = 0;
        }
      } else if (f->kind == kFastenerInjectionBolt) {
        f->fit_bolt = 0;
      }
    } else if (!(mode & kModeNormalWidth)) {
      // The note stands in a line of its own under the strength class: one small step higher it
      // would run into the class row.
      if (high_strength) {
        high_strength_note(yy);
        yy += small_step;
      }
      f->large_width_across_flats = high_strength ? 1 : 0;
      f->slip_resistant = 0;
      f->fit_bolt = 0;
    } else {
      f->slip_resistant = 0;
      f->fit_bolt = 0;
    }
  }

  // Holes.
  if ((kind_fixed && !(mode & kModeHoles)) || f->countersunk || f->threaded_hole) {
    f->kind_of_hole = kHoleNormal;
  } else {
    Add_View_Radio_Button(view, x + 20, yy, "normales Lochspiel", s.font_normal, colour, kHoleNormal,
                          &f->kind_of_hole, cell);
    Add_View_Radio_Button(view, x + 225, yy, "übergroßes Loch"_cp, s.font_normal, colour, kHoleOversize,
                          &f->kind_of_hole, cell);
    if (bolt) {
      yy += small_step;
      if (!f->slip_resistant) {
        Add_View_Radio_Button(view, x + 20, yy, "Langloch horizontal", s.font_normal, colour, 2, &f->kind_of_hole,
                              cell);
        Add_View_Radio_Button(view, x + 225, yy, "Langloch vertikal", s.font_normal, colour, 3, &f->kind_of_hole,
                              cell);
      } else {
        Add_View_Radio_Button(view, x + 20, yy, "kurzes Langloch ç Kraftrichtg."_cp, s.font_normal, colour, 2,
                              &f->kind_of_hole, cell);
        Add_View_Radio_Button(view, x + 225, yy, "kurzes Langloch å Kraftrichtg."_cp, s.font_normal, colour, 3,
                              &f->kind_of_hole, cell);
        yy += small_step;
        Add_View_Radio_Button(view, x + 20, yy, "großes Langloch ç Kraftrichtg."_cp, s.font_normal, colour, 4,
                              &f->kind_of_hole, cell);
        Add_View_Radio_Button(view, x + 225, yy, "großes Langloch å Kraftrichtg."_cp, s.font_normal, colour, 5,
                              &f->kind_of_hole, cell);
      }
    }
    yy += row_step;
    const Rows rows{view, x + 20, colour, x + 205, x + 240, x + 305};
    if (f->kind_of_hole == kHoleOversize) {
      rows.Row(yy, "großes Lochspiel"_cp, "\xA3" "d", "groß"_cp, &f->large_clearance, "%6.1f", cell);
      yy += row_step;
    } else if (f->kind_of_hole > kHoleOversize) {
      rows.Row(yy, "Lochlänge"_cp, "d", "lang", &slot_length, "%6.1f", cell);
      yy += row_step;
    }
    yy += 5;
  }

  // Countersinks and threaded holes.
  if (bolt && !Stainless(f->class_index)) {
    const bool high_strength_set = f->large_width_across_flats && high_strength;
    if (high_strength_set) {
      f->countersunk = 0;
    } else if (!(mode & kModeBoltOnly2)) {
      Add_View_Check_Box(view, x + 20, yy, "Senkschraube", s.font_normal, colour, &f->countersunk, cell);
      yy += row_step;
      if (f->countersunk) {
        const Rows rows{view, x + 20, colour, x + 205, x + 240, x + 305};
        rows.Row(yy, nullptr, "t", "k,s", &f->countersink_head_depth, "%5.1f", cell);
        note(x + 20, yy, "Senkung des Kopfes", s.brown);
        yy += row_step;
        if (!(mode & kModeBoltOnly1) && !f->threaded_hole) {
          rows.Row(yy, nullptr, "t", "m,s", &f->countersink_nut_depth, "%5.1f", cell);
          note(x + 20, yy, "Senkung der Mutter", s.brown);
          yy += row_step;
        } else {
          f->countersink_nut_depth = 0;
        }
      }
    }
    if (!kind_fixed) {
      Add_View_Check_Box(view, x + 20, yy, "Bohrloch mit Gewinde", s.font_normal, colour, &f->threaded_hole,
                         Take_Field_Enable_Cell(enabled && !f->fit_bolt));
      yy += row_step;
      if (f->threaded_hole) {
        const Rows rows{view, x + 20, colour, x + 205, x + 240, x + 305};
        rows.Row(yy, nullptr, "\xA3" "e", nullptr, &f->thread_engagement, "%6.1f", cell);
        note(x + 20, yy, "Einschraubtiefe", s.brown);
        yy += row_step;
      }
    } else {
      f->threaded_hole = 0;
    }
  }
  finish();
}
