/*
 * Converts strain planes and force vectors between frames and between the polar form (angle, k)
 * and the linear form (ky, kz). Planes with different gradient directions are summed through the
 * linear form, because angle and k do not add. The transfers work on local values and write the
 * result last, so a record can be transformed in place. With invert set they first pass the triple
 * through Invert_Frame. The variants taking a SectionFrame check that pointer and leave the other
 * checks to the function they call.
 */
#include "sectionlib/general/strain_plane.h"

#include <cmath>
#include <initializer_list>
#include <numbers>

namespace {

constexpr double kFarAway = 1e10;

// The inverse of the frame (y0, z0, a).
void Invert_Frame(double& y0, double& z0, double& a) {
  const double c = std::cos(a);
  const double s = std::sin(a);
  // Both new coordinates need both old ones, so they are held in locals before the references are
  // overwritten. For example (2, 0, π/2) becomes (0, 2, −π/2).
  const double y = -(y0 * c + z0 * s);
  const double z = y0 * s - z0 * c;
  y0 = y;
  z0 = z;
  a = -a;
}

}  // namespace

int Strain_At_Point(const GeneralSection*, const StrainPlane* plane, double y, double z,
                    double* out_strain) {
  // A missing argument also returns 1 and leaves out_strain unwritten, so the result cannot tell a
  // caller whether a strain was stored.
  if (plane == nullptr || out_strain == nullptr) return 1;
  *out_strain = plane->eps0 + plane->k * (y * std::cos(plane->angle) + z * std::sin(plane->angle));
  return 1;
}

int Strain_Plane_Neutral_Axis(const GeneralSection* section, const StrainPlane* plane,
                              double out[3]) {
  if (section == nullptr || plane == nullptr || out == nullptr) return 0;
  const double angle = plane->angle;
  // For angles from −π up, the extra full turn keeps the direction from going negative: −3π/4
  // gives 7π/4, while −π/4 gives π/4.
  const double direction =
      angle < -std::numbers::pi / 2 ? angle + 5 * std::numbers::pi / 2 : angle + std::numbers::pi / 2;
  // The size test below multiplies instead of dividing, so k = 0 with a nonzero eps0 falls through
  // to the capped distance without a division by zero. With eps0 = −2 and k = 0.1 the line lies at
  // d = 20.
  double d = 0.0;
  if (plane->eps0 == 0.0 && plane->k == 0.0) {
    d = 0.0;  // zero strain everywhere: take the line through the origin
  } else if (std::fabs(plane->eps0) <= kFarAway * std::fabs(plane->k)) {
    d = -plane->eps0 / plane->k;
  } else {
    d = plane->eps0 * plane->k <= 0.0 ? kFarAway : -kFarAway;
  }
  out[0] = direction;
  out[1] = d * std::cos(angle);
  out[2] = d * std::sin(angle);
  return 1;
}

int Strain_Plane_To_Linear(const StrainPlane* plane, LinearStrain* out) {
  if (plane == nullptr || out == nullptr) return 0;
  const StrainPlane p = *plane;
  out->eps0 = p.eps0;
  out->ky = p.k * std::cos(p.angle);
  out->kz = p.k * std::sin(p.angle);
  out->fourth = p.lambda;
  return 1;
}

int Strain_Plane_From_Linear(const LinearStrain* linear, StrainPlane* out) {
  if (linear == nullptr || out == nullptr) return 0;
  const LinearStrain l = *linear;
  out->eps0 = l.eps0;
  out->lambda = l.fourth;
  const double r2 = l.ky * l.ky + l.kz * l.kz;
  if (r2 > 0.0) {
    double angle = std::atan2(l.kz, l.ky);
    // atan2 returns negative angles for kz < 0; ky = 0, kz = −0.1 gives −π/2, stored as 3π/2 with
    // k = 0.1.
    if (angle < 0.0) angle += 2 * std::numbers::pi;
    out->angle = angle;
    out->k = std::sqrt(r2);
  } else {
    out->angle = 0.0;
    out->k = 0.0;
  }
  return 1;
}

int Strain_Plane_From_Scaled_Linear(const double a[3], double s, StrainPlane* out) {
  if (a == nullptr || out == nullptr) return 0;
  const LinearStrain linear = {-s * a[0], -s * a[1], -s * a[2], 0.0};
  return Strain_Plane_From_Linear(&linear, out);
}

