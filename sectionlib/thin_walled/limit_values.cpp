// Plastic limit values of a computed thin-walled section through the general section model:
// the conversion of the outlines into area groups with fitted warping strains, the solves in
// four directions, the derived sections and the host hooks.

#include "sectionlib/thin_walled/limit_values.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <deque>
#include <numbers>
#include <vector>

#include "sectionlib/general/general_section.h"
#include "sectionlib/general/initial_strain_state.h"
#include "sectionlib/general/section_integration.h"
#include "sectionlib/general/section_preparation.h"
#include "sectionlib/general/strain_plane.h"
#include "sectionlib/general/stress_strain_line.h"
#include "sectionlib/steel_grades/steel_grade_table.h"
#include "sectionlib/strain_solver/strain_plane_solver.h"
#include "sectionlib/thin_walled/section_computation.h"
#include "sectionlib/thin_walled/section_model.h"
#include "sectionlib/thin_walled/section_tree.h"

struct GeneralSectionBuild {
  GeneralSection* section = nullptr;
  SectionGroup* group = nullptr;
  GeneralNode* first = nullptr;
  GeneralNode* previous = nullptr;
  LawParams law{};
  std::int32_t materials = 0;
  std::int32_t nodes = 0;
  std::int32_t edges = 0;
  double y_m = 0, z_m = 0;  // shear centre (cm)
  double s_exact = 0;       // Σ ∫ω_M² dA
  double s_fit_sq = 0;      // Σ ∫ω̃² dA
  double s_fit = 0;         // Σ ∫ω̃ dA
  double s_fit_y = 0;       // Σ ∫ω̃ y dA
  double s_fit_z = 0;       // Σ ∫ω̃ z dA
};

