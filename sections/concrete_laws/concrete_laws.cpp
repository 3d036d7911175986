/*
 * Turns a grade index, a norm kind, a strength and a density into the numbers that describe
 * concrete and reinforcing steel: names, strengths, moduli, limit strains, partial factors. Two
 * constant tables hold the tabulated grades. The kind decides whether a value is read from them or
 * computed by formula, and a grade outside the concrete table borrows the row that matches its
 * strength. Results build on each other: the mean strength gives the moduli, these give the
 * nonlinear strains for lightweight concrete, and a caller passes mean strength, modulus and peak
 * strain on to Nonlinear_Law_K. Nothing is kept between calls except the static text buffers of
 * the functions that return strings.
 */
#include "sections/concrete_laws/concrete_laws.h"

#include "codepage/codepage.h"
#include "sections/concrete_laws/material_set.h"
#include "nad/parameters/ec2_parameters.h"
#include "platform/zuzivazevu/number_format.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace {

constexpr int kOldGrades = 5;      // B15 .. B55
constexpr int kFirstTabulated = 5;
constexpr int kLastTabulated = 29;
constexpr int kFreeGrade = 30;
constexpr int kLastRebar = 12;
constexpr int kFreeRebar = 13;
// The comparison with this bound is strict, so a density of exactly 2000 still counts as
// lightweight.
constexpr double kLightweightBelow = 2001.0;
constexpr double kNormalDensity = 2200.0;

// The columns of a tabulated concrete grade; strains in per mille, E_cm and f_ctm are the values
// of the Austrian set.
struct GradeRow {
  // The strains carry their negative sign here and are handed out unchanged, whereas the formula
  // branches compute positive amounts and negate them at the end. There is no separate ultimate
  // strain for the bilinear law; Bilinear_Strains takes eps_c2u.
  double f_ck, eps_c1, eps_c1u, eps_c2, eps_c2u, eps_c3, n, E_cm, f_ctm;
};

// Row i belongs to grade index i + 5, in step with kConcreteNames. The first 15 rows must stay in
// ascending f_ck, because the second pass of Grade_Index_By_Strength stops at the first row that
// is strong enough.
constexpr GradeRow kRows[kLastTabulated - kFirstTabulated + 1] = {
    {12, -1.8, -3.5, -2.0, -3.5, -1.35, 2.0, 21800, 1.6},
    {16, -1.9, -3.5, -2.0, -3.5, -1.35, 2.0, 23400, 1.9},
    {20, -2.1, -3.5, -2.0, -3.5, -1.35, 2.0, 24900, 2.2},
    {25, -2.2, -3.5, -2.0, -3.5, -1.35, 2.0, 26700, 2.6},
    {30, -2.3, -3.5, -2.0, -3.5, -1.35, 2.0, 28300, 2.9},
    {35, -2.4, -3.5, -2.0, -3.5, -1.35, 2.0, 29900, 3.2},
    {40, -2.5, -3.5, -2.0, -3.5, -1.35, 2.0, 31400, 3.5},
    {45, -2.55, -3.5, -2.0, -3.5, -1.35, 2.0, 32800, 3.8},
    {50, -2.6, -3.5, -2.0, -3.5, -1.35, 2.0, 34300, 4.1},
    {55, -2.65, -3.4, -2.03, -3.1, -1.35, 2.0, 35700, 4.2},
    {60, -2.7, -3.3, -2.06, -2.7, -1.4, 1.9, 37000, 4.4},
    {70, -2.8, -3.2, -2.1, -2.5, -1.5, 1.8, 39700, 4.6},
    {80, -2.9, -3.1, -2.14, -2.4, -1.6, 1.7, 42300, 4.8},
    {90, -2.95, -3.0, -2.17, -2.3, -1.65, 1.6, 43800, 5.0},
    {100, -3.0, -3.0, -2.2, -2.2, -1.7, 1.55, 45200, 5.2},
    {11.3, -2.0, -3.5, -2.0, -3.5, -2.0, 2.0, 26000, 1.6},
    {15.0, -2.0, -3.5, -2.0, -3.5, -2.0, 2.0, 27500, 1.9},
    {18.8, -2.0, -3.5, -2.0, -3.5, -2.0, 2.0, 29000, 2.2},
    {22.5, -2.0, -3.5, -2.0, -3.5, -2.0, 2.0, 30500, 2.6},
    {27.8, -2.0, -3.5, -2.0, -3.5, -2.0, 2.0, 32000, 2.9},
    {30.0, -2.0, -3.5, -2.0, -3.5, -2.0, 2.0, 32500, 3.0},
    {33.8, -2.0, -3.5, -2.0, -3.5, -2.0, 2.0, 34000, 3.3},
    {37.5, -2.0, -3.5, -2.0, -3.5, -2.0, 2.0, 35000, 3.5},
    {41.3, -2.0, -3.5, -2.0, -3.5, -2.0, 2.0, 36000, 3.8},
    {45.0, -2.0, -3.5, -2.0, -3.5, -2.0, 2.0, 37000, 4.1},
};

