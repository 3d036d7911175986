// The stiffener block of the first register page: the transverse stiffeners (in the load
// introduction the ribs under the load) and the longitudinal stiffeners of the web, or of the web
// and both flanges of a box girder.
//
// The block edits the position in page units; the counts of the longitudinal groups are edited
// as numbers of the details form, and the rib plate of the load introduction through its plate.
#include <algorithm>
#include <cstdio>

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

// The stiffener sections that the profile blocks offer.
int stiffener_types[] = {17, 6, 12, 15, 11, 3, 1, -1};

// Girders whose shape takes no stiffeners: tees and half I sections, hollow sections.
bool Takes_No_Stiffeners(const ProfileRecord& girder) {
  return Is_Profile_Group(11, girder.type) || Is_Profile_Group(9, girder.type);
}

void Refused_Text(int view, int x, int y) {
  Bold(view, x, y, "können bei diesem Profiltyp nicht berücksichtigt werden"_cp, Screen_Style.red);
}

struct Block {
  DetailsPosition* p;
  int view, x, y, row, small, width, enabled;
  bool app145, app162, app163;

  int Colour() const { return enabled ? Screen_Style.black : Screen_Style.grey_192; }
  int Note_Colour(int base) const { return enabled ? base : Screen_Style.grey_192; }
  void Edit_Row(const Row& r) const {
    page_grid::Add_Row(view, x, y, page_grid::kPageColumns, r, page_grid::Edit_Look(enabled));
  }
};

// The rib plate of the load introduction with its cut-out and its welds; the rows use the
// label column of the plate rows.
void Rib_Rows(Block& b) {
  const ScreenStyle& s = Screen_Style;
  DetailsPosition* p = b.p;
  const int label_width = Set_Panel_Label_Mode(0);
  const page_grid::Columns columns{label_width - 30, label_width, label_width + 65};
  const int plate_y = b.y;
  Add_Plate_Rows(&Details_Form.plate, b.view, b.x, &b.y, b.row, b.small, b.width, b.enabled, s.black, 0x70, "st");
  // A width or length of 0 lets the check take the rib up to the flange edge or between flanges.
  if (b.enabled) {
    Note(b.view, b.x + 225, plate_y + b.row, "b    = 0:  Flanschrand - Steg", s.blue);
    Note(b.view, b.x + 231, plate_y + b.row + 2, "st", s.blue);
    Note(b.view, b.x + 225, plate_y + 2 * b.row, "l    = 0:  Flansch - Flansch", s.blue);
    Note(b.view, b.x + 231, plate_y + 2 * b.row + 2, "st", s.blue);
  }
  auto row = [&](const Row& r) {
    page_grid::Add_Row(b.view, b.x, b.y, columns, r, page_grid::Edit_Look(b.enabled));
  };
  row({.label = "Aussparung", .symbol = "c", .index = "st", .value = &p->transverse_cut_out});
  char cut_out_note[64];
  std::snprintf(cut_out_note, sizeof cut_out_note, "c    = 0:  %.1lfx %s", 1.5,
                p->girder.rolled ? "Rundungsradius" : "Nahtschenkel");
  Note(b.view, b.x + 225, b.y, cut_out_note, b.Note_Colour(s.blue));
  Note(b.view, b.x + 231, b.y + 2, "st", b.Note_Colour(s.blue));
  Note(b.view, b.x + 225, b.y + 12, "an den Steifen", b.Note_Colour(s.blue));
  b.y += b.row;
  row({.label = "Schweißnahtdicke"_cp, .symbol = "a", .index = "st,f", .value = &p->transverse_weld_flange});
  Note(b.view, b.x + 225, b.y, "am Flansch", b.Note_Colour(s.blue));
  b.y += b.row;
  row({.symbol = "a", .index = "st,w", .value = &p->transverse_weld_web});
  Note(b.view, b.x + 225, b.y, "am Steg", b.Note_Colour(s.blue));
  b.y += b.row;
}

// The transverse stiffeners once switched on; gives whether the flag was reset because the
// girder's shape takes none.
bool Transverse_Rows(Block& b) {
  const ScreenStyle& s = Screen_Style;
  DetailsPosition* p = b.p;
  bool refused = false;
  if (b.app163) {
    if (p->load_introduction.with_ribs) Rib_Rows(b);
  } else if (Takes_No_Stiffeners(p->girder)) {
    Refused_Text(b.view, b.x, b.y);
    p->transverse_stiffeners = 0;
    refused = true;
    b.y += b.row;
  } else {
    if (p->buckling_kind) b.y += 5;
    Build_Profile_Page(&p->transverse_section, b.view, b.x, &b.y, b.row, b.small, b.width, b.enabled,
                       stiffener_types, 0, 2, 0, 24, 1, "");
  }
  if (b.app162) {
    b.Edit_Row({.label = "Aussparung", .symbol = "c", .index = "st,q", .value = &p->transverse_cut_out});
    if (p->transverse_cut_out > 0.1)
      Note(b.view, b.x + 315, b.y,
           p->girder.rolled ? "‗ Trägerausrundung"_cp : "‗ 2 x Trägernahtdicke"_cp, b.Note_Colour(s.blue));
    b.y += b.row;
    p->transverse_weld_flange = 0;
    p->transverse_weld_web = 0;
  }
  b.Edit_Row({.label = "Abstand der Quersteifen", .symbol = "a", .value = &p->transverse_spacing, .format = "%7.1f",
              .unit = "cm"});
  if (b.app162 || b.app163) Note(b.view, b.x + 315, b.y, "nur Kranbahnträger"_cp, b.Note_Colour(s.brown));
  return refused;
}

