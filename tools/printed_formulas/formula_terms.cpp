// The terms of a printed formula: a recursive parser over the line's tokens and the evaluation
// of a term over the intervals of its operands.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "codepage/codepage.h"
#include "tools/printed_formulas/formula_internal.h"

namespace printed_formulas {
namespace {

using Op = _Term::Op;

_TermPointer Make(Op op, std::vector<_TermPointer> args = {}) {
  auto t = std::make_shared<_Term>();
  t->op = op;
  t->args = std::move(args);
  return t;
}

class Parser {
 public:
  Parser(const std::vector<_Token>& tokens, std::size_t at) : t_(tokens), i_(at) {}

  _TermPointer Sum() {
    _TermPointer left = Product();
    while (left && Is_Operator("+-")) {
      const Op op = t_[i_].text == "+" ? Op::kAdd : Op::kSubtract;
      const std::size_t mark = i_++;
      _TermPointer right = Product();
      if (!right) {
        i_ = mark;  // a sign that no term follows belongs to what comes after
        break;
      }
      left = Make(op, {left, right});
    }
    return left;
  }

  std::size_t Position() const { return i_; }

 private:
  bool Is(_Kind kind) const { return i_ < t_.size() && t_[i_].kind == kind; }
  bool Is_Operator(const char* set) const {
    return Is(_Kind::kOperator) && t_[i_].text.size() == 1 &&
           std::string_view(set).find(t_[i_].text[0]) != std::string_view::npos;
  }

  _TermPointer Product() {
    _TermPointer left = Signed();
    while (left && Is_Operator("./*")) {
      const Op op = t_[i_].text == "/" ? Op::kDivide : Op::kMultiply;
      const std::size_t mark = i_++;
      _TermPointer right = Signed();
      if (!right) {
        i_ = mark;
        break;
      }
      left = Make(op, {left, right});
    }
    return left;
  }

  _TermPointer Signed() {
    if (Is_Operator("-+")) {
      const bool minus = t_[i_].text == "-";
      const std::size_t mark = i_++;
      _TermPointer inner = Signed();
      if (!inner) {
        i_ = mark;
        return nullptr;
      }
      return minus ? Make(Op::kNegate, {inner}) : inner;
    }
    return Power();
  }

  _TermPointer Power() {
    _TermPointer base = Atom();
    while (base) {
      if (Is(_Kind::kSquare) || Is(_Kind::kCube)) {
        auto exponent = std::make_shared<_Term>();
        exponent->value = Is(_Kind::kSquare) ? 2.0 : 3.0;
        ++i_;
        base = Make(Op::kPower, {base, exponent});
      } else if (Is(_Kind::kExponent)) {
        Parser inner(t_[i_].inner, 0);
        _TermPointer exponent = inner.Sum();
        if (!exponent || inner.Position() != t_[i_].inner.size()) return nullptr;
        ++i_;
        base = Make(Op::kPower, {base, exponent});
      } else {
        break;
      }
    }
    return base;
  }

