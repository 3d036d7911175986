/*
 * Turns a strain into a stress and a tangent through piecewise stress-strain lines. The shared
 * modification record first scales the strain, the scaled value picks a piece, and the piece maps
 * it to a dimensionless eta whose shape value and slope are scaled back to stress and tangent. The
 * point evaluation builds its strain from a strain plane and initial strains, then takes the same
 * path. Because the record is module-wide, setting it affects later evaluations of all lines.
 */
#include "sectionlib/general/law_evaluation.h"

#include <cmath>

#include "sectionlib/general/general_section.h"
#include "sectionlib/general/initial_strain_state.h"
#include "sectionlib/general/stress_strain_line.h"

namespace {

// Neutral start: the factors are 1 and no switch bit is set, so strains, stresses and tangents
// pass unscaled until another record is set.
LawModification g_modification = {0.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 0, 0};

// Slope at eta = 0 of the shapes that continue along their tangent below 0.
double Slope_At_Zero(std::int32_t kind, double p) {
  switch (kind) {
    case 4: return p;
    case 5: return 1.5;
    default: return 0.0;  // kind 6
  }
}

bool Continues_Along_Tangent(std::int32_t kind, double eta) {
  return eta < 0.0 && (kind == 4 || kind == 5 || kind == 6);
}

// The piece for an (already modified) strain: the first whose end is at or above it.
const LawPiece* Find_Piece(const StressStrainLine* line, double eps) {
  // The cap keeps the loop inside the piece array even when the stored count is larger. The search
  // relies on rising end strains: with ends -2, 0 and 5, strain 0 takes the second piece and -9
  // the first, since no start strain is checked.
  const int count = line->piece_count < kMaxLawPieces ? line->piece_count : kMaxLawPieces;
  for (int i = 0; i < count; ++i)
    if (line->pieces[i].eps_end >= eps) return &line->pieces[i];
  return nullptr;
}

}  // namespace

double Stress_Strain_Law(std::int32_t kind, double eta, double p) {
  switch (kind) {
    case -1:
    case 0: return 0.0;
    case 1: return eta;
    case 2: return eta * (2.0 - eta);
    default: break;
  }
  // Must come before the formulas: above eta = 1, kind 6 would take the root of a negative number
  // and the default shape would raise a negative base to a power.
  if (eta >= 1.0) return 1.0;
  if (Continues_Along_Tangent(kind, eta)) return Slope_At_Zero(kind, p) * eta;
  switch (kind) {
    case 4: {
      const double denominator = 1.0 + (p - 2.0) * eta;
      // With p = 0.5 and eta = 0.8 the denominator is 1 - 1.2 = -0.2, so the shape gives 1.
      // Stress_Strain_Tangent makes the same test, which keeps the slope at 0 there.
      if (denominator <= 0.0) return 1.0;
      return eta * (p - eta) / denominator;
    }
    case 5: return 3.0 * eta / (eta * eta * eta + 2.0);
    case 6: return 1.0 - std::sqrt(1.0 - eta * eta);
    default: return 1.0 - std::pow(1.0 - eta, p);
  }
}

double Stress_Strain_Tangent(std::int32_t kind, double eta, double p) {
  switch (kind) {
    case -1:
    case 0: return 0.0;
    case 1: return 1.0;
    case 2: return 2.0 * (1.0 - eta);
    default: break;
  }
  if (eta >= 1.0) return 0.0;
  if (Continues_Along_Tangent(kind, eta)) return Slope_At_Zero(kind, p);
  switch (kind) {
    case 4: {
      const double denominator = 1.0 + (p - 2.0) * eta;
      if (denominator <= 0.0) return 0.0;
      return (p - eta * (2.0 + (p - 2.0) * eta)) / (denominator * denominator);
    }
    case 5: {
      const double e3 = eta * eta * eta;
      return 6.0 * (1.0 - e3) / ((e3 + 2.0) * (e3 + 2.0));
    }
    case 6: return eta / std::sqrt(1.0 - eta * eta);
    default: return p * std::pow(1.0 - eta, p - 1.0);
  }
}

