// Integration of the stresses of a strain plane over one group: points, area edges, circles
// and line strips, cut at the law pieces' end strains.

#include "sectionlib/general/group_integration.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "base/envlib/pointer_array.h"
#include "sectionlib/general/frame_work.h"
#include "sectionlib/general/general_section.h"
#include "sectionlib/general/initial_strain_state.h"
#include "sectionlib/general/law_evaluation.h"
#include "sectionlib/general/stress_strain_line.h"

namespace {

constexpr std::int32_t kGroupInitialStrainSetting = 0x2000;

// 3-point Gauss-Legendre on [0, 1].
constexpr double kGauss3Points[3] = {0.11270166537926, 0.5, 0.88729833462074};
constexpr double kGauss3Weights[3] = {0.2777777777777778, 0.4444444444444444,
                                      0.2777777777777778};
// 5-point Gauss-Legendre on [0, 1].
constexpr double kGauss5Points[5] = {0.04691007703066802, 0.2307653449471585, 0.5,
                                     0.7692346550528415, 0.9530899229693319};
constexpr double kGauss5Weights[5] = {0.1184634425280945, 0.239314335249683, 0.2844444444444445,
                                      0.239314335249683, 0.1184634425280945};

constexpr double kLongestCircleStretch = std::numbers::pi / 8;

double Modified(double eps) { return eps * Law_Modification_Factors(eps, nullptr, nullptr); }

// The piece for a modified strain: the first whose end is at or above it; null beyond the last
// piece and for pieces of kind below 0 (both contribute nothing).
const LawPiece* Piece_For(const StressStrainLine* laws, double modified) {
  const int count = std::min<int>(laws->piece_count, kMaxLawPieces);
  // The search relies on pieces stored with ascending end strains. With ends at −0.002 and 0, a
  // strain of exactly −0.002 belongs to the first piece and −0.001 to the second.
  for (int i = 0; i < count; ++i)
    if (laws->pieces[i].eps_end >= modified)
      return laws->pieces[i].kind >= 0 ? &laws->pieces[i] : nullptr;
  return nullptr;
}

// Insertion sort of the few cut parameters of a shape.
void Sort_Cuts(double* cuts, int n) {
  for (int i = 1; i < n; ++i)
    for (int j = i; j > 0 && cuts[j] < cuts[j - 1]; --j) std::swap(cuts[j], cuts[j - 1]);
}

// Parameters in (0, 1) along a straight run from modified strain ma to mb at which a piece
// end is crossed, sorted, with 0 and 1 around them. Gives the number of entries.
int Cut_Parameters(const StressStrainLine* laws, double ma, double mb, double* cuts) {
  // With ma = −0.003, mb = 0.001 and piece ends at −0.002 and 0 the entries are 0, 0.25, 0.75 and
  // 1. The caller's array needs room for one cut per piece plus the two ends.
  int n = 0;
  cuts[n++] = 0.0;
  const int count = std::min<int>(laws->piece_count, kMaxLawPieces);
  const double low = std::min(ma, mb);
  const double high = std::max(ma, mb);
  for (int i = 0; i < count; ++i) {
    const double e = laws->pieces[i].eps_end;
    // The strict comparisons leave out ends that coincide with ma or mb. When ma equals mb nothing
    // passes, so the division never meets a zero.
    if (e > low && e < high) cuts[n++] = (e - ma) / (mb - ma);
  }
  Sort_Cuts(cuts + 1, n - 1);
  cuts[n++] = 1.0;
  return n;
}

// A concentrated contribution: stress resultant s and tangent e at (y, z).
void Add_Point(IntegrationResult& r, double s, double e, double y, double z, bool tangent) {
  r.force[0] += s;
  r.force[1] += s * z;
  r.force[2] -= s * y;
  if (!tangent) return;
  double(&t)[4][4] = r.tangent;
  // Each entry is e times the row's factor out of 1, y, z (what the variable does to the strain)
  // times the column's factor out of 1, z, −y (what the stress does to the resultant). At y = 2, z
  // = 3, row 1, column 2 takes −4e.
  t[0][0] += e;
  t[0][1] += e * z;
  t[0][2] -= e * y;
  t[1][0] += e * y;
  t[1][1] += e * y * z;
  t[1][2] -= e * y * y;
  t[2][0] += e * z;
  t[2][1] += e * z * z;
  t[2][2] -= e * y * z;
}

// R4 and row and column 3 of a contribution from its resultants and matrix, for an initial
// strain e0 + ey y + ez z in the frame of integration.
void Add_Initial_Strain_Terms(IntegrationResult& r, const InitialStrainRecord& g, bool tangent) {
  // Since force[2] holds −∫σ y dA, the ey share enters with a minus. The values are assigned, not
  // added, so r must hold the contributions of one group or edge only, with columns 0 to 2
  // complete.
  r.force[3] = r.force[0] * g.e0 + r.force[1] * g.ez - r.force[2] * g.ey;
  if (!tangent) return;
  double(&t)[4][4] = r.tangent;
  for (int j = 0; j < 3; ++j) t[j][3] = g.e0 * t[j][0] + g.ez * t[j][1] - g.ey * t[j][2];
  // Lambda lowers the strain by eps_i, so row 3 is minus the eps_i-weighted integral of the
  // tangent. Column 3 already holds these integrals against 1, y and z; the y one stays positive
  // because Mz itself carries a minus.
  t[3][0] = -t[0][3];
  t[3][1] = -t[2][3];
  t[3][2] = t[1][3];
  t[3][3] = -(g.e0 * t[0][3] + g.ey * t[1][3] + g.ez * t[2][3]);
}

void Scale_And_Add(IntegrationResult& target, const IntegrationResult& part, double factor) {
  for (int i = 0; i < 4; ++i) target.force[i] += factor * part.force[i];
  for (int j = 0; j < 4; ++j)
    for (int c = 0; c < 4; ++c) target.tangent[j][c] += factor * part.tangent[j][c];
}

bool Record_Active(const InitialStrainRecord* record) {
  return record != nullptr && Group_Initial_Strain_Active(record) != 0;
}

}  // namespace

