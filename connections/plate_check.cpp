/*
 * Manages the record of a plate check from defaults through input test, calculation and copy to
 * file storage and printed input. A calculation first clears the three resistances and then fills
 * those whose flag is set, so a resistance not asked for stays 0. Tension and shear go to shared
 * print routines and depend on the net section; compression is worked out here and depends on the
 * section class. Check_Plate_Input also trims b_eff to b, so it should run after fields are
 * changed and before Calc_Plate_Check, which does not trim. Lengths are in mm and resistances in
 * N.
 */
#include "connections/plate_check.h"

#include "codepage/codepage.h"
#include "base/envlib/bounded_int.h"
#include "base/envlib/stored_record.h"
#include "base/print/markup_kit.h"
#include "base/print/print_paragraphs.h"
#include "connections/resistance_lines.h"
#include "platform/zuzivazevu/message_box.h"
#include "sections/material_print.h"
#include "sections/safety_factors.h"

namespace {

// Smallest partial factor accepted as a divisor. The tests are written as !(x > kTolerance), so a
// NaN is refused as well.
constexpr double kTolerance = 0.001;

// The net section counts where it is narrower than the plate.
bool Has_Net_Section(const PlateCheck& p) { return p.b_net > 0.01 && p.b_net < p.b - 0.01; }

bool Tension_Or_Shear(const PlateCheck& p) { return p.tension || p.shear; }

const char* Class_Text(int section_class) {
  static const char* const texts[] = {
      "plastische Momententragfähigkeit, plastische Rotationskapazität"_cp,
      "plastische Momententragfähigkeit, begrenzte Rotationskapazität"_cp,
      "elastische Spannungsverteilung mit Erreichen der Streckgrenze",
      "örtliches Beulen vor Erreichen der Streckgrenze"_cp,
  };
  // Null for a class outside 1 to 4, which lets the caller leave out the bracketed text.
  return section_class >= 1 && section_class <= 4 ? texts[section_class - 1] : nullptr;
}

// The heading of one resistance (with a print list and a level of 1 or more), then its lines
// 0.3 cm further in until the block ends.
class ResistanceBlock {
 public:
  // Heading runs while the argument of indented_ is evaluated, so the heading is printed before
  // the IndentedBlock exists. Below level 1 the block receives a null list.
  ResistanceBlock(std::FILE* list, int detail, const char* text, int section_class)
      : indented_(Heading(list && detail >= 1 ? list : nullptr, detail, text, section_class)) {}

 private:
  static std::FILE* Heading(std::FILE* list, int detail, const char* text, int section_class) {
    if (!list) return nullptr;
    Qlt_Printf(list, "%s%s%s", Print_Line_Prefix, detail >= 2 ? "╬H"_cp : "", text);
    if (section_class) Qlt_Printf(list, " (Q-Klasse %d)", section_class);
    Qlt_Printf(list, "%s", detail == 1 ? ":\n" : "\n");
    return list;
  }
  IndentedBlock indented_;
};

double Compression_Resistance(const PlateCheck& p, std::FILE* list, int detail) {
  const char* const P = Print_Line_Prefix;
  const char* const dot = Print_Multiplication_Point;
  const double f_y = p.material.f_y;
  const bool effective = p.section_class == 4;
  const double width = effective ? p.b_eff : p.b;
  // Class 4 needs a usable b_eff, because the resistance rests on the effective width alone;
  // classes 1 to 3 ignore b_eff and use b.
  if (p.section_class < 1 || p.section_class > 4 || (effective && !(p.b_eff > 0.01))) {
    Qlt_Printf(list, "%sDruckbeanspruchbarkeit für Querschnittsklasse %d nicht ermittelbar\n"_cp, P,
               p.section_class);
    return 0.0;
  }
  if (!(p.gamma_M0 > kTolerance)) return 0.0;
  // With b = 280, t = 8, f_y = 235 and a factor of 1.0 this is 526400 N, or 526.40 kN. In class 4
  // with b_eff = 236 it drops to 443680 N.
  const double N = width * p.t * f_y / p.gamma_M0;
  if (!list) return N;
  const char* const index = effective ? "╬\\eff╬r"_cp : "";
  Qlt_Printf(list, "%sDrucktragfähigkeit N╬\\c,Rd╬r = "_cp, P);
  // The result line appears at level 0 too; level 1 adds the formula and level 2 the area, where
  // 2240 mm² is shown as 22.40 cm².
  if (detail >= 1) Qlt_Printf(list, "(A%s%sf╬\\y╬r) / └╬\\M0╬r = "_cp, index, dot);
  Qlt_Printf(list, "%.2lf kN", 0.001 * N);
  if (detail >= 2)
    Qlt_Printf(list, ",  A%s = b%s%st = %.2lf cm²,  b%s = %.1lf mm"_cp, index, index, dot,
               width * p.t / 100.0, index, width);
  Qlt_Printf(list, "\n");
  return N;
}

}  // namespace

