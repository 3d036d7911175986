// The values of a position outside their domain, as the input check reports them: each one named
// in the words its kind has always had. A value that is not a number, infinite or out of its range
// (a partial factor above 10, a dimension of 0 or below that builds its part, a load beyond any
// structure) can give no sound result, so it is an input error and never replaced by another
// value.
#include "frame/input_check_internal.h"

#include "frame/input_check.h"
#include "frame/input_fields.h"

#include "codepage/codepage.h"
#include "base/print/list_output.h"
#include "position/position_record.h"

#include <cstdlib>
#include <string>

namespace input_check {

namespace {

// What the message says of the value.
const char* Verdict(const FieldValue& v, Fault fault) {
  switch (fault) {
    case Fault::kNotFinite:
      if (v.wording == Wording::kFactor) return "muss größer als 0 sein"_cp;
      if (v.wording == Wording::kResistance) return "darf nicht kleiner als 0 sein";
      return "ungültig"_cp;
    case Fault::kSign:
      return v.sign == Sign::kPositive ? "muss größer als 0 sein"_cp : "darf nicht kleiner als 0 sein";
    default:
      return v.sign == Sign::kAny ? "darf betragsmäßig nicht größer als"_cp
                                  : "darf nicht größer als"_cp;
  }
}

// A dimension in mm with as many decimals (one at least) as tell it from the figure it is
// compared with, so that a value just beyond its bound does not print as the bound.
// A value other than 0 does not print as 0.
std::string Millimetres(double value, double compared) {
  int decimals = 1;
  auto text = [&](double v) { return Format_Text("%.*lf", decimals, v); };
  while (decimals < 6 && value != compared &&
         (text(value) == text(compared) || std::strtod(text(value).c_str(), nullptr) == 0.0))
    ++decimals;
  return text(value);
}

// A refused dimension with its value and the bound it passes, or the sign it lacks:
// "Abmessung a╬\w╬r = 19.5 mm > t╬\fo╬r = 19.0 mm".
void Report_Dimension(const FieldValue& v, Fault fault, Reporter& r) {
  const char* context = v.context.c_str();
  if (fault == Fault::kNotFinite) {
    r.List_Message("Fehler: %sAbmessung %s ungültig"_cp, context, v.list);
    r.Box("Fehler: %sAbmessung %s ungültig !"_cp, context, v.box);
    return;
  }
  // A magnitude is bounded where the value may have either sign.
  const bool magnitude = v.sign == Sign::kAny && v.value < 0.0;
  const std::string list = magnitude ? Format_Text("|%s|", v.list) : std::string(v.list);
  const std::string box = magnitude ? Format_Text("|%s|", v.box) : std::string(v.box);
  const double shown = magnitude ? -v.value : v.value;
  if (fault == Fault::kSign) {
    const std::string value = Millimetres(shown, 0.0);
    r.List_Message("Fehler: %sAbmessung %s = %s mm %s"_cp, context, list.c_str(), value.c_str(),
                   Verdict(v, fault));
    r.Box("Fehler: %sAbmessung %s = %s mm %s !"_cp, context, box.c_str(), value.c_str(),
          Verdict(v, fault));
    return;
  }
  const bool beyond = fault == Fault::kBound;
  const std::string value = Millimetres(shown, beyond ? v.bound.most : v.bound.least);
  const char* list_sign = beyond ? ">" : v.bound.exceeds ? "¾"_cp : "<";
  const char* box_sign = beyond ? ">" : v.bound.exceeds ? "<=" : "<";
  const std::string& list_bound = beyond ? v.bound.list : v.bound.least_list;
  const std::string& box_bound = beyond ? v.bound.box : v.bound.least_box;
  r.List_Message("Fehler: %sAbmessung %s = %s mm %s %s"_cp, context, list.c_str(), value.c_str(),
                 list_sign, list_bound.c_str());
  r.Box("Fehler: %sAbmessung %s = %s mm %s %s !"_cp, context, box.c_str(), value.c_str(),
        box_sign, box_bound.c_str());
}

void Report(const FieldValue& v, Fault fault, Reporter& r) {
  const char* context = v.context.c_str();
  if (v.wording == Wording::kChoice) {
    r.List_Message("Fehler: %s%s = %.0lf ungültig"_cp, context, v.list, v.value);
    r.Box("Fehler: %s%s = %.0lf ungültig !"_cp, context, v.box, v.value);
  } else if (v.wording == Wording::kDimension) {
    Report_Dimension(v, fault, r);
  } else if (fault == Fault::kLeast) {
    r.List_Message("Fehler: %s%s darf nicht kleiner als %s sein", context, v.list,
                   v.bound.least_list.c_str());
    r.Box("Fehler: %s%s darf nicht kleiner als %s sein !", context, v.box,
          v.bound.least_box.c_str());
  } else if (fault == Fault::kBound) {
    r.List_Message("Fehler: %s%s %s %s sein", context, v.list, Verdict(v, fault),
                   v.bound.list.c_str());
    r.Box("Fehler: %s%s %s %s sein !", context, v.box, Verdict(v, fault), v.bound.box.c_str());
  } else {
    r.List_Message("Fehler: %s%s %s", context, v.list, Verdict(v, fault));
    r.Box("Fehler: %s%s %s !", context, v.box, Verdict(v, fault));
  }
}

}  // namespace

bool Unusable_Values(const DetailsPosition* p, Stage stage, Reporter& r) {
  if (p == nullptr) return false;
  bool found = false;
  for (const FieldValue& v : Values_In_Use(*p)) {
    if (v.stage != stage) continue;
    const Fault fault = Fault_Of(v);
    if (fault == Fault::kNone) continue;
    Report(v, fault, r);
    found = true;
  }
  return found;
}

bool Sections_Without_Values(const DetailsPosition* p, Reporter& r) {
  if (p == nullptr) return false;
  bool found = false;
  for (const SectionInUse& s : Sections_In_Use(*p)) {
    // A section of the section descriptor: the position holds no description of it, and its
    // values would not reach the section's record (they stay with the reader), nor would its
    // plate dimensions, which every check of the girder takes. Computed with it, every value
    // would be 0.
    if (s.section.source != kProfileDescriptor) continue;
    r.List_Message("Fehler: %sQuerschnittswerte nicht ermittelbar", s.part.c_str());
    r.Box("Fehler: %sQuerschnittswerte nicht ermittelbar !", s.part.c_str());
    found = true;
  }
  return found;
}

}  // namespace input_check

bool Has_Unprintable_Inputs(const DetailsPosition* p) {
  if (p == nullptr) return false;
  for (const input_check::FieldValue& v : input_check::Values_In_Use(*p)) {
    if (!input_check::Printable(v)) return true;
  }
  return false;
}
