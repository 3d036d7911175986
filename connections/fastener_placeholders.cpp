// The fastener check and the fastener input print are not built yet; these stand-ins compute
// nothing and say so in the print list.
#include "base/codepage/codepage.h"
#include "base/print/markup_kit.h"
#include "connections/fastener_checks.h"
#include "connections/fastener_print.h"

// not built yet
int Check_Fastener(Fastener* fastener, std::FILE* print_list, int) {
  if (!fastener || fastener->kind > kFastenerAnchorBolt) return 0;
  Print_Not_Calculated(print_list, "Schraubenprüfung"_cp);
  return 1;
}

// not built yet
int Print_Fastener_Input(const Fastener* fastener, int shear_plane, int, std::FILE* print_list,
                         int) {
  if (!print_list || !fastener || fastener->kind > kFastenerAnchorBolt) return shear_plane;
  Print_Not_Calculated(print_list, "Verbindungsmittel"_cp);
  return shear_plane;
}
