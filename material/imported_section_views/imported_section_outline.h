// Outline queries of an imported section: the plate lines of a thin-walled entry as
// quadrilaterals with four sides and four corners, the polygons of a thick-walled entry with
// their edges and corners, arc segments replaced by short straight ones.
//
// Points and vectors are (x, y, z) with x = 0: the section plane is the y-z plane, coordinates
// relative to the centroid (".EY_", ".EZ_"; 0 when missing). Each family works on a cache of one
// entry, filled by its Load_... call; a query answers (non-zero) only for the cached entry, known
// by its address and the serial number of its data block, so that a deleted, re-read or changed
// entry never answers with the geometry of the old block.
//
// A line of nodes A and B, length L, thickness t has the direction u = (B - A)/L and the normal
// n = (u_z, -u_y); its sides are 0 (+n), 1 (the end at B), 2 (-n) and 3 (the end at A), its
// corners 0 = A + (t/2)n, 1 = B + (t/2)n, 2 = B - (t/2)n and 3 = A - (t/2)n; side and corner 4
// are 0 again. The fourth argument of the side, corner and edge queries is not read.
#pragma once

#include <cstdint>

#include "sections/imported_sections/imported_sections.h"

inline constexpr int kImportedPolygonLimit = 100;

// Fills the line cache from the "NODES" and "LINES" blocks: the line count, 0 on failure (no
// nodes, a node number that no node carries, missing blocks).
int Load_Imported_Section_Lines(const ImportedSection* entry);
int Imported_Line_Side_Count(const ImportedSection* entry, int line);
// The outward unit normal of a side 0 to 4; 0 for a line of zero length or invalid arguments.
int Imported_Line_Side_Normal(const ImportedSection* entry, int line, int side, int unused,
                              double normal[3]);
// A corner 0 to 4 with the flag 1 and its diagonal direction ((n - u), (n + u), (u - n) and
// (-u - n) times 1/√2); 0 for a line of zero length or invalid arguments.
int Imported_Line_Corner(const ImportedSection* entry, int line, int corner, int unused,
                         std::int32_t* flag, double point[3], double direction[3]);

// Fills the polygon cache from the "POLYS" block (count + 1 polygons, at most 100), each arc
// segment replaced by at least three inserted points: the polygon count, 0 on failure.
int Load_Imported_Section_Polygons(const ImportedSection* entry);
int Imported_Polygon_Point_Count(const ImportedSection* entry, int polygon);
// (0, d_z/L, -d_y/L) of the edge from point j to the next (the last to the first), j from 0 to
// the point count less one; 0 for an edge of zero length or invalid arguments.
int Imported_Polygon_Edge_Normal(const ImportedSection* entry, int polygon, int edge, int unused,
                                 double normal[3]);
// The point j (0 and the point count both the first) with its corner flag (+1 or -1 by the
// turn, 0 at an almost straight corner or a neighbour in the same place) and direction; 0 for
// invalid arguments.
int Imported_Polygon_Corner(const ImportedSection* entry, int polygon, int point, int unused,
                            std::int32_t* flag, double out_point[3], double direction[3]);
