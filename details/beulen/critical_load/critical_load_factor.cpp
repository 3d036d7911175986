// The adapter of the eigenvalue tool: the plate model, its stiffener records, the load case, the
// series terms and their refinement.
#include "details/beulen/critical_load/critical_load_factor.h"

#include <algorithm>
#include <cmath>

#include "codepage/codepage.h"
#include "base/envlib/program_state.h"
#include "base/print/markup_kit.h"
#include "base/print/print_paragraphs.h"
#include "details/beulen/critical_load/critical_load_cache.h"
#include "details/beulen/eigenvalue/plate_eigenvalue.h"
#include "details/beulen/library/critical_plate_stress.h"
#include "details/beulen/library/stiffener_plate_width.h"
#include "base/busy_animation/busy_animation.h"
#include "platform/zuzivazevu/graphics.h"
#include "sections/section_classes.h"
#include "sections/stiffener_foot.h"

namespace pe = plate_eigenvalue;

namespace {

const char* const P = Print_Line_Prefix;

int solver_path = pe::kCriticalLoadSolver;

// The tool's records of one call, released on every path.
struct ToolRecords {
  pe::PlateModel model;
  pe::PlateLoadCases cases;
  pe::PlateResult result;
  ~ToolRecords() {
    pe::Release_Plate_Result(&result);
    pe::Free_Plate_Load_Case_Items(&cases);
    pe::Free_Plate_Stiffeners(&model);
  }
};

// The busy animation while the tool computes, outside -refresh.
struct BusyAnimation {
  BusyAnimation() {
    if (!Refresh_Mode_Flag) Start_Busy_Animation(NPIXEL_X / 2 - 30, NPIXEL_Y / 2 - 30);
  }
  ~BusyAnimation() {
    if (!Refresh_Mode_Flag) Stop_Busy_Animation();
  }
};

// The tool's messages are lines of their own, also where the caller's line of factors is still
// open: they follow it.
void Print_Tool_Failure(std::FILE* print_list) {
  if (print_list)
    Qlt_Print_Own_Line(print_list,
                       "%sEigenwertberechnung mit ╬\\Z7╬r-Werkzeug: Fehler bei der Berechnung %s\n"_cp,
                       P, Mark_Exclaim_Red());
}

bool Closed_Cell(int type) { return type == kCProfile || type == kUProfile || type == kTrapezoid; }

// The records of one stiffener: its own, and for a stiffener that closes a cell with the plate
// two more at the cell's walls. Gives the number written.
int Stiffener_Records(pe::PlateModel& model, int first, const PlateRecord& plate,
                      const PanelStiffenerBlock& block, int j, double sigma_lower,
                      double sigma_upper, bool suppress) {
  const ProfileRecord& s = block.section;
  const int n = block.count;
  const double t = plate.t, b = plate.b;
  double y = 0.0, sum = 0.0;
  for (int k = 0; k < n; ++k) sum += block.distances[k];
  for (int k = 0; k <= j; ++k) y += block.distances[k];
  const double rest = b - sum;

  // Foot width and thickness, and the limit of the plate that acts with the stiffener.
  double w = Stiffener_Foot_Width(&s, t);
  const double t_s = s.type == kTrapezoid ? 0.0 : Stiffener_Foot_Thickness(&s);
  if (Get_Stiffener_Foot_Mode() == 0) w += t_s;
  const double L15 = 15.0 * Calc_Epsilon(s.material.f_y, s.material.E, nullptr) * t;

  const double upper = j == 0 && n > 1 ? block.distances[j] : block.distances[j] / 2.0;
  const double lower = j == n - 1 ? rest / 2.0 : block.distances[j + 1] / 2.0;
  auto side = [&](double d) { return d <= 0.001 ? L15 : std::min(L15, std::max(0.0, d - w / 2.0)); };
  double b_I = side(upper) + side(lower) + t_s;
  if (w - 2.0 * t_s >= 0.001) b_I += std::min(L15, (w - 2.0 * t_s) / 2.0);
  double I = 0.0;
  Calc_Stiffener_Inertia(1, &s, &I, b_I, t);

  double A = s.values.A;
  if (suppress) {
    const double d_a = j == 0 ? block.distances[0] - w / 2.0 : block.distances[j] - w;
    const double d_b = j == n - 1 ? rest - w / 2.0 : block.distances[j + 1] - w;
    const double sigma_y = sigma_upper + (sigma_lower - sigma_upper) * y / b;
    const double b_p =
        Calc_Stiffener_Plate_Width(&plate, &block, sigma_upper, sigma_lower, sigma_y, d_a, d_b);
    A += t * (b_p + w);
  }

  // Torsion constant; the closed cell of a channel or trapezoid with the plate as its fourth wall.
  double I_T = s.values.I_T * 0.0001;
  double cell_width = 0.0, wall_length = 0.0;
  if (Closed_Cell(s.type)) {
    if (t < 0.001) {
      I_T = -0.0001;
    } else if (s.type == kTrapezoid) {
      const double alpha = Web_Inclination_Angle(&s);
      const double t_w_inclined = s.t_w / std::cos(alpha);
      const double H = t / 2.0 + s.h - s.t_fo / 2.0;
      const double W_f = s.b_fo + s.t_fo * std::tan(alpha) - t_w_inclined;
      const double W_p = s.b_fu + t * std::tan(alpha) - t_w_inclined;
      const double A_m = Trapezoid_Area(H, W_f, W_p);
      const double denominator = 2.0 * H / (s.t_w * std::cos(alpha)) + W_f / s.t_fo + W_p / t;
      I_T = denominator > 0.0 ? 4.0 * A_m * A_m / denominator * 0.0001 : 0.0;
      cell_width = W_p;
      wall_length = H / std::cos(alpha);
    } else {
      const double M = t / 2.0 + s.b_fo - s.t_w / 2.0;
      const double D = s.h - (s.t_fo + s.t_fu) / 2.0;
      const double flange = (s.t_fo + s.t_fu) / 2.0;
      const double denominator = D / s.t_w + D / t + 2.0 * M / flange;
      I_T = denominator > 0.0 ? 4.0 * (M * D) * (M * D) / denominator * 0.0001 : 0.0;
      cell_width = D;
      wall_length = M;
    }
  }

  const double E = s.material.E * 1000.0;
  const double G = E / (2.0 * (1.0 + s.material.nu));
  pe::PlateStiffener* centre = pe::Get_Longitudinal_Stiffener(&model, first);
  if (!centre) return 0;
  pe::Init_Plate_Stiffener(centre);
  centre->position = y * 0.1;
  centre->eccentricity = 0.0;
  centre->e_modulus = E;
  centre->shear_modulus = G;
  centre->area = A * 0.01;
  centre->inertia = I * 0.0001;
  centre->torsion = I_T;
  if (!Closed_Cell(s.type) || cell_width <= 0.001) return 1;

  // The cell's walls carry area and bending; a rotation spring stands for the wall's bending.
  double delta_I = 0.0, k = -0.001;
  if (s.t_w >= 0.001 && wall_length >= 0.001) {
    const double r = 0.00125 * wall_length / s.t_w;
    const double f = r < 0.05 ? 1.0 : r > 0.75 ? 0.3 : 1.05 - r;
    const double t3 = s.t_w * s.t_w * s.t_w;
    delta_I = t3 * f * wall_length / 45000.0;
    k = t3 * (s.material.E / 8.0) / wall_length * 0.001;
  }
  for (int side_index = 0; side_index < 2; ++side_index) {
    pe::PlateStiffener* wall = pe::Get_Longitudinal_Stiffener(&model, first + 1 + side_index);
    if (!wall) return 1;
    *wall = *centre;
    wall->position = (y + (side_index == 0 ? -1.0 : 1.0) * cell_width / 2.0) * 0.1;
    wall->area = centre->area / 2.0;
    wall->inertia = centre->inertia / 2.0 + delta_I;
    wall->torsion = 0.0;
    wall->rotation_spring = k;
  }
  centre->area = 0.0;
  centre->inertia = 0.0;
  return 3;
}

// One run of the tool; false on failure, with its code.
bool Run(ToolRecords& r, int m, int n, double* alpha, int* code) {
  pe::PlateSolveOptions options;
  options.flags = 16;
  options.series_parts = 1;
  options.terms_x = m;
  options.terms_y = n;
  options.series_terms = 20;
  options.max_sweeps = 200;
  options.tolerance = 1e-6;
  options.modes = 1;
  options.solver = solver_path;
  pe::PlateResult& result = r.result;
  pe::Init_Plate_Result(&result);
  const int ok = pe::Solve_Plate_Buckling(&r.model, &r.cases, &options, &result);
  *alpha = pe::Get_Plate_Result(&result, 0, 0, 4);
  *code = result.error;
  return ok != 0;
}

// The sweep limit of the Jacobi path, the only failure after which the factor of the previous
// round still holds.
bool Sweep_Limit(int code) { return solver_path == 1 && code == 2; }

}  // namespace

