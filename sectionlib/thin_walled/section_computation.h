// The computation of the thin-walled model: Compute_Section and what it leaves behind.
//
// Compute_Section checks the model, chooses the mode and runs the engine's steps in a fixed
// order. Multi-part mode (flags bit kModelFlagMultiPart, or the engine-wide switch
// Multi_Part_Always) handles every connected part on its own with its outline, fillets included,
// and assembles the section values from the parts; simple mode takes the whole model as one part
// and works on the centre lines alone.
//
// Results: the SectionValues block (fields counted from 0, see section_model.h), the flat lists
// of the model head, the line records, and in multi-part mode the section tree with its shear
// order (section_tree.h) and three working records (area values, centre-line values,
// shear-centre values), valid until the next computation or until the model is cleared.
//
// Presets: before computing, a caller may write values into SectionValues and mark them in the
// head's flags (bits 1 to 5, section_model.h); only the marked presets are taken over:
//   bit 1  area, centroid, principal angle, I_1, I_2 and the four principal moduli; the other
//          second moments follow from them by rotation and the parallel-axis terms
//   bit 2  I_T, when the preset is greater than 0
//   bit 3  I_w, when the preset is greater than 0
//   bit 4  the two plastic moduli, when both presets are non-zero
//   bit 5  the shear-centre block: y_M, z_M, the warping ratio, the two sectorial products and
//          the warping constant about the centroid
#pragma once

#include <cstdint>

#include "sectionlib/thin_walled/section_model.h"
#include "sectionlib/thin_walled/section_tree.h"

// Computes the model. Gives the status word: 0, or the code of the first failed check (1 no node
// or no line, 2 a line of zero length, 3 a line of mean thickness 0 or less), or a code set while
// computing (7, 8); a status already set is given back at once and nothing is computed. Memory
// for the result buffer or the shear order that cannot be obtained gives status 7 with
// SectionValues cleared. Clears the degraded flag when it starts computing.
std::int32_t Compute_Section();

// Compute_Section, then the installed section-cache invalidator, so that a section cache does
// not take the model that somebody else computed for its own cached section.
std::int32_t Compute_Section_And_Invalidate();

// The section cache above the engine installs the function that spoils its kept section
// (null removes it).
using SectionCacheInvalidator = void (*)();
void Set_Section_Cache_Invalidator(SectionCacheInvalidator invalidator);

// Clears *out and fills it from the last multi-part computation. Gives 1, or 0 when there is no
// such computation or no buffer.
int Get_Section_Result(SectionResult* out);

// The records of the last multi-part computation; null before the first one. The section
// record and its line list are forgotten when the model is cleared.
SectionPart* Section_Record();       // the whole section: children are the parts
SectionPart* Section_Line_Record();  // children: every line result; entries: the shear order
AreaValues* Section_Area_Values();
CentreLineValues* Section_Centre_Line_Values();
ShearCentreValues* Section_Shear_Centre_Values();
// The section result that the last multi-part computation filled.
const SectionResult& Section_Result_Record();

// The working state of the current computation: the head's flags as taken at its start, the
// plate-thickness-terms mode (Thickness_Terms_Always or flags bit 0) and the presets (the
// SectionValues block as it was at the start).
std::int32_t Working_Section_Flags();
int Thickness_Terms_Mode();
const SectionValues& Section_Presets();

// ---------------------------------------------------------------------------------------------
// Engine-internal steps used by the computation

// Builds the section tree and the shear order of the linked model in the result buffer and
// integrates every line (outline area, centre line, torsion values). Gives 1, or 0 when the
// buffer or the shear order cannot be grown (nothing is kept then).
int Init_Result_Buffer();

// Forgets the section tree (its memory is kept for the next computation).
void Forget_Section_Record();

// The shear-flow pass over the parts, ending with the warping pass. Gives 1.
int Section_Flow_Pass();

// The sectorial moments and warping-torsion flows of every part; fills the section's
// shear-centre values. Gives 1.
int Calc_Torsion_Values();

// The user record of Line_Shear_Extremes: five values of the unit shear evaluation per record.
struct ShearScan {
  std::int32_t first_done = 0;
  std::int32_t mode = 0;
  std::int32_t points = 0;
  std::int32_t divide = 0;  // 1: stresses (flows divided by the thickness)
  double value = 0;         // angle of the evaluation
  double* minimum = nullptr;
  double* maximum = nullptr;
};

// child callback: the extremes of the unit shear evaluation along one line (user: ShearScan).
int Line_Shear_Extremes(SectionLine* line, int kind, void* scan);

// Component-wise minima and maxima of the unit shear evaluation over all lines, at `points`
// points per line (1 or less: 11). Either output (five doubles) may be null. Gives 1.
int Scan_Section_Shear_Extremes(int mode, int points, double* minimum, double value,
                                double* maximum, int divide);

// Equal-area axes and plastic section moduli into SectionValues.
void Plastic_Section_Moduli(double area, double y_s, double z_s);

// Plate runs of the lines for the width-to-thickness checks; gives the number of runs.
// with_outlines: multi-part mode with the outline deductions; smaller: the smaller deduction of
// the two faces instead of the larger.
int Find_Plate_Runs(int with_outlines, int smaller);
