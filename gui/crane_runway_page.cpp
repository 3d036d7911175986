// The crane-runway and transverse-load block of the fatigue and load-introduction pages: the
// wheel loads and where they act, the load bearer of a single transverse load, the rail with its
// dimensions and wear, the rail's fixing to the girder with its welds or bolts, and the location
// of the check near the girder end.
//
// The block edits the position in page units (kN, cm) and the page state of the details form.
// It reads the position after each row it adds, so a choice made in the last edit step decides
// which rows follow; values that the rows shown make meaningless are set to 0 at build time.
#include <cmath>

#include "codepage/codepage.h"
#include "base/widgets/field_callbacks.h"
#include "base/widgets/scroll_view.h"
#include "drawings/screen_style.h"
#include "position/position_record.h"
#include "gui/details_form.h"
#include "gui/page_grid.h"
#include "gui/profile_page.h"
#include "gui/register_panels.h"

namespace {

using page_grid::Bold;
using page_grid::Note;
using page_grid::Row;
using page_grid::Text;

constexpr int kFastenerMode = 0x86;  // bolt only, no slip-resistant switch, no fit bolt

// The worn area and second moments of the rail are kept in mm² and mm⁴; the page shows them in
// cm² and cm⁴ through cells of its own, whose change callbacks write the edited value back into
// the rail shown last.
CraneRunway* shown_rail = nullptr;
double area_cm2 = 0, i_y_cm4 = 0, i_t_cm4 = 0;

double* Worn_Area_Changed(double* value) {
  Clamp_Not_Negative(value);
  if (shown_rail) shown_rail->area = *value * 100.0;
  return value;
}

double* Worn_I_y_Changed(double* value) {
  Clamp_Not_Negative(value);
  if (shown_rail) shown_rail->i_y = *value * 1e4;
  return value;
}

double* Worn_I_t_Changed(double* value) {
  Clamp_Not_Negative(value);
  if (shown_rail) shown_rail->i_t = *value * 1e4;
  return value;
}

struct Page {
  DetailsPosition* p;
  int view, x, y, row, small, width, enabled;
  bool app145, app162, app163;

