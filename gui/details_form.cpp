// The page state of the details input, its option lists and the clamps of its number fields.
#include "gui/details_form.h"

#include <cstdio>

#include "base/codepage/codepage.h"
#include "details/ermued/records/rail_tables.h"
#include "drawings/screen_style.h"
#include "frame/position/position_record.h"

DetailsForm Details_Form;

namespace {

DetailsInputCheck input_check = nullptr;

}  // namespace

void Set_Details_Input_Check(DetailsInputCheck check) { input_check = check; }

int Position_In_Page_Units(const DetailsPosition* position) {
  return position != nullptr && Details_Form.in_page_units == position ? 1 : 0;
}

void Copy_Position_To_Form(DetailsPosition*) {}

void Copy_Form_To_Position(DetailsPosition*) {}

void Details_Option_Name(int enabled) {
  DetailsForm& f = Details_Form;
  if (f.options_ready) return;
  const ScreenStyle& s = Screen_Style;
  const int plain = enabled ? s.black : s.grey_192;
  // Under the sibling edition the lists of the crane runway are blue, the load-introduction
  // lists grey.
  const int first = Application_145_Flag ? s.blue : plain;
  const int last = Application_145_Flag ? s.grey_192 : plain;

  static const char* const kRailKinds[kRailKindOptions] = {"Flachstahl", "Form A", "Form F", "Sonderform"};
  for (int i = 0; i < kRailKindOptions; ++i) f.rail_kinds[i] = {first, kRailKinds[i]};
  for (int i = 0; i < kARailSizeOptions; ++i) {
    std::snprintf(f.a_rail_size_texts[i], sizeof f.a_rail_size_texts[i], "%.0f", Get_A_Rail_Size(i));
    f.a_rail_sizes[i] = {first, f.a_rail_size_texts[i]};
  }
  for (int i = 0; i < kFRailSizeOptions; ++i) {
    std::snprintf(f.f_rail_size_texts[i], sizeof f.f_rail_size_texts[i], "%.0f", Get_F_Rail_Size(i));
    f.f_rail_sizes[i] = {first, f.f_rail_size_texts[i]};
  }
  for (int i = 0; i < kCraneClassOptions; ++i) {
    std::snprintf(f.crane_class_texts[i], sizeof f.crane_class_texts[i], "S%d", i);
    f.crane_classes[i] = {first, f.crane_class_texts[i]};
  }
  // The trailing blanks widen the drop-down fields.
  static const char* const kWear[kRailWearOptions] = {"neuwertig", "12.5%    ", "25%      "};
  for (int i = 0; i < kRailWearOptions; ++i) f.rail_wear[i] = {first, kWear[i]};
  static const char* const kBearers[kLoadBearerOptions] = {
      "Trägerkreuzung      "_cp, "aufgeschweißtes Blech"_cp, "Auflager            ", "Sonstiges           "};
  for (int i = 0; i < kLoadBearerOptions; ++i) f.load_bearers[i] = {last, kBearers[i]};
  static const char* const kFlanges[kFlangeOptions] = {"Obergurt ", "Untergurt"};
  for (int i = 0; i < kFlangeOptions; ++i) f.flanges[i] = {last, kFlanges[i]};
  static const char* const kWheels[kWheelPositionOptions] = {"Radlast am Obergurt ", "Radlast am Untergurt"};
  for (int i = 0; i < kWheelPositionOptions; ++i) f.wheel_positions[i] = {last, kWheels[i]};
  f.options_ready = 1;
}

double* Clamp_0_To_5(double* value) {
  if (*value < 0) *value = 0;
  if (*value > 5) *value = 5;
  return value;
}

double* Clamp_0_To_15(double* value) {
  if (*value < 0) *value = 0;
  if (*value > 15) *value = 15;
  return value;
}

double* Clamp_Min_30(double* value) {
  if (*value < 30) *value = 30;
  return value;
}
