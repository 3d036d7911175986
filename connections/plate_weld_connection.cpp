/*
 * Determines what one weld between two plates can carry, and also checks, copies, stores, reads
 * and prints the record that describes it. The calculation fills a temporary weld connection from
 * the record, lets Calc_Weld_Connection work on it and takes back either two directional strengths
 * or the resistance F_w,Rd. The weld length and a second weld on the other face are accounted for
 * here, after that check. γ_M2 has to be in the record before the calculation:
 * Apply_Plate_Weld_Factor puts it there, and reading a record does not call it.
 */
#include "connections/plate_weld_connection.h"

#include <memory>

#include "codepage/codepage.h"
#include "base/envlib/bounded_int.h"
#include "base/envlib/stored_record.h"
#include "base/print/markup_kit.h"
#include "base/print/print_paragraphs.h"
#include "connections/resistance_lines.h"
#include "connections/weld_connection.h"
#include "connections/weld_connection_check.h"
#include "connections/weld_texts.h"
#include "connections/weld_throat.h"
#include "sections/profile_record.h"
#include "sections/safety_factors.h"

namespace {

// Serves both as a length in mm, up to which a throat or weld length counts as zero, and as the
// relative margin on the ratio of required to actual throat.
constexpr double kTolerance = 0.001;

}  // namespace

// The value initialisation clears the whole record, so it has to come before the initialisers of
// the weld and the plates. γ_M2 stays 0 until it is set or taken from the annex.
void Init_Plate_Weld_Connection(PlateWeldConnection* connection) {
  if (!connection) return;
  *connection = PlateWeldConnection{};
  connection->standard_factor = 1;
  Init_Weld(&connection->weld);
  Init_Plate(&connection->plate_1);
  Init_Plate(&connection->plate_2);
}

PlateWeldConnection* Clear_Plate_Weld_Results(PlateWeldConnection* connection) {
  if (connection) connection->F_w_Rd = 0.0;
  return connection;
}

void Apply_Plate_Weld_Factor(PlateWeldConnection* connection) {
  if (!connection || !connection->standard_factor) return;
  // Slot 2 carries γ_M2 in and out. It starts with the current value, which therefore survives if
  // the call leaves the slot alone.
  double nine[9] = {0.0, 0.0, connection->gamma_M2, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0};
  Get_NAD_Safety_Factors(kSafetyFactorsSteel, nine);
  connection->gamma_M2 = nine[2];
}

void Set_Plate_Weld_Defaults(PlateWeldConnection* connection) {
  if (!connection) return;
  Init_Plate_Weld_Connection(connection);
  Set_Weld_Defaults(&connection->weld);
  connection->plate_1.t = 13.0;
  connection->plate_2.t = 20.0;
  Init_Material(&connection->plate_1.material);
  Init_Material(&connection->plate_2.material);
  // Depends on the standard switch that the initialiser above set to 1; without this call γ_M2
  // would stay 0.
  Apply_Plate_Weld_Factor(connection);
}

int Check_Plate_Weld_Input(PlateWeldConnection* connection, std::FILE* print_list,
                           int print_always, int message_flag) {
  if (!connection) return 1;
  PlateWeldConnection& p = *connection;
  int error = Check_Weld_Throat(&p.weld, p.plate_1.t, p.plate_2.t, p.side, 0, print_list,
                                message_flag, "", print_always);
  // The results are joined with |= so that a failing throat does not keep the plates from being
  // checked and reported.
  error |= Check_Plate(&p.plate_1, print_list, message_flag, kPlateMaterial | kPlateThickness,
                       "Blech 1: ");
  error |= Check_Plate(&p.plate_2, print_list, message_flag, kPlateMaterial | kPlateThickness,
                       "Blech 2: ");
  return error ? 1 : 0;
}

