// The edge distance and the spacing of a fastener against the limits of EN 1993-1-8, Table 3.3,
// and the fastener of the connection document's sample connection.
#pragma once

#include <cstdio>

#include "connections/fastener.h"

// Checks e and p (mm) of the fastener in a plate of thickness t (mm) against the minimums 1.2·d0
// (slotted holes 1.5·d0) and 2.2·d0 (first direction) or 2.4·d0, and with the maximum switch
// against the maximums (weathering steel max(8·t, 125 mm) and min(14·t, 175 mm), else 4·t + 40 mm
// and min(14·t, 200 mm); no maximum edge distance for slotted holes). The index text names e and
// p ("1" or "2" by the first-direction switch); a missing one gives the heads "Randabstand:" and
// "Lochabstand:". A minimum not met is printed (and with the message switch shown), a maximum
// only with the print-all switch, which prints the met limits too. Gives 1 when a minimum is not
// met, plus 2 when a maximum is exceeded; 0 with neither e nor p above 0.01 (nothing printed).
int Print_Bolt_Spacing(const Fastener* fastener, double t, double e, double p, int first_direction,
                       int weathering_steel, const char* index, std::FILE* print_list,
                       int message_flag, int print_all, int maximum);

// The sample fastener: a bolt M20 of class 10.9 with the large width across flats in a normal
// hole, injection resin of 150 N/mm², completed by the fastener check.
void Set_Fastener_Defaults(Fastener* fastener);
