/*
 * Fills, stores, compares and prints a record of eleven partial safety factors, taking standard
 * values from the active national annex. Applying the annex goes in three steps: nine factors by
 * the record's selector, two more from the steel annex, then a replacement for those still at 0.
 * One table drives the replacement, the comparison and the writing, whereas reading goes through
 * the nine-field list and then the later fields, so the two orders have to agree.
 */
#include "sections/safety_factors.h"

#include <cmath>
#include <string>

#include "codepage/codepage.h"
#include "base/envlib/bounded_int.h"
#include "base/envlib/stored_record.h"
#include "base/print/markup_kit.h"
#include "base/print/print_paragraphs.h"
#include "nad/sets/active_set.h"

namespace {

constexpr int kNine = 9;

// Fields γ_M0 .. γ_M3,ser of the record in the order of the nine-value form.
double* const* Nine_Fields(SafetyFactors* f, double* (&fields)[kNine]) {
  // The entries point into the record itself, so a write through them changes the record, and they
  // are valid only as long as it is.
  double* list[kNine] = {&f->gamma_M0, &f->gamma_M1, &f->gamma_M2,     &f->gamma_M3,    &f->gamma_M4,
                         &f->gamma_M5, &f->gamma_M6_ser, &f->gamma_M7, &f->gamma_M3_ser};
  for (int i = 0; i < kNine; ++i) fields[i] = list[i];
  return fields;
}

// The EN 1993 value of every field of the record, in the record's order of the eleven factors.
struct SteelFactor {
  double SafetyFactors::*field;
  const char* symbol;  // print text of the index
  double (*annex_value)(const EC3Parameters&);
};

// The order is also the order in the stream: Write_Safety_Factors walks this table, and
// Read_Safety_Factors expects the nine fields first, then M,ser and M,fi. Moving an entry would
// put stored numbers into the wrong factors.
const SteelFactor kSteelFactors[] = {
    {&SafetyFactors::gamma_M0, "M0", [](const EC3Parameters& p) { return p.part1.gamma_M0; }},
    {&SafetyFactors::gamma_M1, "M1", [](const EC3Parameters& p) { return p.part1.gamma_M1; }},
    {&SafetyFactors::gamma_M2, "M2", [](const EC3Parameters& p) { return p.part1.gamma_M2; }},
    {&SafetyFactors::gamma_M3, "M3", [](const EC3Parameters& p) { return p.part8.gamma_M3; }},
    {&SafetyFactors::gamma_M4, "M4", [](const EC3Parameters& p) { return p.part8.gamma_M4; }},
    {&SafetyFactors::gamma_M5, "M5", [](const EC3Parameters& p) { return p.part8.gamma_M5; }},
    {&SafetyFactors::gamma_M6_ser, "M6,ser",
     [](const EC3Parameters& p) { return p.part8.gamma_M6_ser; }},
    {&SafetyFactors::gamma_M7, "M7", [](const EC3Parameters& p) { return p.part8.gamma_M7; }},
    {&SafetyFactors::gamma_M3_ser, "M3,ser",
     [](const EC3Parameters& p) { return p.part8.gamma_M3_ser; }},
    {&SafetyFactors::gamma_M_ser, "M,ser",
     [](const EC3Parameters& p) { return p.part8.gamma_M_ser; }},
    {&SafetyFactors::gamma_M_fi, "M,fi", [](const EC3Parameters& p) { return p.part1.gamma_M_fi; }},
};

void Print_Zero_Factor(std::FILE* list, const char* symbol, double replacement) {
  // Without a print list the replacement still takes place, only silently.
  if (!list) return;
  char value[40];
  std::snprintf(value, sizeof value, "%.2lf", replacement);
  // The markup texts as constants of their own: clang 14 crashes on them inside one expression.
  const char* const opening = "└╬\\"_cp;
  const char* const closing = "╬r"_cp;
  const std::string gamma = std::string(opening) + symbol + closing;
  const std::string message = "Teilsicherheitsbeiwert " + gamma + " = 0, angesetzt: " + gamma +
                              " = " + value + " (nationaler Anhang, EN 1993)";
  Print_Red_Line(list, message.c_str());
}

}  // namespace