  _TermPointer Atom() {
    if (Is(_Kind::kNumber)) {
      auto n = std::make_shared<_Term>();
      n->value = t_[i_].value;
      n->half = 0.5 * std::pow(10.0, -t_[i_].decimals);
      ++i_;
      if (Is(_Kind::kUnit)) {
        n->value *= t_[i_].value;
        n->half *= t_[i_].value;
        ++i_;
      }
      return n;
    }
    if (Is(_Kind::kSymbol)) {
      auto s = std::make_shared<_Term>();
      s->op = Op::kSymbol;
      s->name = t_[i_++].text;
      return s;
    }
    if (Is_Operator("([")) {
      const char close = t_[i_].text == "(" ? ')' : ']';
      const std::size_t mark = i_++;
      _TermPointer inner = Sum();
      if (!inner || !Is(_Kind::kOperator) || t_[i_].text[0] != close) {
        i_ = mark;
        return nullptr;
      }
      ++i_;
      return inner;
    }
    if (Is_Operator("|")) {
      const std::size_t mark = i_++;
      _TermPointer inner = Sum();
      if (!inner || !Is_Operator("|")) {
        i_ = mark;
        return nullptr;
      }
      ++i_;
      if (inner->op == Op::kSymbol) {
        auto s = std::make_shared<_Term>();
        s->op = Op::kAbsSymbol;
        s->name = inner->name;
        return s;
      }
      return Make(Op::kAbs, {inner});
    }
    if (Is(_Kind::kFunction) && i_ + 1 < t_.size() && t_[i_ + 1].text == "(") {
      const Op op = t_[i_].text == "max" ? Op::kMax : Op::kMin;
      const std::size_t mark = i_;
      i_ += 2;
      std::vector<_TermPointer> args;
      for (;;) {
        _TermPointer arg = Sum();
        if (!arg) break;
        args.push_back(arg);
        if (!Is_Operator(",")) break;
        ++i_;
      }
      if (args.empty() || !Is_Operator(")")) {
        i_ = mark;
        return nullptr;
      }
      ++i_;
      return Make(op, std::move(args));
    }
    return nullptr;
  }

