// Rows with four bolts (two on each side of the web), which EN 1993-1-8 does not cover, by one of
// three models: 0 and 1 only for a row next to the flange, 2 for every row.

#include <algorithm>
#include <cmath>

#include "codepage/codepage.h"
#include "connection_document/alpha_factor.h"
#include "connection_document/effective_lengths.h"
#include "connection_document/row_print.h"

using tstub_rows::Dot;
using tstub_rows::Indent;
using tstub_rows::kPi;
using tstub_rows::Line;
using tstub_rows::Text;

namespace {

// Turns a weld throat into the width added to 0.5·b_st in the stiffener candidate of
// Extension_Row: a throat of 5 mm adds 5.66 mm.
constexpr double kWeldFactor = 1.1313708498984762;  // 0.8·√2

// The candidates of a minimum with their labels: the smallest counted one is the result.
class Candidates {
 public:
  // The label pointers are kept, not copied, so the strings must outlive the object; the callers
  // pass literals.
  Candidates(std::FILE* list, const char* kind, const char* result)
      : list_(list), kind_(kind), result_(result) {}
  // Prints the candidate's line when it is positive; counts it when asked and positive.
  void Add(int index, double value, bool counted, const char* format, auto... values) {
    // The value is appended as the last argument, so the format needs one more placeholder than
    // the values passed. A positive candidate that is not counted still gets its line.
    if (value > 0.0) Line(list_, format, values..., value);
    if (!counted || value <= 0.0) return;
    // There is no bounds check; Extension_Row adds at most six candidates to one object, within
    // the eight places.
    counted_[count_++] = index;
    // A best_ of 0 means that nothing has been counted yet, which is why values of 0 or less have
    // to be turned away above.
    if (best_ <= 0.0 || value < best_) best_ = value;
  }
  // Call it once after the last Add, since it also prints the minimum. Index 1 is written by the
  // fixed text, so the loop leaves it out; with nothing counted the result is 0.
  double Result() const {
    if (list_) {
      Line(list_, "%sl╬\\eff,%s╬r"_cp, result_);
      Text(list_, " = min(l╬\\eff,%s,1╬r"_cp, kind_);
      for (int i = 0; i < count_; ++i)
        if (counted_[i] != 1) Text(list_, ", l╬\\eff,%s,%d╬r"_cp, kind_, counted_[i]);
      Text(list_, ")");
      Text(list_, " = %.1lf mm\n", best_);
    }
    return best_;
  }

