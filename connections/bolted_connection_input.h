// The input check of a bolted connection: the categories and switches brought to what the kind of
// fastener allows, the strength class against the categories, countersink and thread depths
// against the plates, the fastener, pin and plate checks, and the end and edge distances and
// spacings of EN 1993-1-8, Table 3.3.
#pragma once

#include <cstdio>

#include "connections/bolted_connection.h"

// Changes the record as the kind of fastener requires and checks it. Every finding goes into the
// print list (when given) and, with the message flag, into a message box; an input error ends
// with the red line that the resistance cannot be determined. A fastener kind, shear or tension
// category or number of shear planes outside its range is an error. 1 on an input error, else 0
// (also for a null record).
int Check_Bolted_Connection_Input(BoltedConnection* connection, std::FILE* print_list,
                                  int message_flag);
