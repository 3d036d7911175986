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

// Simple mode after the common checks: connectivity (status 4), closed cells, area, second
// moments (status 5 for a principal second moment below 0.0001 cm⁴, the computation goes on),
// the 11-point series of every line, torsion, shear centre, warping, plastic moduli and plate
// runs. Gives the status word. A node of more than 50 lines to further nodes or from earlier
// ones stops the cell search with status 8, no memory for the cells with status 7; the section
// values are then all 0.
std::int32_t Compute_Simple_Section();

// Second moments, principal axes, extreme fibres, the four principal moduli (0 for a distance of
// 0.001 cm or less) and the asymmetry constants r_ζ, r_η of simple mode, from the line areas and
// the area and centroid already in SectionValues; with the plate-thickness terms the walls are
// taken as rectangles. Status 5 when |I_1| or |I_2| is below 0.0001 cm⁴. Gives 1, or 0 without
// lines.
int Single_Part_Second_Moments();

// 12 ∫z², 12 ∫y², 12 ∫yz dA of the rectangle of the straight wall from (y_a, z_a) to (y_b, z_b)
// with thickness t (all 0 when the points coincide).
void Wall_Quad_Moments(double* zz, double* yy, double* yz, double y_a, double y_b, double z_a,
                       double z_b, double t);

// Equal-area axes y = m and z = u (SectionValues fields kPlasticAxis1, kPlasticAxis2) and the
// plastic section moduli about them (kPlasticModulus1 about y = m, kPlasticModulus2 about z = u),
// from the centre lines and mean thicknesses of the lines. A line within half its thickness of
// an axis is split across its thickness. Without lines all four are 0.
void Plastic_Section_Moduli(double area, double y_s, double z_s);

// Groups the lines into plate runs: maximal straight chains (directions within 0.1 rad of the
// run's first line) joined at nodes of exactly two line ends. Each line gets the run's values
// (SectionLine::run_values: start orientation, end orientation, start position, end position,
// code; run_c, run_t, start_deduction, end_deduction). Codes: 3 both ends supported, 1 the start
// end supported and the far end free, 2 the start end free and the far end supported, 0 both
// free, -2 a line of type 1 with with_outlines; the other lines of a run carry the negated code.
// with_outlines: multi-part mode, the joint zones of the outline taken off c at supported ends
// (smaller = 0 the larger deduction of the two faces, 1 the smaller; either bounded by 0).
// Gives the number of runs.
int Find_Plate_Runs(int with_outlines, int smaller);