namespace {

constexpr double kPi = std::numbers::pi;
constexpr std::int32_t kDefaultGrade = 5;  // S235 (St37) of grade table 0
constexpr std::int32_t kGroupInitialStrainSetting = 0x2000;

struct DerivedSlot {
  GeneralSection* section = nullptr;
  bool failed = false;
};

struct LimitState_ {
  DerivedSlot slots[2];
  bool default_law_built = false;
  LawParams default_law{};
  double material_values[5] = {0, 0, 0, 0, 0};
  ClientHooks hooks;
  void* client_handle = nullptr;
  double client_value = 0;
  bool client_tried = false;
};

LimitState_& State() {
  static LimitState_ state;
  return state;
}

bool Multi_Part_Mode() {
  return Multi_Part_Always != 0 || (Section_Model_Head().flags & kModelFlagMultiPart) != 0;
}

void Free_Slot(int s) {
  DerivedSlot& slot = State().slots[s];
  if (slot.section != nullptr) Free_General_Section(slot.section);
  slot.section = nullptr;
}

bool Add_Point(GeneralSectionBuild& b, double y, double z) {
  GeneralNode* node = New_Section_Node(++b.nodes, 0.01 * y, 0.01 * z);
  if (node == nullptr) return false;
  if (Add_Node_To_Section(b.section, node) == 0) {
    Free_Section_Node(node);
    return false;
  }
  if (b.first == nullptr) {
    b.first = b.previous = node;
    return true;
  }
  GeneralEdge* edge = New_Section_Edge(++b.edges, b.previous, node, 0.0);
  if (edge == nullptr) return false;
  if (Add_Edge_To_Section(b.section, edge) == 0) {
    Free_Section_Edge(edge);
    return false;
  }
  if (Add_Group_Edge(b.group, edge) == 0) return false;
  b.previous = node;
  return true;
}

// The warping plane of a line: the least-squares plane of ω about the shear centre over the
// line's centre-line area, in the general section's units.
void Fit_Warping_Plane(GeneralSectionBuild& b, const PartLineResult& r, SectionGroup* group) {
  const CentreLineSums& c = r.centre;
  const WarpingSums& w = r.warping;
  const double a = c.area, sy = c.y, sz = c.z, jyy = c.yy, jyz = c.yz, jzz = c.zz;
  const double yr = r.pole_y, zr = r.pole_z, ym = b.y_m, zm = b.z_m;
  // ω_M = ω + z_M (y − y_R) − y_M (z − z_R).
  const double i0 = w.w + zm * (sy - yr * a) - ym * (sz - zr * a);
  const double iy = w.wy + zm * (jyy - yr * sy) - ym * (jyz - zr * sy);
  const double iz = w.wz + zm * (jyz - yr * sz) - ym * (jzz - zr * sz);
  const double dyy = jyy - 2 * yr * sy + yr * yr * a;
  const double dyz = jyz - yr * sz - zr * sy + yr * zr * a;
  const double dzz = jzz - 2 * zr * sz + zr * zr * a;
  const double i2 = w.ww + 2 * zm * (w.wy - yr * w.w) - 2 * ym * (w.wz - zr * w.w) +
                    zm * zm * dyy - 2 * zm * ym * dyz + ym * ym * dzz;
  const double m = a * jyy - sy * sy;
  const double o = a * jyz - sy * sz;
  const double t = a * jzz - sz * sz;
  const double u = m * t - o * o;
  InitialStrainRecord record{};
  b.s_exact += i2;
  if (u != 0.0) {
    const double p = a * iy - sy * i0;
    const double q = a * iz - sz * i0;
    const double ay = (t * p - o * q) / u;
    const double az = (m * q - o * p) / u;
    const double a0 = a != 0.0 ? (i0 - sy * ay - sz * az) / a : 0.0;
    b.s_fit_sq += a0 * a0 * a + ay * ay * jyy + az * az * jzz + 2 * a0 * ay * sy +
                  2 * a0 * az * sz + 2 * ay * az * jyz;
    b.s_fit += a0 * a + ay * sy + az * sz;
    b.s_fit_y += a0 * sy + ay * jyy + az * jyz;
    b.s_fit_z += a0 * sz + ay * jyz + az * jzz;
    record = InitialStrainRecord{a0 * 1e-4, ay * 0.01, az * 0.01, kInitialStrainActiveBit, 0};
  }
  Set_Group_Initial_Strain(group, &record);
}

void Clear_Limit_State(LimitState* s) {
  if (s != nullptr) *s = LimitState{};
}

void Solve_Limit_In_Direction(GeneralSection* section, LimitState* out,
                              const LawSettings& settings, double f_lim, double y_s, double z_s,
                              double theta, const double* saved_weights, int kind) {
  const SolverTolerance tolerance = {1e-6, 100};
  out->y_s = y_s;
  out->z_s = z_s;
  out->theta = theta;
  const double target[4] = {0.0, f_lim, 0.0, 0.0};
  LawSettings solving = settings;
  solving.flags &= ~kGroupInitialStrainSetting;
  Set_Law_Settings(section, &solving);
  const double first_weights[4] = {1, 1, 0, 0};
  const double second_weights[4] = {1, 1, 1, 0};
  Set_Result_Weights(kind == 0 ? first_weights : second_weights);
  LoadRayResult result{};
  std::int32_t flags = 0;
  if (kind == 0) {
    result.plane = StrainPlane{kPi / 2, 0.0, 0.01, 0.0};
    flags = kSolveStartGiven;
  }
  const std::int32_t mode = Get_Initial_Strain_Mode();
  Set_Initial_Strain_Mode(mode & ~kInitialStrainModeOn);
  if (Solve_Strain_Plane(section, target, 1.0, &tolerance, &result, flags) != 0) {
    double axis[3];
    Strain_Plane_Neutral_Axis(section, &result.plane, axis);
    out->w = 1e6 * result.load_factor;
    out->beta = axis[0];
    out->k = result.plane.k;
    out->lambda = result.plane.lambda;
    // The foot point in cm, turned back into the model's axes.
    const double fy = 100.0 * axis[1];
    const double fz = 100.0 * axis[2];
    double y = y_s + fy * std::cos(theta) - fz * std::sin(theta);
    double z = z_s + fy * std::sin(theta) + fz * std::cos(theta);
    const double phi = theta + out->beta;
    const double cy = std::cos(phi);
    const double cz = std::sin(phi);
    if (std::fabs(cy) > std::fabs(cz)) {
      const double t = (y_s - y) / cy;
      y = y_s;
      z += t * cz;
    } else {
      const double t = (z_s - z) / cz;
      z = z_s;
      y += t * cy;
    }
    out->y = y;
    out->z = z;
    LawSettings full = settings;
    full.flags |= kGroupInitialStrainSetting;
    Set_Law_Settings(section, &full);
    const double all[4] = {1, 1, 1, 1};
    Set_Result_Weights(all);
    Set_Initial_Strain_Mode(mode | kInitialStrainModeOn);
    Prepare_General_Section(section, 0);
    double f[4];
    Integrate_Section_Forces(section, &result.plane, 1.0, f);
    out->w_other = f_lim != 0.0 ? 1e6 * f[2] / f_lim : 0.0;
    out->b_w = f_lim != 0.0 ? 1e8 * f[3] / f_lim : 0.0;
  }
  Set_Initial_Strain_Mode(mode);
  Set_Law_Settings(section, &settings);
  Set_Result_Weights(saved_weights);
}

}  // namespace

