/*
 * Calculates the effective lengths of a T-stub flange in tension for modes 1 and 2 and prints the
 * derivation as deeply as the detail asks. Calc_TStub_Effective_Lengths checks the record, copies
 * its geometry into a BoltRowLengths and sends it through the rules for one row or, for several
 * rows, through the sum of a group. The rules write into a pair of fields chosen by the row's
 * position, and the same two flags read that pair back. The smaller of cp and nc serves mode 1, nc
 * alone mode 2. Two further functions supply the bolt distances m and e_min.
 */
#include "connection_document/effective_lengths.h"

#include <algorithm>
#include <cmath>

#include "codepage/codepage.h"
#include "connection_document/alpha_factor.h"
#include "connection_document/bolt_rows.h"
#include "connection_document/row_print.h"

using tstub_rows::Dot;
using tstub_rows::Indent;
using tstub_rows::kPi;
using tstub_rows::Line;
using tstub_rows::Text;

namespace {

// A row kind fills just its own pair of fields. Without this reset, a row reused by Group would
// still carry the lengths of the kind calculated before.
void Clear(BoltRowLengths* row) {
  row->alpha = 0.0;
  row->leff_nc_i = row->leff_cp_i = row->leff_nc_si = row->leff_cp_si = 0.0;
  row->leff_nc_a = row->leff_cp_a = row->leff_nc_sa = row->leff_cp_sa = 0.0;
}

// The heading of a row, and the deeper indent of its formulas from detail 2.
void Heading(std::FILE* list, int detail, const char* format) {
  // Line fills the first %s of a format itself, so the formats in this file hold one conversion
  // more than the arguments that follow them.
  Line(list, format);
  if (detail >= 2) Indent(list, 0.3);
}

// Needs the same detail as the Heading before it, or the indent of 0.3 is left standing or taken
// back twice.
void Close(std::FILE* list, int detail) {
  if (detail >= 2) Indent(list, -0.3);
}

// α of a row next to the flange; false when there is none (the row keeps its zeros).
bool Alpha(BoltRowLengths* row, std::FILE* print_list, int detail) {
  row->alpha = Calc_Alpha_Factor(print_list, detail, row->m, row->e, row->m2);
  // A factor below 0.001 counts as none. The caller then skips its formulas, so both lengths stay
  // 0 from Clear and the row adds nothing to a sum.
  if (row->alpha >= 0.001) return true;
  row->alpha = std::fmax(row->alpha, 0.0);
  return false;
}

// The extended part of an end plate (Table 6.6, the row in the extension), with or without a
// stiffener in the extension.
void Extension_Row(BoltRowLengths* row, std::FILE* list, int detail) {
  // e1 and m1 take the places that e and m have in the formulas of the other rows, while e enters
  // as an additional limit.
  const double ex = row->e1;
  const double mx = row->m1;
  const double e = row->e;
  const bool given_w = row->w_plate > 0.1;
  // A w_plate up to 0.1 counts as not given, and w follows from the width: b_p = 200 and e = 50
  // give w = 100.
  const double w = given_w ? row->w_plate : row->b_p - 2.0 * e;
  if (detail >= 2) {
    Line(list, "%s╬Se╬\\x╬r╬S = e╬\\1╬r╬S = %.1lf mm,  m╬\\x╬r╬S = m╬\\1╬r╬S = %.1lf mm"_cp, ex, mx);
    if (row->stiffened)
      Text(list, ",  ausgesteift,  e = %.1lf mm,  m = %.1lf mm", e, row->m);
    else if (given_w)
      Text(list, ",  w = %.1lf mm,  ", w);
    else
      Text(list, ",  w = b╬\\p╬r╬S-2%s╬Se = %.1lf mm  mit  "_cp, Dot(), w);
    if (!row->stiffened) Text(list, "b╬\\p╬r╬S = %.1lf mm,  e = %.1lf mm"_cp, row->b_p, e);
    Text(list, "\n");
  }
  Line(list, "%säußere Schraubenreihe neben dem Trägerzugflansch"_cp);
  Text(list, ", %s Stirnblechsteife", row->stiffened ? "mit" : "ohne");
  if (row->stiffened) Text(list, " (nicht genormt)");
  Text(list, "\n");
  if (detail >= 2) Indent(list, 0.3);
  if (row->stiffened) {
    // With a stiffener the limits from w and b_p drop out. For mx = 40, ex = 50 and e = 50, cp =
    // min(251.3, 225.7) = 225.7 and nc = min(222.5, 161.3) = 161.3.
    row->leff_cp_sa = std::min(2.0 * kPi * mx, kPi * mx + 2.0 * e);
    row->leff_nc_sa = std::min(4.0 * mx + 1.25 * ex, e + 2.0 * mx + 0.625 * ex);
    Line(list, "%sl╬\\eff,cp,sa╬r = min(2%s╔%sm╬\\x╬r, ╔%sm╬\\x╬r+2%se) = %.1lf mm\n"_cp, Dot(),
         Dot(), Dot(), Dot(), row->leff_cp_sa);
    Line(list,
         "%sl╬\\eff,nc,sa╬r = min(4%sm╬\\x╬r+1.25%se╬\\x╬r, e+2%sm╬\\x╬r+0.625%se╬\\x╬r) = %.1lf mm\n"_cp,
         Dot(), Dot(), Dot(), Dot(), row->leff_nc_sa);
  } else {
    row->leff_cp_sa = std::min({2.0 * kPi * mx, kPi * mx + w, kPi * mx + 2.0 * e});
    // The same row without a stiffener, with b_p = 200 and w = 100, gives nc = min(222.5, 161.3,
    // 100, 161.3) = 100: half the plate width governs.
    row->leff_nc_sa = std::min({4.0 * mx + 1.25 * ex, e + 2.0 * mx + 0.625 * ex, 0.5 * row->b_p,
                                0.5 * w + 2.0 * mx + 0.625 * ex});
    Line(list, "%sl╬\\eff,cp,sa╬r = min(2%s╔%sm╬\\x╬r, ╔%sm╬\\x╬r+w, ╔%sm╬\\x╬r+2%se) = %.1lf mm\n"_cp,
         Dot(), Dot(), Dot(), Dot(), Dot(), row->leff_cp_sa);
    Line(list,
         "%sl╬\\eff,nc,sa╬r = min(4%sm╬\\x╬r+1.25%se╬\\x╬r, e+2%sm╬\\x╬r+0.625%se╬\\x╬r, "_cp
         "0.5%sb╬\\p╬r, 0.5%sw+2%sm╬\\x╬r+0.625%se╬\\x╬r) = %.1lf mm\n"_cp,
         Dot(), Dot(), Dot(), Dot(), Dot(), Dot(), Dot(), Dot(), row->leff_nc_sa);
  }
  Close(list, detail);
}

// A row considered by itself.
void Individual_Row(BoltRowLengths* row, bool end_plate, std::FILE* print_list, int detail) {
  // Only the printing depends on list, which is null at detail 0; the lengths are stored either
  // way.
  std::FILE* list = detail >= 1 ? print_list : nullptr;
  const double m = row->m, e = row->e, e1 = row->e1;
  // An e1 up to 0.1 means that there is no free end. The terms with e1 are then left out, since
  // evaluating them with 0 would cut the lengths down.
  const bool free_end = e1 > 0.1;
  if (row->inner && !row->next_to_flange) {
    Heading(list, detail, "%s(andere) innere Schraubenreihe\n");
    row->leff_cp_i = 2.0 * kPi * m;
    row->leff_nc_i = 4.0 * m + 1.25 * e;
    Line(list, "%sl╬\\eff,cp,i╬r = 2%s╔%sm = %.1lf mm\n"_cp, Dot(), Dot(), row->leff_cp_i);
    Line(list, "%sl╬\\eff,nc,i╬r = 4%sm + 1.25%se = %.1lf mm\n"_cp, Dot(), Dot(), row->leff_nc_i);
  } else if (!row->inner && !row->next_to_flange) {
    Heading(list, detail,
            end_plate && free_end ? "%sSchraubenreihe am freien Rand\n"
                                  : "%s(andere) äußere Schraubenreihe\n"_cp);
    if (free_end) {
      // The first term of each minimum is the value of an inner row, so a free end can only lower
      // it. For m = 40, e = 50 and e1 = 30, cp = min(251.3, 185.7) = 185.7 and nc = min(222.5,
      // 141.3) = 141.3.
      row->leff_cp_a = std::min(2.0 * kPi * m, kPi * m + 2.0 * e1);
      row->leff_nc_a = std::min(4.0 * m + 1.25 * e, 2.0 * m + 0.625 * e + e1);
      Line(list, "%sl╬\\eff,cp,a╬r = min(2%s╔%sm, ╔%sm+2%se╬\\1╬r) = %.1lf mm\n"_cp, Dot(), Dot(),
           Dot(), Dot(), row->leff_cp_a);
      Line(list, "%sl╬\\eff,nc,a╬r = min(4%sm+1.25%se, 2%sm+0.625%se+e╬\\1╬r) = %.1lf mm\n"_cp,
           Dot(), Dot(), Dot(), Dot(), row->leff_nc_a);
    } else {
      row->leff_cp_a = 2.0 * kPi * m;
      row->leff_nc_a = 4.0 * m + 1.25 * e;
      if (end_plate) {
        Line(list, "%sl╬\\eff,cp,a╬r = 2%s╔%sm = %.1lf mm\n"_cp, Dot(), Dot(), row->leff_cp_a);
        Line(list, "%sl╬\\eff,nc,a╬r = 4%sm + 1.25%se = %.1lf mm\n"_cp, Dot(), Dot(),
             row->leff_nc_a);
      } else {
        Line(list, "%sl╬\\eff,cp,a╬r = 2%s╔%sm = %.1lf mm  (e╬\\1╬r = ý)\n"_cp, Dot(), Dot(),
             row->leff_cp_a);
        Line(list, "%sl╬\\eff,nc,a╬r = 4%sm+1.25%se = %.1lf mm  (e╬\\1╬r = ý)\n"_cp, Dot(), Dot(),
             row->leff_nc_a);
      }
    }
  } else if (row->inner) {
    Heading(list, detail,
            end_plate ? "%sinnere Schraubenreihe neben dem Trägerzugflansch\n"_cp
                      : "%sinnere Schraubenreihe neben einer Steife\n");
    if (Alpha(row, print_list, detail)) {
      row->leff_cp_si = 2.0 * kPi * m;
      // Here α·m replaces the 4m + 1.25e of an ordinary inner row: α = 6 and m = 40 give 240,
      // against 222.5 at e = 50.
      row->leff_nc_si = row->alpha * m;
      Line(list, "%sl╬\\eff,cp,si╬r = 2%s╔%sm = %.1lf mm\n"_cp, Dot(), Dot(), row->leff_cp_si);
      Line(list, "%sl╬\\eff,nc,si╬r = ║%sm = %.1lf mm\n"_cp, Dot(), row->leff_nc_si);
    }
  } else if (end_plate) {
    // Extension_Row opens and closes its own indent, so the Close at the end of this function must
    // not run as well.
    Extension_Row(row, list, detail);
    return;
  } else {
    Heading(list, detail, "%säußere Schraubenreihe neben einer Steife\n"_cp);
    if (free_end) {
      if (Alpha(row, print_list, detail)) {
        row->leff_cp_sa = std::min(2.0 * kPi * m, kPi * m + 2.0 * e1);
        // The bracket is half the length 4m + 1.25e of an ordinary row. With α = 6, m = 40, e = 50
        // and e1 = 30 the result is 30 + 240 - 111.25 = 158.75.
        row->leff_nc_sa = e1 + row->alpha * m - (2.0 * m + 0.625 * e);
        Line(list, "%sl╬\\eff,cp,sa╬r = min(2%s╔%sm, ╔%sm+2%se╬\\1╬r) = %.1lf mm\n"_cp, Dot(),
             Dot(), Dot(), Dot(), row->leff_cp_sa);
        Line(list, "%sl╬\\eff,nc,sa╬r = e╬\\1╬r+║%sm - (2%sm+0.625%se) = %.1lf mm\n"_cp, Dot(),
             Dot(), Dot(), row->leff_nc_sa);
      }
    } else {
      row->leff_cp_sa = 2.0 * kPi * m;
      // Without a free end α is not needed: nc is set equal to cp, so modes 1 and 2 get the same
      // length.
      row->leff_nc_sa = row->leff_cp_sa;
      Line(list, "%sl╬\\eff,cp,sa╬r = 2%s╔%sm = %.1lf mm\n"_cp, Dot(), Dot(), row->leff_cp_sa);
      Line(list, "%sl╬\\eff,nc,sa╬r ‗ l╬\\eff,cp,sa╬r\n"_cp);
    }
  }
  Close(list, detail);
}

// A row as part of a group of rows.
void Group_Row(BoltRowLengths* row, bool end_plate, std::FILE* print_list, int detail) {
  // The values below are shares of a length that covers several rows. Each pair contains p and
  // gets its meaning from the sum in Group.
  std::FILE* list = detail >= 1 ? print_list : nullptr;
  const double m = row->m, e = row->e, e1 = row->e1, p = row->p;
  if (row->inner && !row->next_to_flange) {
    Heading(list, detail, "%s(andere) innere Schraubenreihe\n");
    // m and e have no influence here: p = 70 gives cp = 140 and nc = 70.
    row->leff_cp_i = 2.0 * p;
    row->leff_nc_i = p;
    Line(list, "%sl╬\\eff,cp,i╬r = 2%sp = %.1lf mm\n"_cp, Dot(), row->leff_cp_i);
    Line(list, "%sl╬\\eff,nc,i╬r = p = %.1lf mm\n"_cp, row->leff_nc_i);
  } else if (!row->inner && !row->next_to_flange) {
    if (e1 > 0.1) {
      Heading(list, detail,
              end_plate ? "%sSchraubenreihe am freien Rand\n" : "%säußere Schraubenreihe\n"_cp);
      // For m = 40, e = 50, e1 = 30 and p = 70, cp = min(195.7, 130) = 130 and nc = min(146.25,
      // 65) = 65.
      row->leff_cp_a = std::min(kPi * m + p, 2.0 * e1 + p);
      row->leff_nc_a = std::min(2.0 * m + 0.625 * e + 0.5 * p, e1 + 0.5 * p);
      Line(list, "%sl╬\\eff,cp,a╬r = min(╔%sm+p, 2%se╬\\1╬r+p) = %.1lf mm\n"_cp, Dot(), Dot(),
           row->leff_cp_a);
      Line(list,
           "%sl╬\\eff,nc,a╬r = min(2%sm+0.625%se+0.5%sp, e╬\\1╬r+0.5%sp) = %.1lf mm\n"_cp, Dot(),
           Dot(), Dot(), Dot(), row->leff_nc_a);
    } else {
      Heading(list, detail, "%s(andere) äußere Schraubenreihe\n"_cp);
      row->leff_cp_a = kPi * m + p;
      row->leff_nc_a = 2.0 * m + 0.625 * e + 0.5 * p;
      const char* cp = end_plate ? "%sl╬\\eff,cp,a╬r = ╔%sm+p = %.1lf mm\n"_cp
                                 : "%sl╬\\eff,cp,a╬r = ╔%sm+p = %.1lf mm  (e╬\\1╬r = ý)\n"_cp;
      const char* nc =
          end_plate ? "%sl╬\\eff,nc,a╬r = 2%sm+0.625%se+0.5%sp = %.1lf mm\n"_cp
                    : "%sl╬\\eff,nc,a╬r = 2%sm+0.625%se+0.5%sp = %.1lf mm  (e╬\\1╬r = ý)\n"_cp;
      Line(list, cp, Dot(), row->leff_cp_a);
      Line(list, nc, Dot(), Dot(), Dot(), row->leff_nc_a);
    }
  } else if (row->inner) {
    Heading(list, detail,
            end_plate ? "%sinnere Schraubenreihe neben dem Trägerzugflansch\n"_cp
                      : "%sinnere Schraubenreihe neben einer Steife\n");
    if (Alpha(row, print_list, detail)) {
      row->leff_cp_si = kPi * m + p;
      // With α = 6, m = 40, e = 50 and p = 70 this is 35 + 240 - 111.25 = 163.75, and cp above is
      // 195.7.
      row->leff_nc_si = 0.5 * p + row->alpha * m - (2.0 * m + 0.625 * e);
      Line(list, "%sl╬\\eff,cp,si╬r = ╔%sm+p = %.1lf mm\n"_cp, Dot(), row->leff_cp_si);
      Line(list, "%sl╬\\eff,nc,si╬r = 0.5%sp+║%sm-(2%sm+0.625%se) = %.1lf mm\n"_cp, Dot(), Dot(),
           Dot(), Dot(), row->leff_nc_si);
    }
  } else {
    Heading(list, detail,
            end_plate ? "%säußere Schraubenreihe neben dem Trägerzugflansch\n"_cp
                      : "%säußere Schraubenreihe neben einer Steife\n"_cp);
    // This kind keeps the zeros from Clear. Group does not request it, because it runs the row
    // next to the flange as an inner row.
    Line(list, "%sl╬\\eff,cp,sa╬r, l╬\\eff,nc,sa╬r nicht relevant\n"_cp);
  }
  Close(list, detail);
}

// The flag individual selects the rules, not the number of rows: a group with the flag sums
// individual values, and a single row without it gets the group shares.
void Two_Bolt_Row(BoltRowLengths* row, bool end_plate, std::FILE* print_list, int detail) {
  Clear(row);
  if (row->individual)
    Individual_Row(row, end_plate, print_list, detail);
  else
    Group_Row(row, end_plate, print_list, detail);
}

// A copy of two lengths, which survives the next Clear of the row it was read from.
struct Pair {
  double cp;
  double nc;
};

// The pair of the row's kind.
Pair Pair_Of(const BoltRowLengths& row) {
  // The flags must still be those the lengths were calculated with; after a change this would read
  // a pair that Clear has set to 0.
  if (row.inner) return row.next_to_flange ? Pair{row.leff_cp_si, row.leff_nc_si}
                                           : Pair{row.leff_cp_i, row.leff_nc_i};
  return row.next_to_flange ? Pair{row.leff_cp_sa, row.leff_nc_sa}
                            : Pair{row.leff_cp_a, row.leff_nc_a};
}

// The braces zero the row, and whatever does not apply stays 0: a column flange gets no m1, b_p,
// w_plate or stiffener, a row of two bolts no w, b_st or a_st.
BoltRowLengths Row_Of(const TStubTension* r, bool end_plate, bool four) {
  BoltRowLengths row{};
  row.individual = r->row_individual;
  row.inner = r->inner_row;
  row.next_to_flange = r->row_next_to_flange;
  row.stiffened = end_plate ? r->extension_stiffener : 0;
  row.m = r->m_input;
  row.e = r->e;
  row.e1 = r->e1;
  row.m2 = r->m2;
  row.p = r->p;
  row.m1 = end_plate ? r->m1 : 0.0;
  row.b_p = end_plate ? r->b_p : 0.0;
  row.w_plate = end_plate ? r->w_plate : 0.0;
  row.w = four ? r->w : 0.0;
  row.b_st = four ? r->b_st : 0.0;
  row.a_st = four ? r->a_st : 0.0;
  return row;
}

// The terms of the inner rows and of the row next to the flange in a sum line.
void Sum_Terms(std::FILE* list, bool end_plate, bool next, int inner_rows, const char* si,
               const char* one, const char* several) {
  // Only the order in print changes: the term next to the flange stands before the inner rows for
  // a column flange and after them for an end plate. No inner term is written when inner_rows is
  // 0.
  if (next && !end_plate) Text(list, "%s", si);
  if (inner_rows == 1) Text(list, "%s", one);
  if (inner_rows > 1) Text(list, several, inner_rows, Dot());
  if (next && end_plate) Text(list, "%s", si);
}

// Expects n of at least 2, as the caller handles a single row itself. The row is passed by value,
// so switching its flags stays local.
void Group(TStubTension* r, bool end_plate, BoltRowLengths row, std::FILE* print_list,
           int detail, int row_detail, int n) {
  std::FILE* deep = detail >= 2 ? print_list : nullptr;
  std::FILE* list = detail >= 1 ? print_list : nullptr;
  Line(deep, "%sGruppe von %d Schraubenreihen:\n", n);
  if (r->row_individual)
    Line(deep,
         "%s╬SDie wirksame Länge einer Gruppe von Schraubenreihen wird mit den Werten für die "_cp
         "einzelnen Schraubenreihen ermittelt.\n"_cp);
  // Each run also prints its row, so the order of the calls is the order of the rows in the print
  // list.
  auto run = [&](int inner, int next) {
    row.inner = inner;
    row.next_to_flange = next;
    Two_Bolt_Row(&row, end_plate, print_list, row_detail);
    return Pair_Of(row);
  };
  const bool next = r->row_next_to_flange != 0;
  const Pair end = run(0, 0);
  Pair si{0.0, 0.0};
  Pair inner{0.0, 0.0};
  if (next) {
    si = run(1, 1);
    // With two rows, one outer and one next to the flange, k below is 0, so an ordinary inner row
    // is neither calculated nor printed.
    if (n > 2) inner = run(1, 0);
  } else {
    inner = run(1, 0);
  }
  // One outer row, the row next to the flange if there is one, and k inner rows make up n. For n =
  // 3 with such a row, and pairs (130, 65), (195.7, 163.75) and (140, 70), the sums are cp = 465.7
  // and nc = 298.75, so both modes get 298.75.
  const int k = next ? n - 2 : n - 1;
  const double sum_cp = end.cp + si.cp + k * inner.cp;
  const double sum_nc = end.nc + si.nc + k * inner.nc;
  r->leff_1 = std::min(sum_nc, sum_cp);
  r->leff_2 = sum_nc;
  if (deep) {
    if (next)
      Line(deep, end_plate
                     ? "%s╬SAnnahme: Eine innere Schraubenreihe befindet sich neben dem "_cp
                       "Trägerzugflansch\n"_cp
                     : "%s╬SAnnahme: Eine innere Schraubenreihe befindet sich neben einer Steife\n"_cp);
    Line(deep, "%s ê  ▓l╬\\eff,cp╬r = l╬\\eff,cp,a╬r"_cp);
    Sum_Terms(deep, end_plate, next, k, " + l╬\\eff,cp,si╬r"_cp, " + l╬\\eff,cp,i╬r"_cp,
              " + %d%sl╬\\eff,cp,i╬r"_cp);
    Text(deep, " = %.1lf mm\n", sum_cp);
    Line(deep, "%s ê  ▓l╬\\eff,nc╬r = l╬\\eff,nc,a╬r"_cp);
    Sum_Terms(deep, end_plate, next, k, " + l╬\\eff,nc,si╬r"_cp, " + l╬\\eff,nc,i╬r"_cp,
              " + %d%sl╬\\eff,nc,i╬r"_cp);
    Text(deep, " = %.1lf mm\n", sum_nc);
  }
  Line(list, "%sfür Modus 1:  ▓l╬\\eff,1╬r = min(▓l╬\\eff,nc╬r, ▓l╬\\eff,cp╬r) = %.1lf mm"_cp,
       r->leff_1);
  // At detail 1 the rows print nothing, so cp is added here to show the other side of the minimum.
  if (detail == 1) Text(list, ",  ▓l╬\\eff,cp╬r = %.1lf mm"_cp, sum_cp);
  Text(list, "\n");
  Line(list, "%sfür Modus 2:  ▓l╬\\eff,2╬r = ▓l╬\\eff,nc╬r = %.1lf mm\n"_cp, r->leff_2);
}

}  // namespace