void Init_Plate_Check(PlateCheck* check) {
  if (!check) return;
  *check = PlateCheck{};
  check->standard_factors = 1;
  Default_Material(&check->material);
}

PlateCheck* Clear_Plate_Check_Results(PlateCheck* check) {
  if (check) check->N_t_Rd = check->N_c_Rd = check->V_Rd = 0.0;
  return check;
}

void Apply_Plate_Check_Factors(PlateCheck* check) {
  // Factors set by the user stay untouched.
  if (!check || !check->standard_factors) return;
  // Only entries 0 and 2 are used. They start with the present factors, so an entry that the call
  // leaves alone keeps its value.
  double nine[9] = {check->gamma_M0, 0.0, check->gamma_M2, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0};
  Get_NAD_Safety_Factors(kSafetyFactorsSteel, nine);
  check->gamma_M0 = nine[0];
  check->gamma_M2 = nine[2];
}

void Set_Plate_Check_Defaults(PlateCheck* check) {
  if (!check) return;
  Init_Plate_Check(check);
  Init_Material(&check->material);
  check->tension = check->shear = 1;
  check->compression = 0;
  check->t = 8.0;
  check->b = 280.0;
  check->b_net = check->b_eff = 236.0;
  check->section_class = 1;
  // Comes last because it acts only when standard_factors is set, which Init_Plate_Check has done
  // above.
  Apply_Plate_Check_Factors(check);
}

// Collects all errors instead of stopping at the first, so one run lists them together. The record
// is not const because b_eff may be lowered.
int Check_Plate_Input(PlateCheck* check, std::FILE* print_list, int, int message_flag) {
  if (!check) return 1;
  PlateCheck& p = *check;
  const char* const P = Print_Line_Prefix;
  int error = 0;
  // This error has no message of its own, only the return value. The negated form also catches a
  // NaN.
  if (!(p.t >= 0.01) || !(p.b >= 0.01)) error = 1;
  if (p.b_eff > p.b) p.b_eff = p.b;
  if (p.compression && (p.section_class < 1 || p.section_class > 4)) {
    Qlt_Printf(print_list, "%sQuerschnittsklasse %d nicht zulässig !\n"_cp, P, p.section_class);
    if (message_flag) PrintMessage("Querschnittsklasse %d nicht zulässig!"_cp, p.section_class);
    error = 1;
  }
  // A net width up to 0.01 mm above the gross width passes as rounding: for b = 280, 280.005 is
  // accepted and 280.02 is not.
  if (Tension_Or_Shear(p) && p.b_net > p.b + 0.01) {
    Qlt_Printf(print_list, "%sNetto-Blechbreite (unter Lochabzug) > Brutto-Blechbreite !\n", P);
    if (message_flag) PrintMessage("Netto-Blechbreite (unter Lochabzug) > Brutto-Blechbreite!");
    error = 1;
  }
  // The factors the resistances divide by.
  if ((p.tension || p.compression || p.shear) && !(p.gamma_M0 > kTolerance)) {
    Qlt_Printf(print_list, "%s╬HFehler╬r: └╬\\M0╬r ¾ 0 %s\n"_cp, P, Mark_Exclaim_Red());
    error = 1;
  }
  // The second factor matters only where a net section counts, so a plate without holes may leave
  // it at 0.
  if (Tension_Or_Shear(p) && Has_Net_Section(p) && !(p.gamma_M2 > kTolerance)) {
    Qlt_Printf(print_list, "%s╬HFehler╬r: └╬\\M2╬r ¾ 0 %s\n"_cp, P, Mark_Exclaim_Red());
    error = 1;
  }
  if (Check_Material(&p.material, p.t, print_list, message_flag, "")) error = 1;
  return error;
}

