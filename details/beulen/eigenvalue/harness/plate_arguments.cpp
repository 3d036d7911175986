#include "details/beulen/eigenvalue/harness/plate_arguments.h"

#include <cmath>
#include <cstdlib>

namespace plate_eigenvalue {

const char* const kPlateUsage =
    "usage: plate_eigenvalue -a CM -b CM -t CM [options]\n"
    "  -E KN_M2 (default 2.1e8)  -nu V (default 0.3)\n"
    "  -sx S | S0,Sb | S00,S0b,Sa0,Sab   sigma_x in N/mm2, compression positive: uniform,\n"
    "                                    at y = 0 and y = b, or at the four corners\n"
    "  -sy ... likewise for sigma_y      -tau T\n"
    "  -long Y,A,I,IT[,E]   longitudinal stiffener (cm, cm2, cm4, cm4, eccentricity cm)\n"
    "  -trans X,A,I,IT[,E]  transverse stiffener\n"
    "  -local EDGE,X,L,S    local load on edge 0 (y = 0) or 1 (y = b): start, length (cm),\n"
    "                       intensity (N/mm2)\n"
    "  -M M -N N (default 5 5)  -modes K  -flags F (1 to 255, default 16)\n"
    "  -solver 3 (default)  the path of the details program for every plate: Cholesky,\n"
    "                       bisection, the Lanczos recurrence for large coupled blocks\n"
    "  -solver 1            Jacobi rotations (slow above a few hundred unknowns)\n"
    "  -solver 0            chosen per plate: Jacobi without stiffeners and local loads,\n"
    "                       else as 3\n"
    "  -parts P (0 to 7, default 1)  -series S (1 to 40, default 20)  -sweeps S (default 200)\n"
    "  -tol T (above 0)   every number finite, every whole number 1 or more unless given\n";

namespace {

// The largest whole number an option takes; the local-load series uses at most 40 terms.
constexpr int kMaxWhole = 1000000;
constexpr int kMaxSeriesTerms = 40;

bool Parse_Numbers(const char* text, std::vector<double>& out) {
  out.clear();
  const char* p = text;
  while (*p != '\0') {
    char* end = nullptr;
    const double v = std::strtod(p, &end);
    if (end == p || !std::isfinite(v)) return false;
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

}  // namespace

bool Parse_Plate_Arguments(int argc, const char* const* argv, PlateArguments* out,
                           std::string* error) {
  PlateArguments& r = *out;
  r.model.e_modulus = 2.1e8;
  r.model.poisson = 0.3;
  PlateSolveOptions& options = r.options;
  std::vector<double> v;
  for (int i = 1; i < argc; ++i) {
    const std::string key = argv[i];
    if (key == "-h" || key == "--help") {
      r.help = true;
      return true;
    }
    if (i + 1 >= argc) {
      *error = "missing value after " + key;
      return false;
    }
    const char* value = argv[++i];
    auto number = [&](double& x) {
      if (!Parse_Numbers(value, v) || v.size() != 1) return false;
      x = v[0];
      return true;
    };
    // A whole number within its range (both ends included).
    auto whole = [&](int& x, int lowest, int highest) {
      return Parse_Int(value, x) && x >= lowest && x <= highest;
    };
    bool ok = true;
    if (key == "-a") ok = number(r.model.a);
    else if (key == "-b") ok = number(r.model.b);
    else if (key == "-t") ok = number(r.model.t);
    else if (key == "-E") ok = number(r.model.e_modulus);
    else if (key == "-nu") ok = number(r.model.poisson);
    else if (key == "-tau") ok = number(r.load_case.tau);
    else if (key == "-sx") ok = Parse_Numbers(value, v) && Corners(v, r.load_case.sigma_x);
    else if (key == "-sy") ok = Parse_Numbers(value, v) && Corners(v, r.load_case.sigma_y);
    else if (key == "-long" || key == "-trans") {
      ok = Parse_Numbers(value, v) && (v.size() == 4 || v.size() == 5);
      if (ok) {
        PlateStiffener s;
        s.position = v[0];
        s.area = v[1];
        s.inertia = v[2];
        s.torsion = v[3];
        s.eccentricity = v.size() == 5 ? v[4] : 0;
        (key == "-long" ? r.longitudinal : r.transverse).push_back(s);
      }
    } else if (key == "-local") {
      ok = Parse_Numbers(value, v) && v.size() == 4 && (v[0] == 0 || v[0] == 1);
      if (ok) r.locals.push_back(PlateLocalLoad{static_cast<int>(v[0]), v[1], v[2], v[3]});
    } else if (key == "-M") ok = whole(options.terms_x, 1, kMaxWhole);
    else if (key == "-N") ok = whole(options.terms_y, 1, kMaxWhole);
    else if (key == "-solver") ok = whole(options.solver, 0, 3) && options.solver != 2;
    else if (key == "-modes") ok = whole(options.modes, 1, kMaxWhole);
    else if (key == "-flags") ok = whole(options.flags, 1, 255);  // the components, bits 0 to 7
    else if (key == "-parts") ok = whole(options.series_parts, 0, 7);  // bits 0 to 2
    else if (key == "-series") ok = whole(options.series_terms, 1, kMaxSeriesTerms);
    else if (key == "-sweeps") ok = whole(options.max_sweeps, 1, kMaxWhole);
    else if (key == "-tol") ok = number(options.tolerance) && options.tolerance > 0;
    else {
      *error = "unknown option " + key;
      return false;
    }
    if (!ok) {
      *error = "bad value for " + key + ": " + value;
      return false;
    }
  }
  if (!(r.model.a > 0) || !(r.model.b > 0) || !(r.model.t > 0) || !(r.model.e_modulus > 0)) {
    *error = "a, b, t and E must be positive";
    return false;
  }
  if (!(r.model.poisson > -1 && r.model.poisson < 0.5)) {
    *error = "nu must lie in (-1, 0.5)";
    return false;
  }
  // The stiffeners and the local loads lie on the plate.
  for (const auto* list : {&r.longitudinal, &r.transverse}) {
    const double width = list == &r.longitudinal ? r.model.b : r.model.a;
    for (const PlateStiffener& s : *list) {
      if (!(s.position > 0 && s.position < width) || s.area < 0 || s.inertia < 0 || s.torsion < 0) {
        *error = list == &r.longitudinal
                     ? "a longitudinal stiffener must lie inside 0 < Y < b with A, I, IT not negative"
                     : "a transverse stiffener must lie inside 0 < X < a with A, I, IT not negative";
        return false;
      }
    }
  }
  for (const PlateLocalLoad& load : r.locals) {
    if (!(load.position >= 0 && load.length > 0 && load.position + load.length <= r.model.a)) {
      *error = "a local load must lie on the edge: X >= 0, L > 0, X + L <= a";
      return false;
    }
  }
  r.model.shear_modulus = r.model.e_modulus / (2 * (1 + r.model.poisson));
  return true;
}

}  // namespace plate_eigenvalue