  int Colour(int editable) const { return editable ? Screen_Style.black : Screen_Style.grey_192; }
  // A blue note while the row it explains can be edited.
  void Blue_Note_If(int editable, int nx, int ny, const char* text) const {
    if (editable) Note(view, nx, ny, text, Screen_Style.blue);
  }
  void Value(const Row& r, const page_grid::Look& look) const {
    page_grid::Add_Row(view, x, y, page_grid::kPageColumns, r, look);
  }
  void Edit_Row(const Row& r) const { Value(r, page_grid::Edit_Look(enabled)); }
  void Picture(const char* file, int x1, int y1, int x2, int y2) const {
    Add_View_Bitmap(view, file, x1, y1, x2, y2, Screen_Style.white);
  }
};

bool Bottom(const DetailsPosition* p) { return p->transverse_loads.bottom_flange == 1; }

void Zero_Lateral_Loads(DetailsPosition* p) {
  p->transverse_loads.H_Ed_sls = 0;
  p->transverse_loads.H_Ed_uls = 0;
}

// Block 1: the heading; false when the block ends after it.
bool Heading(Page& g) {
  const ScreenStyle& s = Screen_Style;
  DetailsPosition* p = g.p;
  const int colour = g.Colour(g.enabled);
  if (g.app162) {
    Add_View_Check_Box(g.view, g.x + 20, g.y, "Kranbahnträger"_cp, s.font_heading, colour, &p->crane_runway_flag,
                       Take_Field_Enable_Cell(g.enabled));
    g.y += g.row;
    if (p->crane_runway_flag) {
      Bold(g.view, g.x + 20, g.y, "Belastung aus der Kranbahn", colour);
    } else {
      Add_View_Check_Box(g.view, g.x + 20, g.y, "Querbelastung", s.font_heading, colour,
                         &Details_Form.transverse_load, Take_Field_Enable_Cell(g.enabled));
      if (!Details_Form.transverse_load) {
        g.y += g.row;
        return false;
      }
    }
  } else {
    Bold(g.view, g.x + 20, g.y, p->crane_runway_flag ? "Belastung aus der Kranbahn" : "Belastung", colour);
  }
  g.y += g.row;
  return true;
}

// Blocks 2 and 3: where the loads act and the wheel loads.
void Wheel_Loads(Page& g) {
  DetailsPosition* p = g.p;
  TransverseLoads& t = p->transverse_loads;
  const bool crane = p->crane_runway_flag != 0;
  const int colour = g.Colour(g.enabled);
  if (crane)
    Add_View_Option_List(g.view, g.x, g.y, Details_Form.wheel_positions, Screen_Style.font_normal, 15,
                         kWheelPositionOptions, &t.bottom_flange, Take_Field_Enable_Cell(g.enabled));
  else
    Text(g.view, g.x, g.y, "resultierende Einzellast", colour);
  g.y += g.row;
  const bool per_wheel = crane && Bottom(p);
  if (g.app163) {
    g.Edit_Row({.symbol = "F", .index = "z,Ed", .value = &t.F_z_Ed_uls, .format = "%7.1f", .unit = "kN",
                .clamp = Clamp_To_Absolute});
    Note(g.view, g.x + 300, g.y, "(GZT)", colour);
    if (per_wheel) Note(g.view, g.x + 340, g.y, "je Rad", Screen_Style.blue);
    g.y += g.row;
  }
  g.Edit_Row({.symbol = "F", .index = "z,Ed", .value = &t.F_z_Ed, .format = "%7.1f", .unit = "kN",
              .clamp = Clamp_To_Absolute});
  if (g.app163) Note(g.view, g.x + 300, g.y, "(GZG)", colour);
  if (g.app162 && per_wheel) Note(g.view, g.x + 300, g.y, "je Rad", Screen_Style.blue);
  g.y += g.row;
}

// Block 4: the load bearer of a single transverse load (load introduction without crane runway).
void Load_Bearer(Page& g, int last_row_y) {
  DetailsPosition* p = g.p;
  LoadIntroParams& li = p->load_introduction;
  const int colour = g.Colour(g.enabled);
  g.y += 5;
  Text(g.view, g.x, g.y, "Art der Belastung", colour);
  Add_View_Option_List(g.view, g.x + 130, g.y, Details_Form.load_bearers, Screen_Style.font_normal, 17,
                       kLoadBearerOptions, &li.load_kind, Take_Field_Enable_Cell(g.enabled));
  g.y += g.row;
  switch (li.load_kind) {
    case kLoadGirderCrossing: {
      Text(g.view, g.x, g.y, "Lastträger:"_cp, colour);
      g.y += g.row;
      int allowed[] = {4, 5, 7, 10, 13, -1};
      Build_Profile_Page(&li.load_bearer, g.view, g.x, &g.y, g.row, g.small, g.width, g.enabled, allowed, 0, 3,
                         0, 0, 1, "");
      break;
    }
    case kLoadWeldedPlate:
      g.Edit_Row({.label = "Blechdicke", .symbol = "t", .index = "p", .value = &li.bearer_plate_thickness});
      g.y += g.row;
      g.Edit_Row({.label = "Schweißnahtdicke"_cp, .symbol = "a", .index = "w", .value = &li.bearer_weld_throat});
      g.y += g.row;
      break;
    case kLoadSupport:
      g.Edit_Row({.label = "wirksame Auflagerlänge"_cp, .symbol = "b", .index = "eff",
                  .value = &li.bearer_plate_thickness});
      g.y += g.row;
      break;
    default:
      Text(g.view, g.x, g.y, "Lastangriff am", colour);
      Add_View_Option_List(g.view, g.x + 130, g.y, Details_Form.flanges, Screen_Style.font_normal, 17,
                           kFlangeOptions, &p->transverse_loads.bottom_flange, Take_Field_Enable_Cell(g.enabled));
      g.y += g.row;
      break;
  }
  // The bearers but "Sonstiges" give the stiff bearing length themselves.
  const bool own_length = li.load_kind == kLoadOther;
  g.Value({.label = "starre Lasteinleitungslänge"_cp, .symbol = "s", .index = "s", .value = &p->transverse_loads.s_s},
          own_length ? page_grid::Edit_Look(g.enabled) : page_grid::Computed_Look(g.enabled));
  g.y += g.row;
  Zero_Lateral_Loads(p);
  p->transverse_loads.e_y = 0;
  static const char* const kPictures[] = {"querlast_ss_0f.bmp", "querlast_ss_1f.bmp", "querlast_ss_2f.bmp"};
  if (li.load_kind >= 0 && li.load_kind <= 2)
    g.Picture(kPictures[li.load_kind], g.x + 340, last_row_y - 20, g.x + 430, last_row_y + 70);
}

// Block 5: the transverse load of the fatigue page without crane runway.
void Fatigue_Transverse_Load(Page& g) {
  DetailsPosition* p = g.p;
  Zero_Lateral_Loads(p);
  p->transverse_loads.e_y = 0;
  g.Picture("querlast_ss_o.bmp", g.x + 305, g.y - 80, g.x + 395, g.y + 10);
  g.Edit_Row({.label = "starre Lasteinleitungslänge"_cp, .symbol = "s", .index = "s", .value = &p->transverse_loads.s_s,
              .format = "%7.1f"});
  Note(g.view, g.x, g.y + 12, Bottom(p) ? "auf Innenkante des Untergurts" : "auf Außenkante des Obergurts"_cp,
       Screen_Style.blue);
  g.y += g.row;
}

// The choice of the check location for wheels on the bottom flange.
void Check_Location(Page& g) {
  const ScreenStyle& s = Screen_Style;
  TransverseLoads& t = g.p->transverse_loads;
  const int colour = g.Colour(g.enabled);
  g.y += 5;
  Bold(g.view, g.x, g.y, "Nachweisort", colour);
  g.y += g.row;
  int* cell = Take_Field_Enable_Cell(g.enabled);
  auto radio = [&](const char* text, int value) {
    Add_View_Radio_Button(g.view, g.x + 20, g.y, text, s.font_normal, colour, value, &t.wheel_position, cell);
    g.y += g.small;
  };
  auto wheel_distance = [&](const char* note) {
    const int row_y = g.y;
    g.Edit_Row({.label = "Abstand des Rads", .symbol = "x", .index = "e", .value = &t.x_e, .format = "%7.1f",
                .unit = "cm"});
    Note(g.view, g.x + 40, row_y + 12, note, s.blue);
    g.y += g.row;
  };
  radio("Rad außerhalb der Trägerendbereiche"_cp, 1);
  radio("Rad am Trägerende (ungestützter Unterflansch)"_cp, 0);
  if (t.wheel_position == 0) {
    Add_View_Check_Box(g.view, g.x + 40, g.y, "Unterflansch verstärkt"_cp, s.font_normal, colour,
                       &t.flange_reinforced, Take_Field_Enable_Cell(g.enabled));
    g.y += g.small;
  }
  radio("Rad am Trägerende (gestützter Unterflansch)"_cp, 3);
  if (t.wheel_position == 3) wheel_distance("vom Trägerende"_cp);
  radio("Rad am Trägerende (Prellbock)"_cp, 2);
  if (t.wheel_position == 2) wheel_distance("vom Prellbock");
  g.y += g.row - g.small;
}

// Height of a note's line below its row: the small font's line.
constexpr int kNoteLine = 10;

// Block 6: eccentricity, lateral loads and the wheel distances of a crane runway; false when the
// block ends after it (wheels on the bottom flange).
bool Crane_Loads(Page& g) {
  const ScreenStyle& s = Screen_Style;
  DetailsPosition* p = g.p;
  TransverseLoads& t = p->transverse_loads;
  const int colour = g.Colour(g.enabled);
  const bool bottom = Bottom(p);
  int note_room = 0;
  if (!bottom) {
    g.Edit_Row({.label = "Exzentrizität"_cp, .symbol = "e", .index = "y", .value = &t.e_y, .clamp = nullptr});
    // An eccentric wheel load needs transverse stiffeners to carry the torsion.
    const bool stiffened = p->transverse_stiffeners && p->transverse_spacing >= 0.01;
    const bool required = std::fabs(t.e_y) > 0.001 && !stiffened;
    if (required)
      Note(g.view, g.x, g.y + 12, "Quersteifen erforderlich !", s.red);
    else if (g.app162)
      Note(g.view, g.x, g.y + 12, "erf. bei Kranklassen \xF2 S4", s.blue);
    // The note under the row takes a line of its own: what follows starts below it.
    if (required || g.app162) note_room = kNoteLine;
    g.y += g.row + note_room;
  } else {
    t.e_y = 0;
    g.Edit_Row({.label = "Abstand der Räder"_cp, .symbol = "n", .index = "y", .value = &t.n_y, .format = "%7.1f"});
    Note(g.view, g.x, g.y + 12, "vom seitlichen Flanschrand", s.blue);
    g.y += g.row;
  }
  const bool uls_load = t.F_z_Ed_uls > 0.1, sls_load = t.F_z_Ed > 0.1;
  if (g.app163 && !bottom && (uls_load || sls_load)) {
    Text(g.view, g.x, g.y, "seitliche Horizontallast", colour);
    g.y += g.row;
    auto lateral = [&](double* value, const char* state) {
      g.Edit_Row({.symbol = "H", .index = "Ed", .value = value, .format = "%7.1f", .unit = "kN", .clamp = nullptr});
      Note(g.view, g.x + 300, g.y, state, colour);
      g.y += g.row;
    };
    // A lateral load without its wheel load is not shown and not kept.
    if (uls_load) lateral(&t.H_Ed_uls, "(GZT)");
    else t.H_Ed_uls = 0;
    if (sls_load) lateral(&t.H_Ed_sls, "(GZG)");
    else t.H_Ed_sls = 0;
  } else {
    Zero_Lateral_Loads(p);
  }
  if (!bottom) {
    const int y = g.y - note_room;
    if (g.app163)
      g.Picture("querlast_o.bmp", g.x + 340, y - 110, g.x + 430, y - 20);
    else
      g.Picture("querlast_o.bmp", g.x + 305, y - 100, g.x + 395, y - 10);
    return true;
  }
  if (t.a_R > 0.001) g.Picture("querlast_2u.bmp", g.x + 305, g.y - 60, g.x + 395, g.y + 30);
  g.Edit_Row({.label = "Abstand der Radachsen", .symbol = "a", .index = "R", .value = &t.a_R, .format = "%7.1f",
              .unit = "cm"});
  g.y += g.row;
  Check_Location(g);
  return false;
}

// Block 7: the rail, its dimensions and its wear.
void Rail(Page& g) {
  const ScreenStyle& s = Screen_Style;
  CraneRunway& r = g.p->crane_runway;
  DetailsForm& f = Details_Form;
  const int colour = g.Colour(g.enabled);
  Bold(g.view, g.x, g.y, "Schiene", colour);
  g.y += g.row;
  int* cell = Take_Field_Enable_Cell(g.enabled);
  Text(g.view, g.x, g.y, "Typ", colour);
  Add_View_Option_List(g.view, g.x + 40, g.y, f.rail_kinds, s.font_normal, 8, kRailKindOptions, &r.rail_kind, cell);
  if (r.rail_kind == kRailFormA)
    Add_View_Option_List(g.view, g.x + 202, g.y, f.a_rail_sizes, s.font_normal, 3, kARailSizeOptions, &f.a_rail_size,
                         cell);
  else if (r.rail_kind == kRailFormF)
    Add_View_Option_List(g.view, g.x + 202, g.y, f.f_rail_sizes, s.font_normal, 3, kFRailSizeOptions, &f.f_rail_size,
                         cell);
  static const char* const kPictures[] = {"schiene_flach.bmp", "schiene_typ_a.bmp", "schiene_typ_f.bmp"};
  if (r.rail_kind >= kRailFlatBar && r.rail_kind <= kRailFormF)
    g.Picture(kPictures[r.rail_kind], g.x + 305, g.y - 10, g.x + 425, g.y + 80);
  g.y += g.row;

  const bool table_rail = r.rail_kind == kRailFormA || r.rail_kind == kRailFormF;
  const bool special = r.rail_kind == kRailSpecial;
  if (table_rail) {
    g.Value({.label = "Kopfbreite", .symbol = "b", .index = "k", .value = &r.head_width},
            page_grid::Computed_Look(g.enabled));
    g.y += g.row;
    g.Value({.label = "Fußbreite"_cp, .symbol = "b", .index = "f", .value = &r.foot_width},
            page_grid::Computed_Look(g.enabled));
    g.y += g.row;
  } else {
    // A width below 30 mm stays as typed: the input check refuses it when the page is
    // accepted, as on -refresh.
    g.Edit_Row({.label = "Breite", .symbol = "b", .value = &r.foot_width});
    r.head_width = r.foot_width;
    g.y += g.row;
  }
  if (!special) {
    g.Value({.label = "Höhe"_cp, .symbol = "h", .value = &r.height},
            table_rail ? page_grid::Computed_Look(g.enabled) : page_grid::Edit_Look(g.enabled));
    g.y += g.row;
    Text(g.view, g.x, g.y, "Abnutzung", colour);
    Add_View_Option_List(g.view, g.x + 202, g.y, f.rail_wear, s.font_normal, 8, kRailWearOptions, &r.wear,
                         Take_Field_Enable_Cell(g.enabled));
    g.y += g.row;
  }
  // The worn values are given only for a special rail; the others take them from the tables.
  const int worn_editable = g.enabled && special;
  const int worn_colour = g.Colour(worn_editable);
  shown_rail = &r;
  area_cm2 = r.area * 0.01;
  i_y_cm4 = r.i_y * 1e-4;
  i_t_cm4 = r.i_t * 1e-4;
  g.Value({.label = "Höhe"_cp, .symbol = "h'", .value = &r.worn_height}, page_grid::Edit_Look(worn_editable));
  Note(g.view, g.x + 35, g.y, "(abgenutzt)", worn_colour);
  g.y += g.row;
  g.Value({.label = "Fläche"_cp, .symbol = "A'", .value = &area_cm2, .format = "%8.1f", .unit = "cm²"_cp,
           .clamp = Worn_Area_Changed},
          page_grid::Edit_Look(worn_editable));
  Note(g.view, g.x + 45, g.y, "(abgenutzt)", worn_colour);
  g.y += g.row;
  auto moment = [&](const char* label, const char* index, double* value, ViewNumberCallback changed) {
    const int unit_x =
        page_grid::Add_Row(g.view, g.x, g.y, page_grid::kPageColumns,
                           {.label = label, .symbol = "I'", .index = index, .value = value, .format = "%10.1f",
                            .unit = "cm", .clamp = changed},
                           page_grid::Edit_Look(worn_editable));
    Note(g.view, unit_x + 17, g.y - 4, "4", worn_editable ? s.grey_160 : s.grey_192);
  };
  moment("Trägheitsmomente"_cp, "y", &i_y_cm4, Worn_I_y_Changed);
  Note(g.view, g.x, g.y + 12, " (abgenutzt)", worn_colour);
  g.y += g.row;
  moment(nullptr, "t", &i_t_cm4, Worn_I_t_Changed);
  g.y += g.row;
}

// The bolts of the rail fixing or of its clamps, and their distance from the rail foot.
void Rail_Bolts(Page& g, int enable_value) {
  CraneRunway& r = g.p->crane_runway;
  Add_Fastener_Panel(&r.bolts, g.view, g.x + 40, &g.y, g.row, g.small, g.width, enable_value, kFastenerMode, 0);
  const int row_y = g.y;
  g.Value({.label = "Abstand einer Schraube", .symbol = "e", .index = "s", .value = &r.bolt_edge_distance},
          page_grid::Edit_Look(enable_value));
  Note(g.view, g.x, row_y + 12, "vom Schienenfußrand"_cp, Screen_Style.blue);
  g.y += g.row;
}

// The fillet welds of a welded rail.
void Rail_Welds(Page& g, bool with_choices) {
  const ScreenStyle& s = Screen_Style;
  CraneRunway& r = g.p->crane_runway;
  DetailsForm& f = Details_Form;
  const int colour = g.Colour(g.enabled);
  g.Edit_Row({.label = "Schweißnahtdicke"_cp, .symbol = "a", .index = "w", .value = &r.weld_throat});
  g.y += g.row;
  if (!with_choices) return;
  int* cell = Take_Field_Enable_Cell(g.enabled);
  Add_View_Radio_Button(g.view, g.x + 40, g.y, "durchlaufende Nähte"_cp, s.font_normal, colour, 0,
                        &f.welds_intermittent, cell);
  g.y += g.small;
  Add_View_Radio_Button(g.view, g.x + 40, g.y, "unterbrochene Nähte"_cp, s.font_normal, colour, 1,
                        &f.welds_intermittent, cell);
  g.y += g.small;
  if (f.welds_intermittent && g.app163) {
    g.y += g.row - g.small;
    g.Edit_Row({.label = "Abschnittslänge"_cp, .symbol = "l", .index = "w", .value = &r.weld_length});
    g.y += g.row;
    cell = Take_Field_Enable_Cell(g.enabled);
    Add_View_Radio_Button(g.view, g.x + 40, g.y, "gegenüberliegende Anordnung"_cp, s.font_normal, colour, 0,
                          &f.welds_staggered, cell);
    g.y += g.small;
    Add_View_Radio_Button(g.view, g.x + 40, g.y, "versetzte Anordnung", s.font_normal, colour, 1,
                          &f.welds_staggered, cell);
    g.y += g.small;
  }
  g.y += g.row - g.small;
}

// Block 8 under the sibling edition: the chosen connection and fixing as texts.
void Rail_Fixing_Texts(Page& g) {
  const ScreenStyle& s = Screen_Style;
  CraneRunway& r = g.p->crane_runway;
  const bool welded = Details_Form.rail_welded != 0;
  Bold(g.view, g.x, g.y, r.connection == kRailFloating ? "schwimmend" : "schubfest", s.blue);
  g.y += g.small;
  Text(g.view, g.x + 20, g.y, welded ? "(Verbindung mit Kehlnähten)"_cp : "(Verbindung mit HV-Schrauben)",
       g.Colour(g.enabled));
  Note(g.view, g.x + 220, g.y, welded ? "nur Flachstahl" : "nur Schienenform A", s.blue);
  g.y += g.row;
  if (welded)
    Rail_Welds(g, false);
  else
    Rail_Bolts(g, g.enabled);
}

// Block 8: how the rail is fixed to the girder.
void Rail_Fixing(Page& g) {
  const ScreenStyle& s = Screen_Style;
  CraneRunway& r = g.p->crane_runway;
  DetailsForm& f = Details_Form;
  Bold(g.view, g.x, g.y, "Verbindung der Schiene mit dem Träger"_cp, g.Colour(g.enabled));
  g.y += g.row;
  if (g.app145) {
    Rail_Fixing_Texts(g);
    return;
  }
  const int kind = r.rail_kind;
  const int shear_fixed_open = g.enabled && kind != kRailFormF;
  Add_View_Radio_Button(g.view, g.x, g.y, "schubfest", s.font_normal, g.Colour(shear_fixed_open), kRailShearFixed,
                        &r.connection, Take_Field_Enable_Cell(shear_fixed_open));
  g.y += g.small;
  if (r.connection == kRailShearFixed) {
    const int welds_open = g.enabled && (kind == kRailFlatBar || kind == kRailSpecial);
    Add_View_Radio_Button(g.view, g.x + 20, g.y, "Verbindung mit Kehlnähten"_cp, s.font_normal, g.Colour(welds_open), 1,
                          &f.rail_welded, Take_Field_Enable_Cell(welds_open));
    g.Blue_Note_If(welds_open, g.x + 220, g.y, "nur Flachstahl bzw. Sonderform");
    g.y += g.small;
    if (f.rail_welded) {
      g.y += g.row - g.small;
      Rail_Welds(g, true);
    }
    const int bolts_open = g.enabled && (kind == kRailFormA || kind == kRailSpecial);
    Add_View_Radio_Button(g.view, g.x + 20, g.y, "Verbindung mit HV-Schrauben", s.font_normal, g.Colour(bolts_open), 0,
                          &f.rail_welded, Take_Field_Enable_Cell(bolts_open));
    g.Blue_Note_If(bolts_open, g.x + 220, g.y, "nur Schienenform A bzw. Sonderform");
    g.y += g.small;
    if (!f.rail_welded) {
      g.y += g.row - g.small;
      Rail_Bolts(g, bolts_open);
    }
  }
  const int floating_open = g.enabled && kind != kRailFlatBar;
  Add_View_Radio_Button(g.view, g.x, g.y, "schwimmend", s.font_normal, g.Colour(floating_open), kRailFloating,
                        &r.connection, Take_Field_Enable_Cell(floating_open));
  if (r.connection == kRailFloating) {
    const int clamps_open = g.enabled && (kind == kRailFormA || kind == kRailFormF || kind == kRailSpecial);
    Text(g.view, g.x + 80, g.y, "(mit Klemmen)", g.Colour(clamps_open));
    f.rail_welded = 0;
    g.Blue_Note_If(clamps_open, g.x + 220, g.y, "nur Schienenform A, F bzw. Sonderform");
    g.y += g.row;
    Rail_Bolts(g, floating_open);
    Add_View_Check_Box(g.view, g.x + 20, g.y, "elastische Schienenunterlage", s.font_normal, g.Colour(g.enabled),
                       &r.rail_pad, Take_Field_Enable_Cell(g.enabled));
  }
  g.y += g.row;
}

// Blocks 2 to 8 after the heading.
void Body(Page& g) {
  DetailsPosition* p = g.p;
  const bool crane = p->crane_runway_flag != 0;
  Wheel_Loads(g);
  if (g.app163 && !crane) {
    Load_Bearer(g, g.y - g.row);
    return;
  }
  if (!crane) {
    if (g.app162) Fatigue_Transverse_Load(g);
    return;
  }
  if (!Crane_Loads(g)) return;
  Rail(g);
  Rail_Fixing(g);
}

}  // namespace

int Build_Crane_Runway_Page(DetailsPosition* position, int view, int x, int* y, int row_height,
                            int small_row_height, int width, int editable) {
  if (!y) return 0;
  if (!position) return *y;
  Details_Option_Name(editable);
  Page g{position, view, x, *y, row_height, small_row_height, width, editable ? 1 : 0,
         Application_145_Flag != 0, position->fatigue_kind != 0, position->load_introduction_kind != 0};
  if (g.app145) {
    // The sibling edition always has a crane runway and shows only the fixing of its rail.
    Bold(view, x + 20, g.y, "Kranbahnträger"_cp, g.Colour(g.enabled));
    g.y += g.row;
    position->crane_runway_flag = 1;
    if (!Bottom(position)) Rail_Fixing(g);
  } else if (Heading(g)) {
    Body(g);
  }
  Take_Field_Enable_Cell(editable);
  Take_Field_Enable_Cell(editable);
  *y = g.y;
  return g.y;
}