// Returns the combined results of the checks that ran; with no flag set it returns 0 and all three
// resistances are 0.
int Calc_Plate_Check(PlateCheck* check, std::FILE* print_list, int detail) {
  if (!check) return 1;
  PlateCheck& p = *Clear_Plate_Check_Results(check);
  const double f_y = p.material.f_y;
  const double f_u = p.material.f_u;
  // Where the net section counts, the routines below drop it for a γ_M2 up to 0.01.
  const bool factors_divide = p.gamma_M0 > kTolerance && (!Has_Net_Section(p) || p.gamma_M2 > 0.01);
  int result = 0;
  if (p.tension) {
    ResistanceBlock block(print_list, detail, "Tragfähigkeit eines Blechs mit Zugbeanspruchung"_cp,
                          0);
    // If the factors can't divide, the resistance keeps the 0 from the clearing above and goes to
    // Print_Not_Positive like any other result.
    if (factors_divide)
      p.N_t_Rd = Print_Tension_Resistance(f_y, f_u, p.t, p.b, p.b_net, 0.0, 0, p.gamma_M0,
                                          p.gamma_M2, print_list, detail);
    result |= Print_Not_Positive(print_list, p.N_t_Rd);
  }
  if (p.compression) {
    ResistanceBlock block(print_list, detail, "Tragfähigkeit eines Blechs mit Druckbeanspruchung"_cp,
                          p.section_class);
    // Not tied to factors_divide: Compression_Resistance tests gamma_M0 itself and has no use for
    // gamma_M2.
    p.N_c_Rd = Compression_Resistance(p, print_list, detail);
    result |= Print_Not_Positive(print_list, p.N_c_Rd);
  }
  if (p.shear) {
    ResistanceBlock block(print_list, detail,
                          "Tragfähigkeit eines Blechs mit Querkraftbeanspruchung"_cp, 0);
    if (factors_divide)
      p.V_Rd = Print_Shear_Resistance(f_y, f_u, p.t, p.b, p.b_net, p.gamma_M0, p.gamma_M2,
                                      print_list, detail, "b");
    result |= Print_Not_Positive(print_list, p.V_Rd);
  }
  return result;
}

// The target is reset before the source is read, so the two must be different records. A null
// source leaves the target at its initial values, and the copy starts without results.
void Copy_Plate_Check(const PlateCheck* source, PlateCheck* target) {
  if (!target) return;
  Init_Plate_Check(target);
  if (!source) return;
  *target = *source;
  Copy_Material(&source->material, &target->material);
  Clear_Plate_Check_Results(target);
}

// The order of fields must match Read_Plate_Check. Resistances are not stored, so they have to be
// calculated again after reading.
int Write_Plate_Check(std::FILE* stream, const PlateCheck* check) {
  if (!stream || !check) return 1;
  const PlateCheck& p = *check;
  if (std::fprintf(stream, " %d\n", kPlateCheckVersion) < 0) return 1;
  if (std::fprintf(stream, " %d %d %d %d\n", p.tension, p.compression, p.shear, p.section_class) < 0)
    return 1;
  // The fourth number is a placeholder that the reader drops; removing it would shift the factors
  // behind it.
  if (std::fprintf(stream, " %lf %lf %lf %lf %lf %lf\n", p.b_net, p.b, p.t, 0.0, p.gamma_M0,
                   p.gamma_M2) < 0)
    return 1;
  if (Write_Material(stream, &p.material)) return 1;
  if (std::fprintf(stream, " %d %lf", p.standard_factors, p.b_eff) < 0) return 1;
  // Five placeholders that the reader takes only from version 5 on, so kPlateCheckVersion must not
  // be lower than that.
  if (std::fprintf(stream, " %d %lf %d %d %d\n", 0, 0.0, 0, 0, 0) < 0) return 1;
  return 0;
}