// The old grades B15 .. B55 and a grade neither tabulated nor found by its strength.
constexpr GradeRow kOldRow = {0, -2.0, -3.5, -2.0, -3.5, -1.35, 2.0, 0, 0};
// Reached through Row_Of for strengths of about 100.1 and more. It differs from kOldRow only in
// eps_c3. The zero f_ck, E_cm and f_ctm are not read by the callers of Row_Of, which take strains
// and the exponent.
constexpr GradeRow kDefaultRow = {0, -2.0, -3.5, -2.0, -3.5, -2.0, 2.0, 0, 0};

constexpr double kOldTabulatedStrength[kOldGrades] = {12, 20, 28, 33, 36};
constexpr double kOldNominalStrength[kOldGrades] = {15, 25, 35, 45, 55};
constexpr double kOldModulus[kOldGrades] = {26000, 30000, 34000, 37000, 39000};
constexpr double kAustrianShearStress[10] = {0.18, 0.22, 0.24, 0.26, 0.27,
                                             0.28, 0.30, 0.31, 0.32, 0.33};

constexpr const char* kConcreteNames[kFreeGrade + 1] = {
    " B15", " B25", " B35", " B45", " B55", " C12/15", " C16/20", " C20/25", " C25/30",
    " C30/37", " C35/45", " C40/50", " C45/55", " C50/60", " C55/67", " C60/75", " C70/85",
    " C80/95", " C90/105", " C100/115", " Ö-B15"_cp, " Ö-B20"_cp, " Ö-B25"_cp, " Ö-B30"_cp,
    " Ö-C30/37"_cp, " Ö-B40"_cp, " Ö-C35/45"_cp, " Ö-B50"_cp, " Ö-C45/55"_cp, " Ö-B60"_cp, "frei"};
constexpr const char* kLightweightNames[13] = {
    " LC12/13", " LC16/18", " LC20/22", " LC25/28", " LC30/33", " LC35/38", " LC40/44",
    " LC45/50", " LC50/55", " LC55/60", " LC60/66", " LC70/77", " LC80/88"};

// ratio is f_tk / f_yk, eps_uk is in per mille, f_yk and E_s are in N/mm². The position in kRebars
// is the steel index.
struct RebarRow {
  const char* name;
  double f_yk, ratio, eps_uk, E_s;
  int class_B;
};

constexpr RebarRow kRebars[kLastRebar + 1] = {
    {" BSt 220/340", 220, 1.0, 5, 210000, 0},   {" BSt 420", 420, 1.0, 5, 210000, 0},
    {" BSt 500", 500, 1.0, 5, 210000, 0},       {" B500A    ", 500, 1.05, 25, 200000, 0},
    {" B500B    ", 500, 1.08, 50, 200000, 1},   {" ComBAR GFK", 580, 1.0, 6.1, 60000, 0},
    {" Gitterträger"_cp, 420, 1.0, 25, 200000, 0}, {" B550A    ", 550, 1.05, 25, 200000, 0},
    {" B550B    ", 550, 1.08, 50, 200000, 1},   {" B600A    ", 600, 1.05, 25, 200000, 0},
    {" B600B    ", 600, 1.08, 50, 200000, 1},   {" Ö-BSt 550"_cp, 550, 1.0, 20, 200000, 0},
    {" Ö-BSt 600"_cp, 600, 1.0, 20, 200000, 0},
};