int Begin_General_Section(SectionPart*, void* user) {
  auto* b = static_cast<GeneralSectionBuild*>(user);
  if (b == nullptr) return 0;
  ++b->materials;
  if (b->section != nullptr) return 1;  // one section per build
  b->section = New_General_Section(b->materials, 0);
  return b->section != nullptr ? 1 : 0;
}

int Convert_Line_To_Group(ShearOrderSlot* slot, void* user) {
  auto* b = static_cast<GeneralSectionBuild*>(user);
  if (b == nullptr || b->section == nullptr) return 0;
  if (slot == nullptr || slot->line == nullptr) return 1;
  SectionLine* line = slot->line;
  StressStrainLine* material = New_Stress_Strain_Line(line->id, 2, "DWQB", &b->law);
  if (material == nullptr) return 0;
  if (Add_Material_To_Section(b->section, material) == 0) {
    Free_Stress_Strain_Line(material);
    return 0;
  }
  SectionGroup* group = New_Area_Group(line->id, material);
  if (group == nullptr) return 0;
  if (Add_Group_To_Section(b->section, group) == 0) {
    Free_Section_Group(group);
    return 0;
  }
  b->group = group;
  const PartLineResult* result = line->part_entry;
  if (result == nullptr || result->kind == kTreeTypeOneLine || line->type == 1) return 1;

  b->first = b->previous = nullptr;
  for (const OutlinePiece& piece : line->outline) {
    if (!(piece.flags & kOutlinePieceValid) || (piece.flags & kOutlinePieceEmpty)) continue;
    const int n = (piece.flags & kOutlinePieceArc) ? std::max(2 * piece.segments, 1) : 1;
    if (b->first == nullptr) {
      double y, z;
      Outline_Piece_Point(-1.0, &piece, &y, &z);
      if (!Add_Point(*b, y, z)) return 0;
    }
    for (int i = 1; i <= n; ++i) {
      double y, z;
      Outline_Piece_Point(i == n ? 1.0 : 2.0 * i / n - 1.0, &piece, &y, &z);
      if (!Add_Point(*b, y, z)) return 0;
    }
  }
  if (b->first != nullptr && b->previous != b->first) {
    GeneralEdge* edge = New_Section_Edge(++b->edges, b->previous, b->first, 0.0);
    if (edge == nullptr) return 0;
    if (Add_Edge_To_Section(b->section, edge) == 0) {
      Free_Section_Edge(edge);
      return 0;
    }
    if (Add_Group_Edge(group, edge) == 0) return 0;
  }
  Fit_Warping_Plane(*b, *result, group);
  return 1;
}