// One group of longitudinal stiffeners; gives the y below it.
int Group_Rows(Block& b, int group, bool box_girder) {
  const ScreenStyle& s = Screen_Style;
  DetailsPosition* p = b.p;
  StiffenerGroup& g = p->stiffener_groups[group];
  double& count = Details_Form.stiffener_counts[group];
  const bool single_panel = p->buckling_object == 1;
  static const char* const kHeadings[3] = {"Trägersteg:"_cp, "Flansch oben:", "Flansch unten:"};
  if (box_girder) Bold(b.view, b.x + 20, b.y, kHeadings[group], b.enabled ? s.blue : s.grey_192);
  const page_grid::Look count_look = page_grid::Edit_Look(b.enabled);
  // "Anzahl" stands 131 pixels right of the page's x, left of the indented grid's symbol.
  page_grid::Text(b.view, b.x - 20 + 131, b.y, "Anzahl", count_look.text);
  page_grid::Add_Row(b.view, b.x, b.y, page_grid::kPageColumns,
                     {.symbol = "n", .index = "st", .value = &count, .format = "%6.0f", .unit = nullptr,
                      .clamp = single_panel ? Clamp_0_To_15 : Clamp_0_To_5},
                     count_look);
  b.y += b.row;
  if (count <= 0.1) return b.y;
  const bool several = count > 1.1;
  b.Edit_Row({.label = several ? "Abstand der ersten Steife" : "Abstand der Steife", .symbol = "d", .index = "st,0",
              .value = &g.first_distance});
  const char* from = single_panel ? "von Oberkante Blech"
                     : group == 0 ? "von Oberkante Träger"_cp
                                  : "vom Flanschrand rechts (ohne Überstand)"_cp;
  Note(b.view, b.x, b.y + 12, from, b.Note_Colour(s.blue));
  b.y += b.row;
  if (several) {
    b.Edit_Row({.label = "Abstand der Steifen", .symbol = "d", .index = "st", .value = &g.spacing});
    Note(b.view, b.x, b.y + 12, "voneinander", b.Note_Colour(s.blue));
    b.y += b.row;
  }
  Build_Profile_Page(&g.section, b.view, b.x, &b.y, b.row, b.small, b.width, b.enabled, stiffener_types, 0, 1, 0, 24,
                     1, "");
  if (b.app162) {
    b.Edit_Row({.label = "Schweißnahtdicke"_cp, .symbol = "a", .index = "st", .value = &g.further_value});
    b.y += b.row;
  }
  if (!box_girder && Is_Profile_Group(4, p->girder.type)) {
    b.y += 5;
    page_grid::Text(b.view, b.x, b.y, "Anordnung der Längssteifen"_cp, b.Colour());
    int* cell = Take_Field_Enable_Cell(b.enabled);
    static const char* const kSides[3] = {"einseitig rechts", "einseitig links", "beidseitig"};
    for (int side = 0; side < 3; ++side) {
      b.y += b.small;
      Add_View_Radio_Button(b.view, b.x + 20, b.y, kSides[side], s.font_normal, b.Colour(), side, &g.side, cell);
    }
    b.y += b.row;
  }
  return b.y;
}

}  // namespace

int Build_Stiffener_Page(DetailsPosition* position, int view, int x, int* y, int row_height,
                         int small_row_height, int width, int enabled) {
  if (!y) return 0;
  if (!position) return *y;
  const ScreenStyle& s = Screen_Style;
  DetailsPosition* p = position;
  Block b{p, view, x + 20, *y, row_height, small_row_height, width, enabled ? 1 : 0,
          Application_145_Flag != 0, p->fatigue_kind != 0, p->load_introduction_kind != 0};
  // The buckling check takes no cut-out and no welds of the transverse stiffeners.
  if (p->buckling_kind) {
    p->transverse_cut_out = 0;
    p->transverse_weld_flange = 0;
    p->transverse_weld_web = 0;
  }

  Add_View_Check_Box(view, b.x, b.y, "Quersteifen", s.font_heading, b.Colour(), &p->transverse_stiffeners,
                     Take_Field_Enable_Cell(b.enabled));
  const char* purpose = nullptr;
  if (b.app163)
    purpose = p->load_introduction.with_ribs ? "zur Aussteifung der Lasteinleitung"
              : p->crane_runway_flag         ? "zur seitlichen Begrenzung des Beulfelds"
                                             : nullptr;
  else if (p->buckling_kind)
    purpose = "zur seitlichen Begrenzung des Beulfelds";
  if (purpose) Note(view, b.x + 95, b.y, purpose, b.Note_Colour(s.brown));

  if (p->transverse_stiffeners) {
    b.y += b.row;
    const bool refused = Transverse_Rows(b);
    if (b.app145) {
      *y = b.y + b.row;
      return *y;
    }
    b.y += refused ? b.small : b.row + 5;
  } else {
    if (b.app145) {
      *y = b.y + b.row;
      return *y;
    }
    b.y += b.small;
  }

  Add_View_Check_Box(view, b.x, b.y, "Längssteifen"_cp, s.font_heading, b.Colour(), &p->longitudinal_stiffeners,
                     Take_Field_Enable_Cell(b.enabled));
  int end = b.y + b.row;
  if (p->longitudinal_stiffeners) {
    b.y += b.row;
    if (Takes_No_Stiffeners(p->girder)) {
      Refused_Text(view, b.x, b.y);
      p->longitudinal_stiffeners = 0;
      end = b.y + b.row;
    } else {
      const bool box_girder = p->girder.type == kBoxGirder;
      for (int group = 0; group < (box_girder ? 3 : 1); ++group) end = std::max(end, Group_Rows(b, group, box_girder));
    }
  }
  *y = end;
  return end;
}