bool Is_EN(int kind) { return kind != 0 && kind != 1 && kind != 3; }
bool Is_Tabulated(int index) { return index >= kFirstTabulated && index <= kLastTabulated; }
bool Is_Old(int index) { return index >= 0 && index < kOldGrades; }
bool Is_Lightweight(double density) { return density < kLightweightBelow; }
// Reduction for lightweight concrete, 1.0 at a density of 2200. A density of 1600 gives 0.4 +
// 0.436 = 0.836.
double Eta_1(double density) { return 0.4 + 0.00027272727272727274 * density; }

// A null name becomes an empty string and a text too long for the buffer is cut, so the result is
// always terminated.
const char* Copy_Name(char* buffer, std::size_t size, const char* name) {
  std::snprintf(buffer, size, "%s", name ? name : "");
  return buffer;
}

// The row of the tables of DIN 1045-1 and the Austrian set: a grade outside the table is looked
// up by its strength among the indices 5 to 28.
const GradeRow& Row_Of(int index, double f_ck) {
  if (Is_Old(index)) return kOldRow;
  if (Is_Tabulated(index)) return kRows[index - kFirstTabulated];
  // The position already counts from the first row, so unlike a grade index it is used without
  // subtracting 5.
  const int position = Grade_Index_By_Strength(f_ck);
  return position < 24 ? kRows[position] : kDefaultRow;
}

// f_cm of the moduli: always f_ck + 8 from 12 on.
double Modulus_Mean_Strength(double f_ck) { return f_ck < 12.0 ? f_ck : f_ck + 8.0; }

// The strength factor b of DIN 1045-1 for high strengths.
double High_Strength_Factor(double f_ck) {
  // The factor joins at 50, where 1.1 - 0.1 = 1.0, and falls from there: 70 gives 0.96. It reaches
  // zero at 550, which is why callers that divide by it first turn away strengths above 549.5.
  return f_ck < 50.00000000000004 ? 1.0 : 1.1 - 0.002 * f_ck;
}

}  // namespace

const char* Concrete_Grade_Name(int index) {
  static char buffer[24];
  return Copy_Name(buffer, sizeof buffer,
                   index >= 0 && index <= kFreeGrade ? kConcreteNames[index] : "");
}

const char* Lightweight_Grade_Name(int index) {
  static char buffer[24];
  return Copy_Name(buffer, sizeof buffer,
                   index >= 5 && index <= 17 ? kLightweightNames[index - 5] : "");
}

const char* Rebar_Grade_Name(int index, int bending) {
  static char buffer[24];
  const char* name = "";
  // The free steel has no row in kRebars, so its index is handled separately below; the bending
  // flag matters for that index only.
  if (index >= 0 && index <= kLastRebar) name = kRebars[index].name;
  if (index == kFreeRebar) name = bending ? "Biegebemessung" : "frei";
  return Copy_Name(buffer, sizeof buffer, name);
}

double Concrete_Strength_By_Index(int flag, int index) {
  if (Is_Old(index)) return flag ? kOldTabulatedStrength[index] : kOldNominalStrength[index];
  if (flag && Is_Tabulated(index)) return kRows[index - kFirstTabulated].f_ck;
  return 0.0;
}

// Two passes are needed because the rows are not sorted throughout. The near-exact pass can reach
// the Austrian rows: 22.5 gives position 18. The second pass rounds up to the next grade and ends
// within the ascending C grades for anything below about 100.1, so 22.4 gives position 3, the row
// with f_ck 25.
int Grade_Index_By_Strength(double f_ck) {
  constexpr int kCount = 24;  // the indices 5 to 28
  for (int i = 0; i < kCount; ++i)
    if (std::fabs(kRows[i].f_ck - f_ck) < 0.001) return i;
  for (int i = 0; i < kCount; ++i)
    if (f_ck < kRows[i].f_ck + 0.1) return i;
  return kCount;
}

// Rounds up to the next nominal strength: 30 matches none exactly, is not below 25.1 but is below
// 35.1, and gives 2. The last grade needs no test, since whatever passes the first four bounds
// falls to it.
int Old_Grade_Index_By_Strength(double strength) {
  for (int i = 0; i < 4; ++i)
    if (std::fabs(strength - kOldNominalStrength[i]) < 0.001) return i;
  for (int i = 0; i < 4; ++i)
    if (strength < kOldNominalStrength[i] + 0.1) return i;
  return 4;
}

