// A plate, its load case and options for the eigenvalue tool's tests, with the plate buckling
// stress sigma_E = pi^2 E t^2 / (12 (1 - nu^2) b^2) to express factors as buckling coefficients.
#pragma once

#include <cmath>
#include <numbers>

#include "details/beulen/eigenvalue/plate_eigenvalue.h"
#include "details/beulen/eigenvalue/plate_work.h"

namespace plate_eigenvalue::testing {

// Holds one plate with its load case, options and result, so that a test sets stiffeners, stresses
// and terms, calls Solve and reads Factor. The constructor makes one load case, which Case and
// Sigma_X write to, and the destructor releases what the records hold. Stiffeners take their
// moduli from the model when they are added, so a modulus changed later does not reach them.
struct PlateFixture {
  PlateModel model;
  PlateLoadCases cases;
  // The leading 16 is bit 4, the kAllLoads flag, which is also the component Factor reads by
  // default.
  PlateSolveOptions options{16, 1, 5, 5, 20, 200, 1e-6, 1, 0};
  PlateResult result;

  PlateFixture(double a_cm, double b_cm, double t_cm = 1.0) {
    model.a = a_cm;
    model.b = b_cm;
    model.t = t_cm;
    model.e_modulus = 2.1e8;
    model.poisson = 0.3;
    model.shear_modulus = model.e_modulus / 2.6;
    Resize_Plate_Load_Cases(&cases, 1);
  }
  ~PlateFixture() {
    Free_Plate_Stiffeners(&model);
    Free_Plate_Load_Case_Items(&cases);
    Release_Plate_Result(&result);
  }
  PlateFixture(const PlateFixture&) = delete;
  PlateFixture& operator=(const PlateFixture&) = delete;

  PlateLoadCase& Case() { return cases.cases[0]; }
  void Sigma_X(double top, double bottom) {
    Case().sigma_x[0] = Case().sigma_x[2] = top;
    Case().sigma_x[1] = Case().sigma_x[3] = bottom;
  }
  // The new record is the last one after the count is raised. Set further fields through the
  // returned reference before the next Add, which resizes the same arrays.
  PlateStiffener& Add_Longitudinal(double y_cm, double area, double inertia) {
    Resize_Plate_Arrays(&model, model.transverse_count, model.longitudinal_count + 1);
    return Fill(*Get_Longitudinal_Stiffener(&model, model.longitudinal_count - 1), y_cm, area,
                inertia);
  }
  PlateStiffener& Add_Transverse(double x_cm, double area, double inertia) {
    Resize_Plate_Arrays(&model, model.transverse_count + 1, model.longitudinal_count);
    return Fill(*Get_Transverse_Stiffener(&model, model.transverse_count - 1), x_cm, area, inertia);
  }
  void Terms(int m, int n) {
    options.terms_x = m;
    options.terms_y = n;
  }
  int Solve() { return Solve_Plate_Buckling(&model, &cases, &options, &result); }
  double Factor(int component = kAllLoads, int mode = 0) {
    return Get_Plate_Result(&result, 0, mode, component);
  }
  // Buckling coefficient k of a factor for the reference stress (N/mm2).
  double K(double factor, double stress) const {
    // Model units become N/mm2 and mm. With E = 210000, t = 10 and b = 1000, sigma_e is about
    // 18.98, so a factor of 0.759 at 100 N/mm2 gives k = 4.
    const double e = model.e_modulus / 1000, t = model.t * 10, b = model.b * 10;
    const double sigma_e = std::numbers::pi * std::numbers::pi * e * t * t / (12 * (1 - model.poisson * model.poisson) * b * b);
    return factor * stress / sigma_e;
  }

 private:
  PlateStiffener& Fill(PlateStiffener& s, double pos, double area, double inertia) {
    Init_Plate_Stiffener(&s);
    s.position = pos;
    s.area = area;
    s.inertia = inertia;
    s.e_modulus = model.e_modulus;
    s.shear_modulus = model.shear_modulus;
    return s;
  }
};

// The tool solves on another route while the object lives.
class SolveRoute {
 public:
  explicit SolveRoute(PlateSolveRoute route) : saved_(Plate_Work_State().route) {
    Plate_Work_State().route = route;
  }
  // Restoring in the destructor keeps the shared route right even when a failed ASSERT leaves the
  // test early.
  ~SolveRoute() { Plate_Work_State().route = saved_; }
  SolveRoute(const SolveRoute&) = delete;
  SolveRoute& operator=(const SolveRoute&) = delete;

 private:
  PlateSolveRoute saved_;
};

}  // namespace plate_eigenvalue::testing
