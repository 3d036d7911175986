// The class of one compression part of steel by EN 1993-1-1 Table 5.2: internal parts (sheet 1)
// and outstands (sheet 2), with the relief of the class-3 limit of 5.5.2(9).
#include <algorithm>
#include <cmath>
#include <limits>

#include "sections/section_classes.h"

namespace {

constexpr double kUnbounded = std::numeric_limits<double>::infinity();

// Uniform compression: ψ = 1 within rounding.
bool Uniform(double psi) { return psi >= 1.0 - 1e-9; }

PartClass Classified(double c_t_eps, PartClass c, double relief) {
  c.class3 = c.class3_plain * std::max(relief, 1.0);
  c.cls = c_t_eps <= c.class1 ? 1 : c_t_eps <= c.class2 ? 2 : c_t_eps <= c.class3 ? 3 : 4;
  return c;
}

}  // namespace

double Class_Three_Relief(double f_y, double gamma_M0, double sigma_com_Ed) {
  if (!(sigma_com_Ed > 0.001) || !(gamma_M0 > 0.0)) return 1.0;
  const double ratio = f_y / (gamma_M0 * sigma_com_Ed);
  return ratio > 1.0 ? std::sqrt(ratio) : 1.0;
}

PartClass Internal_Part_Class(double c_t_eps, double alpha, double psi, double relief) {
  PartClass c;
  const double a = std::clamp(alpha, 0.0, 1.0);
  if (a > 0.5) {
    c.class1 = 396.0 / (13.0 * a - 1.0);
    c.class2 = 456.0 / (13.0 * a - 1.0);
  } else {
    c.class1 = a > 0.0 ? 36.0 / a : kUnbounded;
    c.class2 = a > 0.0 ? 41.5 / a : kUnbounded;
  }
  psi = std::min(psi, 1.0);
  c.class3_plain = psi > -1.0 ? 42.0 / (0.67 + 0.33 * psi) : 62.0 * (1.0 - psi) * std::sqrt(-psi);
  return Classified(c_t_eps, c, relief);
}

PartClass Outstand_Part_Class(double c_t_eps, double alpha, double psi, bool tip_in_tension,
                              double relief) {
  PartClass c;
  const double a = std::clamp(alpha, 0.0, 1.0);
  const double root = tip_in_tension ? a * std::sqrt(a) : a;
  c.class1 = root > 0.0 ? 9.0 / root : kUnbounded;
  c.class2 = root > 0.0 ? 10.0 / root : kUnbounded;
  psi = std::min(psi, 1.0);
  if (Uniform(psi)) {
    c.class3_plain = 14.0;
    return Classified(c_t_eps, c, relief);
  }
  // k_σ of EN 1993-1-5 Table 4.2: the free edge the more compressed one (upper part of the
  // table, valid down to ψ = −3, taken there below), or the supported edge (lower part).
  if (!tip_in_tension) {
    const double p = std::max(psi, -3.0);
    c.k_sigma = 0.57 - 0.21 * p + 0.07 * p * p;
  } else if (psi > 0.0) {
    c.k_sigma = 0.578 / (psi + 0.34);
  } else if (psi > -1.0) {
    c.k_sigma = 1.7 - 5.0 * psi + 17.1 * psi * psi;
  } else {
    c.k_sigma = 23.8;
  }
  c.class3_plain = 21.0 * std::sqrt(c.k_sigma);
  return Classified(c_t_eps, c, relief);
}