double Concrete_Shear_Stress_By_Index(int index, double f_ck) {
  if (index >= 20 && index <= 29) return kAustrianShearStress[index - 20];
  return 0.09 * std::cbrt(f_ck);
}

double Rebar_Fyk_By_Index(int index) {
  return index >= 0 && index <= kLastRebar ? kRebars[index].f_yk : 0.0;
}

double Rebar_Ftk_By_Index(int index, double f_yk, double* eps_uk) {
  if (index < 0 || index > kLastRebar) return f_yk;
  if (eps_uk) *eps_uk = kRebars[index].eps_uk;
  // The ratio is applied to the caller's f_yk, not to the table's, so a changed yield strength
  // keeps the steel's ratio: index 4 with 500 gives 540.
  return f_yk * kRebars[index].ratio;
}

double Rebar_Es_By_Index(int index) {
  return index >= 0 && index <= kLastRebar ? kRebars[index].E_s : 0.0;
}

int Rebar_Ductility_B(int index) {
  return index >= 0 && index <= kLastRebar ? kRebars[index].class_B : 0;
}

double Concrete_Unit_Weight(int plain, int own_density, double density) {
  // With its own density of 2500, reinforced concrete gives 25 + 1 = 26; without one it gives 24 +
  // 1 = 25.
  return (own_density ? density / 100.0 : 24.0) + (plain ? 0.0 : 1.0);
}

const char* Exponent_Text(double n) {
  static char buffer[kFormatNumberBufferSize];
  if (n < 0.0) return Copy_Name(buffer, sizeof buffer, "  --- ");
  if (n >= 100.0) return Copy_Name(buffer, sizeof buffer, " Block");
  return formatNumber(n, 0, 6, 2, 2, buffer);
}

double Mean_Strength(int kind, double f_ck, double density) {
  // Tested before the kind, so it holds for all norms, kind 0 included.
  if (f_ck < 12.0) return f_ck;
  if (kind == 0) return f_ck + 5.0;
  // The added amount grows from 5 at f_ck 12 to 8 at f_ck 20, where it meets the general rule
  // without a jump. For f_ck 16 it is 4 · (0.125 + 0.125) + 5 = 6, so the mean is 22.
  if ((kind == 4 || kind < 0) && Is_Lightweight(density) && f_ck < 20.0)
    return f_ck + (f_ck - 12.0) * ((f_ck - 12.0) * 0.03125 + 0.125) + 5.0;
  return f_ck + 8.0;
}

double Ecm_Ratio(int kind, double f_cm) {
  if (kind == 1) {
    // The factor is 1/440, so the ratio climbs from 0.8 to 1.0 at f_cm 88 and is held at these
    // ends. An f_cm of 38 gives 0.886. Nonlinear_Law_K repeats this calculation, so the two must
    // be changed together.
    const double product = 0.002272727272727273 * f_cm;
    if (product < 0.0) return 0.8;
    if (f_cm > 87.99999999999997) return 1.0;
    return 0.8 + product;
  }
  if (Is_EN(kind)) return 0.9523809523809523;
  return 1.0;
}

