/*
 * Keeps the record of a T-stub in compression: initial values, input check, copy, text storage,
 * the link to the document and the print of the input. The size of c2 decides throughout whether
 * the record is a base plate under a column plate or a T-stub flange on a web, and with it which
 * lengths are checked and printed. A record is initialised first, then filled or read, and
 * prepared before it is calculated or printed, because neither the copy nor the stored text
 * carries the loads switch or the partial factors.
 */
#include "connection_document/tstub_compression.h"

#include <algorithm>

#include "codepage/codepage.h"
#include "base/envlib/bounded_int.h"
#include "base/envlib/stored_record.h"
#include "base/print/markup_kit.h"
#include "base/print/print_paragraphs.h"
#include "connection_document/row_print.h"
#include "platform/zuzivazevu/message_box.h"

using tstub_rows::Indent;
using tstub_rows::Line;
using tstub_rows::Text;

namespace {

// The comparison is strict, so a c2 of exactly 0.1 is a flange. The initial c2 of 0 makes a fresh
// record a base plate.
bool Base_Plate(const TStubCompression* r) { return r->c2 < 0.1; }

}  // namespace

// The initial values are not a valid input yet: c1, t_s and b_s are 0 and fail the check until
// they are filled in.
void Init_TStub_Compression(TStubCompression* record) {
  if (!record) return;
  TStubCompression* r = record;
  Init_Plate(&r->base_plate);
  r->beta_j = 0.6666666666666666;
  r->area_ratio = 1.0;
  r->f_ck = 20.0;
  r->c1 = r->c2 = r->t_s = r->b_s = r->fc_ed = 0.0;
  r->common_material = r->with_loads = r->print_verdict = 0;
  r->safety_factors = nullptr;
  r->l_eff = r->b_eff = 0.0;
}

int Check_TStub_Compression_Input(TStubCompression* record, std::FILE* print_list,
                                  int message_flag, int prefix_flag) {
  if (!record) return 1;
  TStubCompression* r = record;
  const char* prefix = prefix_flag ? "Äquivalenter T-Stummel (Druck): "_cp : "";
  // The limit is written back to the caller's record even if the check then fails: 0 becomes 1 and
  // 12 becomes 9.
  r->area_ratio = std::clamp(r->area_ratio, 1.0, 9.0);
  // Errors are collected instead of ending the check at the first one, so a single call reports
  // all it finds and then closes with one common line.
  int error = 0;
  bool geometry = false;
  bool width = false;
  if (!Base_Plate(r)) {
    if (Check_Plate(&r->base_plate, print_list, message_flag, 0x61, prefix)) error = 1;
    geometry = r->c1 < 1.0 || r->c2 < 1.0 || r->t_s < 1.0;
  } else {
    // Each kind of plate has its own selection value, and the print of the input passes the same
    // one; the two places have to be changed together.
    if (Check_Plate(&r->base_plate, print_list, message_flag, 0x71, prefix)) error = 1;
    // c2 is not tested here because the calculation takes the second overhang of a base plate from
    // the plate's length.
    geometry = r->c1 < 1.0 || r->t_s < 1.0 || r->b_s < 1.0;
    // The margin absorbs rounding: on a plate 200 mm wide a b_s of 200.0005 passes and 200.002
    // does not.
    width = r->b_s > r->base_plate.b + 0.001;
  }
  if (geometry) {
    // Line fills the leading %s itself, so callers pass arguments only for the placeholders after
    // it.
    Line(print_list, "%sFehler in den Geometriedaten\n");
    if (message_flag) PrintMessage("Fehler in den Geometriedaten");
    error = 1;
  }
  if (width) {
    Line(print_list, "%sBreite des Stützenblechs > Breite der Fußplatte\n"_cp);
    if (message_flag) PrintMessage("Fehler in den Geometriedaten");
    error = 1;
  }
  if (r->f_ck < 5.0) {
    Line(print_list, "%sBetonfestigkeit f╬\\ck╬r < 5 N/mm²\n"_cp);
    if (message_flag) PrintMessage("%s", "Betonfestigkeit fck < 5 N/mm²"_cp);
    error = 1;
  }
  // A β_j from a file of at most 0 would give f_jd <= 0 and the root of a negative number in the
  // resistance.
  if (r->beta_j <= 0.0) {
    Line(print_list, "%sAnschlussbeiwert ╗╬\\j╬r ¾ 0\n"_cp);
    if (message_flag) PrintMessage("%s", "Anschlussbeiwert ╗j ¾ 0"_cp);
    error = 1;
  }
  if (error)
    Line(print_list,
         "%s╬HFehler in den Eingabedaten. Die Tragfähigkeit kann nicht ermittelt werden %s\n"_cp,
         Mark_Exclaim_Red());
  return error;
}

void Copy_TStub_Compression(const TStubCompression* source, TStubCompression* target) {
  if (!target) return;
  // Initialising first means that a null source leaves the initial values. The loads switch and
  // the factors also stay cleared, so a copy has to be prepared before it is calculated.
  Init_TStub_Compression(target);
  if (!source || source == target) return;
  Copy_Plate(&source->base_plate, &target->base_plate);
  target->beta_j = source->beta_j;
  target->area_ratio = source->area_ratio;
  target->f_ck = source->f_ck;
  target->fc_ed = source->fc_ed;
  target->c1 = source->c1;
  target->c2 = source->c2;
  target->t_s = source->t_s;
  target->b_s = source->b_s;
}

