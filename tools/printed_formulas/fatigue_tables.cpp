// The tables of the fatigue check, whose rows print values in tabbed cells under a head line that
// carries the formulas: the range Δσ_x,Ed of each point from the σ_x of its combinations
// (σ_x,max − σ_x,min, and where the wheels run on the bottom flange + σ_ux of the flange point the
// point's line "am Unterflansch" names, Δσ_y,Ed = |σ_uy| of it), Δτ_Ed from its τ_xz where the head
// adds no local shear, the equivalent ranges Δσ_x,f, Δτ_f, Δσ_z,f, Δσ_y,f from the point's ranges
// and the damage equivalence factors λ the list prints (λ+ where the row's mark says so), and in
// the table of the verdicts the equivalent ranges and the resistances of the tables before it.
#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "codepage/codepage.h"
#include "tools/printed_formulas/formula_internal.h"
#include "tools/printed_formulas/printed_formulas.h"

namespace printed_formulas {
namespace {

// A printed number with what its last digit leaves open, and where its digits stand.
struct Printed {
  double value = 0.0, low = 0.0, high = 0.0;
  std::size_t offset = 0, length = 0;
};

// The number right after `label` at or after `from`; `at` gets the position after it.
std::optional<Printed> Number_After(const std::string& text, const std::string& label,
                                    std::size_t from, std::size_t* at = nullptr) {
  const std::size_t found = text.find(label, from);
  if (found == std::string::npos) return std::nullopt;
  std::size_t i = found + label.size();
  const std::size_t start = i;
  if (i < text.size() && text[i] == '-') ++i;
  int decimals = -1;
  bool digits = false;
  for (; i < text.size(); ++i) {
    const char c = text[i];
    if (c >= '0' && c <= '9') {
      digits = true;
      if (decimals >= 0) ++decimals;
    } else if (c == '.' && decimals < 0) {
      decimals = 0;
    } else {
      break;
    }
  }
  if (!digits) return std::nullopt;
  const double value = std::stod(text.substr(start, i - start));
  const double half = 0.5 * std::pow(10.0, -std::max(decimals, 0));
  if (at) *at = i;
  return Printed{value, value - half, value + half, start, i - start};
}

// Every number after `label` in the line.
std::vector<Printed> Numbers_After(const std::string& text, const std::string& label) {
  std::vector<Printed> numbers;
  std::size_t at = 0;
  while (const auto n = Number_After(text, label, at, &at)) numbers.push_back(*n);
  return numbers;
}

// The point number of a point header "╬t<n>:╬ty_f = ..." (": ╬ty = " in the table of the
// verdicts), 0 for other lines (the combination rows "╬t<k>:╬tσ_x" among them).
int Point_Number(const std::string& text) {
  const std::string tab = "╬t"_cp;
  for (std::size_t at = text.find(':'); at != std::string::npos; at = text.find(':', at + 1)) {
    std::size_t after = at + 1;
    if (after < text.size() && text[after] == ' ') ++after;
    if (text.compare(after, tab.size() + 1, tab + "y") != 0) continue;
    std::size_t begin = at;
    while (begin > 0 && text[begin - 1] >= '0' && text[begin - 1] <= '9') --begin;
    if (begin < at) return std::stoi(text.substr(begin, at - begin));
  }
  return 0;
}

struct Ranges {
  std::optional<Printed> sigma_x, tau, sigma_z, sigma_y;
};

// The resistances Δσ_x,Rd,f, Δτ_Rd,f, Δσ_z,Rd,f, Δσ_y,Rd,f of a point.
struct Resistances {
  std::optional<Printed> values[4];
};

// The labels of the resistances, in the order of Resistances::values.
const char* const kResistanceLabels[4] = {"ú╠╬\\x,Rd,f╬r = "_cp, "úÍ╬\\Rd,f╬r = "_cp,
                                          "ú╠╬\\z,Rd,f╬r = "_cp, "ú╠╬\\y,Rd,f╬r = "_cp};

class Tables {
 public:
  Tables(const _List& list, Report* report) : list_(list), report_(report) {}