double Concrete_Elastic_Modulus(int kind, int index, double f_ck, double density, double* e_c) {
  // Applied at every density, not just below the lightweight bound, so a caller has to pass 2200
  // to get a factor of 1. Kinds 0 and 3 do not use it.
  const double eta_E = (density / kNormalDensity) * (density / kNormalDensity);
  // This is deliberately simpler than Mean_Strength: kind and density play no part. Lightweight EN
  // 1992 concrete with f_ck 16 has a modulus based on 24, while Mean_Strength gives 22.
  const double f_cm = Modulus_Mean_Strength(f_ck);
  double e_cm = 0.0;
  double tangent = 0.0;
  if (kind == 0) {
    // Kind 0 knows moduli for B15 to B55 only; any other index gives 0 for both results.
    e_cm = tangent = Is_Old(index) ? kOldModulus[index] : 0.0;
  } else if (kind == 3) {
    if (Is_Old(index))
      e_cm = kOldModulus[index];
    else if (Is_Tabulated(index))
      e_cm = kRows[index - kFirstTabulated].E_cm;
    else
      e_cm = 22000.0 * std::pow(f_cm / 10.0, 0.3);
    tangent = e_cm;
  } else if (kind == 1) {
    // Here the tangent modulus comes first and E_cm is derived from it. For f_ck 30 at density
    // 2200, f_cm is 38, the tangent about 31900 and E_cm about 28300, in line with the table row.
    // The EN 1992 branch goes the other way and derives the tangent from E_cm.
    tangent = eta_E * 9500.0 * std::cbrt(f_cm);
    e_cm = tangent * Ecm_Ratio(1, f_cm);
  } else if (kind == 4 || kind < 0) {
    e_cm = eta_E * 22000.0 * std::pow(f_cm / 10.0, 0.3);
    tangent = 1.05 * e_cm;
  } else {
    e_cm = tangent = eta_E * 9500.0 * std::cbrt(f_cm);
  }
  if (e_c) *e_c = tangent;
  return e_cm;
}

double Concrete_Tangent_Modulus(int kind, int index, double f_ck, double density) {
  double e_c = 0.0;
  Concrete_Elastic_Modulus(kind, index, f_ck, density, &e_c);
  return e_c;
}

double Parabola_Strains(int kind, int index, double f_ck, double density, double* eps_c2u) {
  double end = -2.0;
  double ultimate = -3.5;
  if (kind == 1 || kind == 3) {
    const GradeRow& row = Row_Of(index, f_ck);
    end = row.eps_c2;
    ultimate = row.eps_c2u;
    // Both values are negative, so max picks the one nearer zero. At density 1600 the bound is
    // -2.93: it replaces a tabulated -3.5 but leaves a -2.3 alone.
    if (Is_Lightweight(density)) ultimate = std::max(ultimate, -3.5 * Eta_1(density));
  } else if (kind != 0) {
    double e2 = 2.0;
    double e2u = 3.5;
    if (f_ck > 50.0) {
      const double power = std::pow(f_ck - 50.0, 0.53);
      // The cap holds the strain at 2.6, since 0.085 · 7.0588 = 0.6; it takes effect at an f_ck of
      // about 90. For f_ck 70 the result is about 2.42, with an ultimate strain of 2.656.
      e2 = power > 7.058823529411765 ? 2.6 : 2.0 + 0.085 * power;
      e2u = 2.6 + 35.0 * std::pow((90.0 - f_ck) / 100.0, 4);
    }
    if (Is_Lightweight(density)) e2u *= Eta_1(density);
    end = -e2;
    // The lightweight factor can push the ultimate strain below the end of the parabola; the
    // maximum keeps the law from ending before its own parabola does. With f_ck 70 and density
    // 1600, 2.656 shrinks to 2.22, so 2.42 is used for both.
    ultimate = -std::max(e2, e2u);
  }
  if (eps_c2u) *eps_c2u = ultimate;
  return end;
}

double Bilinear_Strains(int kind, int index, double f_ck, double density, double* eps_c3u) {
  double end = -1.35;
  double ultimate = -3.5;
  if (kind == 1 || kind == 3) {
    const GradeRow& row = Row_Of(index, f_ck);
    end = row.eps_c3;
    ultimate = row.eps_c2u;
    if (Is_Lightweight(density)) ultimate = std::max(ultimate, -3.5 * Eta_1(density));
  } else if (kind != 0) {
    double e3 = 1.75;
    double e3u = 3.5;
    if (f_ck > 50.0) {
      // The strain rises linearly and is held at 2.4, which the line reaches at about 97.27 (47.27
      // · 0.01375 = 0.65).
      e3 = f_ck >= 97.27272727272725 ? 2.4 : 1.75 + 0.01375 * (f_ck - 50.0);
      e3u = 2.6;
    }
    if (Is_Lightweight(density)) e3u *= Eta_1(density);
    end = -e3;
    // As in Parabola_Strains, the ultimate strain is never smaller in amount than the strain where
    // the plateau begins.
    ultimate = -std::max(e3, e3u);
  }
  if (eps_c3u) *eps_c3u = ultimate;
  return end;
}

