// Compute_Section: the checks of the model, the steps of multi-part mode in their fixed order,
// and the section values written from the section result.
#include "sectionlib/thin_walled/section_computation.h"

#include <algorithm>
#include <cmath>

#include "sectionlib/thin_walled/section_model.h"
#include "sectionlib/thin_walled/section_tree.h"

namespace {

// Carries one computation from its inputs to its results and keeps both for the accessors.
// Compute_Section copies flags and presets in, and then either mode clears the three working
// records and the result. Multi-part mode fills area and centre from the summed tree and shear
// from the torsion step, and Fill_Section_Values turns them into `result` and the SectionValues
// block. The presets have to be a copy, because the results are written over the very block they
// came from.
struct ComputationState {
  std::int32_t flags = 0;
  int thickness_terms = 0;
  int multi_part = 0;
  SectionValues presets;
  AreaValues area;
  CentreLineValues centre;
  ShearCentreValues shear;
  bool records_set = false;  // the three working records belong to a multi-part computation
  SectionResult result;
  SectionCacheInvalidator invalidator = nullptr;
};

ComputationState& State() {
  static ComputationState state;
  return state;
}

// The first failed check of the lines, or 0; every line gets its chord length on the way.
std::int32_t Check_Lines() {
  for (SectionLine* line = First_Section_Line(); line; line = line->next) {
    // Must precede the coordinates, which are read through both nodes. Within a line the order of
    // the tests decides the code: one with neither length nor thickness reports zero length.
    if (!line->node_a || !line->node_b) return kSectionNodeNotFound;
    const double dy = line->node_b->y - line->node_a->y;
    const double dz = line->node_b->z - line->node_a->z;
    const double square = dy * dy + dz * dz;
    line->length = std::sqrt(square);
    if (square == 0) return kSectionZeroLengthLine;
    if (line->t_mean <= 0) return kSectionNoThickness;
  }
  return kSectionOk;
}

// Simple mode keeps no section tree: the stress routines then read the simple-mode results.
std::int32_t Compute_Simple_Mode() {
  ComputationState& s = State();
  Forget_Section_Record();
  s.area = AreaValues{};
  s.centre = CentreLineValues{};
  s.shear = ShearCentreValues{};
  // Makes the accessors of the working records give null after a simple computation, even if a
  // multi-part one came before.
  s.records_set = false;
  s.result = SectionResult{};
  return Compute_Simple_Section();
}

// The last step of multi-part mode: SectionValues from the section result, the presets taken
// over where the flags ask for them.
void Fill_Section_Values() {
  ComputationState& s = State();
  SectionModelHead& head = Section_Model_Head();
  Fill_Section_Lists();
  // Stays 0 if the function returns early, so that no cell count of an earlier section remains.
  head.cell_count = 0;

  const double* p = s.presets.field;
  // The presets go into a copy. s.area keeps the computed values, and these are what
  // Get_Section_Result reads later.
  AreaValues work = s.area;
  if (s.flags & kModelFlagSectionValuesGiven) {
    work.area = p[kArea];
    work.y_s = p[kCentroidY];
    work.z_s = p[kCentroidZ];
    work.first_y = work.area * work.y_s;
    work.first_z = work.area * work.z_s;
    work.alpha = p[kPrincipalAngle];
    work.i1 = p[kPrincipalI1];
    work.i2 = p[kPrincipalI2];
    work.w1_at_zeta_max = p[kModulusEtaMax];
    work.w1_at_zeta_min = p[kModulusEtaMin];
    work.w2_at_eta_max = p[kModulusZetaMax];
    work.w2_at_eta_min = p[kModulusZetaMin];
    const double c = std::cos(work.alpha);
    const double si = std::sin(work.alpha);
    // Turns the principal moments back to the y and z axes. For i1 = 100, i2 = 20 and alpha = 30°:
    // iy = 75 + 5 = 80, iz = 25 + 15 = 40, iyz = -80 * 0.433 = -34.6; the sum 120 is preserved.
    work.iy = work.i1 * c * c + work.i2 * si * si;
    work.iz = work.i1 * si * si + work.i2 * c * c;
    work.iyz = (work.i2 - work.i1) * si * c;
    // Parallel-axis terms: from the centroid to the origin, each moment grows by the area times
    // the product of the distances.
    work.origin_iy = work.iy + work.area * work.z_s * work.z_s;
    work.origin_iz = work.iz + work.area * work.y_s * work.y_s;
    work.origin_iyz = work.iyz + work.area * work.y_s * work.z_s;
  }

  s.result = SectionResult{};
  const SectionPart* section = Section_Record();
  if (!section || !Fill_Section_Result(&s.result, section, &work, &s.shear)) return;
  SectionResult& r = s.result;
  if ((s.flags & kModelFlagTorsionGiven) && p[kTorsionConstant] > 0) r.i_t = p[kTorsionConstant];
  if ((s.flags & kModelFlagWarpingGiven) && p[kWarpingConstant] > 0) {
    const double i_w = p[kWarpingConstant];
    r.i_w = i_w;
    // Uses the computed shear centre and sectorial products, so it must run before the
    // shear-centre presets replace them. The bound keeps the value about the centroid from falling
    // below I_w. If the shear-centre block is preset too, its own centroid value replaces this
    // one.
    r.i_w_centroid = std::max(i_w, i_w + (r.y_m - r.y_s) * r.c1 + (r.z_s - r.z_m) * r.c2);
  }
  if (s.flags & kModelFlagShearCentreGiven) {
    r.y_m = p[kShearCentreY];
    r.z_m = p[kShearCentreZ];
    r.warping_ratio = p[kWarpingRatio];
    r.c1 = p[kSectorialProduct1];
    r.c2 = p[kSectorialProduct2];
    r.i_w_centroid = p[kCentroidWarping];
  }

  double* v = Section_Values().field;
  head.cell_count = r.cell_count;
  v[kExtentYMin] = r.y_min;
  v[kExtentYMax] = r.y_max;
  v[kExtentZMin] = r.z_min;
  v[kExtentZMax] = r.z_max;
  v[kLargestThickness] = r.t_max;
  v[kTorsionConstant] = r.i_t;
  v[kShearDeformationZ] = r.shear_sum_y;
  v[kShearDeformationY] = r.shear_sum_z;
  v[kArea] = r.area;
  v[kCentroidY] = r.y_s;
  v[kCentroidZ] = r.z_s;
  v[kAreaTimesY] = work.first_y;
  v[kAreaTimesZ] = work.first_z;
  v[kOriginIy] = r.origin_iy;
  v[kOriginIz] = r.origin_iz;
  v[kOriginIyz] = r.origin_iyz;
  v[kCentroidIy] = r.iy;
  v[kCentroidIz] = r.iz;
  v[kCentroidIyz] = r.iyz;
  v[kPolarMoment] = r.i_p;
  v[kPrincipalAngle] = r.alpha;
  v[kPrincipalI1] = r.i1;
  v[kPrincipalI2] = r.i2;
  // The four moduli come from `work`, so preset moduli reach the output unchanged.
  v[kModulusEtaMax] = work.w1_at_zeta_max;
  v[kModulusEtaMin] = work.w1_at_zeta_min;
  v[kModulusZetaMax] = work.w2_at_eta_max;
  v[kModulusZetaMin] = work.w2_at_eta_min;
  v[kRZeta] = work.r_zeta;
  v[kREta] = work.r_eta;
  v[kShearCentreY] = r.y_m;
  v[kShearCentreZ] = r.z_m;
  v[kWarpingRatio] = r.warping_ratio;
  v[kSectorialProduct1] = r.c1;
  v[kSectorialProduct2] = r.c2;
  v[kCentroidWarping] = r.i_w_centroid;
  v[kWarpingConstant] = r.i_w;
  v[kWarpingOrdinateMin] = r.w_min;
  v[kWarpingOrdinateMax] = r.w_max;
  // A vanishing area gives 0 instead of a division by nearly nothing; i_p = 200 with area 50 gives
  // 4.
  v[kPolarRadiusSq] = std::fabs(r.area) > 0.001 ? r.i_p / r.area : 0;

  // Unit shear stresses (first scan) and flows (second scan), 11 points per line.
  double low[5] = {0, 0, 0, 0, 0};
  double high[5] = {0, 0, 0, 0, 0};
  Scan_Section_Shear_Extremes(2, 11, low, 0, high, 1);
  v[kCellTorsionStressMin] = low[2];
  v[kCellTorsionStressMax] = high[2];
  // The sign is reversed, so minimum and maximum change places: highs of 3 and 5 with lows of -4
  // and -1 give a minimum of -5 and a maximum of 4. The torsion stress above keeps its sign.
  v[kShearStressMin] = -std::max(high[0], high[1]);
  v[kShearStressMax] = -std::min(low[0], low[1]);
  // Writes into the same two arrays, so all stress values have to be taken out before this call.
  Scan_Section_Shear_Extremes(2, 11, low, 0, high, 0);
  v[kShearFlowMin] = -std::max(high[0], high[1]);
  v[kShearFlowMax] = -std::min(low[0], low[1]);

  // Reads area and centroid from the block just filled, presets included. It also writes the
  // plastic moduli, which is why their presets are applied only afterwards.
  Plastic_Section_Moduli(v[kArea], v[kCentroidY], v[kCentroidZ]);
  if ((s.flags & kModelFlagPlasticGiven) && p[kPlasticModulus1] != 0 &&
      p[kPlasticModulus2] != 0) {
    v[kPlasticModulus1] = p[kPlasticModulus1];
    v[kPlasticModulus2] = p[kPlasticModulus2];
  }
}

// The order is binding: the connections and outlines feed the tree, the tree feeds the sums, and
// the sums feed the flow and torsion steps, whose values Fill_Section_Values collects.
std::int32_t Compute_Multi_Part() {
  ComputationState& s = State();
  Winged_Edge_Structure();
  Set_Line_Outlines();

  Forget_Section_Record();
  s.area = AreaValues{};
  s.centre = CentreLineValues{};
  s.shear = ShearCentreValues{};
  s.records_set = true;
  for (SectionNode* node = First_Section_Node(); node; node = node->next) {
    // Order_Part counts this down while it places lines, so it has to be restored for every
    // computation.
    node->work = node->line_ends;
    node->work_word = 0;
    for (double& w : node->work_values) w = 0;
  }
  if (!Init_Result_Buffer()) {
    // No tree without memory: no values rather than those of the previous section.
    Set_Section_Status(kSectionMemoryExhausted);
    Section_Values() = SectionValues{};
    Section_Model_Head().cell_count = 0;
    s.result = SectionResult{};
    return Section_Status();
  }
  SectionPart* section = Section_Record();
  Sum_Part_Results(section);
  Calc_Part_Properties(section, &section->area, &s.area);
  Centre_Line_Principal_Values(&section->centre, &s.centre);

  Section_Flow_Pass();
  Calc_Torsion_Values();
  Fill_Section_Values();
  // A single connected part with exactly two plate runs, such as an angle, is grouped again with
  // the smaller joint deduction, which replaces the run values of the first call.
  if (Find_Plate_Runs(1, 0) == 2 && section->child_count == 1) Find_Plate_Runs(1, 1);
  return Section_Status();
}

}  // namespace