void Integrate_Point_Group(const InitialStrainRecord* record, const StressStrainLine* laws,
                           const StrainPlane& work, const PtrArray* members, double factor,
                           IntegrationResult* result, std::int32_t mode) {
  if (laws == nullptr || members == nullptr || result == nullptr) return;
  const bool tangent = (mode & kIntegrateTangent) != 0;
  IntegrationResult sum{};
  for (int i = 0; i < PtrArr_Count(members); ++i) {
    const auto* point = static_cast<const GroupPoint*>(PtrArr_Get(members, i));
    if (point == nullptr || point->node == nullptr) continue;
    const double y = point->node->y_frame;
    const double z = point->node->z_frame;
    const double eps = work.eps0 + work.k * y;
    const LawPiece* piece = Piece_For(laws, Modified(eps));
    if (piece == nullptr) continue;
    double s = 0.0;
    double e = 0.0;
    // The point's area goes into the evaluation itself, so s and e come back ready for Add_Point,
    // whereas the other shapes pass 1 and weight afterwards.
    Law_Piece_Eval(piece, point->area, eps, &s, &e);
    Add_Point(sum, s, e, y, z, tangent && piece->kind != 0);
  }
  if (Record_Active(record)) Add_Initial_Strain_Terms(sum, *record, tangent);
  Scale_And_Add(*result, sum, factor);
}