int Normalise_Warping_Strains(SectionPart* section, void* user) {
  auto* b = static_cast<GeneralSectionBuild*>(user);
  if (b == nullptr || section == nullptr || b->section == nullptr) return 1;
  const OutlineMoments& o = section->area.outline;
  const double m[3][3] = {{o.area, o.y, o.z}, {o.y, o.yy, o.yz}, {o.z, o.yz, o.zz}};
  const double det = m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) -
                     m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0]) +
                     m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
  const double rhs[3] = {b->s_fit, b->s_fit_y, b->s_fit_z};
  auto groups = [&](auto&& apply) {
    for (int i = 0; i < Section_Group_Count(b->section); ++i) {
      SectionGroup* g = Section_Group_At(b->section, i);
      if (g != nullptr) apply(g->initial_strain);
    }
  };
  if (det != 0.0) {
    // Cramer's rule for x = M⁻¹ rhs.
    double x[3];
    for (int c = 0; c < 3; ++c) {
      double mc[3][3];
      for (int r = 0; r < 3; ++r)
        for (int k = 0; k < 3; ++k) mc[r][k] = k == c ? rhs[r] : m[r][k];
      x[c] = (mc[0][0] * (mc[1][1] * mc[2][2] - mc[1][2] * mc[2][1]) -
              mc[0][1] * (mc[1][0] * mc[2][2] - mc[1][2] * mc[2][0]) +
              mc[0][2] * (mc[1][0] * mc[2][1] - mc[1][1] * mc[2][0])) /
             det;
    }
    groups([&](InitialStrainRecord& r) {
      r.e0 -= x[0] * 1e-4;
      r.ey -= x[1] * 0.01;
      r.ez -= x[2] * 0.01;
    });
    b->s_fit_sq -= x[0] * rhs[0] + x[1] * rhs[1] + x[2] * rhs[2];
  }
  const double fit = b->s_fit_sq;
  const double exact = b->s_exact;
  if (std::fabs(fit - exact) > 1e-8 * (std::fabs(exact) + std::fabs(fit)) &&
      std::fabs(fit) > 1e-8 * std::fabs(exact)) {
    const double f = std::sqrt(std::fabs(exact / fit));
    groups([&](InitialStrainRecord& r) {
      r.e0 *= f;
      r.ey *= f;
      r.ez *= f;
    });
  }
  return 1;
}

int Build_General_Section(const LawParams* law) {
  LimitState_& st = State();
  const std::int32_t mode = Get_Initial_Strain_Mode();
  Set_Initial_Strain_Mode(mode | kInitialStrainModeOn);
  const int s = law != nullptr ? 1 : 0;
  if (law == nullptr && !st.default_law_built) {
    const AreaValues* area = Section_Area_Values();
    // The grade's limit thickness is in mm, the engine's t_max in cm.
    const double t_mm = area != nullptr ? 10.0 * area->t_max : 0.0;
    const SteelGradeRecord* grade = Steel_Grade_Record(kDefaultGrade);
    st.default_law = LawParams{};
    if (grade != nullptr) {
      const double f = Steel_Grade_Strength(kDefaultGrade, t_mm) / 1.1;
      Make_Steel_Law_Params(grade->E, f, 150.0, f / 150.0, &st.default_law);
    }
    st.default_law_built = true;
  }
  GeneralSectionBuild b;
  b.law = law != nullptr ? *law : st.default_law;
  Free_Slot(s);
  st.slots[s].failed = false;
  auto fail = [&]() {
    if (b.section != nullptr) Free_General_Section(b.section);
    st.slots[s].failed = true;
    Set_Initial_Strain_Mode(mode);
    return 0;
  };
  SectionPart* record = Section_Record();
  if (record == nullptr || record->kind != kTreeGroup) return fail();
  const ShearCentreValues* shear = Section_Shear_Centre_Values();
  if (shear != nullptr) {
    b.y_m = shear->y_m;
    b.z_m = shear->z_m;
  }
  if (Begin_General_Section(record, &b) == 0) return fail();
  SectionWalker walker;
  walker.entry = Convert_Line_To_Group;
  walker.user_entry = &b;
  walker.begin = Begin_General_Section;
  walker.end = Normalise_Warping_Strains;
  walker.user_begin = &b;
  for (int i = 0; i < record->child_count; ++i) {
    SectionPart* part = record->children != nullptr ? record->children[i] : nullptr;
    if (part == nullptr || Walk_Section_Tree(part, &walker) == 0) return fail();
  }
  Normalise_Warping_Strains(record, &b);
  Prepare_General_Section(b.section, 0);
  st.slots[s].section = b.section;
  Set_Initial_Strain_Mode(mode);
  return 1;
}