// The result is untyped because the annex type depends on the selector; null means that nothing
// was written. The values may be null when only the annex is wanted. Steel fills nine values but
// aluminium just the first two, so the caller has to preset the rest.
const void* Get_NAD_Safety_Factors(int selector, double* values) {
  if (selector == kSafetyFactorsSteel) {
    const EC3Parameters* annex = Get_Active_NAD_EC3();
    if (annex && values) {
      const double nine[kNine] = {annex->part1.gamma_M0,     annex->part1.gamma_M1,
                                  annex->part1.gamma_M2,     annex->part8.gamma_M3,
                                  annex->part8.gamma_M4,     annex->part8.gamma_M5,
                                  annex->part8.gamma_M6_ser, annex->part8.gamma_M7,
                                  annex->part8.gamma_M3_ser};
      for (int i = 0; i < kNine; ++i) values[i] = nine[i];
    }
    return annex;
  }
  if (selector == kSafetyFactorsAluminium) {
    const EC9Parameters* annex = Get_Active_NAD_EC9();
    if (annex && values) {
      values[0] = annex->gamma_M0;
      values[1] = annex->gamma_M1;
    }
    return annex;
  }
  // No block for this selector: the values keep what they hold, so that no factor becomes 0.
  return nullptr;
}

void Apply_NAD_Safety_Factors(SafetyFactors* factors, std::FILE* print_list) {
  // A record with standard 0 carries factors of its own and is left as it is.
  if (!factors || !factors->standard) return;
  double* fields[kNine];
  Nine_Fields(factors, fields);
  double values[kNine];
  // Preset with the present factors, because all nine are copied back afterwards. For aluminium, a
  // gamma_M2 of 1.25 thus comes through unchanged while M0 and M1 are replaced.
  for (int i = 0; i < kNine; ++i) values[i] = *fields[i];
  if (Get_NAD_Safety_Factors(factors->selector, values))
    for (int i = 0; i < kNine; ++i) *fields[i] = values[i];
  const EC3Parameters* steel = Get_Active_NAD_EC3();
  // These two are not part of the nine-value form, so they are taken from the steel annex whatever
  // the selector is.
  if (steel) {
    factors->gamma_M_ser = steel->part8.gamma_M_ser;
    factors->gamma_M_fi = steel->part1.gamma_M_fi;
  }
  for (const SteelFactor& factor : kSteelFactors) {
    double& value = factors->*factor.field;
    // A resistance is divided by its factor, so 0 cannot stand. An aluminium record with gamma_M2
    // = 0 takes 1.25 from a steel annex that has 1.25, and the list gets a line about it.
    if (value != 0.0) continue;
    if (steel) value = factor.annex_value(*steel);
    Print_Zero_Factor(print_list, factor.symbol, value);
  }
}

double NAD_Gamma_M_Ser() {
  const EC3Parameters* steel = Get_Active_NAD_EC3();
  // A result of 0 means that no steel annex is active, so a caller has to test it before dividing.
  return steel ? steel->part8.gamma_M_ser : 0.0;
}

double NAD_Gamma_M_Fi() {
  const EC3Parameters* steel = Get_Active_NAD_EC3();
  return steel ? steel->part1.gamma_M_fi : 0.0;
}

void Clear_Safety_Factors(SafetyFactors* factors) {
  if (factors) *factors = SafetyFactors{};
}

void Copy_Safety_Factors(const SafetyFactors* source, SafetyFactors* target) {
  if (!target) return;
  // Clearing first means that a null source leaves an empty record, not the target's earlier
  // factors.
  Clear_Safety_Factors(target);
  if (source) *target = *source;
}

int Compare_Safety_Factors(const SafetyFactors* a, const SafetyFactors* b) {
  // A null record equals nothing, not even another null. Beyond that the standard flag must match
  // exactly, while factors may differ by up to 0.01: 1.25 and 1.255 count as the same, 1.25 and
  // 1.27 do not.
  if (!a || !b || a->standard != b->standard) return 0;
  for (const SteelFactor& factor : kSteelFactors)
    if (std::fabs(a->*factor.field - b->*factor.field) > 0.01) return 0;
  return 1;
}