int Add_Strain_Planes(const StrainPlane* a, const StrainPlane* b, StrainPlane* out) {
  if (out == nullptr) return 0;
  LinearStrain sum = {0.0, 0.0, 0.0, 0.0};
  for (const StrainPlane* plane : {a, b}) {
    LinearStrain l;
    // The conversion returns 0 for a null plane, which is how a missing operand drops out of the
    // sum.
    if (Strain_Plane_To_Linear(plane, &l) == 0) continue;
    sum.eps0 += l.eps0;
    sum.ky += l.ky;
    sum.kz += l.kz;
    sum.fourth += l.fourth;
  }
  const double k2 = sum.ky * sum.ky + sum.kz * sum.kz;
  out->eps0 = sum.eps0;
  out->lambda = sum.fourth;
  out->k = std::sqrt(k2);
  // Unlike Strain_Plane_From_Linear, this does not shift negative angles by 2π. Gradients that
  // cancel exactly leave angle 0 and k 0.
  out->angle = k2 > 0.0 ? std::atan2(sum.kz, sum.ky) : 0.0;
  return 1;
}

int Add_Force_Vectors(const double* a, const double* b, double* out) {
  if (out == nullptr) return 0;
  double sum[4] = {0.0, 0.0, 0.0, 0.0};
  for (int i = 0; i < 4; ++i) {
    if (a != nullptr) sum[i] += a[i];
    if (b != nullptr) sum[i] += b[i];
  }
  for (int i = 0; i < 4; ++i) out[i] = sum[i];
  return 1;
}

int Transfer_Strain_Plane(const StrainPlane* in, double y0, double z0, double a, StrainPlane* out,
                          int invert) {
  if (in == nullptr || out == nullptr) return 0;
  if (invert != 0) Invert_Frame(y0, z0, a);
  StrainPlane p = *in;
  const double phi = p.angle;
  // The strain at the new origin needs the gradient direction in the old axes, hence phi from
  // before the turn. With eps0 = −1, k = 0.1, phi = 0 and y0 = 10 the new eps0 is 0. The gradient
  // k and lambda do not depend on the frame, and the new angle is not wrapped into a fixed range.
  p.eps0 += p.k * (y0 * std::cos(phi) + z0 * std::sin(phi));
  p.angle = phi - a;
  *out = p;
  return 1;
}

int Transfer_Strain_Plane_To_Frame(const StrainPlane* in, const SectionFrame* frame,
                                   StrainPlane* out, int invert) {
  if (frame == nullptr) return 0;
  return Transfer_Strain_Plane(in, frame->y0, frame->z0, frame->angle, out, invert);
}

int Transfer_Forces(const double* in, double y0, double z0, double a, double* out, int invert) {
  if (in == nullptr || out == nullptr) return 0;
  if (invert != 0) Invert_Frame(y0, z0, a);
  const double n = in[0];
  // Moving the origin comes before turning, because y0 and z0 are measured in the old axes. The
  // opposite signs follow from Mz being defined with a minus: N = −100 and z0 = 0.5 add 50 to My.
  double my = in[1] - z0 * n;
  double mz = in[2] + y0 * n;
  if (a != 0.0) {
    const double c = std::cos(a);
    const double s = std::sin(a);
    // Kept apart because the next line still needs the unturned my.
    const double turned_my = my * c + mz * s;
    mz = mz * c - my * s;
    my = turned_my;
  }
  const double r4 = in[3];
  out[0] = n;
  out[1] = my;
  out[2] = mz;
  out[3] = r4;
  return 1;
}

int Transfer_Forces_To_Frame(const double* in, const SectionFrame* frame, double* out,
                             int invert) {
  if (frame == nullptr) return 0;
  return Transfer_Forces(in, frame->y0, frame->z0, frame->angle, out, invert);
}

int Transfer_Forces_Back(const double* in, double y0, double z0, double a, double* out,
                         int invert) {
  if (in == nullptr || out == nullptr) return 0;
  if (invert != 0) Invert_Frame(y0, z0, a);
  const double n = in[0];
  double my = in[1];
  double mz = in[2];
  if (a != 0.0) {
    const double c = std::cos(a);
    const double s = std::sin(a);
    // Undoes Transfer_Forces in reverse order: the turn by −a comes first, then the shift, since
    // y0 and z0 refer to the axes being returned to. With a = 0, N = −100, z0 = 0.5 and My = 50,
    // My goes back to 0.
    const double turned_my = my * c - mz * s;
    mz = mz * c + my * s;
    my = turned_my;
  }
  my += z0 * n;
  mz -= y0 * n;
  const double r4 = in[3];
  out[0] = n;
  out[1] = my;
  out[2] = mz;
  out[3] = r4;
  return 1;
}

int Transfer_Forces_Back_From_Frame(const double* in, const SectionFrame* frame, double* out,
                                    int invert) {
  if (frame == nullptr) return 0;
  return Transfer_Forces_Back(in, frame->y0, frame->z0, frame->angle, out, invert);
}