void Integrate_Area_Edge(const InitialStrainRecord* record, const GeneralNode* start,
                         const StressStrainLine* laws, const StrainPlane& work,
                         const GeneralNode* end, double factor, IntegrationResult* result,
                         std::int32_t mode) {
  if (start == nullptr || end == nullptr || laws == nullptr || result == nullptr) return;
  // An edge of constant y' has dy = 0 and adds nothing to the boundary integral.
  if (start->y_frame == end->y_frame) return;
  const bool tangent = (mode & kIntegrateTangent) != 0;
  // Integrated from the node with the smaller y' to the other; the edge adds the integral
  // taken from its end node back to its start node.
  const bool start_first = start->y_frame < end->y_frame;
  // Ordering by y' makes an edge shared by two areas give exactly opposite values when they run it
  // in opposite directions.
  const GeneralNode* a = start_first ? start : end;
  const GeneralNode* b = start_first ? end : start;
  // Counterclockwise, the upper boundary runs towards smaller y' and must count plus. For the unit
  // square at the origin the top edge from (1, 1) to (0, 1) gives +1 and the bottom edge, at z' =
  // 0, gives 0, hence area 1.
  const double sign = start_first ? -1.0 : 1.0;
  const double ya = a->y_frame, za = a->z_frame;
  const double yb = b->y_frame, zb = b->z_frame;
  const double eps_a = work.eps0 + work.k * ya;
  const double eps_b = work.eps0 + work.k * yb;
  const double ma = Modified(eps_a);
  const double mb = Modified(eps_b);
  double cuts[kMaxLawPieces + 2];
  const int n = Cut_Parameters(laws, ma, mb, cuts);

  IntegrationResult raw{};
  double(&t)[4][4] = raw.tangent;
  for (int p = 0; p + 1 < n; ++p) {
    const double t1 = cuts[p];
    const double t2 = cuts[p + 1];
    if (t2 <= t1) continue;
    const double tm = 0.5 * (t1 + t2);
    // The middle of the stretch decides the piece, because at a cut, which lies on a piece end,
    // Piece_For would answer with the lower neighbour.
    const LawPiece* piece = Piece_For(laws, ma + tm * (mb - ma));
    if (piece == nullptr) continue;
    const double y1 = ya + t1 * (yb - ya), z1 = za + t1 * (zb - za);
    const double y2 = ya + t2 * (yb - ya), z2 = za + t2 * (zb - za);
    const double dy = y2 - y1;
    if (piece->kind == 0) {
      double fs = 1.0;
      Law_Modification_Factors(eps_a + tm * (eps_b - eps_a), &fs, nullptr);
      const double sigma0 = piece->sigma0 * fs;
      // Closed forms of ∫z dy, ∫z²/2 dy and −∫yz dy along a straight run. From (0, 0) to (1, 1)
      // with stress 1 they give 1/2, 1/6 and −1/3, the values of the triangle under the run.
      raw.force[0] += sigma0 * dy * (z1 + z2) / 2.0;
      raw.force[1] += sigma0 * dy * (z1 * z1 + z1 * z2 + z2 * z2) / 6.0;
      raw.force[2] -= sigma0 * dy * ((y1 + y2) * (z1 + z2) + y1 * z1 + y2 * z2) / 6.0;
      continue;
    }
    for (int g = 0; g < 3; ++g) {
      const double y = y1 + kGauss3Points[g] * dy;
      const double z = z1 + kGauss3Points[g] * (z2 - z1);
      const double w = kGauss3Weights[g] * dy;
      double s = 0.0;
      double e = 0.0;
      Law_Piece_Eval(piece, 1.0, work.eps0 + work.k * y, &s, &e);
      // The strain does not vary with z', so the integral from z' = 0 to the edge is done in
      // closed form, giving z, z²/2 and z³/3, and only the one along y' is numeric. Where the
      // stress is linear in y' the integrands have degree 3 at most and the rule is exact.
      raw.force[0] += w * s * z;
      raw.force[1] += w * s * z * z / 2.0;
      raw.force[2] -= w * s * y * z;
      if (!tangent) continue;
      const double ew = w * e;
      t[0][0] += ew * z;
      t[0][1] += ew * z * z / 2.0;
      t[2][0] += ew * z * z / 2.0;
      t[0][2] -= ew * y * z;
      t[1][0] += ew * y * z;
      t[1][1] += ew * y * z * z / 2.0;
      t[1][2] -= ew * y * y * z;
      t[2][1] += ew * z * z * z / 3.0;
      t[2][2] -= ew * y * z * z / 2.0;
    }
  }
  if (Record_Active(record)) Add_Initial_Strain_Terms(raw, *record, tangent);
  Scale_And_Add(*result, raw, sign * factor);
}