int Calc_Plate_Weld_Connection(PlateWeldConnection* connection, std::FILE* print_list, int detail) {
  if (!connection) return 1;
  PlateWeldConnection& p = *Clear_Plate_Weld_Results(connection);
  const char* const P = Print_Line_Prefix;
  const char* const dot = Print_Multiplication_Point;
  const Weld& w = p.weld;
  const bool fillet = w.kind == kWeldFillet;
  const bool full_butt = w.kind == kWeldButt && w.full_penetration;

  // The connection refers to its factors by pointer, so this local set has to live as long as c
  // does.
  SafetyFactors factors;
  Clear_Safety_Factors(&factors);
  factors.gamma_M2 = p.gamma_M2;
  WeldConnection c;
  Init_Weld_Connection(&c);
  Copy_Weld(&p.weld, &c.weld);
  Copy_Plate(&p.plate_1, &c.plate_1);
  Copy_Plate(&p.plate_2, &c.plate_2);
  c.side = p.side;
  // A filler counts for a fillet weld and above 0.1 mm; otherwise c keeps the filler values its
  // initialiser gave it.
  if (fillet && p.filler && p.t_p > 0.1) {
    c.filler = 1;
    c.t_p = p.t_p;
  }
  // Set on the copy, so the caller's weld keeps its own full_length.
  c.weld.full_length = 1;
  c.factors = &factors;
  if (p.method == 1) c.flags |= kWeldDirectional;
  if (p.calculation_off) c.flags |= kWeldCalculateNothing;
  int result = Calc_Weld_Connection(&c, print_list, detail, 0, "");

  // A throat below the one required over the filler plate.
  bool filler_short = false;
  if (fillet && c.filler && c.a_erf > kTolerance) {
    // Required over actual throat; the 1000 stands in when there is no throat to divide by, and so
    // reports it as too small. With a = 4 mm, a required 4.01 mm gives U = 1.0025, which is above
    // 1.001 and fails, while 4.002 mm gives 1.0005 and passes.
    const double U = w.a > kTolerance ? c.a_erf / w.a : 1000.0;
    filler_short = U > 1.0 + kTolerance;
    if (print_list) {
      IndentedBlock indented(print_list);
      Qlt_Printf(print_list, "%sNahtdicke a = %.1lf mm  %s  a╬\\erf╬r = %.1lf mm"_cp, P, w.a,
                 Compare_Sign_Le(static_cast<float>(w.a), static_cast<float>(c.a_erf)), c.a_erf);
      Qlt_Printf(print_list, "  %s\n", filler_short ? Mark_Not_Ok() : Mark_Ok());
    }
    if (filler_short) result = 1;
  }
  // Leaves before anything is taken over from c, so F_w_Rd keeps the 0 from the clearing above.
  if (p.calculation_off) return result;

  const bool two_sided_fillet = fillet && p.side == kWeldBothSides;
  // A butt weld with full penetration takes the F_w,Rd path below even under the directional
  // method.
  if (p.method == 1 && !full_butt) {
    p.f_1w_d = c.f_1w_d;
    p.f_2w_d = c.f_2w_d;
    const double weaker = p.f_1w_d < p.f_2w_d ? p.f_1w_d : p.f_2w_d;
    // Testing the smaller strength covers both. This return comes before the doubling, so after
    // such an error the two strengths are those of one face.
    if (Print_Not_Positive(print_list, weaker) || filler_short) return 1;
    if (two_sided_fillet) {
      p.f_1w_d *= 2.0;
      p.f_2w_d *= 2.0;
      if (print_list && detail == 1)
        Qlt_Printf(print_list, "%sGesamt f╬\\1w,d╬r = %.1lf N/mm², f╬\\2w,d╬r = %.1lf N/mm²\n"_cp, P,
                   p.f_1w_d, p.f_2w_d);
      if (print_list && detail >= 2) {
        IndentedBlock indented(print_list);
        Qlt_Printf(print_list, "%sbeidseitige Naht  ê  2%sf╬\\1w,d╬r = %.1lf N/mm²"_cp, P, dot,
                   p.f_1w_d);
        Qlt_Printf(print_list, ", 2%sf╬\\2w,d╬r = %.1lf N/mm²\n"_cp, dot, p.f_2w_d);
      }
    }
    return result;
  }

  p.F_w_Rd = c.F_w_Rd;
  if (Print_Not_Positive(print_list, p.F_w_Rd) || filler_short) return 1;
  if (w.l_w > kTolerance) {
    // Up to here F_w_Rd is in N/m and l_eff in mm, hence the 1000. 500000 N/m over 130 mm gives
    // 65000 N, printed as 65.0 kN.
    p.F_w_Rd = p.F_w_Rd * c.l_eff / 1000.0;
    if (print_list && detail >= 2) {
      IndentedBlock indented(print_list);
      Qlt_Printf(print_list, "%sNahtlänge l╬\\eff╬r = %.1lf mm  ê  F╬\\w,Rd╬r%sl╬\\eff╬r = %.1lf kN\n"_cp,
                 P, c.l_eff, dot, 0.001 * p.F_w_Rd);
    }
  }
  // Comes after the length, so it doubles a total in N and a value in N/m alike. A butt weld is
  // not doubled, whatever its side.
  if (two_sided_fillet) {
    p.F_w_Rd *= 2.0;
    if (print_list && detail >= 2) {
      IndentedBlock indented(print_list);
      Qlt_Printf(print_list, "%sbeidseitige Naht  ê  2%sF╬\\w,Rd╬r ="_cp, P, dot);
      if (w.l_w >= 0.1)
        Qlt_Printf(print_list, " %.1lf kN\n", 0.001 * p.F_w_Rd);
      else
        Qlt_Printf(print_list, " %.2lf kN/m\n", 0.001 * p.F_w_Rd);
    }
  }
  // Without a weld length F_w,Rd stays a resistance per length: there is no total to print.
  if (print_list && detail == 1 && w.l_w > kTolerance)
    Qlt_Printf(print_list, "%sGesamt F╬\\w,Rd╬r = %.1lf kN\n"_cp, P, 0.001 * p.F_w_Rd);
  // Still carries an error from the connection check, in which case F_w_Rd is filled in all the
  // same.
  return result;
}

