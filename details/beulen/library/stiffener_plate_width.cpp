// The plate width acting with a longitudinal stiffener.
#include "details/beulen/library/stiffener_plate_width.h"

#include <algorithm>
#include <cmath>

#include "sections/stiffener_foot.h"

namespace {

// The part of one subpanel next to the stiffener: its compressed width c split as Table 4.1
// splits b_eff, with the stiffener at the more compressed edge unless the far edge is the more
// compressed one of a wholly compressed subpanel.
double Part_Next_To_Stiffener(double c, double psi, double sigma_c, double sigma_far) {
  if (c < 0.001) return 0.0;
  const double e = std::clamp(2.0 * c / (5.0 - psi), 0.4 * c, 0.5 * c);
  return psi > 0.001 && sigma_c < sigma_far ? c - e : e;
}

double Stress_Ratio(double change, double sigma_c, double sigma_far) {
  if (std::fabs(change) < 0.001) return 1.0;
  const double larger = std::max(sigma_c, sigma_far);
  return std::min(sigma_c, sigma_far) / larger;
}

}  // namespace

double Calc_Stiffener_Plate_Width(const PlateRecord* plate, const PanelStiffenerBlock* block,
                                  double sigma_a, double sigma_b, double sigma_c, double d_a,
                                  double d_b) {
  if (!plate || !block || plate->b < 0.001) return 0.0;
  if (sigma_c < 0.001) return 0.0;
  const double g = Stiffener_Foot_Width(&block->section, plate->t) / 2.0;
  const double m = (sigma_b - sigma_a) / plate->b;
  const double sigma_1 = sigma_c - (d_a + g) * m;
  const double sigma_2 = sigma_c + (d_b + g) * m;
  const double psi_1 = Stress_Ratio((d_a + g) * m, sigma_c, sigma_1);
  const double psi_2 = Stress_Ratio((d_b + g) * m, sigma_c, sigma_2);

  // Compressed widths up to the zero-stress points.
  double c_1 = d_a, c_2 = d_b;
  if (sigma_1 <= -0.001) {
    const double z_1 = m > 0.001 ? sigma_c / m : d_a + g;
    c_1 = z_1 < 0.0 ? -g : std::min(d_a + g, z_1) - g;
  }
  if (sigma_2 <= -0.001) {
    const double z_2 = m < -0.001 ? -sigma_c / m : d_b + g;
    c_2 = z_2 < 0.0 ? -g : std::min(d_b + g, z_2) - g;
  }
  return Part_Next_To_Stiffener(c_1, psi_1, sigma_c, sigma_1) +
         Part_Next_To_Stiffener(c_2, psi_2, sigma_c, sigma_2);
}