double Law_Modification_Factors(double eps, double* stress_factor, double* tangent_factor) {
  double strain = 1.0;
  double stress = 1.0;
  double tangent = 1.0;
  const LawModification& m = g_modification;
  if (m.switch_word != 0) {
    // The side is chosen by the strain before scaling. With only bit 1 set, a strain exactly at
    // the limit keeps its factors at 1.
    if (eps <= m.limit_strain) {
      if ((m.switch_word & 1) != 0) {
        strain = m.compression_strain_factor;
        stress = m.compression_stress_factor;
        tangent = m.compression_tangent_factor;
      }
    } else if ((m.switch_word & 2) != 0) {
      strain = m.tension_strain_factor;
      stress = m.tension_stress_factor;
      tangent = m.tension_tangent_factor;
    }
  }
  if (stress_factor != nullptr) *stress_factor = stress;
  if (tangent_factor != nullptr) *tangent_factor = tangent;
  return strain;
}

LawModification* Get_Law_Modification(LawModification* out) {
  if (out == nullptr) return nullptr;
  *out = g_modification;
  return out;
}

void Set_Law_Modification(const LawModification* record) {
  if (record != nullptr) g_modification = *record;
}

int Law_Piece_Eval(const LawPiece* piece, double a, double eps, double* stress, double* tangent) {
  double s = 0.0;
  double t = 0.0;
  if (piece != nullptr && piece->kind >= 0) {
    double fs = 1.0;
    double ft = 1.0;
    // Example with all factors and a at 1: kind 2, sigma0 0, amplitude 10, scale 0.5, eps_ref -2
    // and strain -1 give eta 0.5, stress 10 * 0.75 = 7.5 and tangent 10 * 0.5 * 1 = 5. The scale
    // enters the tangent as the derivative of eta.
    const double modified = eps * Law_Modification_Factors(eps, &fs, &ft);
    const double eta = (modified - piece->eps_ref) * piece->scale;
    s = (piece->sigma0 + piece->amplitude * Stress_Strain_Law(piece->kind, eta, piece->param)) *
        a * fs;
    t = piece->amplitude * piece->scale * Stress_Strain_Tangent(piece->kind, eta, piece->param) *
        a * ft;
  }
  if (stress != nullptr) *stress = s;
  if (tangent != nullptr) *tangent = t;
  return 1;
}

int Law_Eval(const StressStrainLine* line, double a, double eps, double* stress, double* tangent) {
  if (line == nullptr) {
    if (stress != nullptr) *stress = 0.0;
    if (tangent != nullptr) *tangent = 0.0;
    return 0;
  }
  // Scaled only to choose the piece. Law_Piece_Eval must get the raw eps because it scales again;
  // passing the scaled value would apply the factor twice.
  const double modified = eps * Law_Modification_Factors(eps, nullptr, nullptr);
  // Beyond the last piece (or without pieces) the null piece gives 0 and 0.
  return Law_Piece_Eval(Find_Piece(line, modified), a, eps, stress, tangent);
}

int Material_Stress(const StressStrainLine* line, double eps, double* stress) {
  if (line == nullptr) {
    if (stress != nullptr) *stress = 0.0;
    return 0;
  }
  // The caller's line stays untouched: the pieces are built on a copy that shares nothing
  // that the build would change.
  StressStrainLine copy = *line;
  if (Build_Law_Pieces(&copy, nullptr) == 0) {
    if (stress != nullptr) *stress = 0.0;
    return 0;
  }
  Law_Eval(&copy, 1.0, eps, stress, nullptr);
  return 1;
}

int Strain_And_Stress_At_Point(const GeneralSection*, const SectionGroup* group,
                               const StrainPlane* plane, double y, double z, double* strain,
                               double* stress) {
  const StrainPlane zero = {0.0, 0.0, 0.0, 0.0};
  const StrainPlane& p = plane != nullptr ? *plane : zero;
  double eps = p.eps0 + p.k * (y * std::cos(p.angle) + z * std::sin(p.angle));
  const StressStrainLine* line = group != nullptr ? group->material : nullptr;
  if (line != nullptr) {
    const StrainPlane& i = line->initial_plane;
    if (i.eps0 != 0.0 || i.k != 0.0)
      eps += (i.eps0 + i.k * (y * std::cos(i.angle) + z * std::sin(i.angle))) *
             Get_Initial_Strain_Scale();
  }
  if (group != nullptr) {
    const InitialStrainRecord& r = group->initial_strain;
    eps -= p.lambda * (r.e0 + r.ey * y + r.ez * z);
  }
  if (strain != nullptr) *strain = eps;
  if (stress == nullptr) return 1;
  if (line == nullptr) {
    *stress = 0.0;
    return 0;
  }
  // Reads the pieces already stored in the line, unlike Material_Stress, so they must have been
  // built beforehand.
  Law_Eval(line, 1.0, eps, stress, nullptr);
  return 1;
}
