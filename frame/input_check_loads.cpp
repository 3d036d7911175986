// The loads the checks of a position take: the rows of the load lists of the detail kind, the
// transverse and wheel loads and the horizontal loads. A comparison with a value that is not a
// number is false, so a check would drop the terms of such a load and pass: it is an input error,
// as is a wheel load below 0, which no check can take as a load pressing on the flange.
#include "frame/input_check_internal.h"

#include "codepage/codepage.h"
#include "position/crane_runway_records/load_intro_params.h"
#include "position/load_tables.h"
#include "position/position_record.h"

#include <cmath>

namespace input_check {

namespace {

struct Column {
  double LoadCombinationRow::*value;
  const char* list;
  const char* box;
};

// N, V_z and M_y act in the plane of the web; V_y, M_z and M_x count where the check takes them.
const Column kColumns[6] = {
    {&LoadCombinationRow::N_Ed, "N╬\\Ed╬r"_cp, "NEd"},
    {&LoadCombinationRow::V_z_Ed, "V╬\\z,Ed╬r"_cp, "Vz,Ed"},
    {&LoadCombinationRow::M_y_Ed, "M╬\\y,Ed╬r"_cp, "My,Ed"},
    {&LoadCombinationRow::V_y_Ed, "V╬\\y,Ed╬r"_cp, "Vy,Ed"},
    {&LoadCombinationRow::M_z_Ed, "M╬\\z,Ed╬r"_cp, "Mz,Ed"},
    {&LoadCombinationRow::M_x_Ed, "M╬\\x,Ed╬r"_cp, "Mx,Ed"},
};

void Add_Rows(const LoadCombinationRow* rows, int count, bool in_plane, const char* limit_state,
              std::vector<LoadValue>& out) {
  if (rows == nullptr) return;
  for (int k = 0; k < count; ++k) {
    for (int c = 0; c < (in_plane ? 3 : 6); ++c) {
      const Column& column = kColumns[c];
      out.push_back({{column.list, column.box, rows[k].*column.value}, k + 1, limit_state, false});
    }
  }
}

}  // namespace

// The transverse loads count where a check takes them or the protocol and the sketch show them;
// their sign where a check takes them.
std::vector<LoadValue> Loads_In_Use(const DetailsPosition* p) {
  std::vector<LoadValue> used;
  const TransverseLoads& t = p->transverse_loads;
  if (p->buckling_kind) {
    Add_Rows(p->main_rows, p->main_count, Load_Rows_In_Plane(p) != 0, nullptr, used);
    // The transverse load acts with its magnitude.
    used.push_back({{"F╬\\z,Ed╬r"_cp, "Fz,Ed", t.F_z_Ed}, 0, nullptr, false});
  } else if (p->fatigue_kind) {
    Add_Rows(p->main_rows, p->main_count, false, nullptr, used);
    used.push_back({{"F╬\\z,Ed╬r"_cp, "Fz,Ed", t.F_z_Ed}, 0, nullptr, true});
    used.push_back({{"e╬\\y╬r"_cp, "ey", t.e_y}, 0, nullptr, false});
  } else if (p->load_introduction_kind) {
    const LoadIntroParams& li = p->load_introduction;
    // The first list holds the serviceability combinations, the second the ultimate ones.
    const bool uls = li.check_uls || li.check_transverse;
    const bool sls = li.check_sls != 0;
    if (uls) Add_Rows(p->ultimate_rows, p->ultimate_count, false, "GZT", used);
    if (sls) Add_Rows(p->main_rows, p->main_count, false, "GZG", used);
    used.push_back({{"F╬\\z,Ed,GZT╬r"_cp, "Fz,Ed,GZT", t.F_z_Ed_uls}, 0, nullptr, uls});
    used.push_back({{"F╬\\z,Ed,GZG╬r"_cp, "Fz,Ed,GZG", t.F_z_Ed}, 0, nullptr, sls});
    // The horizontal loads and the eccentricity keep their sign.
    used.push_back({{"H╬\\Ed,GZT╬r"_cp, "HEd,GZT", t.H_Ed_uls}, 0, nullptr, false});
    used.push_back({{"H╬\\Ed,GZG╬r"_cp, "HEd,GZG", t.H_Ed_sls}, 0, nullptr, false});
    used.push_back({{"e╬\\y╬r"_cp, "ey", t.e_y}, 0, nullptr, false});
  }
  return used;
}

bool Unusable_Loads(const DetailsPosition* p, Reporter& r) {
  if (p == nullptr) return false;
  bool found = false;
  for (const LoadValue& l : Loads_In_Use(p)) {
    const Named& v = l.named;
    const bool finite = std::isfinite(v.value);
    if (finite && !(l.not_negative && v.value < 0.0)) continue;
    found = true;
    const char* why = finite ? "darf nicht kleiner als 0 sein"_cp : "ungültig"_cp;
    if (l.row == 0) {
      r.List_Message("Fehler: %s %s", v.list, why);
      r.Box("Fehler: %s %s !", v.box, why);
    } else if (l.limit_state != nullptr) {
      r.List_Message("Fehler: Lk %d (%s): %s %s", l.row, l.limit_state, v.list, why);
      r.Box("Fehler: Lk %d (%s): %s %s !", l.row, l.limit_state, v.box, why);
    } else {
      r.List_Message("Fehler: Lk %d: %s %s", l.row, v.list, why);
      r.Box("Fehler: Lk %d: %s %s !", l.row, v.box, why);
    }
  }
  return found;
}

}  // namespace input_check