GeneralSection* Build_Material_Section(const double values[5]) {
  if (values == nullptr || !Multi_Part_Mode()) return nullptr;
  LimitState_& st = State();
  bool changed = false;
  for (int i = 0; i < 5; ++i)
    if (std::fabs(values[i] - st.material_values[i]) > 1e-8) changed = true;
  if (changed) {
    Free_Slot(1);
    st.slots[1].failed = false;
    for (int i = 0; i < 5; ++i) st.material_values[i] = values[i];
  } else {
    if (st.slots[1].failed) return nullptr;
    if (st.slots[1].section != nullptr) return st.slots[1].section;
  }
  const double f = values[0];
  const double e = values[1];
  const double limit = values[2] > 0.0 ? values[2] : 150.0;
  LawParams law;
  Make_Steel_Law_Params(10.0 * e, 10.0 * f, limit, values[3] * (10.0 * f * 1000.0 / limit), &law);
  if (Build_General_Section(&law) == 0 || st.slots[1].section == nullptr) return nullptr;
  LawSettings settings{};
  Get_Law_Settings(st.slots[1].section, &settings);
  settings.continuation = values[4];
  settings.flags = (settings.flags & ~1) | (values[4] > 0.0 ? 1 : 0);
  Set_Law_Settings(st.slots[1].section, &settings);
  return st.slots[1].section;
}

GeneralSection* Material_Section() {
  const DerivedSlot& slot = State().slots[1];
  return Multi_Part_Mode() && !slot.failed ? slot.section : nullptr;
}

GeneralSection* Default_Material_Section() { return State().slots[0].section; }

SectionGroup* Find_Group_Of(GeneralSection* section, std::int32_t id) {
  return section != nullptr ? Find_Section_Group_By_Id(section, id) : nullptr;
}

void Solve_Limit_Pair(GeneralSection* section, LimitState* first, LimitState* second,
                      double f_lim, double y_s, double z_s, double theta) {
  Clear_Limit_State(first);
  Clear_Limit_State(second);
  if (section == nullptr || first == nullptr || second == nullptr) return;
  const SectionFrame frame = section->frame;
  Set_Section_Frame(section, 0.01 * y_s, 0.01 * z_s, theta, 0);
  LawSettings settings{};
  Get_Law_Settings(section, &settings);
  double weights[4];
  const bool weighted = Get_Result_Weights(weights) != nullptr;
  const double* saved = weighted ? weights : nullptr;
  Solve_Limit_In_Direction(section, first, settings, f_lim, y_s, z_s, theta, saved, 0);
  Solve_Limit_In_Direction(section, second, settings, f_lim, y_s, z_s, theta, saved, 1);
  Set_Section_Frame_Record(section, &frame, 0);
}

namespace {

// Everything the limit values of the computed section are made of: the model's nodes and lines
// as they were given, its mode bits, the default steel law, the weights of the results and the
// initial-strain mode. Equal words give equal limit values.
std::vector<std::uint64_t> Limit_Value_Inputs() {
  std::vector<std::uint64_t> words;
  auto add = [&words](double v) { words.push_back(std::bit_cast<std::uint64_t>(v)); };
  auto add_int = [&words](std::int64_t v) { words.push_back(static_cast<std::uint64_t>(v)); };
  add_int(Section_Model_Head().flags);
  add_int(Multi_Part_Always);
  add_int(Thickness_Terms_Always);
  add_int(Get_Initial_Strain_Mode());
  double weights[4] = {0, 0, 0, 0};
  add_int(Get_Result_Weights(weights) != nullptr);
  for (const double w : weights) add(w);
  const LawParams& law = State().default_law;
  for (int i = 0; i < kLawParamCount; ++i) add(Law_Param(law, i));
  for (const SectionNode* n = First_Section_Node(); n != nullptr; n = n->next) {
    add_int(n->id);
    add(n->y);
    add(n->z);
  }
  for (const SectionLine* l = First_Section_Line(); l != nullptr; l = l->next) {
    add_int(l->id);
    add_int(l->type);
    add_int(l->node_a != nullptr ? l->node_a->id : -1);
    add_int(l->node_b != nullptr ? l->node_b->id : -1);
    add(l->t_a);
    add(l->t_b);
    add(l->geometry.rise);
    for (const double v : l->outline_values) add(v);
  }
  return words;
}

// The limit values of the last few sections: a check computes the same section again for every
// load combination.
struct KnownLimitValues {
  std::vector<std::uint64_t> inputs;
  LimitValues values;
  bool degraded = false;  // the solves marked the section degraded
};
constexpr std::size_t kKnownSections = 8;

std::deque<KnownLimitValues>& Known_Limit_Values() {
  static std::deque<KnownLimitValues> known;
  return known;
}

int Solve_Section_Limit_Values(LimitValues* out);

// The general section of the computed section with the default steel law, built where it is
// not: the computation of the limit values solves on it and leaves it behind.
bool Default_Section_Built() {
  LimitState_& st = State();
  return st.slots[0].section != nullptr ||
         (Build_General_Section(nullptr) != 0 && st.slots[0].section != nullptr);
}

}  // namespace