void Integrate_Circle_Group(const StressStrainLine* laws, const StrainPlane& work,
                            const GeneralNode* centre, double radius, IntegrationResult* result,
                            double factor, std::int32_t mode) {
  if (laws == nullptr || centre == nullptr || result == nullptr || radius == 0.0) return;
  if (radius < 0.0) {
    radius = -radius;
    factor = -factor;
  }
  const bool tangent = (mode & kIntegrateTangent) != 0;
  const double r = radius;
  const double yc = centre->y_frame;
  const double zc = centre->z_frame;
  // The polar angle t runs from 0 to π with y' = yc − r cos t and half chord r sin t.
  const double eps_a = work.eps0 + work.k * (yc - r);
  const double eps_b = work.eps0 + work.k * (yc + r);
  const double ma = Modified(eps_a);
  const double mb = Modified(eps_b);
  double cuts[kMaxLawPieces + 2];
  const int n = Cut_Parameters(laws, ma, mb, cuts);
  // The cuts found along the diameter are turned into polar angles. With k = 0 both end strains
  // are equal, no inner cut exists and the division by k is not reached.
  for (int i = 1; i + 1 < n; ++i) {
    // The strain at the cut, and the polar angle where it is reached (k > 0 here).
    const double eps = eps_a + cuts[i] * (eps_b - eps_a);
    const double u = yc - (eps - work.eps0) / work.k;
    // u is r cos t, so cosine and sine together give the angle in [0, π]. With r = 2 and a cut at
    // a quarter of the diameter, u = 1 and t = atan2(√3, 1) = π/3. The max catches a tiny negative
    // value from rounding.
    cuts[i] = std::atan2(std::sqrt(std::max(0.0, r * r - u * u)), u);
  }
  // Entry 0 is already the angle 0, but the closing 1 has to become π before sorting, or it would
  // be read as 1 radian.
  cuts[n - 1] = std::numbers::pi;
  Sort_Cuts(cuts, n);

  IntegrationResult sum{};
  double(&t)[4][4] = sum.tangent;
  for (int p = 0; p + 1 < n; ++p) {
    const double t1 = cuts[p];
    const double t2 = cuts[p + 1];
    if (t2 <= t1) continue;
    const double tm = 0.5 * (t1 + t2);
    const double eps_mid = work.eps0 + work.k * (yc - r * std::cos(tm));
    // The strain is not linear in the angle, so unlike for edges it is computed anew at the middle
    // angle instead of interpolated.
    const LawPiece* piece = Piece_For(laws, Modified(eps_mid));
    if (piece == nullptr) continue;
    if (piece->kind == 0) {
      double fs = 1.0;
      Law_Modification_Factors(eps_mid, &fs, nullptr);
      const double sigma0 = piece->sigma0 * fs;
      const double sin2 = (t2 - t1 - std::sin(t2 - t1) * std::cos(t1 + t2)) / 2.0;
      const double area = 2.0 * r * r * sin2;
      const double s1 = std::sin(t1), s2 = std::sin(t2);
      const double cos_sin2 = (s2 * s2 * s2 - s1 * s1 * s1) / 3.0;
      sum.force[0] += sigma0 * area;
      sum.force[1] += sigma0 * zc * area;
      // With y' = yc − r cos t the first moment is yc times the area less 2r³ ∫cos t sin² t dt, a
      // term that vanishes over the whole circle.
      sum.force[2] -= sigma0 * (yc * area - 2.0 * r * r * r * cos_sin2);
      continue;
    }
    // The rule runs over stretches of at most π/8: over a whole half circle it misses the
    // moments of a linear law by several per cent.
    const int stretches = static_cast<int>(std::ceil((t2 - t1) / kLongestCircleStretch));
    const double width = (t2 - t1) / stretches;
    for (int q = 0; q < 5 * stretches; ++q) {
      const int g = q % 5;
      const double tg = t1 + (q / 5 + kGauss5Points[g]) * width;
      const double st = std::sin(tg);
      const double y = yc - r * std::cos(tg);
      const double w = r * st;  // half chord
      const double da = kGauss5Weights[g] * width * 2.0 * r * r * st * st;
      double s = 0.0;
      double e = 0.0;
      Law_Piece_Eval(piece, 1.0, work.eps0 + work.k * y, &s, &e);
      sum.force[0] += s * da;
      sum.force[1] += s * zc * da;
      sum.force[2] -= s * y * da;
      if (!tangent) continue;
      const double ea = e * da;
      t[0][0] += ea;
      t[0][1] += ea * zc;
      t[0][2] -= ea * y;
      t[1][0] += ea * y;
      t[1][1] += ea * y * zc;
      t[1][2] -= ea * y * y;
      t[2][0] += ea * zc;
      // The mean of z'² over a chord of half length w centred at zc. In the other entries z'
      // enters linearly, so zc alone is enough.
      t[2][1] += ea * (zc * zc + w * w / 3.0);
      t[2][2] -= ea * y * zc;
    }
  }
  Scale_And_Add(*result, sum, factor);
}