  void Read(std::size_t l) {
    const printed_formulas::Line& line = (*list_.lines)[l];
    const std::string& t = line.text;
    if (list_.section[l] != section_) {
      Close_Row();
      section_ = list_.section[l];
      mode_ = Mode::kNone;
    }
    Remember_Factors(t);
    if (t.find(kRangesHead) != std::string::npos || t.find(kBottomRangesHead) != std::string::npos) {
      Close_Row();
      mode_ = Mode::kRanges;
      bottom_flange_ = t.find(kBottomRangesHead) != std::string::npos;
      // Δτ_Ed is the range of τ_xz where the head adds no local shear to it.
      tau_of_rows_ = bottom_flange_ || t.find("Í╬\\o╬r"_cp) == std::string::npos;
      ranges_.clear();
      tau_plus_.clear();
      point_ = 0;
      return;
    }
    if (t.find(kEquivalentHead) != std::string::npos) {
      Close_Row();
      mode_ = Mode::kEquivalent;
      point_ = 0;
      return;
    }
    if (t.find(kResistancesHead) != std::string::npos) {
      mode_ = Mode::kResistances;
      resistances_.clear();
      point_ = 0;
      return;
    }
    if (mode_ == Mode::kNone) return;
    if (const int n = Point_Number(t)) {
      Close_Row();
      point_ = n;
      sigma_x_.clear();
      tau_.clear();
    }
    if (point_ == 0) return;
    if (mode_ == Mode::kRanges) Range_Row(l);
    if (mode_ == Mode::kEquivalent) Equivalent_Row(line);
    if (mode_ == Mode::kResistances) {
      if (t.find("\x88") != std::string::npos) {  // ê: a verdict
        Equivalent_Row(line);
        Verdict_Resistances(line);
      } else {
        Remember_Resistances(line);
      }
    }
  }

  void Finish() { Close_Row(); }

 private:
  enum class Mode { kNone, kRanges, kEquivalent, kResistances };

  // A row of ranges whose judgement waits for the line after it: the point's local stresses of
  // the bottom flange.
  struct OpenRow {
    std::size_t line = 0;
    std::optional<Printed> sigma_x, sigma_y;
    double range_low = 0.0, range_high = 0.0;  // σ_x,max − σ_x,min, or the range of the mean stress
    bool has_range = false;
    std::optional<Printed> ux, uy;  // the local stresses of the bottom flange the point takes
  };

  void Remember_Factors(const std::string& t) {
    if (const auto v = Number_After(t, "┼╬\\╠╬r = "_cp, 0)) lambda_sigma_ = v;
    if (const auto v = Number_After(t, "┼╬\\Í╬r = "_cp, 0)) lambda_tau_ = v;
    if (const auto v = Number_After(t, "┼╬\\╠+╬r = "_cp, 0)) lambda_sigma_plus_ = v;
    if (const auto v = Number_After(t, "┼╬\\Í+╬r = "_cp, 0)) lambda_tau_plus_ = v;
  }

  // The largest and the smallest of the printed values, each as what their digits leave open.
  struct Extremes {
    double max_low = -1e300, max_high = -1e300, min_low = 1e300, min_high = 1e300;
  };
  static Extremes Extremes_Of(const std::vector<Printed>& values) {
    Extremes e;
    for (const Printed& s : values) {
      e.max_low = std::max(e.max_low, s.low);
      e.max_high = std::max(e.max_high, s.high);
      e.min_low = std::min(e.min_low, s.low);
      e.min_high = std::min(e.min_high, s.high);
    }
    return e;
  }

  // The span max − min of the values.
  static std::pair<double, double> Span(const std::vector<Printed>& values) {
    const Extremes e = Extremes_Of(values);
    return {e.max_low - e.min_high, e.max_high - e.min_low};
  }