int Write_TStub_Compression(std::FILE* stream, const TStubCompression* record) {
  if (!stream || !record) return 1;
  const TStubCompression* r = record;
  if (std::fprintf(stream, " %d\n", kTStubCompressionVersion) < 0) return 1;
  if (Write_Plate(stream, &r->base_plate)) return 1;
  // The order is the one the reader expects. Six decimals are written, so the initial β_j of 2/3
  // comes back as 0.666667.
  if (std::fprintf(stream, " %lf %lf %lf %lf %lf %lf %lf %lf\n", r->beta_j, r->area_ratio,
                   r->f_ck, r->fc_ed, r->c1, r->c2, r->t_s, r->b_s) < 0)
    return 1;
  MaterialRecord reserved;
  Default_Material(&reserved);
  return Write_Material(stream, &reserved);
}

// Values go straight into the record, so a failure part way leaves it partly overwritten. Fields
// that are not stored keep what they had, which is why the record should be initialised
// beforehand.
int Read_TStub_Compression(std::FILE* stream, TStubCompression* record) {
  if (!stream || !record) return 1;
  TStubCompression* r = record;
  int v = 0;
  if (!Read_Fields(stream, &v)) return 1;
  if (!Check_Record_Version(v, kTStubCompressionVersion, 0)) return 1;
  if (Read_Plate(stream, &r->base_plate)) return 1;
  if (std::fscanf(stream, "%lf%lf%lf%lf%lf%lf%lf", &r->beta_j, &r->area_ratio, &r->f_ck,
                  &r->fc_ed, &r->c1, &r->c2, &r->t_s) != 7)
    return 1;
  if (v <= 0) {
    // With b_s equal to the plate's width there is no overhang c3. For t_s 10, c1 50 and c2 40 the
    // length becomes 100 mm. Nothing more may be read, as what follows belongs to the next record.
    r->b_s = r->base_plate.b;
    r->base_plate.l = r->t_s + r->c1 + r->c2;
    return 0;
  }
  if (std::fscanf(stream, "%lf", &r->b_s) != 1) return 1;
  // Version 1 ends after b_s. From version 2 on the material is read and dropped, only to move the
  // stream past it.
  if (v >= 2) {
    MaterialRecord reserved;
    Default_Material(&reserved);
    if (Read_Material(stream, &reserved)) return 1;
  }
  return 0;
}

void _Prepare_TStub_Compression(TStubCompression* record, int common_material, int with_loads,
                                const SafetyFactors* safety_factors) {
  if (!record) return;
  TStubCompression* r = record;
  r->common_material = common_material;
  r->with_loads = with_loads;
  r->print_verdict = 1;
  // Only the pointer is kept, so the factors must outlive each calculation of this record.
  r->safety_factors = safety_factors;
  // The calculation replaces these presets, but the drawing takes the width of a flange from b_eff
  // and therefore needs a prepared record.
  if (r->c2 > 0.1) {
    r->l_eff = r->base_plate.b;
    r->b_eff = r->c1 + r->t_s + r->c2;
  } else {
    r->l_eff = r->b_eff = 0.0;
  }
}

void Print_TStub_Compression_Input(const TStubCompression* record, std::FILE* print_list,
                                   int detail) {
  if (!record || !print_list) return;
  const TStubCompression* r = record;
  std::FILE* list = print_list;
  if (Base_Plate(r)) {
    Line(list, "%s╬HFußplatte╬r mit "_cp);
    Print_Plate(&r->base_plate, list, 0x71, detail, "p");
  } else {
    Line(list, "%s╬HT-Stummelflansch╬r mit "_cp);
    Print_Plate(&r->base_plate, list, 0x61, detail, "f");
  }
  if (r->with_loads) {
    Line(list, "%s╬HBelastung\n"_cp);
    Indent(list, 0.3);
    Line(list, "%sBemessungswert der Druckkraft F╬\\c,Ed╬r = %.1lf kN\n"_cp, r->fc_ed * 0.001);
    Indent(list, -0.3);
  }
  Line(list, "%s╬HNachweisparameter\n"_cp);
  Indent(list, 0.3);
  Line(list, "%sAnschlussbeiwert ╗╬\\j╬r = %.4lf\n"_cp, r->beta_j);
  // This text appears only for a record that was not checked before, since the check raises the
  // ratio to at least 1.
  if (r->area_ratio < 0.001)
    Line(list, "%sLastausbreitungsfaktor n. EC 2-1-1\n");
  else
    Line(list, "%sLastausbreitungsfaktor A╬\\c1╬r/A╬\\c0╬r = %.3lf\n"_cp, r->area_ratio);
  Line(list, "%sBeton-/Mörteldruckfestigkeit f╬\\ck╬r = %.1lf N/mm²\n"_cp, r->f_ck);
  if (Base_Plate(r)) {
    Line(list, "%sAusbreitungsmaß c╬\\1╬r = %.1lf mm"_cp, r->c1);
    Text(list, ",  Dicke, Breite des Stützenblechs t╬\\s╬r = %.1lf mm,  b╬\\s╬r = %.1lf mm\n"_cp,
         r->t_s, r->b_s);
  } else {
    Line(list, "%sAusbreitungsmaße c╬\\1╬r = %.1lf mm,  c╬\\2╬r = %.1lf mm"_cp, r->c1, r->c2);
    Text(list, ",  Stegdicke t╬\\s╬r = %.1lf mm\n"_cp, r->t_s);
  }
  Indent(list, -0.3);
}
