// The section-analysis dispatcher: runs the reinforced-concrete analyses (rc_section_services.h)
// on one selected general section. The selection is module state (not thread-safe).
#pragma once

#include <cstdint>

struct GeneralSection;
struct SectionAnalysisResult;

// Makes `section` the section of Run_Section_Analysis; with `release` set an earlier selection
// is dropped first (a null section then leaves no selection), without it a null section
// changes nothing. Mode 1: the forces given to the analyses refer to the section's origin;
// any other mode: to the centroid of its concrete groups. 1, or 0 for a null section.
int Select_Analysis_Section(GeneralSection* section, std::int32_t mode, int release);
// Drops the selection; 1 when there was one.
int Release_Analysis_Section();

// Cases and their input:
//   1 state for a strain plane, 5 lever arm: {direction in degrees, strain of fibre 1, strain
//     of fibre 2, selector (1: both fibres on the concrete, else concrete edge and outermost
//     steel)};
//   2 resistance along the force vector, 3 strain plane for the forces: {N, My, Mz};
//   4 design: {N, My, Mz, d4, d5, d6}; the design data are {b/a 0.01 d5 (0 when a <= 0),
//     b 100 d6, d4} with a the area of the scaled steel groups and b that of the concrete.
// The result is cleared first and stays cleared when the analysis fails. 1 on success; 0 for
// no selection, a missing argument, another case or a failed analysis.
int Run_Section_Analysis(int analysis_case, const double* input, SectionAnalysisResult* result);