int Set_Critical_Load_Solver(int solver) {
  const int previous = solver_path;
  solver_path = solver;
  return previous;
}

void Critical_Load_Series_Terms(double a, double b, const PanelStiffenerBlock* block, int* o,
                                int* m, int* n) {
  const int ratio = b >= 0.001 ? static_cast<int>(std::clamp(a / b + 0.1, 1.0, 10.0)) : 1;
  int terms_x = 5 * ratio, terms_y = 5;
  if (block && block->count > 0 && b >= 0.001) {
    const int count = std::min(static_cast<int>(block->count), kPanelDistanceCount);
    double sum = 0.0, r_min = 1.0;
    for (int j = 0; j < count; ++j) {
      sum += block->distances[j];
      r_min = std::min(r_min, block->distances[j] / b);
    }
    r_min = std::min(r_min, (b - sum) / b);
    terms_y = r_min > 0.0 ? static_cast<int>(std::min(2.0 / r_min + 0.1, 1000.0)) : 1000;
    terms_x = terms_y * ratio;
    if (terms_x < 5) {
      terms_x = 5;
      terms_y = 5 / ratio;
    } else if (terms_x > 100) {
      terms_x = 50;
      terms_y = 50 / ratio;
    }
  }
  if (o) *o = ratio;
  if (m) *m = terms_x;
  if (n) *n = terms_y;
}

