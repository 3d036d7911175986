/*
 * Checks the bolt rows of an equivalent T-stub and reports each breach in a message box and in the
 * print list. Check_TStub_Bolt_Rows first brings the caller's record into a consistent state, then
 * tests the rules for four bolts per row, and last checks either the given effective lengths or
 * the full set of distances. The checks share one RowReport, whose error flag becomes the return
 * value. Normalise has to run first, because the later checks rely on the flags it sets.
 */
#include "connection_document/bolt_rows.h"

#include <string>

#include "codepage/codepage.h"
#include "base/print/markup_kit.h"
#include "base/print/print_paragraphs.h"
#include "platform/zuzivazevu/message_box.h"

namespace {

// The findings of one check: a box with the message prefix, a list line with the line prefix
// and the print prefix.
class RowReport {
 public:
  // A component other than the column flange and the end plate gets the text for the extension.
  RowReport(std::FILE* list, int boxes, int component) : list_(list), boxes_(boxes) {
    box_prefix_ = "Äquivalenter T-Stummel -"_cp;
    box_prefix_ += ' ';
    box_prefix_ += component == kTStubColumnFlange ? "Stützenflansch"_cp
                   : component == kTStubEndPlate  ? "Stirnblech (zw. den Flanschen)"
                                                  : "Stirnblech (Überstand)"_cp;
    box_prefix_ += ":\n";
  }
  template <class... Values>
  void Box(const char* format, Values... values) {
    // The flag is set before the output is considered, so a check with boxes and list both
    // switched off still returns the error.
    error_ = 1;
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
#pragma GCC diagnostic ignored "-Wformat-security"
    // The box prefix fills the first %s, so a format passed to Box must begin with exactly one.
    // With the warnings disabled the compiler does not compare the other values with the format;
    // their types and order are up to the caller.
    if (boxes_) PrintMessage(format, box_prefix_.c_str(), values...);
#pragma GCC diagnostic pop
  }
  template <class... Values>
  void List(const char* format, Values... values) {
    error_ = 1;
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
#pragma GCC diagnostic ignored "-Wformat-security"
    // Two prefixes go in front here, so a List format begins with %s%s and, unlike a Box format,
    // ends its own line.
    if (list_) Qlt_Printf(list_, format, Print_Line_Prefix, "Äquivalenter T-Stummel: "_cp, values...);
#pragma GCC diagnostic pop
  }
  int error() const { return error_; }

