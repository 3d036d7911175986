// The drawings of the connection document: each check's record drawn into the print list as one
// graphic block (the welded connection, the bolted connection through its row of fasteners, the
// two views of a T-stub in tension, the T-stub in compression).
//
// Drawings work in model millimetres. A scale n above 0.001 draws at 1:n; any other value chooses
// a scale that fits the page. A record whose input check fails is not drawn.
#pragma once

#include <cstdio>

#include "connections/bolted_connection.h"
#include "connections/document/tstub_compression.h"
#include "connections/document/tstub_tension.h"
#include "connections/weld_connection.h"

void Plot_Welded_Connection(const WeldConnection* connection, std::FILE* print_list,
                            double scale);
void Plot_Bolted_Connection(const BoltedConnection* connection, std::FILE* print_list,
                            double scale);
// View flag 1: the section through a bolt row; 0: the face of the flange with its bolt rows.
void Plot_TStub_Tension(const TStubTension* tstub, std::FILE* print_list, double scale,
                        int view_flag);
void Plot_TStub_Compression(const TStubCompression* tstub, std::FILE* print_list, double scale);
