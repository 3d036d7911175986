// The drawings of the connection document: each check's record drawn into the print list as one
// graphic block (the welded connection in section or plan, the bolted connection through its row
// of fasteners, the two views of a T-stub in tension, the T-stub in compression), and the views of
// a single fastener that the bolted connection and the T-stub in tension share.
//
// Drawings work in model millimetres. A scale n above 0.001 draws at 1:n and writes
// "Maßstab 1:n" above the drawing; any other value chooses a scale that fits the page. A record
// whose input check fails (checked quietly, on a copy) is not drawn at all. After each block the
// text position of the print list moves half a centimetre up.
#pragma once

#include <cstdio>

#include "connections/bolted_connection.h"
#include "connection_document/tstub_compression.h"
#include "connection_document/tstub_tension.h"
#include "connections/fastener.h"
#include "connections/weld_connection.h"

// Fillet and butt welds as a cross-section through the plates, slot and plug welds in plan.
void Plot_Welded_Connection(const WeldConnection* connection, std::FILE* print_list,
                            double scale);
// A section through the row of fasteners in the direction of the force; a pin with an eye-bar
// geometry also gets the plan of its middle eye bar ("Schnitt A-A").
void Plot_Bolted_Connection(const BoltedConnection* connection, std::FILE* print_list,
                            double scale);
// View flag 1: the section through a bolt row; 0: the face of the flange with all bolt rows (not
// drawn for a T-stub given by its effective lengths). Both views take the same scale.
void Plot_TStub_Tension(const TStubTension* tstub, std::FILE* print_list, double scale,
                        int view_flag);
// The base plate or T-stub flange on the concrete with the plate standing on it.
void Plot_TStub_Compression(const TStubCompression* tstub, std::FILE* print_list, double scale);

// --- Views of one fastener, drawn into the graphic block the caller has opened ---
// Coordinates are model millimetres of that block; the side view has its head towards smaller y.
// The print-list argument is not written to: the records go to the open block.

// While the emphasis is 1 (at start), bolts and heads are outlined with pen 2 and a standard size
// is labelled; while it is 0, pen 1 and no label.
void Set_Fastener_Emphasis(int value);
// A hexagon head or nut seen from the side, from its face at y towards smaller y: straight height,
// the chamfers at the far end and at the face, the width across corners.
void Plot_Hexagon_Side_View(int line_colour, int fill_colour, double x, double y, double height,
                            double far_chamfer, double face_chamfer, double width_across_corners);
// The fastener seen from the side where it passes the plates: x its axis, y the face between the
// upper part (plate 1, thickness t1) and the lower part (filler t_f, then plate 2, thickness t2);
// page unit the model length of one page centimetre; gap the play between the eye bars of a pin;
// thread flag 1 when the thread lies in the shear plane.
void Plot_Fastener_Side_View(std::FILE* print_list, double page_unit, double x, double y,
                             const Fastener* fastener, double t1, double t2, double t_f,
                             double gap, int thread_flag);
// The head or nut seen along the axis, centred at (x, y); with the dimension flag washer and
// hexagon are dimensioned, placed by the offset.
void Plot_Fastener_Top_View(std::FILE* print_list, double offset, double x, double y,
                            const Fastener* fastener, int dimension_flag);