  void Range_Row(std::size_t l) {
    const printed_formulas::Line& line = (*list_.lines)[l];
    const std::string& t = line.text;
    if (bottom_flange_ && t.find(kBottomFlangeLine) != std::string::npos) {
      Bottom_Flange_Line(l);
      return;
    }
    if (t.find(kMeanStressLine) != std::string::npos) {
      Mean_Stress_Line(l);
      return;
    }
    for (const Printed& s : Numbers_After(t, "╬t╠╬\\x╬r = "_cp)) sigma_x_.push_back(s);
    for (const Printed& s : Numbers_After(t, "╬tÍ╬\\xz╬r = "_cp)) tau_.push_back(s);
    Ranges& r = ranges_[point_];
    if (const auto v = Number_After(t, "ú╠╬\\x,Ed╬r = "_cp, 0)) {
      r.sigma_x = v;
      open_ = OpenRow{l, v, std::nullopt, 0.0, 0.0, sigma_x_.size() >= 2, std::nullopt, std::nullopt};
      if (open_->has_range) std::tie(open_->range_low, open_->range_high) = Span(sigma_x_);
      rows_sigma_x_ = sigma_x_;
      sigma_x_.clear();
    }
    if (const auto v = Number_After(t, "úÍ╬\\Ed╬r = "_cp, 0)) {
      r.tau = v;
      if (tau_of_rows_ && tau_.size() >= 2) {
        const auto [low, high] = Span(tau_);
        Judge(line, "Delta tau_Ed = tau_xz,max - tau_xz,min", *v, low, high);
      }
      tau_.clear();
    }
    if (const auto v = Number_After(t, "ú╠╬\\z,Ed╬r = "_cp, 0)) r.sigma_z = v;
    if (const auto v = Number_After(t, "ú╠╬\\y,Ed╬r = "_cp, 0)) {
      r.sigma_y = v;
      if (open_) open_->sigma_y = v;
    }
  }

  // "am Unterflansch: σ_ux = σ_ux,Ed(i) = ..,  σ_uy = σ_uy,Ed(i) = ..": the flange point whose
  // local stresses the range of the row above takes.
  void Bottom_Flange_Line(std::size_t l) {
    const printed_formulas::Line& line = (*list_.lines)[l];
    const std::string& t = line.text;
    std::optional<Printed> ux, uy;
    for (const bool x : {true, false}) {
      const std::string label = x ? "╠╬\\ux╬r = ╠╬\\ux,Ed╬r("_cp : "╠╬\\uy╬r = ╠╬\\uy,Ed╬r("_cp;
      const std::size_t at = t.find(label);
      if (at == std::string::npos) continue;
      const std::size_t close = t.find(") = ", at + label.size());
      if (close == std::string::npos) continue;
      const std::string flange_point = t.substr(at + label.size(), close - at - label.size());
      const auto v = Number_After(t, ") = ", close);
      if (!v) continue;
      (x ? ux : uy) = v;
      // The value of the flange point printed before.
      const std::string name = (x ? "╠_ux,Ed("_cp : "╠_uy,Ed("_cp) + flange_point + ")";
      if (const auto before = list_.last(l - 1, name))
        Judge(line, x ? "sigma_ux = sigma_ux,Ed(i) as printed before" : "sigma_uy = sigma_uy,Ed(i) as printed before",
              *v, before->low, before->high);
    }
    if (!open_) return;
    open_->ux = ux;
    open_->uy = uy;
  }

