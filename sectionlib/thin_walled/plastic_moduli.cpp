// The plastic step of both modes: the two equal-area axes of the section and the plastic section
// moduli about them, from the centre lines and mean thicknesses of the lines.
#include <cmath>

#include "sectionlib/thin_walled/section_computation.h"

namespace {

// A line's coordinate across the axis at both ends (y for the axis y = m, z for z = u).
struct LineAcross {
  double a = 0, b = 0;  // coordinate at node A and at node B
  double t = 0;         // mean thickness
  double length = 0;
};

template <class F>
void For_Each_Line(int axis, F f) {
  for (const SectionLine* line = First_Section_Line(); line; line = line->next) {
    if (!line->node_a || !line->node_b) continue;
    LineAcross l;
    l.a = axis == 0 ? line->node_a->y : line->node_a->z;
    l.b = axis == 0 ? line->node_b->y : line->node_b->z;
    l.t = line->t_mean;
    l.length = line->length;
    f(l);
  }
}

// A line that lies within half its thickness of the axis at both ends is split across its
// thickness.
bool Within_Thickness(const LineAcross& l, double m) {
  return std::fabs(l.a - m) < l.t / 2 && std::fabs(l.b - m) < l.t / 2;
}

// Area on the side of greater coordinates minus the area on the other side of the axis at m.
double Area_Difference(int axis, double m) {
  double upper = 0, lower = 0;
  For_Each_Line(axis, [&](const LineAcross& l) {
    const double area = l.t * l.length;
    if (Within_Thickness(l, m)) {
      const double mean = (l.a + l.b) / 2;
      upper += l.length * (mean + l.t / 2 - m);
      lower += l.length * (m + l.t / 2 - mean);
    } else if (l.a >= m && l.b >= m) {
      upper += area;
    } else if (l.a <= m && l.b <= m) {
      lower += area;
    } else {
      const double share = std::fabs(l.a - m) / (std::fabs(l.a - m) + std::fabs(l.b - m));
      const double up = l.a > m ? share : 1 - share;
      upper += area * up;
      lower += area * (1 - up);
    }
  });
  return upper - lower;
}

// The equal-area axis between lo and hi, started at `start`: half a false-position step plus
// a quarter of the bracket, at most 50 steps.
double Equal_Area_Axis(int axis, double start, double lo, double hi, double area) {
  double w_lo = area, w_hi = -area;
  double m = start;
  for (int step = 0; step < 50; ++step) {
    const double w = Area_Difference(axis, m);
    if (std::fabs(w) < 1e-4 * area || hi - lo < 0.001) break;
    if ((w > 0) == (w_lo > 0)) {
      lo = m;
      w_lo = w;
    } else {
      hi = m;
      w_hi = w;
    }
    m = lo + (w_lo * 0.5 / (w_lo - w_hi) + 0.25) * (hi - lo);
  }
  return m;
}

// Σ area · |distance of its centre from m| over the pieces of the lines on both sides of the
// axis. A line within half its thickness of the axis counts with its two strips across the
// thickness, so that a plate about its own weak axis keeps its modulus t²L/4.
double Plastic_Modulus(int axis, double m) {
  double sum = 0;
  For_Each_Line(axis, [&](const LineAcross& l) {
    const double area = l.t * l.length;
    if (Within_Thickness(l, m)) {
      const double mean = (l.a + l.b) / 2;
      const double up = mean + l.t / 2 - m;
      const double down = m + l.t / 2 - mean;
      sum += l.length * (up * up + down * down) / 2;
    } else if ((l.a - m) * (l.b - m) >= 0) {
      sum += area * std::fabs((l.a + l.b) / 2 - m);
    } else {
      const double share = std::fabs(l.a - m) / (std::fabs(l.a - m) + std::fabs(l.b - m));
      sum += area * share * std::fabs(l.a - m) / 2;
      sum += area * (1 - share) * std::fabs(l.b - m) / 2;
    }
  });
  return sum;
}

}  // namespace

void Plastic_Section_Moduli(double area, double y_s, double z_s) {
  double* v = Section_Values().field;
  v[kPlasticAxis1] = v[kPlasticAxis2] = 0;
  v[kPlasticModulus1] = v[kPlasticModulus2] = 0;
  const SectionNode* first = First_Section_Node();
  if (!first || !First_Section_Line()) return;
  double y_lo = first->y, y_hi = first->y, z_lo = first->z, z_hi = first->z;
  for (const SectionNode* node = first; node; node = node->next) {
    y_lo = std::fmin(y_lo, node->y);
    y_hi = std::fmax(y_hi, node->y);
    z_lo = std::fmin(z_lo, node->z);
    z_hi = std::fmax(z_hi, node->z);
  }
  const double m = Equal_Area_Axis(0, y_s, y_lo, y_hi, area);
  const double u = Equal_Area_Axis(1, z_s, z_lo, z_hi, area);
  v[kPlasticAxis1] = m;
  v[kPlasticAxis2] = u;
  v[kPlasticModulus1] = Plastic_Modulus(0, m);
  v[kPlasticModulus2] = Plastic_Modulus(1, u);
}
