// The bolt-row layout of a T-stub in tension: the switches brought into line with the component,
// the rules for four bolts per row, and the distances of the bolts against the washer.
#pragma once

#include <cstdio>

#include "connection_document/tstub_tension.h"

// Normalises bolts_per_row (2 unless 4; a column flange always 2), row_count, row_individual,
// inner_row, row_next_to_flange, row_at_free_edge and extension_stiffener for the component
// (0 column flange, 1 end plate between the flanges, 2 extended part), refuses groups, end rows
// and rows away from the flange for four-bolt models 0 and 1, and checks e, m, e1, m1, m2, p and
// w against the washer diameter d_p. Every finding is reported (print list when given, message
// box with the message flag) and the normalised switches stay. 1 on an error, else 0.
int Check_TStub_Bolt_Rows(TStubTension* record, int component, double washer_diameter,
                          std::FILE* print_list, int message_flag);
