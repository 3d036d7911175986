// Services on single lines after a multi-part computation, for consumers outside the program's
// own checks: a compact element record per line (a computed section handed to a frame
// analysis), walks over the chords of a line's outline, points of the thick plate, lookups of
// the plate runs, and the eccentric-normal-force extremes of the section.
#pragma once

#include <cstdint>

#include "sectionlib/thin_walled/section_model.h"
#include "sectionlib/thin_walled/section_tree.h"

// One line of a computed section, cm units.
struct LineElement {
  std::int32_t line_id = 0;
  std::int32_t line_type = 0;
  double y = 0, z = 0;  // centroid of the line's outline area
  double direction = 0;  // of the chord (radians)
  // ∫q_Vy·t_y, ∫q_Vz·t_y, ∫q_Vy·t_z, ∫q_Vz·t_z ds of the unit shear flows of V_y and V_z, and
  // ∫q_ω·t_y, ∫q_ω·t_z ds of the unit warping-torsion flow.
  double flow_integrals[6] = {0, 0, 0, 0, 0, 0};
  // Share of the section's St. Venant torsion constant: the line's open-wall value divided by
  // the section's open-wall plus closed-cell values (0 without a section or when that is 0).
  double torsion_share = 0;
  // Closed-cell torsion flow times the chord, along e_y and along e_z.
  double cell_flow_y = 0, cell_flow_z = 0;
  double area = 0;  // of the line's outline
  double inv_area[2] = {0, 0};  // 1/A twice (0 when A is 0)
  // 4/Q with Q = u·(2A − u²), u the smaller of t_m and A/t_m; 0 when Q is not positive.
  double shear_factor = 0;
  // Mean warping ordinate about the shear centre (for a segment: the ordinate at its start).
  double mean_warping = 0;
  double t_mean = 0;  // A/L
  double length = 0;  // along the line (arc length for an arc)
  // For an arc of two or more segments: one element per segment (else none), taken with
  // Kvx_Malloc; a segment's area-like values are the line's scaled by the segment's share of
  // the centre-line area.
  std::int32_t segment_count = 0;
  std::int32_t segment_capacity = 0;
  LineElement* segments = nullptr;
};

// Fills an element of a line (the caller clears it). Gives 1; without memory for the segment
// block the element has none.
int Build_Line_Element(const SectionLine* line, LineElement* element);
// Clears the element and builds it; 0 without a line or element.
int Make_Line_Element(const SectionLine* line, LineElement* element);

// The element list of Append_Line_Element.
struct LineElementArray {
  LineElement* elements = nullptr;
  std::int32_t count = 0;
  std::int32_t capacity = 0;
};
// child callback (user: LineElementArray): builds the next element of the list for a line.
// Gives 1 (also for a missing line or list), 0 when the list is full or has no array.
int Append_Line_Element(SectionLine* line, int kind, void* list);

// The elements of every line of the last multi-part computation with their sums.
struct LineElementList {
  LineElement* elements = nullptr;
  std::int32_t count = 0;
  std::int32_t capacity = 0;
  std::int32_t cell_count = 0;  // of the model
  double ref_y = 0, ref_z = 0;  // the shear centre
  // Sums over the elements (an element with segments through its segments): the six flow
  // integrals, the two cell-flow values, the areas and the four moments about the shear centre
  // ((y − y_M)·I₃ − (z − z_M)·I₁, (y − y_M)·I₄ − (z − z_M)·I₂, (y − y_M)·I₆ − (z − z_M)·I₅,
  // torsion share + (y − y_M)·C₂ − (z − z_M)·C₁).
  double flow_sums[6] = {0, 0, 0, 0, 0, 0};
  double cell_sums[2] = {0, 0};
  double area_sum = 0;
  double moment_sums[4] = {0, 0, 0, 0};
};

// Fills the list (its array kept when its capacity holds the larger of n and the line count,
// else replaced through Kvx_Malloc). When the unit flows do not have the resultants (1, 0) and
// (0, 1) within 1e-5, their integrals are corrected in proportion to the areas. Gives 1, or 0
// without a list, a computation or memory.
int Build_Line_Element_List(LineElementList* list, int n);
// Sorts the elements by line id; gives the count (0 without a list).
int Sort_Line_Elements(LineElementList* list);
// Frees the segment blocks of all elements and the array; the list is then empty.
void Free_Line_Element_List(LineElementList* list);

// Calls f(y1, z1, y2, z2, s1, s2, user) for each of n chords of the piece (n < 0: its own
// segment count; at least 1), the piece's parameter range divided evenly. Gives the last
// result; stops at a 0; 0 without a piece or function.
int Walk_Outline_Piece_Chords(const OutlinePiece* piece, int n, LineChordCallback f, void* user);

// The chords of the line's outline from node A up to the line parameter c: chords beyond c are
// cut where they cross it, and the cut is closed through the centre-line point at c. Gives the
// last result; stops at a 0; 0 without a line or function.
int Walk_Cut_Outline_Chords(const SectionLine* line, double c, LineChordCallback f, void* user);

// The point at relative offset d between the centre-line point at s and the face on the side
// of d (left for d > 0); (0, 0) without a line.
void Plate_Point(const SectionLine* line, double s, double d, double* y, double* z);
// The centre-line point at s; (0, 0) without a line. Gives the line.
const SectionLine* Line_Centre_Point(const SectionLine* line, double s, double* y, double* z);
// s and the relative offset d (distance from the centre line over the half thickness at s) of a
// point; (0, 0) without a line or when a divisor is 0. Gives the line.
const SectionLine* Line_Parameters_Of_Point(const SectionLine* line, double y, double z,
                                            double* s, double* d);

// The plate-run values of the line with that id. Gives 1, or 0 with the outputs untouched when
// there is no such line. Outputs may be null.
int Get_Line_Run_Values(std::int32_t id, std::int32_t* code, std::int32_t* start_position,
                        std::int32_t* start_orientation, double* start_deduction,
                        std::int32_t* end_position, std::int32_t* end_orientation,
                        double* end_deduction, double* c, double* t);

// Over every outline point of every line (not of type 1): [0] the normal stress per unit normal
// force acting at the reference point (ref_kind 1 the centroid, 2 the shear centre, else the
// point (ref_y, ref_z)), [1], [2] the point's coordinates relative to the reference point
// turned by `angle`. Gives 1 with the minima and maxima, or 0 without a computation.
int Section_Extremes_Scan(int ref_kind, double ref_y, double ref_z, double angle,
                          double minimum[3], double maximum[3]);
