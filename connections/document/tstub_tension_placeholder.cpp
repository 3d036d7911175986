// The resistance of the T-stub in tension is not built yet; this stand-in computes nothing and
// says so in the print list.
#include "base/codepage/codepage.h"
#include "base/print/markup_kit.h"
#include "connections/document/tstub_tension.h"

// not built yet
int Calc_TStub_Tension(TStubTension* record, std::FILE* print_list, int, int) {
  if (!record) return 1;
  record->result_flags = 1;
  record->ft_rd = record->leff_used = record->delta_f = record->result_spare = 0.0;
  record->utilisation = -1.0;
  Print_Not_Calculated(print_list, "Äquivalenter T-Stummel (Zug)"_cp);
  return 1;
}