int Write_Safety_Factors(std::FILE* stream, const SafetyFactors* factors) {
  if (!stream || !factors) return 1;
  if (std::fprintf(stream, " %d\n", kSafetyFactorsVersion) < 0) return 1;
  if (std::fprintf(stream, " %d\n", factors->standard) < 0) return 1;
  for (const SteelFactor& factor : kSteelFactors)
    if (std::fprintf(stream, " %lf", factors->*factor.field) < 0) return 1;
  // Holds the place of the number that the reader takes and drops from version 3 on; without it
  // that read would run into whatever follows the record.
  if (std::fprintf(stream, " %lf", 0.0) < 0) return 1;
  if (std::fprintf(stream, "\n") < 0) return 1;
  return 0;
}

int Read_Safety_Factors(std::FILE* stream, SafetyFactors* factors) {
  if (!stream || !factors) return 1;
  int version = 0;
  if (!Read_Int_Field(stream, &version)) return 1;
  if (!Check_Record_Version(version, kSafetyFactorsVersion, 0)) return 1;
  if (!Read_Int_Field(stream, &factors->standard)) return 1;
  double* fields[kNine];
  Nine_Fields(factors, fields);
  for (double* field : fields)
    if (std::fscanf(stream, "%lf", field) != 1) return 1;
  // Each version adds to the end: 0 has the nine factors, 1 adds M,ser, 2 adds M,fi and 3 a number
  // that is not kept. Fields an older version lacks keep what the record held before, so it should
  // be initialised first.
  if (version <= 0) return 0;
  if (std::fscanf(stream, "%lf", &factors->gamma_M_ser) != 1) return 1;
  if (version >= 2 && std::fscanf(stream, "%lf", &factors->gamma_M_fi) != 1) return 1;
  double unused = 0.0;
  if (version >= 3 && std::fscanf(stream, "%lf", &unused) != 1) return 1;
  return 0;
}

void Print_Safety_Factors(const SafetyFactors* factors, std::FILE* print_list, int flags) {
  if (!factors || !print_list) return;
  if (!factors->standard)
    Qlt_Printf(print_list, "%s%s\n", Print_Line_Prefix,
               "╬SSicherheitsbeiwerte unabhängig von den Vorgaben des Eurocodes"_cp);
  struct Line {
    int bits;  // selected by any of these bits
    bool in_full_list;
    const char* text;
    double value;
  };
  const Line lines[] = {
      {0x4 | 0x10 | 0x40 | 0x100, true, "Beanspruchbarkeit von Querschnitten └╬\\M0╬r"_cp,
       factors->gamma_M0},
      {0x8, true, "Beanspruchbarkeit von Bauteilen bei Stabilitätsversagen └╬\\M1╬r"_cp,
       factors->gamma_M1},
      {0x1 | 0x2 | 0x10 | 0x20 | 0x40, true,
       "Beanspruchbarkeit von Schrauben, Schweißnähten, Blechen auf Lochleibung └╬\\M2╬r"_cp,
       factors->gamma_M2},
      {0x100, true, "Gleitfestigkeit (Kategorie C) └╬\\M3╬r"_cp, factors->gamma_M3},
      {0x80, true, "Gleitfestigkeit im GZG (Kategorie B) └╬\\M3,ser╬r"_cp, factors->gamma_M3_ser},
      {0x20, true, "Lochleibungsbeanspruchbarkeit von Injektionsschrauben └╬\\M4╬r"_cp,
       factors->gamma_M4},
      {0x40, true, "Beanspruchbarkeit von Bolzen im GZG └╬\\M6,ser╬r"_cp, factors->gamma_M6_ser},
      {0x1000, false, "Beanspruchbarkeit von Hohlprofilverbindungen └╬\\M5╬r"_cp,
       factors->gamma_M5},
      {0x200, true, "Vorspannung hochfester Schrauben └╬\\M7╬r"_cp, factors->gamma_M7},
      {0x400, true, "Gebrauchstauglichkeit └╬\\M,ser╬r"_cp, factors->gamma_M_ser},
      {0x800, true, "Beanspruchbarkeit von Bauteilen im Brandfall └╬\\M,fi╬r"_cp,
       factors->gamma_M_fi},
  };
  for (const Line& line : lines) {
    // Flags of 0 print the full list, which leaves out M5; that line needs bit 0x1000. Flags of
    // 0x40 print M0, M2 and M6,ser.
    const bool selected = flags ? (flags & line.bits) != 0 : line.in_full_list;
    if (selected) Qlt_Printf(print_list, "%s%s = %.2lf\n", Print_Line_Prefix, line.text, line.value);
  }
}