// Fields that an older version lacks keep the value they had in check, so the caller sets defaults
// first. A failure partway leaves the fields read so far overwritten.
int Read_Plate_Check(std::FILE* stream, PlateCheck* check) {
  if (!stream || !check) return 1;
  PlateCheck& p = *check;
  int version = 0;
  if (!Read_Fields(stream, &version)) return 1;
  if (!Check_Record_Version(version, kPlateCheckVersion, 0)) return 1;
  // Version 0 stands alone with no fields after it and leaves check as it was.
  if (version == 0) return 0;
  double dropped = 0.0;
  if (!Read_Fields(stream, &p.tension, &p.compression, &p.shear, &p.section_class))
    return 1;
  if (std::fscanf(stream, "%lf%lf%lf%lf%lf", &p.b_net, &p.b, &p.t, &dropped, &p.gamma_M0) != 5)
    return 1;
  // The version steps follow the order in the file, not that of the versions: gamma_M2 sits before
  // the material, later additions after it.
  if (version >= 2 && std::fscanf(stream, "%lf", &p.gamma_M2) != 1) return 1;
  if (Read_Material(stream, &p.material)) return 1;
  if (version >= 3 && !Read_Fields(stream, &p.standard_factors)) return 1;
  if (version >= 4 && std::fscanf(stream, "%lf", &p.b_eff) != 1) return 1;
  int reserved = 0;
  if (version >= 5 &&
      !Read_Fields(stream, &reserved, &dropped, &reserved, &reserved, &reserved))
    return 1;
  // Run for its trimming of b_eff; the result is dropped, so a record with inadmissible values
  // still reads with 0.
  Check_Plate_Input(&p, nullptr, 0, 0);
  return 0;
}

void Print_Plate_Check_Input(const PlateCheck* check, std::FILE* print_list, int material_flags) {
  if (!check || !print_list) return;
  const PlateCheck& p = *check;
  const char* const P = Print_Line_Prefix;
  Qlt_Printf(print_list, "%sBlechdicke t = %.1lf mm", P, p.t);
  if (p.tension || p.compression || p.shear) Qlt_Printf(print_list, ",  Blechbreite b = %.1lf mm", p.b);
  if (Tension_Or_Shear(p) && Has_Net_Section(p))
    Qlt_Printf(print_list, ",  Netto-Breite b╬\\net╬r = %.1lf mm"_cp, p.b_net);
  if (p.compression && p.section_class == 4)
    Qlt_Printf(print_list, ",  wirksame Breite b╬\\eff╬r = %.1lf mm"_cp, p.b_eff);
  Qlt_Printf(print_list, ",  ");
  Print_Material(&p.material, print_list, material_flags, 0, "");
  Qlt_Printf(print_list, "\n");
  if (p.compression) {
    Qlt_Printf(print_list, "%sDruck: Querschnittsklasse %d", P, p.section_class);
    if (const char* text = Class_Text(p.section_class))
      Qlt_Printf(print_list, " ╬S(%s)╬r"_cp, text);
    Qlt_Printf(print_list, "\n");
  }
  Qlt_Printf(print_list, "\n");
  // Compression alone divides only by gamma_M0, so gamma_M2 is left out of the line then.
  if (Tension_Or_Shear(p))
    Qlt_Printf(print_list, "%sMaterialsicherheitsbeiwerte:  └╬\\M0╬r = %.2lf,  └╬\\M2╬r = %.2lf"_cp, P,
               p.gamma_M0, p.gamma_M2);
  else
    Qlt_Printf(print_list, "%sMaterialsicherheitsbeiwert:  └╬\\M0╬r = %.2lf"_cp, P, p.gamma_M0);
  Qlt_Printf(print_list, "%s\n", p.standard_factors ? "  (genormt)" : "  (benutzerdefiniert)");
}