std::int32_t Compute_Section() {
  ComputationState& s = State();
  // The status is not reset here: after a failed check, further calls return the same code until
  // it is cleared elsewhere.
  if (Section_Status() != kSectionOk) return Section_Status();
  const SectionModelHead& head = Section_Model_Head();
  s.flags = head.flags;
  s.thickness_terms = Thickness_Terms_Always ? 1 : (head.flags & kModelFlagThicknessTerms) != 0;
  s.multi_part = (head.flags & kModelFlagMultiPart) != 0 || Multi_Part_Always != 0;
  s.presets = Section_Values();

  if (!First_Section_Node() || !First_Section_Line()) {
    Set_Section_Status(kSectionNoNodeOrLine);
    return Section_Status();
  }
  const std::int32_t check = Check_Lines();
  if (check != kSectionOk) {
    Set_Section_Status(check);
    return Section_Status();
  }
  // Reached only by a model that passed the checks; a refused one keeps the degraded flag it had.
  Clear_Section_Degraded();
  return s.multi_part ? Compute_Multi_Part() : Compute_Simple_Mode();
}

std::int32_t Compute_Section_And_Invalidate() {
  const std::int32_t status = Compute_Section();
  // Called whatever the status is, since even a failed computation may have changed the shared
  // values.
  if (State().invalidator) State().invalidator();
  return status;
}

