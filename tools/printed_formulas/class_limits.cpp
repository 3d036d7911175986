// The c/t limits of the class lines "Querschnittsklasse k für [α = a][, ψ = p und] l_1 < c/t = r
// [< l_2] [(σ_com,Ed = s N/mm²)] [(einseitig|beidseitig gestützt)]": l_1 is the limit of the class
// below k, l_2 that of class k, each by EN 1993-1-1 Table 5.2 at the α the line prints for the
// classes 1 and 2 and the ψ it prints for class 3 (where it prints none, the part is uniformly
// compressed: α and ψ from 0.999 to 1), times the ε printed before the line. Where the line prints
// σ_com,Ed the class-3 limit is raised by EN 1993-1-1 5.5.2(9), ε·(f_y/(γ_M0·σ_com,Ed))^½, with the
// f_y and γ_M0 the list prints (f_y = 235/ε² where ε is printed as (235/f_y)^½). An internal part
// or an outstand by the support the line names; where it names none, the line is right when one
// of the kinds gives all its limits.
//
// Table 5.2, sheet 1, internal compression parts:
//   class 1: α > 0.5: 396ε/(13α − 1), α ≤ 0.5: 36ε/α;   class 2: α > 0.5: 456ε/(13α − 1),
//   α ≤ 0.5: 41.5ε/α;   class 3: ψ > −1: 42ε/(0.67 + 0.33ψ), ψ ≤ −1: 62ε(1 − ψ)(−ψ)^½.
// Sheet 2, outstand flanges: class 1: 9ε/α (tip in compression), 9ε/(α·α^½) (tip in tension),
// 9ε uniform; class 2: 10ε likewise; class 3: 14ε uniform, 21ε·k_σ^½ under a distribution, with
// k_σ of EN 1993-1-5 Table 4.2: the most compressed edge at the tip: 0.57 − 0.21ψ + 0.07ψ²
// (1 ≥ ψ ≥ −3); at the supported edge: 0.578/(ψ + 0.34) (1 > ψ > 0), 1.70 (ψ = 0),
// 1.7 − 5ψ + 17.1ψ² (0 > ψ > −1), 23.8 (ψ = −1).
#include <algorithm>
#include <cctype>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "codepage/codepage.h"
#include "tools/printed_formulas/formula_internal.h"
#include "tools/printed_formulas/printed_formulas.h"