  // "mit Mittelspannungseinfluss: Δσ_x[,Ed] = ... = v,  σ_x,max = ..,  σ_x,min = ..": the range
  // of the point's σ_x with its compression reduced, whose formula the line itself gives; its
  // extremes those of the rows above.
  void Mean_Stress_Line(std::size_t l) {
    const printed_formulas::Line& line = (*list_.lines)[l];
    const std::string& t = line.text;
    // The value: the number before the line's first unit.
    std::optional<Printed> range;
    const std::size_t unit = t.find(" N/mm");
    const std::size_t at = unit == std::string::npos ? unit : t.rfind(" = ", unit);
    if (at != std::string::npos) range = Number_After(t, " = ", at);
    const std::string max_label = "╠╬\\x,max╬r = "_cp, min_label = "╠╬\\x,min╬r = "_cp;
    const auto high = Number_After(t, max_label, t.rfind(max_label));
    const auto low = Number_After(t, min_label, t.rfind(min_label));
    if (high && low && rows_sigma_x_.size() >= 2) {
      const Extremes e = Extremes_Of(rows_sigma_x_);
      Judge(line, "sigma_x,max of the point's rows", *high, e.max_low, e.max_high);
      Judge(line, "sigma_x,min of the point's rows", *low, e.min_low, e.min_high);
    }
    if (!open_ || !range) return;
    open_->range_low = range->low;
    open_->range_high = range->high;
    open_->has_range = true;
  }

  // The row of ranges with what the lines of its point after it give: Δσ_x,Ed from the span of
  // its σ_x (or the range of the mean stress) and the local stress of the bottom flange the point
  // takes, Δσ_y,Ed the magnitude of the flange's σ_uy.
  void Close_Row() {
    if (!open_) return;
    const printed_formulas::Line& row = (*list_.lines)[open_->line];
    if (open_->sigma_x && (open_->has_range || open_->ux)) {
      double low = open_->has_range ? open_->range_low : 0.0;
      double high = open_->has_range ? open_->range_high : 0.0;
      if (open_->ux) {
        low += std::fabs(open_->ux->value) - (open_->ux->value - open_->ux->low);
        high += std::fabs(open_->ux->value) + (open_->ux->high - open_->ux->value);
      }
      Judge(row, open_->ux ? "Delta sigma_x,Ed = Delta sigma_x + sigma_ux" : "Delta sigma_x,Ed = sigma_x,max - sigma_x,min",
            *open_->sigma_x, low, high);
    }
    if (open_->sigma_y && open_->uy) {
      const double a = std::fabs(open_->uy->low), b = std::fabs(open_->uy->high);
      Judge(row, "Delta sigma_y,Ed = |sigma_uy|", *open_->sigma_y, std::min(a, b), std::max(a, b));
    }
    open_.reset();
  }

  void Equivalent_Row(const printed_formulas::Line& line) {
    const std::string& t = line.text;
    const auto found = ranges_.find(point_);
    if (found == ranges_.end()) return;
    const Ranges& r = found->second;
    // The mark "(λ_τ,σz+)" of the point's row: τ takes λ_τ+ where it names it, also in the rows
    // of the point that follow without the mark (those of the verdicts).
    const std::size_t open = t.find("(┼╬\\"_cp);
    if (open != std::string::npos) {
      const std::string mark = t.substr(open, t.find(')', open) - open);
      tau_plus_[point_] = mark.find("Í"_cp) != std::string::npos;
    }
    const bool tau_plus = tau_plus_[point_];
    struct Column {
      const char* label;
      const char* formula;
      const std::optional<Printed>& range;
      const std::optional<Printed>& lambda;
    };
    const Column columns[] = {
        {"ú╠╬\\x,f╬r = "_cp, "Delta sigma_x,f = Delta sigma_x,Ed * lambda_sigma", r.sigma_x, lambda_sigma_},
        {"úÍ╬\\f╬r = "_cp, tau_plus ? "Delta tau_f = Delta tau_Ed * lambda_tau+" : "Delta tau_f = Delta tau_Ed * lambda_tau", r.tau,
         tau_plus ? lambda_tau_plus_ : lambda_tau_},
        {"ú╠╬\\z,f╬r = "_cp, "Delta sigma_z,f = Delta sigma_z,Ed * lambda_sigma+", r.sigma_z, lambda_sigma_plus_},
        {"ú╠╬\\y,f╬r = "_cp, "Delta sigma_y,f = Delta sigma_y,Ed * lambda_sigma+", r.sigma_y, lambda_sigma_plus_},
    };
    for (const Column& c : columns) {
      const auto v = Number_After(t, c.label, 0);
      if (!v) continue;
      if (!c.range || !c.lambda) {
        ++report_->unresolved;
        report_->unjudged.push_back({line.number, c.formula, "the range or lambda of the point"});
        continue;
      }
      Judge(line, c.formula, *v, c.range->low * c.lambda->low, c.range->high * c.lambda->high);
    }
  }

