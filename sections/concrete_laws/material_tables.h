// Print tables of the materials of a set: the table of its concrete and, beside it, the table of
// its reinforcing steels, each optionally with a legend of the symbols and the stress-strain law,
// and the notes on glass-fibre bars and lattice girders.
#pragma once

#include <cstdio>

struct MaterialSet;

// Writes the tables into the print list (nothing for a null list or set).
// - extra_steel: a steel index printed as a further row when it is neither the first nor the
//   second steel of the set and not above 12;
// - two_layer: the first two steels are a bottom and a top layer;
// - nonlinear: the concrete items hold the values of the nonlinear law (ε_c1, ε_c1u, k);
// - legend: print the legends;
// - margin, margin_count: the margins of the text around the tables, in character widths.
void Print_Material_Tables(std::FILE* print_list, const MaterialSet* set, int extra_steel,
                           int two_layer, int nonlinear, int legend, double margin,
                           int margin_count);