 private:
  std::FILE* list_;
  const char* kind_;
  const char* result_;
  int counted_[8] = {};
  int count_ = 0;
  double best_ = 0.0;
};

// The circular length of a row by its three patterns: 4πm, 2(πm + w2), πm + 2c.
double Three_Circular(std::FILE* list, double m, double w2, double c, const char* kind) {
  // c is w2 plus the edge distance, printed as w3. With m 30, w2 80 and c 130: 377.0, 348.5 and
  // 354.2 mm, so the second pattern governs.
  const double cp1 = 4.0 * kPi * m, cp2 = 2.0 * (kPi * m + w2), cp3 = kPi * m + 2.0 * c;
  const double result = std::min({cp1, cp2, cp3});
  Line(list, "%sl╬\\eff,cp,1╬r = 4%s╔%sm = %.1lf mm\n"_cp, Dot(), Dot(), cp1);
  Line(list, "%sl╬\\eff,cp,2╬r = 2%s(╔%sm + w╬\\2╬r) = %.1lf mm\n"_cp, Dot(), Dot(), cp2);
  Line(list, "%sl╬\\eff,cp,3╬r = ╔%sm + 2%s(w╬\\2╬r+w╬\\3╬r) = %.1lf mm\n"_cp, Dot(), Dot(), cp3);
  Line(list, "%sl╬\\eff,cp,%s╬r"_cp, kind);
  Text(list, " = min(l╬\\eff,cp,1╬r, l╬\\eff,cp,2╬r, l╬\\eff,cp,3╬r)"_cp);
  Text(list, " = %.1lf mm\n", result);
  return result;
}

void Inner_Row(BoltRowLengths* row, std::FILE* list, double c) {
  const double m = row->m, w2 = row->w;
  Line(list, "%sandere innere Schraubenreihe\n");
  Indent(list, 0.3);
  row->leff_cp_i = Three_Circular(list, m, w2, c, "i");
  // The form 4m + 1.25e of a two-bolt row, with c in the place of e: m 30 and c 130 give 282.5 mm.
  row->leff_nc_i = 4.0 * m + 1.25 * c;
  Line(list, "%sl╬\\eff,nc,i╬r = 4%sm + 1.25%s(w╬\\2╬r+w╬\\3╬r) = %.1lf mm\n"_cp, Dot(), Dot(),
       row->leff_nc_i);
  Indent(list, -0.3);
}

void End_Row(BoltRowLengths* row, std::FILE* list, double c) {
  const double m = row->m, w2 = row->w;
  Line(list, "%sandere äußere Schraubenreihe\n"_cp);
  Indent(list, 0.3);
  // Unlike an inner row, an end row has no pattern with 2c here, so Three_Circular cannot be used
  // for it.
  const double cp1 = 4.0 * kPi * m, cp2 = 2.0 * kPi * m + 2.0 * w2;
  row->leff_cp_a = std::min(cp1, cp2);
  Line(list, "%sl╬\\eff,cp,1╬r = 4%s╔%sm = %.1lf mm\n"_cp, Dot(), Dot(), cp1);
  Line(list, "%sl╬\\eff,cp,2╬r = 2%s╔%sm + 2%sw╬\\2╬r = %.1lf mm\n"_cp, Dot(), Dot(), Dot(), cp2);
  Line(list, "%sl╬\\eff,cp,a╬r"_cp);
  Text(list, " = min(l╬\\eff,cp,1╬r, l╬\\eff,cp,2╬r"_cp);
  Text(list, ")");
  Text(list, " = %.1lf mm\n", row->leff_cp_a);
  // nc1 is twice 2m + 0.625c, so nc2 governs as soon as e1 is smaller than that sum. With m 30, c
  // 130 and e1 60 the sum is 141.25 and nc2 is 201.25 against 282.5 mm. The printed p1 is e1.
  const double nc1 = 4.0 * m + 1.25 * c, nc2 = 2.0 * m + 0.625 * c + row->e1;
  row->leff_nc_a = std::min(nc1, nc2);
  Line(list, "%sl╬\\eff,nc,1╬r = 4%sm + 1.25%s(w╬\\2╬r+w╬\\3╬r) = %.1lf mm\n"_cp, Dot(), Dot(), nc1);
  Line(list, "%sl╬\\eff,nc,2╬r = 2%sm + 0.625%s(w╬\\2╬r+w╬\\3╬r) + p╬\\1╬r = %.1lf mm\n"_cp, Dot(),
       Dot(), nc2);
  Line(list, "%sl╬\\eff,nc,a╬r"_cp);
  Text(list, " = min(l╬\\eff,nc,1╬r, l╬\\eff,nc,2╬r"_cp);
  Text(list, ")");
  Text(list, " = %.1lf mm\n", row->leff_nc_a);
  Indent(list, -0.3);
}

// Model 1: the yield-line solution of the row next to the flange; 0 when a precondition fails.
double Weighted_Model(double m, double m2, double c, std::FILE* list) {
  // The caller has checked that m and m2 are positive, which the divisions below rely on. Example
  // for m 30, m2 40, c 130: a = 610, b = 160, sin β = 0.976, cos α = 0.423, sin γ = 0.6, and the
  // length comes to about 281.6 mm.
  const double a = 4.0 * c + 3.0 * m;
  const double b = c + m;
  if (a <= 0.0 || b <= 0.0) return 0.0;
  // For positive c and m the ratio a/b lies between 3 and 4, so the sine stays between 0.866 and
  // 1.
  const double sin_beta = 0.5 * std::sqrt(a / b);
  const double cos_alpha = 0.5 * std::sqrt(a * m) / b;
  const double sin_gamma = std::sin(std::atan2(m, m2));
  if (sin_beta <= 0.0 || cos_alpha <= 0.0 || sin_gamma <= 0.0) return 0.0;
  const double s2 = sin_beta * sin_beta;
  // The fmax calls keep the roots real if rounding takes a square slightly above 1.
  const double length =
      0.5 * m *
      ((2.0 * c + m) / m2 + m2 / m + (2.0 * c + m) * cos_alpha / (m * s2) +
       std::sqrt(std::fmax(1.0 - s2, 0.0)) / sin_beta +
       std::sqrt(m2 * m2 + m * m) * cos_alpha / (m * sin_gamma) +
       (1.0 + std::sqrt(std::fmax(1.0 - cos_alpha * cos_alpha, 0.0))) / cos_alpha);
  Line(list, "%sl╬\\eff,nc,si╬r = %.1lf mm"_cp, length);
  Text(list, ", sin(╗) = %.3lf,  cos(║) = %.3lf,  sin(└) = %.3lf"_cp, sin_beta, cos_alpha,
       sin_gamma);
  Text(list, "\n");
  return length;
}

void Row_Next_To_Flange(BoltRowLengths* row, int model, std::FILE* print_list, int detail,
                        std::FILE* list, double c) {
  const double m = row->m, w2 = row->w, m2 = row->m2;
  Line(list, "%sinnere Schraubenreihe neben dem Trägerzugflansch / der Zugsteife\n"_cp);
  Indent(list, 0.3);
  // The models differ in the patterns they admit: model 0 takes cp1 alone, model 1 the smaller of
  // cp2 and cp3, model 2 the smallest of the three. With m 30, w2 80, c 130 that is 377.0, 348.5
  // and 348.5 mm.
  const double cp1 = 4.0 * kPi * m, cp2 = 2.0 * (kPi * m + w2), cp3 = kPi * m + 2.0 * c;
  if (model == 0) {
    row->leff_cp_si = cp1;
    Line(list, "%sl╬\\eff,cp,si╬r"_cp);
    Text(list, " = l╬\\eff,cp╬r = 4%s╔%sm"_cp, Dot(), Dot());
    Text(list, " = %.1lf mm\n", cp1);
  } else if (model == 1) {
    row->leff_cp_si = std::min(cp2, cp3);
    Line(list, "%sl╬\\eff,cp,1╬r = 2%s(╔%sm + w╬\\2╬r) = %.1lf mm\n"_cp, Dot(), Dot(), cp2);
    Line(list, "%sl╬\\eff,cp,2╬r = ╔%sm + 2%s(w╬\\2╬r+w╬\\3╬r) = %.1lf mm\n"_cp, Dot(), Dot(), cp3);
    Line(list, "%sl╬\\eff,cp,si╬r"_cp);
    Text(list, " = min(l╬\\eff,cp,1╬r, l╬\\eff,cp,2╬r)"_cp);
    Text(list, " = %.1lf mm\n", row->leff_cp_si);
  } else {
    row->leff_cp_si = Three_Circular(list, m, w2, c, "si");
  }
  // Without a positive m and m2 the non-circular length keeps the 0 set by the caller, while the
  // circular one is already filled.
  if (m2 > 0.0 && m > 0.0) {
    if (model == 1) {
      row->leff_nc_si = Weighted_Model(m, m2, c, list);
    } else {
      Line(list, "%sAbstand der inneren Schraubenachse vom Flanschrand e = %.1lf mm\n", c);
      // c replaces the edge distance e. The call gets the original print_list and detail, not the
      // filtered list, so its printing does not depend on the level 2 test made here.
      row->alpha = Calc_Alpha_Factor(print_list, detail, m, c, m2);
      // No usable α: the field is put back to exactly 0 and leff_nc_si stays 0.
      if (row->alpha < 0.001) {
        row->alpha = 0.0;
      } else if (model == 0) {
        row->leff_nc_si = row->alpha * m;
        Line(list, "%sl╬\\eff,nc,si╬r"_cp);
        Text(list, " = l╬\\eff,nc╬r = ║%sm"_cp, Dot());
        Text(list, " = %.1lf mm\n", row->leff_nc_si);
      } else {
        // Model 2 caps α·m at the length of an ordinary inner row. With m 30 and c 130 the cap of
        // 282.5 mm takes over once α exceeds about 9.42.
        const double nc1 = row->alpha * m, nc2 = 4.0 * m + 1.25 * c;
        row->leff_nc_si = std::min(nc1, nc2);
        Line(list, "%sl╬\\eff,nc,1╬r = ║%sm = %.1lf mm\n"_cp, Dot(), nc1);
        Line(list, "%sl╬\\eff,nc,2╬r = 4%sm + 1.25%s(w╬\\2╬r+w╬\\3╬r) = %.1lf mm\n"_cp, Dot(),
             Dot(), nc2);
        Line(list, "%sl╬\\eff,nc,si╬r"_cp);
        Text(list, " = min(l╬\\eff,nc,1╬r, l╬\\eff,nc,2╬r)"_cp);
        Text(list, " = %.1lf mm\n", row->leff_nc_si);
      }
    }
  }
  Indent(list, -0.3);
}

void Extension_Row(BoltRowLengths* row, int model, std::FILE* list, double c) {
  const double ex = row->e1, mx = row->m1, w2 = row->w, w3 = row->e;
  // Clear width between the two inner bolts: b_p 360 and c 130 leave 100. The patterns that use it
  // need an unstiffened extension, because a stiffener stands in that width.
  const double w1 = row->b_p - 2.0 * c;
  const bool open = !row->stiffened;
  Line(list,
       "%s╬Se╬\\x╬r╬S = %.1lf mm,  m╬\\x╬r╬S = %.1lf mm,  w╬\\3╬r╬S = %.1lf mm,  w╬\\2╬r╬S = %.1lf mm"_cp,
       ex, mx, w3, w2);
  if (open)
    Text(list,
         ",  w╬\\1╬r╬S = b╬\\p╬r╬S-2%s╬S(w╬\\2╬r╬S+w╬\\3╬r╬S) = %.1lf mm  mit  b╬\\p╬r╬S = %.1lf mm,  "_cp
         "b╬\\st╬r╬S = %.1lf mm"_cp,
         Dot(), w1, row->b_p, row->b_st);
  else
    Text(list, ",  ausgesteift");
  Text(list, "\n");
  Line(list, "%säußere Schraubenreihe neben dem Trägerzugflansch / der Zugsteife\n"_cp);
  Indent(list, 0.3);
  Candidates cp(list, "cp", "cp,sa");
  const double cp1 = 2.0 * (kPi * mx + w2);
  cp.Add(1, cp1, true, "%sl╬\\eff,cp,1╬r = 2%s(╔%sm╬\\x╬r + w╬\\2╬r) = %.1lf mm\n"_cp, Dot(), Dot());
  if (open) {
    // cp2 is below cp1 exactly when w1 < π·mx. Otherwise it is printed but kept out of the
    // minimum: with mx 30 the limit is 94.2, so a w1 of 100 is not counted.
    const double cp2 = kPi * mx + 2.0 * w2 + w1;
    cp.Add(2, cp2, cp2 < cp1, "%sl╬\\eff,cp,2╬r = ╔%sm╬\\x╬r + 2%sw╬\\2╬r + w╬\\1╬r = %.1lf mm\n"_cp,
           Dot(), Dot());
  }
  cp.Add(3, kPi * mx + 2.0 * c, true,
         "%sl╬\\eff,cp,3╬r = ╔%sm╬\\x╬r + 2%s(w╬\\2╬r+w╬\\3╬r) = %.1lf mm\n"_cp, Dot(), Dot());
  // The numbers above 3 belong to the model: candidate 4 is a pattern with the end distance in
  // model 1 and the full circles 4π·mx otherwise.
  if (model == 1) {
    cp.Add(4, 0.5 * kPi * mx + w2 + w3 + ex, true,
           "%sl╬\\eff,cp,4╬r = 0.5%s╔%sm╬\\x╬r + w╬\\2╬r + w╬\\3╬r + e╬\\x╬r = %.1lf mm\n"_cp, Dot(),
           Dot());
    if (open)
      cp.Add(5, 0.5 * kPi * mx + w2 + 0.5 * w1 + ex, true,
             "%sl╬\\eff,cp,5╬r = 0.5%s╔%sm╬\\x╬r + w╬\\2╬r + 0.5%sw╬\\1╬r + e╬\\x╬r = %.1lf mm\n"_cp,
             Dot(), Dot(), Dot());
    cp.Add(6, kPi * mx + w2 + 2.0 * ex, true,
           "%sl╬\\eff,cp,6╬r = ╔%sm╬\\x╬r + w╬\\2╬r + 2%se╬\\x╬r = %.1lf mm\n"_cp, Dot(), Dot());
  } else {
    cp.Add(4, 4.0 * kPi * mx, true, "%sl╬\\eff,cp,4╬r = 4%s╔%sm╬\\x╬r = %.1lf mm\n"_cp, Dot(),
           Dot());
  }
  row->leff_cp_sa = cp.Result();
  Candidates nc(list, "nc", "nc,sa");
  const double nc1 = 4.0 * mx + 1.25 * ex + w2;
  nc.Add(1, nc1, true, "%sl╬\\eff,nc,1╬r = 4%sm╬\\x╬r + 1.25%se╬\\x╬r + w╬\\2╬r = %.1lf mm\n"_cp,
         Dot(), Dot());
  if (open) {
    // Smaller than nc1 when 0.5·w1 is below 2mx + 0.625ex. With mx 30, ex 50, w2 80 and w1 100:
    // 221.25 against 262.5 mm, so it counts.
    const double nc2 = 2.0 * mx + 0.625 * ex + w2 + 0.5 * w1;
    nc.Add(2, nc2, nc2 < nc1,
           "%sl╬\\eff,nc,2╬r = 2%sm╬\\x╬r + 0.625%se╬\\x╬r + w╬\\2╬r + 0.5%sw╬\\1╬r = %.1lf mm\n"_cp,
           Dot(), Dot(), Dot());
  }
  nc.Add(3, 2.0 * mx + 0.625 * ex + w2 + w3, true,
         "%sl╬\\eff,nc,3╬r = 2%sm╬\\x╬r + 0.625%se╬\\x╬r + w╬\\2╬r + w╬\\3╬r = %.1lf mm\n"_cp, Dot(),
         Dot());
  if (model == 1) {
    // Limits the length to half the plate width, or to half of b_st plus the weld share if that is
    // less: b_p 360, b_st 200 and a_st 5 give min(180, 105.7) = 105.7 mm.
    if (open)
      nc.Add(4, std::min(0.5 * row->b_p, 0.5 * row->b_st + kWeldFactor * row->a_st), true,
             "%sl╬\\eff,nc,4╬r = min(0.5%sb╬\\p╬r, 0.5%sb╬\\st╬r+0.8%s2╬/1/2╬r%sa╬\\st╬r) = %.1lf mm\n"_cp,
             Dot(), Dot(), Dot(), Dot());
  } else {
    nc.Add(4, 8.0 * mx + 2.5 * ex, true,
           "%sl╬\\eff,nc,4╬r = 8%sm╬\\x╬r + 2.5%se╬\\x╬r = %.1lf mm\n"_cp, Dot(), Dot());
    // w2 + w3 + 0.5·w1 is half the plate width, since w1 = b_p - 2(w2 + w3): 80 + 50 + 50 = 180
    // for b_p 360.
    if (open)
      nc.Add(5, w2 + w3 + 0.5 * w1, true,
             "%sl╬\\eff,nc,5╬r = w╬\\2╬r + w╬\\3╬r + 0.5%sw╬\\1╬r = %.1lf mm\n"_cp, Dot());
  }
  row->leff_nc_sa = nc.Result();
  Indent(list, -0.3);
}

}  // namespace

// A call fills at most one pair of lengths, chosen by next_to_flange and inner. Everything is
// cleared first, so a record can be reused and the other pairs read 0; a row away from the flange
// under model 0 or 1 leaves all of them at 0.
void Calc_Four_Bolt_Row_Lengths(BoltRowLengths* row, int model, std::FILE* print_list,
                                int detail) {
  if (!row) return;
  row->alpha = 0.0;
  row->leff_nc_i = row->leff_cp_i = row->leff_nc_si = row->leff_cp_si = 0.0;
  row->leff_nc_a = row->leff_cp_a = row->leff_nc_sa = row->leff_cp_sa = 0.0;
  std::FILE* list = detail >= 2 ? print_list : nullptr;
  // Distance from the inner bolt axis to the plate edge, which the row routines use where a
  // two-bolt row has e.
  const double c = row->w + row->e;
  if (row->next_to_flange) {
    if (row->inner)
      Row_Next_To_Flange(row, model, print_list, detail, list, c);
    else
      Extension_Row(row, model, list, c);
  } else if (model == 2) {
    if (row->inner)
      Inner_Row(row, list, c);
    else
      End_Row(row, list, c);
  }
}