 private:
  std::FILE* list_;
  int boxes_;
  std::string box_prefix_;
  int error_ = 0;
};

// Writes into the caller's record: contradictory settings are corrected silently and raise no
// error.
void Normalise(TStubTension* r, int component) {
  if (r->bolts_per_row != 2 && r->bolts_per_row != 4) r->bolts_per_row = 2;
  if (component == kTStubEndPlateExtension) {
    // An extension has exactly one row, which lies beside the flange and is never an inner one.
    r->row_count = 1;
    r->row_individual = 1;
    r->inner_row = 0;
    r->row_next_to_flange = 1;
    if (r->bolts_per_row == 4) r->extension_stiffener = 0;
  } else if (component == kTStubEndPlate) {
    // An inner row cannot lie at the free edge, and a row that is not an inner one cannot lie next
    // to the flange.
    if (r->inner_row)
      r->row_at_free_edge = 0;
    else
      r->row_next_to_flange = 0;
  } else if (component == kTStubColumnFlange) {
    // This also means that Four_Bolt_Rules finds nothing to report for a column flange.
    r->bolts_per_row = 2;
  }
}

void Four_Bolt_Rules(const TStubTension* r, int component, RowReport& report) {
  // The restrictions belong to models 0 and 1; with another model four bolts pass without these
  // tests.
  if (r->bolts_per_row != 4 || (r->four_bolt_model != 0 && r->four_bolt_model != 1)) return;
  if (r->row_count >= 2) {
    report.Box("%s4 Schrauben je Schraubenreihe: Verfahren ist für Schraubengruppen nicht zugelassen!"_cp);
    report.List("%s%s4 Schrauben je Schraubenreihe: Verfahren ist für Schraubengruppen nicht zugelassen!\n"_cp);
  }
  if (component == kTStubEndPlate && !r->inner_row) {
    report.Box("%s4 Schrauben je Schraubenreihe: nur innere Schraubenreihen sind zugelassen!");
    report.List("%s%s4 Schrauben je Schraubenreihe: nur innere Schraubenreihen sind zugelassen!\n");
  }
  // Normalise has cleared this flag for an end plate row that is not an inner one, so such a row
  // gets this message as well as the one before. For an extension the flag is set and the test
  // never fires.
  if (!r->row_next_to_flange) {
    report.Box("%s4 Schrauben je Schraubenreihe: die Schraubenreihe muss neben einer Steife liegen!");
    report.List("%s%s4 Schrauben je Schraubenreihe: die Schraubenreihe muss neben einer Steife liegen!\n");
  }
}

// The lines of the end distance and of the distance to the flange of an extended part.
void Extension_Lines(const TStubTension* r, double u, double t, RowReport& report) {
  // Only list lines are written here; the caller has already shown one box covering both
  // distances, while the list names each one that is too short with its value.
  if (u > r->e1)
    report.List("%s%sAbstand der Schraubenachse zum freien Rand e╬\\1╬r = %.1lf mm < d╬\\p╬r/2 = %.1lf mm\n"_cp,
                r->e1, t);
  if (u > r->m1)
    report.List("%s%sAbstand der Schraubenachse zum Flanschanschnitt m╬\\1╬r = %.1lf mm < d╬\\p╬r/2 = %.1lf mm\n"_cp,
                r->m1, t);
}

// The parameter t is already half the washer diameter, whereas Distances receives the whole
// diameter and halves it itself.
void Given_Lengths(const TStubTension* r, int component, double t, RowReport& report) {
  // The margin lets a distance equal to the limit pass despite rounding: a washer of 30 mm gives t
  // = 15 and u = 14.999, so 15.0 is accepted and 14.99 is reported.
  const double u = t - 0.001;
  if (r->leff_1 < 0.001 || r->leff_2 < 0.001) {
    report.Box("%swirksame Längen ▓leff,1 ¾ 0  oder  ▓leff,2 ¾ 0"_cp);
    report.List("%s%swirksame Längen ▓l╬\\eff,1╬r ¾ 0  oder  ▓l╬\\eff,2╬r ¾ 0\n"_cp);
    // Without usable lengths the distances are not looked at, so this is the only finding of the
    // function.
    return;
  }
  // The extension is measured by e1 and m1, towards the free edge and the flange; the other
  // components use e and m_input, towards the edge and the web.
  if (component == kTStubEndPlateExtension) {
    if (u > r->e1 || u > r->m1) {
      report.Box("%sAbstand der Schraubenachse zum freien Rand oder Flanschanschnitt überprüfen:\n"_cp
                 "Abstand e1 < dp/2  oder  Abstand m1 < dp/2,  dp/2 = %.1lf mm"_cp, t);
      Extension_Lines(r, u, t, report);
    }
  } else if (u > r->e || u > r->m_input) {
    report.Box("%sAbstand der Schraubenachse zum freien Rand oder Steganschnitt überprüfen:\n"_cp
               "Abstand e < dp/2  oder  Abstand m < dp/2,  dp/2 = %.1lf mm"_cp, t);
    if (u > r->e)
      report.List("%s%sAbstand der Schraubenachse zum freien Rand e = %.1lf mm < d╬\\p╬r/2 = %.1lf mm\n"_cp,
                  r->e, t);
    if (u > r->m_input)
      report.List("%s%sAbstand der Schraubenachse zum Steganschnitt m = %.1lf mm < d╬\\p╬r/2 = %.1lf mm\n"_cp,
                  r->m_input, t);
  }
}

void Distances(const TStubTension* r, int component, double d_p, RowReport& report) {
  const double t = 0.5 * d_p;
  const double u = t - 0.001;
  const bool several = r->row_count > 1;
  if (component != kTStubEndPlateExtension) {
    if (u > r->e || u > r->m_input) {
      report.Box("%sAbstand der Schraubenachse zum Rand oder Steganschnitt überprüfen:\n"_cp
                 "Abstand e < dp/2  oder  Abstand m < dp/2,  dp/2 = %.1lf mm"_cp, t);
      if (u > r->e)
        report.List("%s%sAbstand der Schraubenachse zum Rand e = %.1lf mm < d╬\\p╬r/2 = %.1lf mm\n"_cp,
                    r->e, t);
      if (u > r->m_input)
        report.List("%s%sAbstand der Schraubenachse zum Steganschnitt m = %.1lf mm < d╬\\p╬r/2 = %.1lf mm\n"_cp,
                    r->m_input, t);
    }
    bool end_distance = false;
    // For a column flange or several rows an e1 of 0.001 or less counts as not given and is
    // skipped. A single end plate row is tested only if it lies at the free edge, and there an e1
    // of 0 is reported.
    if (component == kTStubColumnFlange || several)
      end_distance = r->e1 > 0.001 && u > r->e1;
    else
      end_distance = !r->inner_row && r->row_at_free_edge && u > r->e1;
    if (end_distance) {
      report.Box("%sAbstand der Schraubenachse zum freien Rand e1 < dp/2 = %.1lf mm", t);
      report.List("%s%sAbstand der Schraubenachse zum freien Rand e╬\\1╬r = %.1lf mm < d╬\\p╬r/2 = %.1lf mm\n"_cp,
                  r->e1, t);
    }
    // The distance to the stiffener matters only for a single row that is marked as lying beside
    // one.
    if (!several && r->row_next_to_flange && u > r->m2) {
      report.Box("%sAbstand der Schraubenachse zur Steife m2 < dp/2 = %.1lf mm", t);
      report.List("%s%sAbstand der Schraubenachse zur Steife m╬\\2╬r = %.1lf mm < d╬\\p╬r/2 = %.1lf mm\n"_cp,
                  r->m2, t);
    }
    // Between two rows half a washer is needed on each side, so the limit is the whole diameter:
    // for 30 mm, p = 30 passes and p = 29.9 is reported.
    if (several && d_p - 0.001 > r->p) {
      report.Box("%sAbstand der Schraubenachsen untereinander p < dp = %.1lf mm", d_p);
      report.List("%s%sAbstand der Schraubenachsen untereinander p = %.1lf mm < d╬\\p╬r = %.1lf mm\n"_cp,
                  r->p, d_p);
    }
  } else if (u > r->e1 || u > r->m1) {
    report.Box("%sAbstand der Schraubenachse zum freien Rand oder Flansch überprüfen:\n"_cp
               "Abstand e1 < dp/2  oder  Abstand m1 < dp/2,  dp/2 = %.1lf mm"_cp, t);
    Extension_Lines(r, u, t, report);
  }
  // Stands outside the branches because both kinds of end plate can have four bolts per row; for a
  // column flange Normalise has already set two.
  if (r->bolts_per_row == 4 && t - 0.001 > r->w) {
    report.Box("%sAbstand der Schraubenachsen nebeneinander w = %.1lf mm < dp/2 = %.1lf mm", r->w, t);
    report.List("%s%sAbstand der Schraubenachsen nebeneinander w = %.1lf mm < d╬\\p╬r/2 = %.1lf mm\n"_cp,
                r->w, t);
  }
}

}  // namespace

int Check_TStub_Bolt_Rows(TStubTension* record, int component, double washer_diameter,
                          std::FILE* print_list, int message_flag) {
  // A null record counts as an error but gives no message, as no report exists yet.
  if (!record) return 1;
  Normalise(record, component);
  RowReport report(print_list, message_flag, component);
  Four_Bolt_Rules(record, component, report);
  // Given lengths replace the detailed geometry check: e1 and m2 of an end plate row, the row
  // spacing p and the bolt spacing w are then not tested.
  if (record->leff_given)
    Given_Lengths(record, component, 0.5 * washer_diameter, report);
  else
    Distances(record, component, washer_diameter, report);
  return report.error();
}
