#include "details/beulen/eigenvalue/harness/plate_report.h"

#include <cmath>
#include <string>

namespace plate_eigenvalue {

namespace {

const char* const kNames[5] = {"sigma_x", "sigma_y", "tau", "sigma_x+tau", "all"};

// Whether the arguments give the component a load at all.
bool Loaded(const PlateArguments& a, int component) {
  const PlateLoadCase& c = a.load_case;
  bool sigma_x = false, sigma_y = false;
  for (int i = 0; i < 4; ++i) {
    sigma_x = sigma_x || c.sigma_x[i] != 0.0;
    sigma_y = sigma_y || c.sigma_y[i] != 0.0;
  }
  for (const PlateLocalLoad& l : a.locals) sigma_y = sigma_y || l.intensity != 0.0;
  const bool tau = c.tau != 0.0;
  switch (component) {
    case kSigmaX:
      return sigma_x;
    case kSigmaY:
      return sigma_y;
    case kTau:
      return tau;
    case kSigmaXWithTau:
      return sigma_x || tau;
    default:
      return sigma_x || sigma_y || tau;
  }
}

// The path of a solve: Jacobi rotations (option 1, or "chosen per plate" for a plate without
// stiffeners and local loads) or the bisection path; the codes of a failure are theirs.
bool Jacobi_Path(const PlateArguments& a, int component) {
  if (a.options.solver == 1) return true;
  if (a.options.solver == 3) return false;
  const bool local = !a.locals.empty() && (component == kSigmaY || component == kAllLoads);
  return a.longitudinal.empty() && a.transverse.empty() && !local;
}

std::string Failure(int code, bool jacobi) {
  if (code == -1) return "the work memory of the solve could not be allocated";
  if (jacobi) {
    if (code == 1 || code == 2)
      return "the Jacobi rotations did not converge within the sweep limit (-sweeps)";
    if (code == 3) return "the stiffness matrix is not positive definite";
  } else {
    if (code == 1) return "the plate has no degrees of freedom";
    if (code == 2)
      return "the stiffness matrix is not positive definite, or the solve gave no finite value";
    if (code == 3) return "the stiffness matrix is smaller than its degrees of freedom need";
  }
  return "the solve failed with code " + std::to_string(code);
}

}  // namespace

bool Report_Plate_Result(const PlateArguments& arguments, int solved, const PlateResult& result,
                         std::FILE* out, std::FILE* err) {
  const PlateSolveOptions& o = arguments.options;
  const long long unknowns = static_cast<long long>(o.terms_x) * o.terms_y;
  // A factor the run formed: finite and not 0 (an eigenvalue of 0 within 1e-15 gives none).
  const auto factor = [&result](int mode, int k) {
    const double alpha = Get_Plate_Result(&result, 0, mode, k);
    return std::isfinite(alpha) && alpha != 0.0;
  };
  bool all = true;
  for (int k = 0; k < 5; ++k) {
    if (!(o.flags >> k & 1)) continue;
    const bool requested = result.slot[k] >= 0 && result.modes > 0;
    const bool formed = requested && (result.solved >> k & 1);
    if (formed && factor(0, k)) {
      // The modes in their order, up to the first the run could not form.
      std::fprintf(out, "%-12s", kNames[k]);
      for (int m = 0; m < result.modes && factor(m, k); ++m)
        std::fprintf(out, " %.6g", Get_Plate_Result(&result, 0, m, k));
      std::fprintf(out, "\n");
      continue;
    }
    all = false;
    std::string why;
    if (unknowns > kMaxPlateUnknowns) {
      why = "M*N = " + std::to_string(unknowns) + " unknowns, more than the " +
            std::to_string(kMaxPlateUnknowns) + " a solve takes";
    } else if (!Loaded(arguments, k)) {
      why = "no load acts in this component";
    } else if (formed || solved) {
      // An eigenvalue of 0, a factor beyond the range of the numbers, or stresses that did not
      // enter the geometric matrix at all.
      why = "the eigenvalue problem gave no finite factor: the values of the plate and its loads "
            "overflow or vanish in their products";
    } else if (result.error != 0) {
      why = Failure(result.error, Jacobi_Path(arguments, k));
    } else {
      why = "the plate's matrices could not be set up: their values overflow, or the memory ran out";
    }
    std::fprintf(err, "plate_eigenvalue: no critical load factor for %s: %s\n", kNames[k],
                 why.c_str());
  }
  std::fprintf(out, "error %d  error bound %.3g\n", result.error, result.error_bound);
  return all && solved;
}

}  // namespace plate_eigenvalue