void Integrate_Line_Group(IntegrationResult* result, const PtrArray* members, double factor,
                          const StressStrainLine* laws, const StrainPlane& work,
                          std::int32_t mode) {
  if (result == nullptr || members == nullptr || laws == nullptr) return;
  const bool tangent = (mode & kIntegrateTangent) != 0;
  for (int i = 0; i < PtrArr_Count(members); ++i) {
    const auto* member = static_cast<const GroupLine*>(PtrArr_Get(members, i));
    if (member == nullptr || member->edge == nullptr || member->edge->anf == nullptr ||
        member->edge->end == nullptr)
      continue;
    const GeneralNode* a = member->edge->anf;
    const GeneralNode* b = member->edge->end;
    if (b->y_frame < a->y_frame) std::swap(a, b);
    const double ya = a->y_frame, za = a->z_frame;
    const double yb = b->y_frame, zb = b->z_frame;
    // Unlike an area edge, a strip of constant y' counts here, since the integral runs along the
    // strip's length. The thickness is only a weight, so the strip has no extent across its axis.
    const double length = std::hypot(yb - ya, zb - za);
    const double eps_a = work.eps0 + work.k * ya;
    const double eps_b = work.eps0 + work.k * yb;
    const double ma = Modified(eps_a);
    const double mb = Modified(eps_b);
    double cuts[kMaxLawPieces + 2];
    const int n = Cut_Parameters(laws, ma, mb, cuts);
    IntegrationResult sum{};
    for (int p = 0; p + 1 < n; ++p) {
      const double t1 = cuts[p];
      const double t2 = cuts[p + 1];
      if (t2 <= t1) continue;
      const double tm = 0.5 * (t1 + t2);
      const LawPiece* piece = Piece_For(laws, ma + tm * (mb - ma));
      if (piece == nullptr) continue;
      const double y1 = ya + t1 * (yb - ya), z1 = za + t1 * (zb - za);
      const double y2 = ya + t2 * (yb - ya), z2 = za + t2 * (zb - za);
      const double l = length * (t2 - t1);
      if (piece->kind == 0) {
        double fs = 1.0;
        Law_Modification_Factors(eps_a + tm * (eps_b - eps_a), &fs, nullptr);
        const double sigma0 = piece->sigma0 * fs;
        sum.force[0] += sigma0 * l;
        sum.force[1] += sigma0 * l * (z1 + z2) / 2.0;
        sum.force[2] -= sigma0 * l * (y1 + y2) / 2.0;
        continue;
      }
      for (int g = 0; g < 3; ++g) {
        const double y = y1 + kGauss3Points[g] * (y2 - y1);
        const double z = z1 + kGauss3Points[g] * (z2 - z1);
        const double w = kGauss3Weights[g] * l;
        double s = 0.0;
        double e = 0.0;
        Law_Piece_Eval(piece, 1.0, work.eps0 + work.k * y, &s, &e);
        Add_Point(sum, s * w, e * w, y, z, tangent);
      }
    }
    Scale_And_Add(*result, sum, factor * member->thickness);
  }
}

int Add_Integration_Results(const IntegrationResult* a, const IntegrationResult* b,
                            IntegrationResult* out) {
  if (out == nullptr) return 0;
  // Summed locally so that out may be one of the operands, as Integrate_Group uses it.
  IntegrationResult sum{};
  if (a != nullptr) Scale_And_Add(sum, *a, 1.0);
  if (b != nullptr) Scale_And_Add(sum, *b, 1.0);
  *out = sum;
  return 1;
}

void Turn_Result_Back(IntegrationResult* result, double angle, bool fourth) {
  if (result == nullptr) return;
  // N, R4 and the entries that belong to neither axis stay as they are. A quarter turn makes (My,
  // Mz) = (1, 0) into (0, 1).
  const double c = std::cos(angle);
  const double s = std::sin(angle);
  // (x1, x2) becomes (x1 c − x2 s, x2 c + x1 s).
  auto turn = [c, s](double& x1, double& x2) {
    const double a = x1 * c - x2 * s;
    const double b = x2 * c + x1 * s;
    x1 = a;
    x2 = b;
  };
  double(&t)[4][4] = result->tangent;
  turn(result->force[1], result->force[2]);
  turn(t[0][1], t[0][2]);
  turn(t[1][0], t[2][0]);
  // The block of rows and columns 1 and 2 becomes R B Rᵀ with R = ((c, −s), (s, c)).
  turn(t[1][1], t[2][1]);  // R B: columns
  turn(t[1][2], t[2][2]);
  turn(t[1][1], t[1][2]);  // (R B) Rᵀ: rows
  turn(t[2][1], t[2][2]);
  if (fourth) {
    turn(t[1][3], t[2][3]);
    turn(t[3][1], t[3][2]);
  }
}

