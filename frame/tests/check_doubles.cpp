#include "frame/tests/check_doubles.h"

#include "details/beulen/buckling_check.h"
#include "position/plate_buckling_records/buckling_params.h"
#include "position/position_record.h"
#include "sections/stiffened_section.h"

#include <cmath>


BucklingDouble& Buckling_Double() {
  static BucklingDouble table;
  return table;
}

int Calc_Buckling_Load_Case(DetailsPosition* position, const LoadCombinationRow* load,
                            CombinationResult* result, int index, std::FILE*, int, int, int) {
  if (result == nullptr) return 0;
  BucklingDouble& table = Buckling_Double();
  ++table.calls;
  if (index >= 0 && index < static_cast<int>(table.rows.size())) *result = table.rows[index];
  if (table.u_per_moment != 0 && load != nullptr) result->u = std::fabs(load->M_y_Ed) * table.u_per_moment;
  if (position != nullptr) {
    BucklingParams& b = position->buckling;
    if (result->u > b.max_utilisation) b.max_utilisation = result->u;
    b.failed_preconditions |= result->preconditions;
  }
  return index >= 0 && index < static_cast<int>(table.failed.size()) ? table.failed[index] : 0;
}

// The section values of a stiffened girder are there.
int Print_Profile_Section_Values(StiffenedSection*, ProfileRecord*, std::FILE*, int, int) { return 0; }

