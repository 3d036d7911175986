// Local (patch) loads on a longitudinal edge: the series of plane-stress fields of the strip
// (see plate_eigenvalue.h) and their contribution to the geometric matrix.
#include <algorithm>
#include <cmath>
#include <complex>
#include <new>

#include "details/beulen/eigenvalue/kronecker_terms.h"
#include "details/beulen/eigenvalue/plate_work.h"

namespace plate_eigenvalue {
namespace {

using Complex = std::complex<double>;
constexpr int kMaxSeriesTerms = 40;

// Airy amplitudes (A, B, C, D) of g = (A + B eta) e^{-c eta} + (C + D (1-eta)) e^{-c (1-eta)}
// for a unit pressure on edge 0: g(0) = 1, g'(0) = 0, g(1) = 0, g'(1) = 0. False when singular.
bool Unit_Edge_Field(double c, double out[4]) {
  const double e1 = std::exp(-c);
  double m[4][5] = {
      {1, 0, e1, e1, 1},
      {-c, 1, c * e1, (c - 1) * e1, 0},
      {e1, e1, 1, 0, 0},
      {-c * e1, (1 - c) * e1, c, -1, 0},
  };
  for (int col = 0; col < 4; ++col) {
    int pivot = col;
    for (int r = col + 1; r < 4; ++r)
      if (std::abs(m[r][col]) > std::abs(m[pivot][col])) pivot = r;
    if (!(std::abs(m[pivot][col]) > 1e-300)) return false;
    if (pivot != col) std::swap(m[pivot], m[col]);
    for (int r = col + 1; r < 4; ++r) {
      const double f = m[r][col] / m[col][col];
      for (int k = col; k < 5; ++k) m[r][k] -= f * m[col][k];
    }
  }
  for (int r = 3; r >= 0; --r) {
    double s = m[r][4];
    for (int k = r + 1; k < 4; ++k) s -= m[r][k] * out[k];
    out[r] = s / m[r][r];
  }
  return std::isfinite(out[0]) && std::isfinite(out[1]) && std::isfinite(out[2]) &&
         std::isfinite(out[3]);
}

// Adds the stress amplitudes of the field (A, B, C, D) times p to a record, on the basis
// {E, eta E, F, eta F} with E = e^{-c eta}, F = e^{-c (1 - eta)}.
void Add_Field(const double g[4], double c, double p, SeriesRecord& r) {
  const double A = g[0], B = g[1], C = g[2], D = g[3];
  const double sy[4] = {A, B, C + D, -D};
  const double sx[4] = {-A + 2 * B / c, -B, -(C + D) + 2 * D / c, D};
  const double tau[4] = {A - B / c, B, -C - D + D / c, D};
  for (int k = 0; k < 4; ++k) {
    r.sy[k] += p * sy[k];
    r.sx[k] += p * sx[k];
    r.tau[k] += p * tau[k];
  }
}

// Integrals over 0..1 of e^{-s eta} and eta e^{-s eta} for s = c - i omega, omega = k pi.
void Exp_Integrals(double c, int k, Complex& I, Complex& J) {
  const Complex s(c, -k * kPi);
  if (std::abs(s) < 0.5) {
    Complex term(1, 0);
    I = J = 0;
    for (int m = 0; m < 30; ++m) {
      I += term / static_cast<double>(m + 1);
      J += term / static_cast<double>(m + 2);
      term *= -s / static_cast<double>(m + 1);
    }
    return;
  }
  const double es = (k % 2 == 0 ? 1.0 : -1.0) * std::exp(-c);  // e^{-s}
  I = (1.0 - es) / s;
  J = (1.0 - es * (1.0 + s)) / (s * s);
}

// Integral over 0..1 of profile(eta) e^{i k pi eta} for a profile on the basis {E, eta E, F, eta F}.
Complex Profile_Integral(const double coef[4], double c, int k) {
  const int kk = std::abs(k);
  Complex I, J;
  Exp_Integrals(c, kk, I, J);
  const double sign = kk % 2 == 0 ? 1.0 : -1.0;
  const Complex z = coef[0] * I + coef[1] * J + coef[2] * sign * std::conj(I) +
                    coef[3] * sign * std::conj(I - J);
  return k >= 0 ? z : std::conj(z);
}

double Profile_Value(const double coef[4], double c, double eta) {
  const double E = std::exp(-c * eta), F = std::exp(-c * (1 - eta));
  return coef[0] * E + coef[1] * eta * E + coef[2] * F + coef[3] * eta * F;
}

// Integral over 0..1 of sin(m pi xi) for integer m.
double Sin_Integral(int m) { return m % 2 == 0 ? 0.0 : 2.0 / (m * kPi); }

}  // namespace

int Prepare_Local_Load_Series(const PlateAssembly& as, const PlateLoadCase& load_case,
                              int series_terms, std::vector<SeriesRecord>& records) {
  const int count = std::clamp(series_terms, 0, kMaxSeriesTerms);
  try {
    records.resize(static_cast<std::size_t>(count));
  } catch (const std::bad_alloc&) {
    return -1;
  }
  std::fill(records.begin(), records.end(), SeriesRecord());
  if (count == 0 || load_case.local_loads == nullptr || as.inv_a == 0 || as.inv_b == 0) return 0;
  int active = 0;
  for (int n = 1; n <= count; ++n) {
    SeriesRecord& r = records[n - 1];
    r.harmonic = n;
    r.decay = n * kPi * as.b_m * as.inv_a;
    double g[4];
    if (!Unit_Edge_Field(r.decay, g)) continue;
    bool any = false;
    for (int i = 0; i < load_case.local_count; ++i) {
      const PlateLocalLoad& load = load_case.local_loads[i];
      if (load.edge < 0 || load.edge > 1) continue;
      if (!(std::abs(load.intensity * load.length * 0.01 * as.inv_a * 1000 * as.t_m) > 1e-15))
        continue;
      // The loaded length as an interval inside the panel (a negative length reaches back).
      const double start = std::min(load.position, load.position + load.length);
      const double end = std::max(load.position, load.position + load.length);
      const double x0 = std::clamp(0.01 * start * as.inv_a, 0.0, 1.0);
      const double x1 = std::clamp(0.01 * end * as.inv_a, 0.0, 1.0);
      const double p = 1000.0 * load.intensity * 2.0 / (n * kPi) *
                       (std::cos(n * kPi * x0) - std::cos(n * kPi * x1));
      if (p == 0) continue;
      if (load.edge == 0) {
        Add_Field(g, r.decay, p, r);
      } else {
        const double mirrored[4] = {g[2], g[3], g[0], g[1]};
        Add_Field(mirrored, r.decay, p, r);
      }
      any = true;
    }
    if (any) {
      r.active = true;
      ++active;
    }
  }
  return active;
}

namespace {

// The one-dimensional tables of one record (full, by rows): along x xsx, xsy, xt (M x M) and
// across ysx (with the stiffeners' part), ysy, yt (N x N), with the factors of the parts.
struct RecordTables {
  bool use_sx = false, use_tau = false, use_sy = false;
  double fx = 0, fy = 0, ft = 0;
  std::vector<double> xsx, xsy, xt, ysx, ysy, yt;
  std::vector<Complex> zsx, zsy, zt;
};

// Sizes the tables and sets the parts and factors; false when the memory is not available.
bool Prepare_Record_Tables(const PlateAssembly& as, RecordTables& t) {
  const int M = as.terms_x, N = as.terms_y;
  int parts = as.series_parts & 7;
  if (!(parts & 4)) parts = 7;  // without its sigma_y part the field carries no load
  t.use_sx = parts & 1;
  t.use_tau = parts & 2;
  t.use_sy = parts & 4;
  const double scale = as.t_m * as.a_m * as.b_m;  // the amplitudes are in kN/m2
  t.fx = scale * as.inv_a * as.inv_a * kPi2;
  t.fy = scale * as.inv_b * as.inv_b * kPi2;
  t.ft = scale * as.inv_a * as.inv_b * kPi2;
  try {
    for (std::vector<double>* v : {&t.xsx, &t.xsy, &t.xt}) v->resize(static_cast<std::size_t>(M) * M);
    for (std::vector<double>* v : {&t.ysx, &t.ysy, &t.yt}) v->resize(static_cast<std::size_t>(N) * N);
    for (std::vector<Complex>* v : {&t.zsx, &t.zsy, &t.zt}) v->resize(2 * static_cast<std::size_t>(N) + 1);
  } catch (const std::bad_alloc&) {
    return false;
  }
  return true;
}

void Fill_Record_Tables(const PlateAssembly& as, const SeriesRecord& r, RecordTables& t) {
  const int M = as.terms_x, N = as.terms_y;
  const int n = r.harmonic;
  const double c = r.decay;
  // Along x: sin(n) cos(p) cos(p'), sin(n) sin(p) sin(p'), cos(n) cos(p) sin(p').
  for (int i = 1; i <= M; ++i) {
    for (int j = 1; j <= M; ++j) {
      const std::size_t at = static_cast<std::size_t>(i - 1) * M + (j - 1);
      const double s1 = Sin_Integral(n + i - j), s2 = Sin_Integral(n - i + j);
      const double s3 = Sin_Integral(n + i + j), s4 = Sin_Integral(n - i - j);
      t.xsx[at] = 0.25 * (s1 + s2 + s3 + s4);
      t.xsy[at] = 0.25 * (s1 + s2 - s3 - s4);
      t.xt[at] = 0.25 * (Sin_Integral(j + i + n) + Sin_Integral(j + i - n) +
                         Sin_Integral(j - i + n) + Sin_Integral(j - i - n));
    }
  }
  // Across: the profiles against e^{i k pi eta}, k = 0 .. 2N.
  for (int k = 0; k <= 2 * N; ++k) {
    t.zsx[k] = Profile_Integral(r.sx, c, k);
    t.zsy[k] = Profile_Integral(r.sy, c, k);
    t.zt[k] = Profile_Integral(r.tau, c, k);
  }
  auto re = [](const std::vector<Complex>& z, int k) { return k >= 0 ? z[k].real() : z[-k].real(); };
  auto im = [](const std::vector<Complex>& z, int k) { return k >= 0 ? z[k].imag() : -z[-k].imag(); };
  for (int i = 1; i <= N; ++i) {
    for (int j = 1; j <= N; ++j) {
      const std::size_t at = static_cast<std::size_t>(i - 1) * N + (j - 1);
      t.ysx[at] = 0.5 * (re(t.zsx, i - j) - re(t.zsx, i + j));
      t.ysy[at] = 0.5 * (re(t.zsy, i - j) + re(t.zsy, i + j));
      t.yt[at] = 0.5 * (im(t.zt, i + j) + im(t.zt, i - j));  // sin(q_i) cos(q_j)
    }
  }
  // The longitudinal stiffeners carry the field's sigma_x at their lines on their areas.
  if (t.use_sx) {
    for (int s = 0; s < as.longitudinal_count; ++s) {
      const PlateStiffenerTerms& st = as.longitudinal_terms[s];
      const double w = st.share * st.factor * as.inv_b * Profile_Value(r.sx, c, st.position);
      for (int i = 0; i < N; ++i)
        for (int j = 0; j < N; ++j) t.ysx[static_cast<std::size_t>(i) * N + j] += w * st.k2.At(i, j);
    }
  }
}

RecordTables& Record_Work() {
  static RecordTables tables;  // one run at a time; grown only
  return tables;
}

}  // namespace

void Add_Local_Load_Terms(const PlateAssembly& as, const std::vector<SeriesRecord>& records,
                          double* G) {
  const int M = as.terms_x, N = as.terms_y;
  RecordTables& t = Record_Work();
  if (!Prepare_Record_Tables(as, t)) return;
  for (const SeriesRecord& r : records) {
    if (!r.active) continue;
    Fill_Record_Tables(as, r, t);
    for (int qr = 0; qr < N; ++qr) {
      for (int pr = 0; pr < M; ++pr) {
        const std::size_t kr = static_cast<std::size_t>(qr) * M + pr;
        double* row = G + kr * (kr + 1) / 2;
        for (std::size_t kc = 0; kc <= kr; ++kc) {
          const int qc = static_cast<int>(kc / M), pc = static_cast<int>(kc % M);
          const std::size_t xx = static_cast<std::size_t>(pr) * M + pc;
          const std::size_t yy = static_cast<std::size_t>(qr) * N + qc;
          double v = 0;
          if (t.use_sx) v += t.fx * (pr + 1) * (pc + 1) * t.xsx[xx] * t.ysx[yy];
          if (t.use_sy) v += t.fy * (qr + 1) * (qc + 1) * t.xsy[xx] * t.ysy[yy];
          if (t.use_tau) {
            const std::size_t xx2 = static_cast<std::size_t>(pc) * M + pr;
            const std::size_t yy2 = static_cast<std::size_t>(qc) * N + qr;
            v -= t.ft * ((pr + 1) * (qc + 1) * t.xt[xx] * t.yt[yy] + (qr + 1) * (pc + 1) * t.xt[xx2] * t.yt[yy2]);
          }
          row[kc] += v;
        }
      }
    }
  }
}

// The entry of the degrees of freedom (q, p) and (q', p') above is a sum of products of a
// table along x and one across: fx p p' xsx ysx, fy q q' xsy ysy and the shear part
// -ft (p q' xt[p][p'] yt[q][q'] + q p' xt[p'][p] yt[q'][q]), two terms transposed to each other.
bool Add_Local_Load_Tables(const PlateAssembly& as, const std::vector<SeriesRecord>& records,
                           KroneckerSum& sum) {
  const int M = as.terms_x, N = as.terms_y;
  RecordTables& t = Record_Work();
  if (!Prepare_Record_Tables(as, t)) return false;
  static std::vector<double> x, y;  // one run at a time; grown only
  try {
    x.resize(static_cast<std::size_t>(M) * M);
    y.resize(static_cast<std::size_t>(N) * N);
  } catch (const std::bad_alloc&) {
    return false;
  }
  bool ok = true;
  for (const SeriesRecord& r : records) {
    if (!r.active) continue;
    Fill_Record_Tables(as, r, t);
    if (t.use_sx) {
      for (int i = 0; i < M; ++i)
        for (int j = 0; j < M; ++j)
          x[static_cast<std::size_t>(i) * M + j] = t.fx * (i + 1) * (j + 1) * t.xsx[static_cast<std::size_t>(i) * M + j];
      ok = Add_Kronecker(sum, t.ysx.data(), x.data()) && ok;
    }
    if (t.use_sy) {
      for (int i = 0; i < N; ++i)
        for (int j = 0; j < N; ++j)
          y[static_cast<std::size_t>(i) * N + j] = t.fy * (i + 1) * (j + 1) * t.ysy[static_cast<std::size_t>(i) * N + j];
      ok = Add_Kronecker(sum, y.data(), t.xsy.data()) && ok;
    }
    if (t.use_tau) {
      for (int transposed = 0; transposed < 2; ++transposed) {
        for (int i = 0; i < M; ++i)
          for (int j = 0; j < M; ++j) {
            const std::size_t at = transposed ? static_cast<std::size_t>(j) * M + i : static_cast<std::size_t>(i) * M + j;
            x[static_cast<std::size_t>(i) * M + j] = -t.ft * ((transposed ? j : i) + 1) * t.xt[at];
          }
        for (int i = 0; i < N; ++i)
          for (int j = 0; j < N; ++j) {
            const std::size_t at = transposed ? static_cast<std::size_t>(j) * N + i : static_cast<std::size_t>(i) * N + j;
            y[static_cast<std::size_t>(i) * N + j] = ((transposed ? i : j) + 1) * t.yt[at];
          }
        ok = Add_Kronecker(sum, y.data(), x.data()) && ok;
      }
    }
  }
  return ok;
}

}  // namespace plate_eigenvalue