void Copy_Plate_Weld_Connection(const PlateWeldConnection* source, PlateWeldConnection* target) {
  if (!target) return;
  // Runs before the test of the source, so a null source leaves an initialised target. Source and
  // target have to be different records, because this call would otherwise wipe the source.
  Init_Plate_Weld_Connection(target);
  if (!source) return;
  *target = *source;
  Copy_Weld(&source->weld, &target->weld);
  Copy_Plate(&source->plate_1, &target->plate_1);
  Copy_Plate(&source->plate_2, &target->plate_2);
  target->F_w_Rd = target->f_1w_d = target->f_2w_d = 0.0;
}

// The order of the writes is the format and has to match the reader. A failed write returns at
// once, with the earlier fields already in the stream. The results and calculation_off are not
// stored.
int Write_Plate_Weld_Connection(std::FILE* stream, const PlateWeldConnection* connection) {
  if (!stream || !connection) return 1;
  const PlateWeldConnection& p = *connection;
  if (std::fprintf(stream, " %d\n", kPlateWeldConnectionVersion) < 0) return 1;
  if (std::fprintf(stream, " %lf %d %d %lf\n", p.gamma_M2, p.side, p.filler, p.t_p) < 0) return 1;
  if (Write_Weld(stream, &p.weld)) return 1;
  if (Write_Plate(stream, &p.plate_1) || Write_Plate(stream, &p.plate_2)) return 1;
  if (std::fprintf(stream, " %d %d", p.standard_factor, p.method) < 0) return 1;
  if (std::fprintf(stream, " %d %d\n", 0, 0) < 0) return 1;
  // The reader expects a profile at the end of a version 4 record, so an empty one is written.
  auto reserved = std::make_unique<ProfileRecord>();
  Init_Profile(reserved.get());
  return Write_Profile(stream, reserved.get()) ? 1 : 0;
}

// Fields that an older version lacks keep the value they had, so the record should be initialised
// beforehand: version 1, for example, leaves standard_factor and method untouched. After a failure
// the fields read so far are already overwritten.
int Read_Plate_Weld_Connection(std::FILE* stream, PlateWeldConnection* connection) {
  if (!stream || !connection) return 1;
  PlateWeldConnection& p = *connection;
  int version = 0;
  if (!Read_Fields(stream, &version)) return 1;
  if (!Check_Record_Version(version, kPlateWeldConnectionVersion, 0)) return 1;
  if (version == 0) return 0;
  if (!Read_Fields(stream, &p.gamma_M2, &p.side, &p.filler, &p.t_p)) return 1;
  if (Read_Weld(stream, &p.weld)) return 1;
  if (Read_Plate(stream, &p.plate_1) || Read_Plate(stream, &p.plate_2)) return 1;
  if (version >= 2 && !Read_Fields(stream, &p.standard_factor)) return 1;
  if (version >= 3 && !Read_Fields(stream, &p.method)) return 1;
  if (version >= 4) {
    int reserved_a = 0, reserved_b = 0;
    if (!Read_Fields(stream, &reserved_a, &reserved_b)) return 1;
    // Read and dropped. Skipping the reserved part would leave the stream in front of it, and the
    // next record would be read from the wrong place.
    auto scratch = std::make_unique<ProfileRecord>();
    Init_Profile(scratch.get());
    if (Read_Profile(stream, scratch.get())) return 1;
  }
  return 0;
}

void Print_Plate_Weld_Input(const PlateWeldConnection* connection, std::FILE* print_list,
                            int material_flags) {
  if (!connection || !print_list) return;
  const PlateWeldConnection& p = *connection;
  const char* const P = Print_Line_Prefix;
  Qlt_Printf(print_list, "%sSchweißnaht:\n"_cp, P);
  {
    IndentedBlock indented(print_list);
    Print_Weld_Input(&p.weld, p.side, p.filler, 0, print_list, material_flags, 2);
  }
  Qlt_Printf(print_list, "%sVerbindungsbleche:\n", P);
  {
    IndentedBlock indented(print_list);
    const int bits = kPlateMaterial | kPlatePrintBetaW | kPlateThickness;
    Qlt_Printf(print_list, "%sBlech 1:  ", P);
    Print_Plate(&p.plate_1, print_list, bits, material_flags, "1");
    Qlt_Printf(print_list, "%sBlech 2:  ", P);
    Print_Plate(&p.plate_2, print_list, bits, material_flags, "2");
    // The same condition as in the calculation, so a filler that does not count is not listed.
    if (p.weld.kind == kWeldFillet && p.filler && p.t_p > 0.1)
      Qlt_Printf(print_list, "%sFutterblech mit t╬\\p╬r = %.1lf mm\n"_cp, P, p.t_p);
  }
  if (!p.calculation_off)
    Qlt_Printf(print_list, p.method == 1 ? "%srichtungsbezogenes Verfahren\n"
                                         : "%svereinfachtes Verfahren\n",
               P);
  Qlt_Printf(print_list, "%sMaterialsicherheitsbeiwert:  └╬\\M2╬r = %.2lf%s\n"_cp, P, p.gamma_M2,
             p.standard_factor ? "  (genormt)" : "  (benutzerdefiniert)");
}