// The caller sets flags and distances beforehand; the lengths of an earlier call are cleared.
void Calc_Column_Flange_Row_Lengths(BoltRowLengths* row, std::FILE* print_list, int detail) {
  if (row) Two_Bolt_Row(row, false, print_list, detail);
}

void Calc_End_Plate_Row_Lengths(BoltRowLengths* row, std::FILE* print_list, int detail) {
  if (row) Two_Bolt_Row(row, true, print_list, detail);
}

void Calc_TStub_Effective_Lengths(TStubTension* record, int component, double washer_diameter,
                                  std::FILE* print_list, int detail) {
  // Given lengths stay in the record untouched.
  if (!record || record->leff_given) return;
  TStubTension* r = record;
  // Both lengths remain -1 when the check below fails, which tells that case apart from a
  // calculated 0.
  r->leff_1 = r->leff_2 = -1.0;
  if (Check_TStub_Bolt_Rows(r, component, washer_diameter, nullptr, 0)) return;
  // Every component except the column flange follows the end plate rules, the extension included.
  const bool end_plate = component != kTStubColumnFlange;
  const bool four = r->bolts_per_row == 4;
  std::FILE* list = detail >= 1 ? print_list : nullptr;
  if (list) {
    // The first letter is missing because the two formats below supply it, a small w at detail 1
    // and a capital W above.
    const char* text = end_plate ? "irksame Länge des T-Stummelflanschs (Stirnblech)"_cp
                                 : "irksame Länge des T-Stummelflanschs (Stützenflansch)"_cp;
    if (detail == 1)
      Line(list, "%sw%s:\n", text);
    else
      Line(list, "%s╬HW%s\n"_cp, text);
    Indent(list, 0.3);
  }
  // At detail 1 the rows are calculated silently, leaving the heading and the lines for the modes.
  const int row_detail = detail >= 2 ? detail : 0;
  const int n = std::clamp(static_cast<int>(r->row_count), 1, kTStubMaxRows);
  BoltRowLengths row = Row_Of(r, end_plate, four);
  if (n == 1) {
    if (four)
      Calc_Four_Bolt_Row_Lengths(&row, r->four_bolt_model, print_list, row_detail);
    else
      Two_Bolt_Row(&row, end_plate, print_list, row_detail);
    // This also reads the result for four bolts, so Calc_Four_Bolt_Row_Lengths has to leave its
    // lengths in the pair selected by the row's flags.
    const Pair pair = Pair_Of(row);
    r->leff_1 = std::min(pair.nc, pair.cp);
    r->leff_2 = pair.nc;
    Line(list,
         "%sfür Modus 1:  ▓l╬\\eff,1╬r = l╬\\eff,1╬r = min(l╬\\eff,nc╬r, l╬\\eff,cp╬r) = %.1lf mm"_cp,
         r->leff_1);
    if (detail == 1) Text(list, ",  l╬\\eff,cp╬r = %.1lf mm"_cp, pair.cp);
    Text(list, "\n");
    Line(list, "%sfür Modus 2:  ▓l╬\\eff,2╬r = l╬\\eff,2╬r = l╬\\eff,nc╬r = %.1lf mm\n"_cp,
         r->leff_2);
  } else if (four) {
    // Four bolts per row are calculated for a single row only; with several rows both lengths
    // become 0.
    r->leff_1 = r->leff_2 = 0.0;
  } else {
    Group(r, end_plate, row, print_list, detail, row_detail, n);
  }
  if (list) Indent(list, -0.3);
}