// Builds the working plane from the given plane, the line's initial strain and minus lambda times
// the group's, turns the frame so that the plane's direction becomes y', integrates by kind and
// turns the contribution back. The section's frame and line->work_plane are written on the way, so
// concurrent calls must not share them.
int Integrate_Group(GeneralSection* section, StressStrainLine* line, const StrainPlane* plane,
                    const SectionGroup* group, double factor, IntegrationResult* result,
                    std::int32_t mode) {
  // Tested before the pointers, so a factor of 0 succeeds even with null arguments.
  if (factor == 0.0) return 1;
  if (section == nullptr || line == nullptr || group == nullptr || result == nullptr) return 0;
  if (group->kind < kPointGroup || group->kind > kLineGroup) return 0;
  const bool tangent = (mode & kIntegrateTangent) != 0;
  const StrainPlane given = plane != nullptr ? *plane : StrainPlane{0.0, 0.0, 0.0, 0.0};
  // The given angle is dropped: the plane is taken to point along the current y' axis, as the
  // caller must have arranged.
  const StrainPlane in_frame = {0.0, given.eps0, given.k, 0.0};

  // The line's initial strain, scaled, as stored (its angle counts from the turned y' axis).
  StrainPlane extra = line->initial_plane;
  const double scale = Get_Initial_Strain_Scale();
  extra.eps0 *= scale;
  extra.k *= scale;
  const StrainPlane* line_part = (extra.eps0 != 0.0 || extra.k != 0.0) ? &extra : nullptr;

  const bool group_active = (section->settings.flags & kGroupInitialStrainSetting) != 0 &&
                            Group_Initial_Strain_Active(&group->initial_strain) != 0;
  InitialStrainRecord g{};
  if (group_active) g = Initial_Strain_In_Frame(group->initial_strain, section->frame);
  StrainPlane with_group;
  // lambda = 0 leaves the strain alone, yet the group stays active, so R4 and its derivatives are
  // still delivered.
  if (group_active && given.lambda != 0.0) {
    const LinearStrain minus = {-given.lambda * g.e0, -given.lambda * g.ey, -given.lambda * g.ez,
                                0.0};
    StrainPlane minus_plane;
    Strain_Plane_From_Linear(&minus, &minus_plane);
    Add_Strain_Planes(line_part, &minus_plane, &with_group);
    line_part = &with_group;
  }
  StrainPlane work;
  Add_Strain_Planes(&in_frame, line_part, &work);
  work.lambda = 0.0;

  const SectionFrame kept = section->frame;
  double turned = 0.0;
  if (work.k != 0.0 && std::fabs(work.angle) > 1e-10) {
    turned = work.angle;
    Turn_Section_Frame(section, turned);
    // ey and ez belong to a frame, so they are taken anew in the turned one, where the terms are
    // formed.
    if (group_active) g = Initial_Strain_In_Frame(group->initial_strain, section->frame);
    work.angle = 0.0;
  }
  line->work_plane = work;

  IntegrationResult scratch{};
  // The initial-strain terms are assigned and the turning acts on a whole result, so both need one
  // that holds this group alone; working in the caller's would spoil what earlier groups added.
  IntegrationResult* target = (group_active || turned != 0.0) ? &scratch : result;
  switch (group->kind) {
    case kPointGroup:
      // The null record keeps the routine from forming the initial-strain terms, which are added
      // once for all kinds after the switch.
      Integrate_Point_Group(nullptr, line, work, group->members, factor, target, mode);
      break;
    case kAreaGroup:
      for (int i = 0; i < Group_Edge_Count(group); ++i) {
        const GeneralEdge* edge = Group_Edge_At(group, i);
        if (edge == nullptr) continue;
        Integrate_Area_Edge(nullptr, edge->anf, line, work, edge->end, factor, target, mode);
      }
      break;
    case kCircleGroup:
      Integrate_Circle_Group(line, work, group->centre, group->radius, target, factor, mode);
      break;
    default:
      Integrate_Line_Group(target, group->members, factor, line, work, mode);
      break;
  }
  // The order matters: g is in the turned frame, so its terms come before the turning back, and
  // the caller's result is added to only after that.
  if (group_active) Add_Initial_Strain_Terms(scratch, g, tangent);
  if (turned != 0.0) Turn_Result_Back(&scratch, turned, group_active);
  if (target == &scratch) Add_Integration_Results(result, &scratch, result);
  if (turned != 0.0) Restore_Section_Frame(section, kept);
  return 1;
}
