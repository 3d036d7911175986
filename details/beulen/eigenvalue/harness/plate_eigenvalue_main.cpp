// Command-line harness of the eigenvalue tool: runs one plate with one load case and prints the
// load factor of every requested component.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "details/beulen/eigenvalue/plate_eigenvalue.h"

namespace {

using namespace plate_eigenvalue;

const char* kUsage =
    "usage: plate_eigenvalue -a CM -b CM -t CM [options]\n"
    "  -E KN_M2 (default 2.1e8)  -nu V (default 0.3)\n"
    "  -sx S | S0,Sb | S00,S0b,Sa0,Sab   sigma_x in N/mm2, compression positive: uniform,\n"
    "                                    at y = 0 and y = b, or at the four corners\n"
    "  -sy ... likewise for sigma_y      -tau T\n"
    "  -long Y,A,I,IT[,E]   longitudinal stiffener (cm, cm2, cm4, cm4, eccentricity cm)\n"
    "  -trans X,A,I,IT[,E]  transverse stiffener\n"
    "  -local EDGE,X,L,S    local load on edge 0 (y = 0) or 1 (y = b): start, length (cm),\n"
    "                       intensity (N/mm2)\n"
    "  -M M -N N (default 5 5)  -solver 0|1|3  -modes K  -flags F (default 16)\n"
    "  -parts P (default 1)  -series S (default 20)  -sweeps S (default 200)  -tol T\n";

bool Parse_Numbers(const char* text, std::vector<double>& out) {
  out.clear();
  const char* p = text;
  while (*p != '\0') {
    char* end = nullptr;
    const double v = std::strtod(p, &end);
    if (end == p) return false;
    out.push_back(v);
    p = end;
    if (*p == ',') {
      ++p;
      if (*p == '\0') return false;
    } else if (*p != '\0') {
      return false;
    }
  }
  return !out.empty();
}

bool Parse_Int(const char* text, int& out) {
  char* end = nullptr;
  const long v = std::strtol(text, &end, 10);
  if (end == text || *end != '\0' || v < -1000000 || v > 1000000) return false;
  out = static_cast<int>(v);
  return true;
}

bool Corners(const std::vector<double>& v, double out[4]) {
  if (v.size() == 1) {
    out[0] = out[1] = out[2] = out[3] = v[0];
  } else if (v.size() == 2) {  // at y = 0 and y = b, the same at both ends
    out[0] = out[2] = v[0];
    out[1] = out[3] = v[1];
  } else if (v.size() == 4) {
    for (int i = 0; i < 4; ++i) out[i] = v[i];
  } else {
    return false;
  }
  return true;
}

int Fail(const std::string& message) {
  std::fprintf(stderr, "plate_eigenvalue: %s\n%s", message.c_str(), kUsage);
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  PlateModel model;
  model.e_modulus = 2.1e8;
  model.poisson = 0.3;
  PlateLoadCase load_case;
  PlateSolveOptions options{16, 1, 5, 5, 20, 200, 1e-6, 1, 0};
  std::vector<PlateStiffener> longitudinal, transverse;
  std::vector<PlateLocalLoad> locals;
  std::vector<double> v;

  for (int i = 1; i < argc; ++i) {
    const std::string key = argv[i];
    if (key == "-h" || key == "--help") {
      std::fputs(kUsage, stdout);
      return 0;
    }
    if (i + 1 >= argc) return Fail("missing value after " + key);
    const char* value = argv[++i];
    auto number = [&](double& out) {
      if (!Parse_Numbers(value, v) || v.size() != 1) return false;
      out = v[0];
      return true;
    };
    bool ok = true;
    if (key == "-a") ok = number(model.a);
    else if (key == "-b") ok = number(model.b);
    else if (key == "-t") ok = number(model.t);
    else if (key == "-E") ok = number(model.e_modulus);
    else if (key == "-nu") ok = number(model.poisson);
    else if (key == "-tau") ok = number(load_case.tau);
    else if (key == "-sx") ok = Parse_Numbers(value, v) && Corners(v, load_case.sigma_x);
    else if (key == "-sy") ok = Parse_Numbers(value, v) && Corners(v, load_case.sigma_y);
    else if (key == "-long" || key == "-trans") {
      ok = Parse_Numbers(value, v) && (v.size() == 4 || v.size() == 5);
      if (ok) {
        PlateStiffener s;
        s.position = v[0];
        s.area = v[1];
        s.inertia = v[2];
        s.torsion = v[3];
        s.eccentricity = v.size() == 5 ? v[4] : 0;
        (key == "-long" ? longitudinal : transverse).push_back(s);
      }
    } else if (key == "-local") {
      ok = Parse_Numbers(value, v) && v.size() == 4 && (v[0] == 0 || v[0] == 1);
      if (ok) locals.push_back(PlateLocalLoad{static_cast<int>(v[0]), v[1], v[2], v[3]});
    } else if (key == "-M") ok = Parse_Int(value, options.terms_x) && options.terms_x > 0;
    else if (key == "-N") ok = Parse_Int(value, options.terms_y) && options.terms_y > 0;
    else if (key == "-solver") ok = Parse_Int(value, options.solver);
    else if (key == "-modes") ok = Parse_Int(value, options.modes) && options.modes > 0;
    else if (key == "-flags") ok = Parse_Int(value, options.flags);
    else if (key == "-parts") ok = Parse_Int(value, options.series_parts);
    else if (key == "-series") ok = Parse_Int(value, options.series_terms);
    else if (key == "-sweeps") ok = Parse_Int(value, options.max_sweeps);
    else if (key == "-tol") ok = number(options.tolerance) && options.tolerance > 0;
    else return Fail("unknown option " + key);
    if (!ok) return Fail("bad value for " + key + ": " + value);
  }
  if (!(model.a > 0) || !(model.b > 0) || !(model.t > 0) || !(model.e_modulus > 0))
    return Fail("a, b, t and E must be positive");
  if (!(model.poisson > -1 && model.poisson < 0.5)) return Fail("nu must lie in (-1, 0.5)");
  model.shear_modulus = model.e_modulus / (2 * (1 + model.poisson));

  Resize_Plate_Arrays(&model, static_cast<int>(transverse.size()),
                      static_cast<int>(longitudinal.size()));
  for (std::size_t i = 0; i < transverse.size(); ++i) {
    PlateStiffener* s = Get_Transverse_Stiffener(&model, static_cast<int>(i));
    *s = transverse[i];
    s->e_modulus = model.e_modulus;
    s->shear_modulus = model.shear_modulus;
  }
  for (std::size_t i = 0; i < longitudinal.size(); ++i) {
    PlateStiffener* s = Get_Longitudinal_Stiffener(&model, static_cast<int>(i));
    *s = longitudinal[i];
    s->e_modulus = model.e_modulus;
    s->shear_modulus = model.shear_modulus;
  }
  PlateLoadCases cases;
  Resize_Plate_Load_Cases(&cases, 1);
  PlateLoadCase* lc = Get_Plate_Load_Case(&cases, 0);
  *lc = load_case;
  Resize_Local_Loads(lc, static_cast<int>(locals.size()));
  for (std::size_t i = 0; i < locals.size(); ++i) *Get_Local_Load(lc, static_cast<int>(i)) = locals[i];

  PlateResult result;
  const int ok = Solve_Plate_Buckling(&model, &cases, &options, &result);
  static const char* const kNames[5] = {"sigma_x", "sigma_y", "tau", "sigma_x+tau", "all"};
  for (int k = 0; k < 5; ++k) {
    if (result.slot[k] < 0) continue;
    std::printf("%-12s", kNames[k]);
    for (int m = 0; m < result.modes; ++m) std::printf(" %.6g", Get_Plate_Result(&result, 0, m, k));
    std::printf("\n");
  }
  std::printf("error %d  error bound %.3g\n", result.error, result.error_bound);
  Release_Plate_Result(&result);
  Free_Plate_Load_Case_Items(&cases);
  Free_Plate_Stiffeners(&model);
  return ok ? 0 : 1;
}