double Calc_TStub_M(int component, double b_f, double t_w, double w_s, double e, double m1,
                    double m, std::FILE* print_list, int detail) {
  if (component == kTStubEndPlateExtension) {
    if (detail >= 2)
      Line(print_list, "%sAbstand der Schraubenachse vom Stummelsteg m = m╬\\1╬r = %.1lf mm\n"_cp,
           m1);
    return m1;
  }
  // A given m takes precedence and is returned without a printed line.
  if (m >= 0.001) return m;
  // For example b_f = 200, t_w = 10, w_s = 5 and e = 40 give 95 - 5 - 40 = 50.
  double result = 0.5 * (b_f - t_w) - w_s - e;
  // Rounding residue near 0 becomes exactly 0. A negative distance is returned as it is, and its
  // error line appears only from detail 2.
  if (std::fabs(result) < 0.001) result = 0.0;
  std::FILE* list = detail >= 1 ? print_list : nullptr;
  Line(list, "%sAbstand der Schraubenachse vom Stummelsteg m = ");
  if (detail == 1) {
    Text(list, "%.1lf mm\n", result);
  } else if (list) {
    Text(list, "0.5%s(b╬\\f╬r-t╬\\w╬r)-w╬\\s╬r-e = "_cp, Dot());
    Text(list, "%.1lf mm", result);
    Text(list, ",  e = %.1lf mm,  w╬\\s╬r = %.1lf mm"_cp, e, w_s);
    Text(list, "\n");
    if (result < 0.001) Line(list, "%sAbstand m ¾ 0  ê  Fehler %s\n"_cp, Mark_Exclaim_Red());
  }
  return result;
}