  const std::vector<_Token>& t_;
  std::size_t i_;
};

bool Finite(const _Interval& v) { return std::isfinite(v.low) && std::isfinite(v.high); }

_Interval Hull(std::initializer_list<double> values) {
  return {std::min(values), std::max(values)};
}

std::optional<_Interval> Power_Of(const _Interval& b, const _Term& exponent_term,
                                  const _Interval& e) {
  // A whole exponent given as a constant: every sign of the base.
  const bool whole = exponent_term.op == Op::kNumber && e.low == e.high &&
                     e.low == std::floor(e.low) && std::fabs(e.low) <= 16.0;
  if (whole) {
    const double n = e.low;
    const double lo = std::pow(b.low, n), hi = std::pow(b.high, n);
    if (n < 0 && b.low <= 0.0 && b.high >= 0.0) return std::nullopt;
    if (static_cast<long long>(n) % 2 == 0 && b.low < 0.0 && b.high > 0.0)
      return _Interval{0.0, std::max(lo, hi)};
    return Hull({lo, hi});
  }
  if (b.low < 0.0) return std::nullopt;
  return Hull({std::pow(b.low, e.low), std::pow(b.low, e.high), std::pow(b.high, e.low),
               std::pow(b.high, e.high)});
}

std::optional<_Interval> Evaluate(const _Term& t, const _Lookup& lookup, bool rounded) {
  auto arg = [&](std::size_t k) { return Evaluate(*t.args[k], lookup, rounded); };
  switch (t.op) {
    case Op::kNumber:
      return rounded ? _Interval{t.value - t.half, t.value + t.half} : _Interval{t.value, t.value};
    case Op::kSymbol:
      return lookup(t.name);
    case Op::kAbsSymbol: {
      if (const auto v = lookup("|" + t.name + "|")) return v;
      const auto v = lookup(t.name);
      if (!v) return std::nullopt;
      if (v->low >= 0.0) return v;
      if (v->high <= 0.0) return _Interval{-v->high, -v->low};
      return _Interval{0.0, std::max(-v->low, v->high)};
    }
    case Op::kNegate: {
      const auto v = arg(0);
      if (!v) return std::nullopt;
      return _Interval{-v->high, -v->low};
    }
    case Op::kAbs: {
      const auto v = arg(0);
      if (!v) return std::nullopt;
      if (v->low >= 0.0) return v;
      if (v->high <= 0.0) return _Interval{-v->high, -v->low};
      return _Interval{0.0, std::max(-v->low, v->high)};
    }
    case Op::kAdd:
    case Op::kSubtract:
    case Op::kMultiply:
    case Op::kDivide: {
      const auto a = arg(0), b = arg(1);
      if (!a || !b) return std::nullopt;
      if (t.op == Op::kAdd) return _Interval{a->low + b->low, a->high + b->high};
      if (t.op == Op::kSubtract) return _Interval{a->low - b->high, a->high - b->low};
      if (t.op == Op::kMultiply)
        return Hull({a->low * b->low, a->low * b->high, a->high * b->low, a->high * b->high});
      if (b->low <= 0.0 && b->high >= 0.0) return std::nullopt;
      return Hull({a->low / b->low, a->low / b->high, a->high / b->low, a->high / b->high});
    }
    case Op::kPower: {
      // An exponent is a constant of the formula, never a rounded value.
      const auto b = arg(0), e = Evaluate(*t.args[1], lookup, false);
      if (!b || !e) return std::nullopt;
      return Power_Of(*b, *t.args[1], *e);
    }
    case Op::kMax:
    case Op::kMin: {
      std::optional<_Interval> r;
      for (std::size_t k = 0; k < t.args.size(); ++k) {
        const auto v = arg(k);
        if (!v) return std::nullopt;
        if (!r)
          r = v;
        else if (t.op == Op::kMax)
          r = _Interval{std::max(r->low, v->low), std::max(r->high, v->high)};
        else
          r = _Interval{std::min(r->low, v->low), std::min(r->high, v->high)};
      }
      return r;
    }
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::size_t> _Parse_Term(const std::vector<_Token>& tokens, std::size_t begin,
                                       _TermPointer* term) {
  Parser parser(tokens, begin);
  _TermPointer t = parser.Sum();
  if (!t) return std::nullopt;
  if (term) *term = t;
  return parser.Position();
}

bool _Without_Symbols(const _Term& term) {
  if (term.op == Op::kSymbol || term.op == Op::kAbsSymbol) return false;
  // An exponent is a constant in any case; only the base counts.
  if (term.op == Op::kPower) return _Without_Symbols(*term.args[0]);
  for (const _TermPointer& a : term.args)
    if (!_Without_Symbols(*a)) return false;
  return true;
}

bool _Plain_Number(const _Term& term) {
  if (term.op == Op::kNumber) return true;
  return term.op == Op::kNegate && term.args[0]->op == Op::kNumber;
}

std::optional<_Interval> _Evaluate(const _Term& term, const _Lookup& lookup) {
  const auto v = Evaluate(term, lookup, _Without_Symbols(term));
  if (!v || !Finite(*v)) return std::nullopt;
  return v;
}

std::string _Describe(const _Term& t) {
  auto arg = [&](std::size_t k) { return _Describe(*t.args[k]); };
  switch (t.op) {
    case Op::kNumber: {
      char buffer[32];
      std::snprintf(buffer, sizeof buffer, "%g", t.value);
      return buffer;
    }
    case Op::kSymbol:
      return Cp850_To_Utf8(t.name);
    case Op::kAbsSymbol:
      return "|" + Cp850_To_Utf8(t.name) + "|";
    case Op::kNegate:
      return "-" + arg(0);
    case Op::kAbs:
      return "|" + arg(0) + "|";
    case Op::kAdd:
      return "(" + arg(0) + " + " + arg(1) + ")";
    case Op::kSubtract:
      return "(" + arg(0) + " - " + arg(1) + ")";
    case Op::kMultiply:
      return "(" + arg(0) + "*" + arg(1) + ")";
    case Op::kDivide:
      return "(" + arg(0) + "/" + arg(1) + ")";
    case Op::kPower:
      return arg(0) + "^(" + arg(1) + ")";
    case Op::kMax:
    case Op::kMin: {
      std::string s = t.op == Op::kMax ? "max(" : "min(";
      for (std::size_t k = 0; k < t.args.size(); ++k) s += (k ? ", " : "") + arg(k);
      return s + ")";
    }
  }
  return "?";
}

}  // namespace printed_formulas
