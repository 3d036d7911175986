// The damage equivalence factors and the fatigue blocks of the input protocol.
#include <cmath>

#include "codepage/codepage.h"
#include "base/print/print_paragraphs.h"
#include "position/crane_runway_records/fatigue_params.h"

namespace {

// λ of the crane classes S0 .. S9.
constexpr int kCraneClasses = 10;
constexpr double kLambdaSigma[kCraneClasses] = {0.198, 0.250, 0.315, 0.397, 0.500,
                                                0.630, 0.794, 1.000, 1.260, 1.587};
constexpr double kLambdaTau[kCraneClasses] = {0.379, 0.436, 0.500, 0.575, 0.660,
                                              0.758, 0.871, 1.000, 1.149, 1.320};

void Print_Lambda_Line(const FatigueParams* p, std::FILE* list) {
  Qlt_Printf(list, "Schadensäquivalenzfaktoren ┼╬\\╠╬r = %.3lf, ┼╬\\Í╬r = %.3lf"_cp,
             p->lambda_sigma, p->lambda_tau);
}

void Print_Lambda_Plus(const FatigueParams* p, std::FILE* list) {
  Qlt_Printf(list, "┼╬\\╠+╬r = %.3lf, ┼╬\\Í+╬r = %.3lf"_cp, p->lambda_sigma_plus,
             p->lambda_tau_plus);
}

}  // namespace

bool Given_Lambdas_Plus_Of_Class(const FatigueParams* params, const CraneRunway* runway) {
  return params != nullptr && runway != nullptr && params->lambdas_from_crane_class &&
         runway->crane_class == kCraneClasses - 1;
}

void Update_Damage_Equivalence_Factors(FatigueParams* params, const CraneRunway* runway,
                                       std::FILE* print_list) {
  if (!params) return;
  FatigueParams* p = params;
  if (!runway) {
    p->lambda_sigma_plus = p->lambda_sigma;
    p->lambda_tau_plus = p->lambda_tau;
  } else if (p->lambdas_from_crane_class && runway->crane_class >= 0 &&
             runway->crane_class < kCraneClasses) {
    const int k = runway->crane_class;
    p->lambda_sigma = kLambdaSigma[k];
    p->lambda_tau = kLambdaTau[k];
    // The local wheel stresses take the factors of the next class; S9 has none above it, and
    // the user gives them.
    if (k + 1 < kCraneClasses) {
      p->lambda_sigma_plus = kLambdaSigma[k + 1];
      p->lambda_tau_plus = kLambdaTau[k + 1];
    }
  }
  Print_Damage_Equivalence_Factors(p, runway, print_list);
}

void Print_Damage_Equivalence_Factors(const FatigueParams* params, const CraneRunway* runway,
                                      std::FILE* print_list) {
  if (!params || !print_list) return;
  const FatigueParams* p = params;
  std::FILE* list = print_list;
  if (!runway) {
    Print_Lambda_Line(p, list);
    Qlt_Printf(list, "\n");
    return;
  }
  const int k = runway->crane_class;
  if (p->lambdas_from_crane_class && k >= 0 && k < kCraneClasses) {
    Qlt_Printf(list,
               "Schadensäquivalenzfaktoren für Kranklasse S%d: ┼╬\\╠╬r = %.3lf, "
               "┼╬\\Í╬r = %.3lf,  "_cp,
               k, p->lambda_sigma, p->lambda_tau);
    if (k + 1 < kCraneClasses) Qlt_Printf(list, "Kranklasse S%d: ", k + 1);
    Print_Lambda_Plus(p, list);
    Qlt_Printf(list, "\n");
    return;
  }
  // Given factors.
  Print_Lambda_Line(p, list);
  if (std::fabs(p->lambda_sigma_plus - p->lambda_sigma) > 0.001 ||
      std::fabs(p->lambda_tau_plus - p->lambda_tau) > 0.001) {
    Qlt_Printf(list, ",  ");
    Print_Lambda_Plus(p, list);
  }
  Qlt_Printf(list, "\n");
}

void Print_Fatigue_Safety_Factor(const FatigueParams* params, std::FILE* print_list) {
  if (!params || !print_list) return;
  const FatigueParams* p = params;
  if (p->gamma_mf_standard) {
    Qlt_Printf(print_list, "Bemessungskonzept: %s,  ",
               p->design_concept == 1 ? "Versagen ohne Vorankündigung"_cp : "Schadenstoleranz");
    Qlt_Printf(print_list, "Schadensfolgen: %s  ê  "_cp,
               p->consequence_class == 1 ? "hoch" : "niedrig");
  }
  Qlt_Printf(print_list, "Ermüdungsfestigkeit └╬\\Mf╬r = %.2lf\n"_cp, p->gamma_mf);
}

void Print_Fatigue_Params(const FatigueParams* params, int fatigue_kind, const CraneRunway* runway,
                          std::FILE* print_list) {
  if (!params || !print_list || !fatigue_kind) return;
  Qlt_Printf(print_list, "%s", "╬HParameter\n"_cp);
  Print_Damage_Equivalence_Factors(params, runway, print_list);
  Print_Detail_Category_Table(params, print_list);
}

void Print_Detail_Categories(const FatigueParams* params, std::FILE* print_list) {
  if (print_list) Print_Detail_Category_Table(params, print_list);
}
