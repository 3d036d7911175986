// The load-introduction check of a position (application 163): how a wheel load of a crane
// runway or a single load on a bending girder enters the web (web pressure, with ribs on a
// bending girder; elastic behaviour of a crane-runway web or the bending of the loaded flange),
// the rail fastening, the bottom flange under an underslung crane, patch buckling of the web and
// its interaction with the equivalent stress. The first load list holds the serviceability
// (GZG) combinations, the second the ultimate (GZT) ones.
#pragma once

#include <cstdio>

struct DetailsPosition;

// The check of all ultimate and serviceability combinations with its print-out: clears the
// results, turns a bending girder loaded on its bottom flange over (and back), gathers the
// combinations' utilisations and raises the position's end result. detail is the driver's detail
// level; the print options' result detail chooses every combination, the table or the governing
// one. Non-zero when a check reported an error or an allowable stress was not determinable.
int Check_Transverse_Loading(DetailsPosition* position, std::FILE* print_list, int detail);

// The checks at the loaded (top) flange: web pressure (GZT), elastic behaviour of a crane-runway
// web or flange bending of a bending girder (GZG), each for the load alone and every combination
// of its list, and the rail fastening of a crane runway. flipped: the girder was turned over, so
// the printed M_y,Ed and V_z,Ed change sign. Gives 0 at once for a load on the bottom flange;
// 1 when an allowable stress cannot be determined, a section is in danger of buckling, or a
// called check reported an error.
int Check_Load_Introduction(DetailsPosition* position, std::FILE* print_list, int detail,
                            int flipped);