int Calc_Section_Limit_Values(LimitValues* out) {
  if (out == nullptr) return 0;
  *out = LimitValues{};
  if (!Multi_Part_Mode()) return 0;
  if (State().slots[0].failed) return 0;
  if (!State().default_law_built) return Solve_Section_Limit_Values(out);
  std::vector<std::uint64_t> inputs = Limit_Value_Inputs();
  std::deque<KnownLimitValues>& known = Known_Limit_Values();
  for (const KnownLimitValues& k : known)
    if (k.inputs == inputs) {
      // A known section leaves what its computation would: its general section built.
      if (!Default_Section_Built()) return 0;
      *out = k.values;
      if (k.degraded) Mark_Section_Degraded();
      return 1;
    }
  // Only where the section was not degraded before is it known whether the solves degrade it.
  const bool degraded_before = Section_Degraded() != 0;
  if (Solve_Section_Limit_Values(out) == 0) return 0;
  if (degraded_before) return 1;
  if (known.size() == kKnownSections) known.pop_front();
  known.push_back({std::move(inputs), *out, Section_Degraded() != 0});
  return 1;
}

namespace {

int Solve_Section_Limit_Values(LimitValues* out) {
  LimitState_& st = State();
  if (!Default_Section_Built()) return 0;
  const LawParams& law = st.default_law;
  const double f_lim = law.betaZ + law.steigung * (law.epsu - law.epsZ);
  const AreaValues* area = Section_Area_Values();
  const double y_s = area != nullptr ? area->y_s : 0.0;
  const double z_s = area != nullptr ? area->z_s : 0.0;
  const double alpha = area != nullptr ? area->alpha : 0.0;
  const double directions[4] = {0.0, kPi / 2, alpha, alpha + kPi / 2};
  for (int k = 0; k < 4; ++k)
    Solve_Limit_Pair(st.slots[0].section, &out->state[k], &out->state[k + 4], f_lim, y_s, z_s,
                     directions[k]);
  return 1;
}

}  // namespace

void Release_Derived_Section_State() {
  LimitState_& st = State();
  for (int s = 0; s < 2; ++s) {
    Free_Slot(s);
    st.slots[s].failed = false;
  }
  if (st.client_handle != nullptr && st.hooks.release != nullptr)
    st.hooks.release(st.client_handle, st.hooks.user);
  st.client_handle = nullptr;
  st.client_tried = false;
}

ClientHooks Set_Client_Hooks(const ClientHooks& hooks) {
  const ClientHooks previous = State().hooks;
  State().hooks = hooks;
  return previous;
}

ClientHooks Get_Client_Hooks() { return State().hooks; }

void* Client_Object(const double* value) {
  if (value == nullptr || !Multi_Part_Mode()) return nullptr;
  LimitState_& st = State();
  if (std::fabs(*value - st.client_value) > 1e-8) {
    if (st.client_handle != nullptr && st.hooks.release != nullptr)
      st.hooks.release(st.client_handle, st.hooks.user);
    st.client_handle = nullptr;
    st.client_value = *value;
  } else {
    if (st.client_tried) return nullptr;
    if (st.client_handle != nullptr) return st.client_handle;
  }
  st.client_tried = true;
  void* handle = st.hooks.build != nullptr ? st.hooks.build(value, st.hooks.user) : nullptr;
  if (handle != nullptr) {
    st.client_handle = handle;
    st.client_tried = false;
  }
  return handle;
}

void* Cached_Client_Object() {
  const LimitState_& st = State();
  return Multi_Part_Mode() && !st.client_tried ? st.client_handle : nullptr;
}

std::intptr_t Call_Client_Hook(const std::intptr_t words[6]) {
  const ClientHooks& hooks = State().hooks;
  return hooks.call != nullptr ? hooks.call(words, hooks.user) : 0;
}
