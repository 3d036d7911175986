// Inside the connection document's print list: the partial factors a bolted connection prints and
// the result chapter.
#pragma once

#include <cstdio>

#include "connection_document/connection_document.h"

// The selection bits of Print_Safety_Factors for the connection's fastener kind and categories:
// bolts γ_M2, with γ_M3,ser in shear category B or γ_M3 in C, and γ_M7 in tension category E for a
// preloaded slip-resistant bolt; injection bolts γ_M2 and γ_M4 with the same shear factors;
// rivets 17, pins 65, anchor bolts and any other kind 1.
int _Bolted_Safety_Factor_Flags(const BoltedConnection* connection);

// The result chapter, with loads and two or more active checks only: the largest utilisation
// u_max (when it lies within 0.001 and 999.999), an error line for every active check whose error
// flags are set, and the verdict. A utilisation above 1 is admitted up to the tolerance of the
// print options; result detail 0 leaves a satisfied document without a verdict line.
void _Print_Document_Result(const ConnectionDocument* document, std::FILE* print_list);