double Calc_Critical_Load_Factor(const PlateRecord* plate, double sigma_lower, double sigma_upper,
                                 double tau, double sigma_z, int bottom, double l, double a_R,
                                 const PanelStiffenerBlock* block, int suppress,
                                 std::FILE* print_list) {
  if (!plate) return 0.0;
  if (sigma_upper < 0.001 && sigma_lower < 0.001 && std::fabs(tau) < 0.001 &&
      std::fabs(sigma_z) < 0.001)
    return 0.0;
  const double stored = Cache_Critical_Load_Factor(plate, bottom, block, sigma_lower, sigma_upper,
                                                   tau, sigma_z, l, a_R, -1.0, suppress);
  if (stored > 0.001) return stored;

  BusyAnimation busy;
  const int n_stiffeners =
      block ? std::clamp(static_cast<int>(block->count), 0, kPanelDistanceCount) : 0;
  const bool local_suppressed =
      suppress && n_stiffeners > 0 && std::fabs(tau) <= 0.001 && std::fabs(sigma_z) <= 0.001;

  ToolRecords r;
  pe::PlateModel& model = r.model;
  pe::Init_Plate_Model(&model);
  model.a = plate->l * 0.1;
  model.b = plate->b * 0.1;
  model.t = plate->t * 0.1;
  model.e_modulus = plate->material.E * 1000.0;
  model.shear_modulus = model.e_modulus / (2.0 * (1.0 + plate->material.nu));
  model.poisson = plate->material.nu;
  if (local_suppressed) {
    model.factor_ex = 0.0;
    model.factor_sigma_x = 0.0;
    model.factor_tau = 0.0;
  }
  pe::Resize_Plate_Arrays(&model, 0, 3 * n_stiffeners);
  int records = 0;
  for (int j = 0; j < n_stiffeners; ++j)
    records += Stiffener_Records(model, records, *plate, *block, j, sigma_lower, sigma_upper,
                                 local_suppressed);
  pe::Resize_Plate_Arrays(&model, 0, records);

  int o = 1, m = 5, n = 5;
  Critical_Load_Series_Terms(plate->l, plate->b, n_stiffeners > 0 ? block : nullptr, &o, &m, &n);

  pe::Resize_Plate_Load_Cases(&r.cases, 1);
  pe::PlateLoadCase* load = pe::Get_Plate_Load_Case(&r.cases, 0);
  if (!load) return -1.0;
  load->sigma_x[0] = load->sigma_x[2] = sigma_upper;
  load->sigma_x[1] = load->sigma_x[3] = sigma_lower;
  if (!local_suppressed) {
    load->tau = tau;
    if (std::fabs(sigma_z) > 0.001) {
      const int count = a_R > 0.001 ? 2 : 1;
      pe::Resize_Local_Loads(load, count);
      for (int i = 0; i < count; ++i) {
        pe::PlateLocalLoad* patch = pe::Get_Local_Load(load, i);
        if (!patch) continue;
        patch->edge = bottom ? 1 : 0;
        patch->position = (plate->l / 2.0 - a_R / 2.0 + i * a_R) * 0.1;
        patch->length = l * 0.1;
        patch->intensity = sigma_z;
      }
    }
  }

  double alpha = 0.0;
  int code = 0;
  if (!Run(r, m, n, &alpha, &code)) {
    Print_Tool_Failure(print_list);
    return -1.0;
  }
  // Refinement: o more terms along a and one more across per round, until the factor settles.
  // A Ritz series approaches the factor from above, so the last, smallest factor is the result.
  // The tolerance is relative to the factor (at least that of a factor of 1): a narrow strip's
  // factor of thousands never agrees to thousandths, and need not.
  double tolerance = 0.0, difference = 0.0;
  bool settled = false;
  for (int round = 1; round <= 10; ++round) {
    m += o;
    n += 1;
    double next = 0.0;
    if (!Run(r, m, n, &next, &code)) {
      if (Sweep_Limit(code) && next < 0.001) {
        settled = true;  // the previous factor holds
        break;
      }
      if (!Sweep_Limit(code)) {
        Print_Tool_Failure(print_list);
        return -1.0;
      }
    }
    tolerance = 0.005 * (1 + round / 2) * std::max(1.0, std::fabs(next));
    difference = std::fabs(next - alpha);
    alpha = next;
    if (difference <= tolerance) {
      settled = true;
      break;
    }
    if (m > 100 || n > 100) break;
  }
  if (pe::Is_Zero_Eigenvalue(alpha)) {
    Print_Tool_Failure(print_list);
    return -1.0;
  }
  if (!settled && print_list)
    Qlt_Print_Own_Line(print_list,
                       "%sEigenwertberechnung mit ╬\\Z7╬r-Werkzeug: Fehlertoleranz nicht eingehalten (%.3lf > %.3lf) %s\n"_cp,
                       P, difference, tolerance, Mark_Exclaim_Red());
  if (alpha > 0.001)
    Cache_Critical_Load_Factor(plate, bottom, block, sigma_lower, sigma_upper, tau, sigma_z, l,
                               a_R, alpha, local_suppressed ? 1 : 0);
  return alpha;
}