void Set_Section_Cache_Invalidator(SectionCacheInvalidator invalidator) {
  State().invalidator = invalidator;
}

int Get_Section_Result(SectionResult* out) {
  if (!out) return 0;
  *out = SectionResult{};
  const ComputationState& s = State();
  const SectionPart* section = Section_Record();
  // Both tests are needed: records_set stays true after the tree has been forgotten or could not
  // be built.
  if (!section || !s.records_set) return 0;
  return Fill_Section_Result(out, section, &s.area, &s.shear);
}

// The address stays the same from one computation to the next, but the contents are cleared and
// refilled, so a caller that needs them longer has to copy them.
AreaValues* Section_Area_Values() { return State().records_set ? &State().area : nullptr; }
CentreLineValues* Section_Centre_Line_Values() {
  return State().records_set ? &State().centre : nullptr;
}
ShearCentreValues* Section_Shear_Centre_Values() {
  return State().records_set ? &State().shear : nullptr;
}
// Unlike Get_Section_Result, this record has the presets applied; after a simple computation it is
// blank.
const SectionResult& Section_Result_Record() { return State().result; }

std::int32_t Working_Section_Flags() { return State().flags; }
int Thickness_Terms_Mode() { return State().thickness_terms; }
const SectionValues& Section_Presets() { return State().presets; }
