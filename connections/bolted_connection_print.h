// The input part of a bolted-connection check in the print list: the fastener, the connected
// plates (eye bars; steel plate and concrete section of anchor bolts) with filler plate or mortar
// layer, and the checks with their design forces, distances and areas.
#pragma once

#include <cstdio>

#include "connections/bolted_connection.h"

// Nothing for a null print list or record.
void Print_Bolted_Connection_Input(const BoltedConnection* connection, std::FILE* print_list,
                                   int level);