  void Remember_Resistances(const printed_formulas::Line& line) {
    Resistances& r = resistances_[point_];
    for (int c = 0; c < 4; ++c)
      if (const auto v = Number_After(line.text, kResistanceLabels[c], 0)) r.values[c] = v;
  }

  // The resistances of a verdict: those of its point in the table of the resistances.
  void Verdict_Resistances(const printed_formulas::Line& line) {
    const auto found = resistances_.find(point_);
    if (found == resistances_.end()) return;
    for (int c = 0; c < 4; ++c) {
      const auto v = Number_After(line.text, kResistanceLabels[c], 0);
      const auto& before = found->second.values[c];
      if (v && before) Judge(line, "the resistance of the point's row above", *v, before->low, before->high);
    }
  }

  void Judge(const printed_formulas::Line& line, const char* formula, const Printed& printed,
             double low, double high) {
    _Judge(report_, Kind::kFatigueTable, line, printed.offset, printed.length, formula,
           {printed.low, printed.high}, printed.value, {low, high});
  }

  // The head lines of the tables of ranges (wheels on the top flange or none; on the bottom
  // flange), of equivalent ranges and of resistances, and the line of a point's local stresses
  // of the bottom flange.
  const std::string kRangesHead = "ú╠╬\\x,Ed╬r╬S = ╠╬\\x,max╬r╬S-╠╬\\x,min╬r╬S"_cp;
  const std::string kBottomRangesHead = "ú╠╬\\x,Ed╬r╬S = ú╠╬\\x╬r╬S + ╠╬\\ux╬r╬S"_cp;
  const std::string kEquivalentHead = "ú╠╬\\x,f╬r╬S = ú╠╬\\x,Ed╬r╬/.╬r╬S┼╬\\╠╬r╬S"_cp;
  const std::string kResistancesHead = "ú╠╬\\x,Rd,f╬r╬S = ú╠╬\\x,Rd╬r╬S/└╬\\Mf╬r╬S"_cp;
  const std::string kBottomFlangeLine = "╬tam Unterflansch:"_cp;
  const std::string kMeanStressLine = "╬tmit Mittelspannungseinfluss:"_cp;

  const _List& list_;
  Report* report_;
  Mode mode_ = Mode::kNone;
  int section_ = -1;
  int point_ = 0;
  bool bottom_flange_ = false, tau_of_rows_ = false;
  std::vector<Printed> sigma_x_, tau_;
  std::vector<Printed> rows_sigma_x_;  // the σ_x of the open row's combinations
  std::optional<OpenRow> open_;
  std::map<int, Ranges> ranges_;
  std::map<int, Resistances> resistances_;
  std::map<int, bool> tau_plus_;
  std::optional<Printed> lambda_sigma_, lambda_tau_, lambda_sigma_plus_, lambda_tau_plus_;
};

}  // namespace

void _Check_Fatigue_Tables(const _List& list, Report* report) {
  Tables tables(list, report);
  for (std::size_t l = 0; l < list.lines->size(); ++l) tables.Read(l);
  tables.Finish();
}

}  // namespace printed_formulas