namespace printed_formulas {
namespace {

// The kinds of a compression part Table 5.2 tells apart.
enum class PartKind { kInternal, kOutstandTipCompressed, kOutstandTipLess };

// A limit as the multiple of ε, nothing where the table gives none.
using Limit = std::optional<double>;

Limit Internal(int cls, double alpha, double psi, bool uniform) {
  if (cls == 1) return uniform ? 33.0 : alpha > 0.5 ? 396.0 / (13.0 * alpha - 1.0) : 36.0 / alpha;
  if (cls == 2) return uniform ? 38.0 : alpha > 0.5 ? 456.0 / (13.0 * alpha - 1.0) : 41.5 / alpha;
  if (uniform) return 42.0;
  if (psi > -1.0) return 42.0 / (0.67 + 0.33 * psi);
  return 62.0 * (1.0 - psi) * std::sqrt(-psi);
}

Limit Outstand_K_Sigma(bool tip_most_compressed, double psi) {
  if (tip_most_compressed) {
    if (psi > 1.0 || psi < -3.0) return std::nullopt;
    return 0.57 - 0.21 * psi + 0.07 * psi * psi;
  }
  if (psi > 1.0 || psi < -1.0) return std::nullopt;
  if (psi > 0.0) return 0.578 / (psi + 0.34);
  if (psi == 0.0) return 1.70;
  if (psi > -1.0) return 1.7 - 5.0 * psi + 17.1 * psi * psi;
  return 23.8;
}

Limit Outstand(int cls, double alpha, double psi, bool uniform, bool tip_most_compressed) {
  if (cls <= 2) {
    const double c = cls == 1 ? 9.0 : 10.0;
    if (uniform) return c;
    return tip_most_compressed ? c / alpha : c / (alpha * std::sqrt(alpha));
  }
  if (uniform) return 14.0;
  const Limit k = Outstand_K_Sigma(tip_most_compressed, psi);
  if (!k) return std::nullopt;
  return 21.0 * std::sqrt(*k);
}

Limit Of(PartKind part, int cls, double alpha, double psi, bool uniform) {
  return part == PartKind::kInternal
             ? Internal(cls, alpha, psi, uniform)
             : Outstand(cls, alpha, psi, uniform, part == PartKind::kOutstandTipCompressed);
}

// The limit's multiple of ε over the printed α or ψ (each side of its rounding, and the points
// where Table 5.2 changes its formula); uniform compression where the line prints neither.
std::optional<_Interval> Limit_Over(PartKind part, int cls, const std::optional<_Interval>& alpha,
                                    const std::optional<_Interval>& psi) {
  const std::optional<_Interval>& x = cls <= 2 ? alpha : psi;
  std::vector<std::pair<double, bool>> at;  // the value and whether it is uniform compression
  if (!x) {
    // Printed neither: uniform compression, or a distribution closer to it than the digits.
    at = {{0.999, false}, {1.0, false}, {1.0, true}};
  } else {
    at = {{x->low, false}, {x->high, false}};
    for (const double edge : {0.5, 0.0, -1.0})
      if (x->low < edge && x->high > edge) at.push_back({edge, false});
  }
  std::optional<_Interval> hull;
  for (const auto& [v, uniform] : at) {
    const double a = cls <= 2 ? v : 1.0, p = cls <= 2 ? 1.0 : v;
    if (cls <= 2 && !(a > 0.0)) return std::nullopt;
    const Limit l = Of(part, cls, a, p, uniform);
    if (!l) return std::nullopt;
    hull = hull ? _Interval{std::min(hull->low, *l), std::max(hull->high, *l)} : _Interval{*l, *l};
  }
  return hull;
}

// A cursor over the line's text (code page 850).
struct Cursor {
  const std::string& s;
  std::size_t i = 0;
  bool Take(const std::string& text) {
    if (s.compare(i, text.size(), text) != 0) return false;
    i += text.size();
    return true;
  }
  // A number with its digits' place, and what they leave open.
  std::optional<_Interval> Number(std::size_t* offset = nullptr, std::size_t* length = nullptr,
                                  double* value = nullptr) {
    std::size_t k = i;
    if (k < s.size() && s[k] == '-') ++k;
    const std::size_t digits = k;
    while (k < s.size() && std::isdigit(static_cast<unsigned char>(s[k]))) ++k;
    int decimals = 0;
    if (k < s.size() && s[k] == '.') {
      ++k;
      while (k < s.size() && std::isdigit(static_cast<unsigned char>(s[k]))) {
        ++k;
        ++decimals;
      }
    }
    if (k == digits) return std::nullopt;
    const double v = std::stod(s.substr(i, k - i));
    const double half = 0.5 * std::pow(10.0, -decimals);
    if (offset) *offset = i;
    if (length) *length = k - i;
    if (value) *value = v;
    i = k;
    return _Interval{v - half, v + half};
  }
};

struct Bound {
  _Interval printed;
  double value = 0.0;
  std::size_t offset = 0, length = 0;
  int cls = 0;  // the class whose limit it is
};

struct ClassLine {
  int cls = 0;
  std::optional<_Interval> alpha, psi, sigma_com;
  std::vector<Bound> bounds;
  bool outstand = false, internal = false;
};

std::optional<ClassLine> Parse(const std::string& text) {
  const std::string head = "Querschnittsklasse ";
  const std::size_t at = text.find(head);
  if (at == std::string::npos) return std::nullopt;
  Cursor c{text, at + head.size()};
  if (c.i >= text.size() || text[c.i] < '1' || text[c.i] > '4') return std::nullopt;
  ClassLine line;
  line.cls = text[c.i] - '0';
  ++c.i;
  if (!c.Take(" f\x81r")) return std::nullopt;  // " für"
  if (c.Take(" ║ = "_cp)) line.alpha = c.Number();
  c.Take(",");
  if (c.Take(" Ê = "_cp)) line.psi = c.Number();
  c.Take(" und");
  c.Take(" ");
  const std::size_t before = c.i;
  Bound lower;
  if (const auto v = c.Number(&lower.offset, &lower.length, &lower.value)) {
    if (!c.Take(" < ")) return std::nullopt;
    lower.printed = *v;
    lower.cls = line.cls - 1;
    line.bounds.push_back(lower);
  } else {
    c.i = before;
  }
  if (!c.Take("c/t = ") || !c.Number()) return std::nullopt;
  Bound upper;
  if (c.Take(" < ")) {
    const auto v = c.Number(&upper.offset, &upper.length, &upper.value);
    if (!v) return std::nullopt;
    upper.printed = *v;
    upper.cls = line.cls;
    line.bounds.push_back(upper);
  }
  if (c.Take(" (╠╬\\com,Ed╬r = "_cp)) {
    line.sigma_com = c.Number();
    if (!line.sigma_com) return std::nullopt;
  }
  line.outstand = text.find("(einseitig gest\x81tzt)", c.i) != std::string::npos;
  line.internal = text.find("(beidseitig gest\x81tzt)", c.i) != std::string::npos;
  if (line.bounds.empty() || line.cls - 1 > 3) return std::nullopt;
  return line;
}

}  // namespace

void _Check_Class_Limits(const _List& list, Report* report) {
  const std::vector<Line>& lines = *list.lines;
  const std::string epsilon = "¥"_cp, plain_epsilon = "¥ = (235/f╬\\y╬r)╬/1/2╬r"_cp;
  for (std::size_t l = 0; l < lines.size(); ++l) {
    const auto parsed = Parse(lines[l].text);
    if (!parsed) continue;
    const ClassLine& c = *parsed;
    const auto e = list.visible(l, epsilon);
    if (!e) {
      ++report->unresolved;
      report->unjudged.push_back({lines[l].number, "the c/t limits of Table 5.2", "epsilon"});
      continue;
    }
    // The raise of the class-3 limit as a multiple of what ε gives.
    std::optional<_Interval> relief;
    if (c.sigma_com) {
      const auto gamma = list.last(l, "└_M0"_cp);
      std::optional<_Interval> f_y = list.visible(l, "f_y");
      bool plain = false;
      for (std::size_t j = l + 1; j-- > 0 && list.section[j] == list.section[l];)
        if (lines[j].text.find(plain_epsilon) != std::string::npos) plain = true;
      if (!f_y && plain) f_y = _Interval{235.0 / (e->high * e->high), 235.0 / (e->low * e->low)};
      if (gamma && f_y && c.sigma_com->low > 0.0) {
        relief = _Interval{std::sqrt(f_y->low / (gamma->high * c.sigma_com->high)),
                           std::sqrt(f_y->high / (gamma->low * c.sigma_com->low))};
        if (plain && !list.visible(l, "f_y")) {
          // ε·(f_y/(γ_M0·σ))^½ with f_y = 235/ε²: (235/(γ_M0·σ))^½, without the rounding of ε.
          relief = _Interval{std::sqrt(235.0 / (gamma->high * c.sigma_com->high)) / e->low,
                             std::sqrt(235.0 / (gamma->low * c.sigma_com->low)) / e->high};
        }
      }
      if (!relief) {
        ++report->unresolved;
        report->unjudged.push_back(
            {lines[l].number, "the class-3 limit raised by 5.5.2(9)", "f_y or gamma_M0"});
        continue;
      }
    }
    std::vector<PartKind> parts;
    if (!c.outstand) parts.push_back(PartKind::kInternal);
    if (!c.internal) {
      parts.push_back(PartKind::kOutstandTipCompressed);
      parts.push_back(PartKind::kOutstandTipLess);
    }
    // Each kind's limits for the line's bounds; the first kind that gives all of them, else the
    // one that gives most.
    std::vector<std::vector<std::optional<_Interval>>> computed;
    int best = -1, best_fits = -1;
    for (const PartKind part : parts) {
      std::vector<std::optional<_Interval>> limits;
      int fits = 0;
      for (const Bound& b : c.bounds) {
        auto m = Limit_Over(part, b.cls, c.alpha, c.psi);
        if (m) {
          m = _Interval{m->low * e->low, m->high * e->high};
          if (b.cls == 3 && relief) {
            // The relief stands where the line prints σ_com,Ed; an unrelieved limit is no less.
            m = _Interval{m->low * relief->low, m->high * relief->high};
          }
          if (m->high >= b.printed.low && m->low <= b.printed.high) ++fits;
        }
        limits.push_back(m);
      }
      if (fits > best_fits) {
        best_fits = fits;
        best = static_cast<int>(computed.size());
      }
      computed.push_back(limits);
    }
    for (std::size_t k = 0; k < c.bounds.size(); ++k) {
      const Bound& b = c.bounds[k];
      const auto& m = computed[static_cast<std::size_t>(best)][k];
      if (!m) {
        ++report->unresolved;
        report->unjudged.push_back({lines[l].number, "a c/t limit of Table 5.2", "alpha or psi in its range"});
        continue;
      }
      _Judge(report, Kind::kClassLimit, lines[l], b.offset, b.length,
             "the c/t limit of EN 1993-1-1 Table 5.2", b.printed, b.value, *m);
    }
  }
}

}  // namespace printed_formulas