double Nonlinear_Strains(int kind, int index, double f_ck, double density, double* eps_c1u) {
  double peak = -2.0;
  double ultimate = -3.5;
  if (kind == 0) {
    // the values above
  } else if (Is_Lightweight(density)) {
    // Negative kinds are mapped to 4 so that both get the EN 1992 mean strength on the next line.
    const int law_kind = kind < 0 ? 4 : kind;
    const double f_cm =
        law_kind == 4 ? Mean_Strength(4, f_ck, density) : Modulus_Mean_Strength(f_ck);
    const double e_cm = Concrete_Elastic_Modulus(law_kind, index, f_ck, density, nullptr);
    // Lightweight concrete is taken as linear up to its strength, so peak and ultimate strain
    // coincide. Kind 4 with f_ck 30 and density 1800 has E_cm of about 21980 and gives -38 / 21980
    // · 1000 = -1.73. A zero modulus, as from a density of 0, would divide by zero and gives -2.0
    // instead.
    peak = ultimate = e_cm > 0.0 ? -f_cm / e_cm * 1000.0 : -2.0;
  } else if (kind == 1 || kind == 3) {
    const GradeRow& row = Row_Of(index, f_ck);
    peak = row.eps_c1;
    ultimate = row.eps_c1u;
  } else {
    const double f_cm = Mean_Strength(kind, f_ck, density);
    const double power = std::pow(f_cm, 0.31);
    // The cap is the same value as the formula at power 4 (0.7 · 4 = 2.8), so there is no jump. An
    // f_cm of 38 gives about -2.16.
    peak = power > 4.0 ? -2.8 : -0.7 * power;
    ultimate = f_ck <= 50.0 ? -3.5 : -(2.8 + 27.0 * std::pow((98.0 - f_cm) / 100.0, 4));
  }
  if (eps_c1u) *eps_c1u = ultimate;
  return peak;
}

double Parabola_Exponent(int kind, int index, double f_ck) {
  if (kind == 0) return 2.0;
  if (kind == 1 || kind == 3) return Row_Of(index, f_ck).n;
  // The formula gives 1.999 at f_ck 50 and so meets the constant 2.0 almost exactly; f_ck 70 gives
  // 1.437.
  return f_ck > 50.0 ? 1.4 + 23.4 * std::pow((90.0 - f_ck) / 100.0, 4) : 2.0;
}

// Turns E_cm back into the tangent modulus by the inverse of Ecm_Ratio; bound is that same factor
// and the least k returned. Kind 1 with f_cm 38, E_cm 28300 and eps_c1 -2.3 gives a modulus of
// about 31930 and k = 31930 · 0.0023 / 38 = 1.93. eps_c1 must be passed negative and in per mille,
// otherwise the quotient is negative and the bound wins.
double Nonlinear_Law_K(int kind, double f_cm, double e_cm, double eps_c1) {
  double modulus = e_cm;
  double bound = 1.0;
  if (kind == 1) {
    const double product = 0.002272727272727273 * f_cm;
    if (product < 0.0) {
      modulus = 1.25 * e_cm;
      bound = 1.25;
    } else if (f_cm <= 87.99999999999997) {
      const double alpha_i = 0.8 + product;
      modulus = e_cm / alpha_i;
      bound = 1.0 / alpha_i;
    }
  } else if (Is_EN(kind)) {
    modulus = 1.05 * e_cm;
    bound = 1.05;
  }
  // Keeps a zero mean strength from being divided by below.
  if (std::fabs(f_cm) < 1e-12) return bound;
  return std::max(bound, -modulus * eps_c1 * 0.001 / f_cm);
}

double Concrete_Fctm(int kind, int index, double f_ck, double density, double given) {
  double f_ctm;
  if ((kind == 0 || kind == 3) && Is_Old(index)) {
    f_ctm = 0.25 * std::pow(kOldNominalStrength[index], 2.0 / 3.0);
  } else if (kind == 0) {
    // Returned as given, without the lightweight reduction applied at the end to the other
    // results.
    return given;
  } else if (kind == 3 && Is_Tabulated(index)) {
    f_ctm = kRows[index - kFirstTabulated].f_ctm;
  } else {
    // The limit lies just under 55 so that f_ck 55 takes the logarithm: 2.12 · ln(7.3) = 4.21. For
    // f_ck 30 the power law gives 2.90.
    f_ctm = f_ck < 54.9 ? 0.30 * std::pow(f_ck, 2.0 / 3.0)
                        : 2.12 * std::log(1.0 + (f_ck + 8.0) / 10.0);
  }
  return Is_Lightweight(density) ? f_ctm * Eta_1(density) : f_ctm;
}

