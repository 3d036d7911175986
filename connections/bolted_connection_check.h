// The check of a bolted, riveted, injection-bolted, pinned or anchor-bolt connection to
// EN 1993-1-8: the input check, then the checks of the shear category (shear, bearing, slip, net
// section), the M12 rule, the resin of injection bolts, the checks of the tension category
// (tension, punching), shear with tension, block tearing, angles and thread engagement, each
// compared with its design force, and the summary with the verdict.
#pragma once

#include <cstdio>

#include "connections/bolted_connection.h"

// Resets the results, checks and writes status and U_max. Detail 0 prints each check in one
// line, 1 under its title with the derivation, 2 and more with headings and input values.
// A failed or impossible check, an input error, missing or zero partial factors that a check
// needs, a force that nothing resists, or design forces with nothing compared set status bit
// 0x1; a utilisation above 1 shows in U_max and the verdict. Gives status & 1.
int Calc_Bolted_Connection(BoltedConnection* connection, std::FILE* print_list, int level);
