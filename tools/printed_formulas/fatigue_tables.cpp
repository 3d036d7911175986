// The tables of the fatigue check, whose rows print values in tabbed cells under a head line that
// carries the formulas: the range Δσ_x,Ed of each point from the σ_x of its combinations
// (σ_x,max − σ_x,min), and the equivalent ranges Δσ_x,f, Δτ_f, Δσ_z,f, Δσ_y,f from the point's
// ranges and the damage equivalence factors λ the list prints (λ+ where the row's mark says so).
#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "codepage/codepage.h"
#include "tools/printed_formulas/formula_internal.h"
#include "tools/printed_formulas/printed_formulas.h"

namespace printed_formulas {
namespace {

// A printed number with what its last digit leaves open.
struct Printed {
  double value = 0.0, low = 0.0, high = 0.0;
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
  return Printed{value, value - half, value + half};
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

class Tables {
 public:
  explicit Tables(Report* report) : report_(report) {}

  void Read(const printed_formulas::Line& line) {
    const std::string& t = line.text;
    Remember_Factors(t);
    if (t.find(kRangesHead) != std::string::npos) {
      mode_ = Mode::kRanges;
      ranges_.clear();
      tau_plus_.clear();
      point_ = 0;
      return;
    }
    if (t.find(kEquivalentHead) != std::string::npos) {
      mode_ = Mode::kEquivalent;
      point_ = 0;
      return;
    }
    if (t.find("╬@"_cp) != std::string::npos) {
      mode_ = Mode::kNone;
      return;
    }
    if (mode_ == Mode::kNone) return;
    if (const int n = Point_Number(t)) {
      point_ = n;
      sigma_x_.clear();
    }
    if (point_ == 0) return;
    if (mode_ == Mode::kRanges) Range_Row(line);
    if (mode_ == Mode::kEquivalent) Equivalent_Row(line);
  }

 private:
  enum class Mode { kNone, kRanges, kEquivalent };

  void Remember_Factors(const std::string& t) {
    if (const auto v = Number_After(t, "┼╬\\╠╬r = "_cp, 0)) lambda_sigma_ = v;
    if (const auto v = Number_After(t, "┼╬\\Í╬r = "_cp, 0)) lambda_tau_ = v;
    if (const auto v = Number_After(t, "┼╬\\╠+╬r = "_cp, 0)) lambda_sigma_plus_ = v;
    if (const auto v = Number_After(t, "┼╬\\Í+╬r = "_cp, 0)) lambda_tau_plus_ = v;
  }

  void Range_Row(const printed_formulas::Line& line) {
    const std::string& t = line.text;
    for (const Printed& s : Numbers_After(t, "╬t╠╬\\x╬r = "_cp)) sigma_x_.push_back(s);
    Ranges& r = ranges_[point_];
    if (const auto v = Number_After(t, "ú╠╬\\x,Ed╬r = "_cp, 0)) {
      r.sigma_x = v;
      if (sigma_x_.size() >= 2) {
        double max_low = -1e300, max_high = -1e300, min_low = 1e300, min_high = 1e300;
        for (const Printed& s : sigma_x_) {
          max_low = std::max(max_low, s.low);
          max_high = std::max(max_high, s.high);
          min_low = std::min(min_low, s.low);
          min_high = std::min(min_high, s.high);
        }
        Judge(line, "Delta sigma_x,Ed = sigma_x,max - sigma_x,min", *v, max_low - min_high, max_high - min_low);
      }
      sigma_x_.clear();
    }
    if (const auto v = Number_After(t, "úÍ╬\\Ed╬r = "_cp, 0)) r.tau = v;
    if (const auto v = Number_After(t, "ú╠╬\\z,Ed╬r = "_cp, 0)) r.sigma_z = v;
    if (const auto v = Number_After(t, "ú╠╬\\y,Ed╬r = "_cp, 0)) r.sigma_y = v;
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

  void Judge(const printed_formulas::Line& line, const char* formula, const Printed& printed,
             double low, double high) {
    ++report_->checked;
    report_->checked_lines.push_back(line.number);
    const double slack = 1e-9 * std::max(1.0, std::fabs(printed.value));
    if (high < printed.low - slack || low > printed.high + slack) {
      report_->differences.push_back(
          {line.number, Cp850_To_Utf8(line.text), formula, printed.value, low, high});
    }
  }

  // The head lines of the table of ranges and of the table of equivalent ranges.
  const std::string kRangesHead = "ú╠╬\\x,Ed╬r╬S = ╠╬\\x,max╬r╬S-╠╬\\x,min╬r╬S"_cp;
  const std::string kEquivalentHead = "ú╠╬\\x,f╬r╬S = ú╠╬\\x,Ed╬r╬/.╬r╬S┼╬\\╠╬r╬S"_cp;

  Report* report_;
  Mode mode_ = Mode::kNone;
  int point_ = 0;
  std::vector<Printed> sigma_x_;
  std::map<int, Ranges> ranges_;
  std::map<int, bool> tau_plus_;
  std::optional<Printed> lambda_sigma_, lambda_tau_, lambda_sigma_plus_, lambda_tau_plus_;
};

}  // namespace

void _Check_Fatigue_Tables(const std::vector<Line>& lines, Report* report) {
  Tables tables(report);
  for (const Line& line : lines) tables.Read(line);
}

}  // namespace printed_formulas