double Calc_TStub_E_Min(int component, double b, double c, double e, double e1,
                        std::FILE* print_list, int detail) {
  std::FILE* deep = detail >= 2 ? print_list : nullptr;
  if (component == kTStubEndPlateExtension) {
    Line(deep,
         "%sAbstand der Schraubenachse vom Stummelflanschrand e╬\\min╬r = e╬\\1╬r = %.1lf mm\n"_cp,
         e1);
    if (e1 < 0.001) Line(deep, "%sAbstand e╬\\min╬r ¾ 0  ê  Fehler %s\n"_cp, Mark_Exclaim_Red());
    return e1;
  }
  double result = e;
  // Where c is given and smaller than b, half the difference is taken off: b = 300, c = 200 and e
  // = 60 leave 10. With c = 150 the result is -15 and is returned negative.
  if (c >= 0.001 && c < b) result -= 0.5 * (b - c);
  if (std::fabs(result) < 0.001) result = 0.0;
  std::FILE* list = detail >= 1 ? print_list : nullptr;
  Line(list, "%sAbstand der Schraubenachse vom Stummelflanschrand e╬\\min╬r = "_cp);
  Text(list, "%.1lf mm\n", result);
  if (result < 0.001) Line(deep, "%sAbstand e╬\\min╬r = 0  ê  Fehler %s\n"_cp, Mark_Exclaim_Red());
  return result;
}
