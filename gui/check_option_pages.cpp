// Two short blocks of the crane-runway pages: the damage equivalence factors λ of the fatigue
// check with its two options, and the choice of the load-introduction checks.
#include <algorithm>
#include <cstdio>

#include "codepage/codepage.h"
#include "base/widgets/field_callbacks.h"
#include "base/widgets/scroll_view.h"
#include "drawings/screen_style.h"
#include "position/crane_runway_records/fatigue_params.h"
#include "position/position_record.h"
#include "gui/details_form.h"
#include "gui/page_grid.h"
#include "gui/register_panels.h"

namespace {

// The factor rows: the symbol λ at 200, its field at 230, the text beside it at 295.
constexpr page_grid::Columns kFactorColumns{200, 230, 295};

constexpr const char* kLambda = "\xC5";  // λ of the page font

}  // namespace

int Build_Fatigue_Factor_Page(DetailsPosition* position, int view, int x, int* y, int row_height,
                              int small_row_height, int width, int editable) {
  if (!y) return 0;
  if (!position) return *y;
  (void)small_row_height;
  (void)width;
  Details_Option_Name(editable);
  const ScreenStyle& s = Screen_Style;
  FatigueParams& f = position->fatigue;
  CraneRunway& r = position->crane_runway;
  const bool app145 = Application_145_Flag != 0;
  const bool crane = position->crane_runway_flag != 0;
  const int enabled = editable ? 1 : 0;
  const int colour = enabled ? s.black : s.grey_192;
  // Below the heading of the page; under the sibling edition beside it, 400 pixels to the right.
  const int start = app145 ? *y : *y + row_height;
  if (app145) x += 400;
  int yy = start;

  page_grid::Text(view, x, yy, "schadensäquivalente Beiwerte"_cp, colour);
  if (crane) {
    page_grid::Text(view, x + 185, yy, "(", colour);
    Add_View_Check_Box(view, x + 212, yy, "genormt):", s.font_normal, colour, &f.lambdas_from_crane_class,
                       Take_Field_Enable_Cell(enabled));
  } else {
    page_grid::Text(view, x + 177, yy, ":", colour);
  }
  const bool from_class = crane && f.lambdas_from_crane_class;
  if (from_class) {
    yy += row_height;
    page_grid::Text(view, x, yy, "Kranklasse", colour);
    Add_View_Option_List(view, x + kFactorColumns.field, yy, Details_Form.crane_classes, s.font_normal, 2,
                         kCraneClassOptions, &r.crane_class, Take_Field_Enable_Cell(enabled));
  }

  // The factors follow the crane class, or the user gives them.
  const page_grid::Look look = from_class ? page_grid::Computed_Look(enabled) : page_grid::Edit_Look(enabled);
  auto factor = [&](const char* label, const char* index, double* value, const page_grid::Look& row_look) {
    yy += row_height;
    page_grid::Add_Row(view, x, yy, kFactorColumns,
                       {.label = label, .symbol = kLambda, .index = index, .value = value, .format = "%6.3f",
                        .unit = nullptr},
                       row_look);
  };
  char class_text[32];
  auto class_note = [&](int crane_class) {
    std::snprintf(class_text, sizeof class_text, "für Kranklasse S%d"_cp, crane_class);
    page_grid::Text(view, x + kFactorColumns.unit, yy, class_text, look.text);
  };
  factor("Schadensäquivalenzfaktoren"_cp, "\xCC", &f.lambda_sigma, look);
  if (from_class) class_note(r.crane_class);
  factor(nullptr, "\xD6", &f.lambda_tau, look);
  if (crane) {
    // For the highest class there is no next class to take λ+ from: the user gives them.
    const bool highest = from_class && Given_Lambdas_Plus_Of_Class(&f, &r);
    const page_grid::Look plus_look = highest ? page_grid::Edit_Look(enabled) : look;
    factor(nullptr, "\xCC+", &f.lambda_sigma_plus, plus_look);
    if (from_class && !highest) class_note(r.crane_class + 1);
    factor(nullptr, "\xD6+", &f.lambda_tau_plus, plus_look);
  }

  if (app145) {
    *y = std::max(yy + row_height, start);
    return *y;
  }
  yy += row_height + 5;
  int* cell = Take_Field_Enable_Cell(enabled);
  Add_View_Check_Box(view, x + 20, yy, "Mittelspannungseinfluss berücksichtigen"_cp, s.font_normal, colour,
                     &f.mean_stress, cell);
  yy += row_height;
  Add_View_Check_Box(view, x + 20, yy, "Überprüfung der Spannungsschwingbreiten"_cp, s.font_normal, colour,
                     &f.range_check, cell);
  yy += row_height;
  *y = yy;
  return yy;
}

int Build_Check_Selection_Page(DetailsPosition* position, int view, int x, int* y, int row_height,
                               int small_row_height, int width, int editable) {
  if (!y) return 0;
  if (!position) return *y;
  (void)width;
  Details_Option_Name(editable);
  const ScreenStyle& s = Screen_Style;
  LoadIntroParams& li = position->load_introduction;
  const int enabled = editable ? 1 : 0;
  const int colour = enabled ? s.black : s.grey_192;
  const bool crane = position->crane_runway_flag != 0;
  // Below the heading of the page.
  const int first = *y + row_height;
  int* cell = Take_Field_Enable_Cell(enabled);
  auto box = [&](int box_y, const char* text, int* value, int* box_cell, int box_colour) {
    Add_View_Check_Box(view, x + 20, box_y, text, s.font_normal, box_colour, value, box_cell);
  };
  int end = first + small_row_height + row_height;
  if (crane && position->transverse_loads.bottom_flange == 1) {
    box(first, "Nachweis der Unterflanschtragfähigkeit (GZT)"_cp, &li.check_uls, cell, colour);
    box(first + small_row_height, "Nachweis der Unterflanschbiegung (GZG)", &li.check_sls, cell, colour);
  } else {
    box(first, "Nachweis der Stegpressung (GZT)", &li.check_uls, cell, colour);
    if (crane) {
      box(first + small_row_height, "Nachweis des elastischen Verhaltens (GZG)", &li.check_sls, cell, colour);
    } else if (position->load_introduction_kind) {
      // Ribs carry the load into the web; the flange is then not bent by it.
      const int open = enabled && !li.with_ribs;
      box(first + small_row_height, "Nachweis der Flanschbiegung (GZG)", &li.check_sls,
          Take_Field_Enable_Cell(open), open ? s.black : s.grey_192);
    } else {
      end = first + row_height;
    }
  }
  *y = end;
  return end;
}