double Concrete_Bond_Base(int kind, int index, double f_ck, double density, double given) {
  return 1.575 * Concrete_Fctm(kind, index, f_ck, density, given);
}

void Partial_Factors(int code, double f_ck, int situation, double* gamma_c, double* gamma_s,
                     const EC2Parameters* block) {
  // Starting from the caller's values leaves them unchanged where no branch sets them, as with EN
  // 1992 in situation 2. A null pointer counts as 1.0 on input and is skipped on output.
  double c = gamma_c ? *gamma_c : 1.0;
  double s = gamma_s ? *gamma_s : 1.0;
  if (code == 0) {
    c = s = 1.0;
  } else if (code == 4 || code == 21) {
    if (situation == 0) {
      c = block ? block->gamma_c[0] : 1.5;
      s = block ? block->gamma_s[0] : 1.15;
    } else if (situation == 1) {
      // The accidental factors are the last entries of the block's arrays, the persistent ones the
      // first.
      c = block ? block->gamma_c[kEC2Situations - 1] : 1.2;
      s = block ? block->gamma_s[kEC2Situations - 1] : 1.0;
    } else if (situation != 2) {
      c = block ? block->gamma_c_ser : 1.0;
      s = block ? block->gamma_s_ser : 1.0;
    }
  } else if (f_ck > 549.5) {
    c = s = 1.0;
  } else {
    const double b = High_Strength_Factor(f_ck);
    if (situation == 0) {
      // Dividing by b raises the factor for high strengths: f_ck 70 gives 1.5 / 0.96 = 1.5625. The
      // steel factor does not depend on the concrete strength.
      c = 1.5 / b;
      s = 1.15;
    } else if (situation == 1) {
      c = 1.3 / b;
      s = 1.0;
    } else if (situation == 2) {
      // Scales what the caller passed in, so a second call on the same variable divides by b
      // again; start each call from the unscaled factor.
      c = c / b;
    } else {
      c = s = 1.0;
    }
  }
  if (gamma_c) *gamma_c = c;
  if (gamma_s) *gamma_s = s;
}

double Plain_Concrete_Factor(int situation, double f_ck, double value) {
  if (f_ck > 549.5) return value;
  const double b = High_Strength_Factor(f_ck);
  if (situation == 0) return 1.8 / b;
  if (situation == 1) return 1.55 / b;
  // This situation scales the given value and ignores the high-strength factor, unlike the two
  // above.
  if (situation == 2) return 1.2 * value;
  return 1.0;
}

double Relative_Depth_Limit(const MaterialSet* set, double value) {
  if (!set || set->norm == 0 || set->concrete_count < 1 || !set->concrete) return value;
  const ConcreteItem& item = set->concrete[0];
  // Lightness comes from the item's flag here, not from its density as in the strain functions.
  const bool light = item.lightweight != 0;
  double limit;
  if (set->en1992_bridge)
    limit = item.f_ck < 54.9 ? (light ? 0.23 : 0.30) : 0.23;
  else
    limit = item.f_ck < 54.9 ? (light ? 0.35 : 0.45) : 0.35;
  // A value near zero counts as not given and yields the limit. With a limit of 0.45, an input of
  // 0 gives 0.45, 0.3 stays 0.3 and 0.5 is cut to 0.45.
  return value < 0.001 || value > limit ? limit : value;
}

double Law_Constant(int kind, int flag) {
  if (kind == 0) return 2.6749687014126984;
  return flag ? 2.5 : 3.0;
}

double Exponential_Approach(double x) {
  // Starts at 0 for x = 0 and levels off towards 40000; x = 2.7 gives about 25285. A negative x
  // gives a negative result.
  return 40000.0 * (1.0 - std::exp(-0.37037037037037035 * x));
}
