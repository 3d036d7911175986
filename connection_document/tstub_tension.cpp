/*
 * Keeps the input record of a T-stub: sets its initial values, copies it, checks and completes it,
 * stores and reads it as versioned text and prints it as German input lines. Writer and reader
 * walk through the fields in the same order, so a new stored field needs a place in both, a higher
 * version number and a rule for files that lack it. The input check does more than test: it
 * overwrites the method, the component, the bolt kind and the derived widths, and later code
 * relies on those completed values. The document link has to be set before the print, which
 * dereferences no partial factors but asks with_loads whether to list forces.
 */
#include "connection_document/tstub_tension.h"

#include <algorithm>
#include <string>

#include "codepage/codepage.h"
#include "base/envlib/bounded_int.h"
#include "base/envlib/stored_record.h"
#include "base/print/markup_kit.h"
#include "base/print/print_paragraphs.h"
#include "connection_document/bolt_rows.h"
#include "connection_document/row_print.h"
#include "connections/fastener_checks.h"
#include "connections/fastener_print.h"
#include "platform/zuzivazevu/message_box.h"

using tstub_rows::Dot;
using tstub_rows::Indent;
using tstub_rows::Line;
using tstub_rows::Text;

namespace {

// Keeps loops over row_bolt_force inside the array even for a record that has not been checked: a
// row_count of 0 gives 1, one of 35 gives 20.
int Row_Count(const TStubTension* r) { return std::clamp<int>(r->row_count, 1, kTStubMaxRows); }

// Exactly 4 selects the four-bolt path; 0 after a reset, 2 or a stray value all go the two-bolt
// way.
bool Four(const TStubTension* r) { return r->bolts_per_row == 4; }

// The flange takes its length with four bolts and model 1 and in the extended part.
bool Flange_Length_Used(const TStubTension* r) {
  // The print uses this to decide whether the flange line shows the length as well as the
  // thickness.
  return r->component == kTStubEndPlateExtension || (Four(r) && r->four_bolt_model == 1);
}

// Gives back 1 whatever happens, so that it can stand for the error code of the caller.
int Input_Error(std::FILE* list) {
  Line(list, "%s╬HFehler in den Eingabedaten. Die Tragfähigkeit kann nicht ermittelt werden %s\n"_cp,
       Mark_Exclaim_Red());
  return 1;
}

// A template, because the values are handed on to a printf-style function. The format arrives as a
// parameter, which the compiler cannot check against the values, hence the suppressed warnings;
// each caller has to match placeholders and types itself.
template <class... Values>
void Box(int message_flag, const char* format, Values... values) {
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
#pragma GCC diagnostic ignored "-Wformat-security"
  if (message_flag) PrintMessage(format, values...);
#pragma GCC diagnostic pop
}

// The dimensions of the flange; 1 on an error.
int Check_Flange_Dimensions(TStubTension* r, std::FILE* list, int message_flag,
                            const char* box_prefix, const char* list_prefix) {
  // The tests only collect into this flag, so several wrong dimensions together give a single
  // message.
  bool wrong = false;
  // Model 1 is the one that works with the length of the second plate, so only there must it be
  // present; the weld throat is required in addition for the extended part.
  if (Four(r) && r->four_bolt_model == 1) {
    if (r->second_plate.l < 0.1) wrong = true;
    if (r->component == kTStubEndPlateExtension && r->a_st < 0.1) wrong = true;
  }
  if (r->flange_plate.t < 0.001) wrong = true;
  if (r->component == kTStubEndPlateExtension && r->flange_plate.l < 0.001) wrong = true;
  if (wrong) {
    Box(message_flag, "%sFehler in den Abmessungen des T-Stummelflanschs", box_prefix);
    Line(list, "%s%sFehler in den Abmessungen des T-Stummelflanschs\n", list_prefix);
  }
  // A missing length has been reported above; the comparison with the bolt layout makes sense only
  // for a length that exists.
  if (r->component == kTStubEndPlateExtension && r->flange_plate.l >= 0.001) {
    const double d_p = r->fastener.washer_diameter;
    const double lf = r->flange_plate.l;
    // The least flange length that holds the bolts: the distances on both sides plus one washer
    // diameter. With e = 40, w = 50 and a washer of 30 mm, four bolts need 2*(40+50)+30 = 210 mm
    // and two bolts 2*40+30 = 110 mm.
    const double s = Four(r) ? 2.0 * (r->e + r->w) + d_p : 2.0 * r->e + d_p;
    // The 0.001 mm keeps a length that equals the required one from failing through rounding.
    if (lf + 0.001 < s) {
      wrong = true;
      if (Four(r)) {
        Box(message_flag, "%sAbstand 2*(e+w)+dp = %.1lf mm ‗ Flanschlänge lf = %.1lf mm"_cp,
            box_prefix, s, lf);
        Line(list, "%s%sAbstand 2%s(e+w)+d╬\\p╬r = %.1lf mm ‗ Flanschlänge l╬\\f╬r = %.1lf mm\n"_cp,
             list_prefix, Dot(), s, lf);
      } else {
        Box(message_flag, "%sAbstand 2*e+dp = %.1lf mm ‗ Flanschlänge lf = %.1lf mm"_cp,
            box_prefix, s, lf);
        Line(list, "%s%sAbstand 2%se+d╬\\p╬r = %.1lf mm ‗ Flanschlänge l╬\\f╬r = %.1lf mm\n"_cp,
             list_prefix, Dot(), s, lf);
      }
    }
  }
  return wrong ? 1 : 0;
}

// Both version numbers go out first, although the reader takes them in two places:
// Read_TStub_Tension takes the record version, Read_Head the bolt-row version. %lf writes six
// decimals, so 12.3456789 comes back as 12.345679.
int Write_Head(std::FILE* stream, const TStubTension* r) {
  if (std::fprintf(stream, " %d\n %d\n", kTStubTensionVersion, kTStubRowPartVersion) < 0) return 1;
  if (std::fprintf(stream, " %d %d %d\n", r->leff_given, r->inner_row, r->row_next_to_flange) < 0)
    return 1;
  if (std::fprintf(stream, " %lf %lf %lf %lf %d %lf %lf %lf %lf %lf\n", r->leff_1, r->leff_2,
                   r->e, r->e1, r->row_count, r->p, r->m_input, r->b_p, r->m2, r->m1) < 0)
    return 1;
  if (std::fprintf(stream, " %d %d %lf %lf %lf %d %lf %d %d\n", r->row_individual,
                   r->bolts_per_row, r->w, r->b_st, r->a_st, r->four_bolt_model, r->w_plate,
                   r->extension_stiffener, r->row_at_free_edge) < 0)
    return 1;
  return 0;
}

// The bolt-row part; 1 on a short read, a refused version or a row count outside 1..20.
int Read_Head(std::FILE* stream, TStubTension* r) {
  // The fields after the second group were added one version at a time. A part of version 3, for
  // example, ends with four_bolt_model; w_plate, extension_stiffener and row_at_free_edge then
  // keep the values from the reset that the caller has run before.
  int h = 0;
  if (!Read_Fields(stream, &h)) return 1;
  if (!Check_Record_Version(h, kTStubRowPartVersion, 0)) return 1;
  if (!Read_Fields(stream, &r->leff_given, &r->inner_row, &r->row_next_to_flange))
    return 1;
  if (!Read_Fields(stream, &r->leff_1, &r->leff_2, &r->e, &r->e1, &r->row_count, &r->p, &r->m_input,
                   &r->b_p, &r->m2, &r->m1))
    return 1;
  // Has to stand before the forces are read: Read_TStub_Tension uses row_count as the bound of its
  // loop without clamping it.
  if (r->row_count < 1 || r->row_count > kTStubMaxRows) return 1;
  if (h > 0 && !Read_Fields(stream, &r->row_individual)) return 1;
  if (h > 1 && !Read_Fields(stream, &r->bolts_per_row, &r->w, &r->b_st, &r->a_st))
    return 1;
  if (h > 2 && !Read_Fields(stream, &r->four_bolt_model)) return 1;
  if (h > 3 && std::fscanf(stream, "%lf", &r->w_plate) != 1) return 1;
  if (h > 4 && !Read_Fields(stream, &r->extension_stiffener)) return 1;
  if (h > 5 && !Read_Fields(stream, &r->row_at_free_edge)) return 1;
  return 0;
}

// What an older file has no second plate for: it takes b_st as its length.
void Second_Plate_From_Width(TStubTension* r) {
  // Init_Plate comes first because it would otherwise wipe out the length set after it.
  Init_Plate(&r->second_plate);
  r->second_plate.l = r->b_st;
}

// A single row is described by its position, several rows by number, spacing and whether they
// count as a group. inner_row therefore matters only in the first case. Used by the end plate and
// the column flange, not by the extended part.
void Print_Row_Layout(const TStubTension* r, std::FILE* list) {
  const bool column = r->component == kTStubColumnFlange;
  if (r->row_count <= 1) {
    Line(list, "%sSchraubenreihe (2 Schrauben je Reihe) einzeln betrachtet (n╬\\b╬r = 1)\n"_cp);
    Line(list, r->inner_row ? "%sinnere Schraubenreihe" : "%säußere Schraubenreihe"_cp);
    // The rest of the sentence is appended to the line begun above, which is why the line break
    // follows separately at the end.
    if (r->inner_row && r->row_next_to_flange)
      Text(list, "%s", column ? " neben einer Steife" : " neben dem Trägerzugflansch"_cp);
    if (!column && !r->inner_row && r->row_at_free_edge) Text(list, " am freien Zugrand");
    Text(list, "\n");
    return;
  }
  if (column)
    Line(list, "%sAnzahl Schraubenreihen (%d Schrauben je Reihe) n╬\\b╬r = %d\n"_cp,
         r->bolts_per_row, r->row_count);
  else
    Line(list, "%sAnzahl Schraubenreihen (2 Schrauben je Reihe) n╬\\b╬r = %d\n"_cp, r->row_count);
  Line(list, "%sAbstand der Schraubenreihen voneinander p = %.1lf mm\n", r->p);
  Line(list, r->row_individual ? "%sSchraubenreihe einzeln betrachtet\n"
                               : "%sSchraubenreihe als Teil einer Gruppe von Schraubenreihen betrachtet\n");
  if (r->row_next_to_flange)
    Line(list, column ? "%sEine (innere) Schraubenreihe befindet sich neben einer Steife\n"
                      : "%sEine (innere) Schraubenreihe befindet sich neben dem Trägerzugflansch\n"_cp);
}

// The three components name the same distances differently and the extended part measures from the
// beam flange (m1) instead of the web (m_input). t_w appears only with four bolts per row, and
// a_st only for four bolts in the extended part.
void Print_Dimensions(const TStubTension* r, std::FILE* list) {
  const bool four = Four(r);
  if (four) {
    if (r->component == kTStubEndPlateExtension)
      Line(list, "%sSchweißnahtdicke am Trägerzugflansch a╬\\st╬r = %.1lf mm\n"_cp, r->a_st);
    Line(list, "%sAbstand der Schraubenachsen voneinander w = %.1lf mm\n", r->w);
  }
  if (r->component == kTStubEndPlateExtension) {
    Line(list, "%sAbstand der Schraubenachse zum seitlichen Rand des Anschlussblechs e = %.1lf mm\n",
         r->e);
    Line(list, "%sAbstand der Schraubenachse zum Zugrand des Anschlussblechs e╬\\1╬r = %.1lf mm\n"_cp,
         r->e1);
    Line(list,
         "%sAbstand der Schraubenachse zum Anschnitt des Trägerzugflanschs m╬\\1╬r = %.1lf mm\n"_cp,
         r->m1);
  } else if (r->component == kTStubEndPlate) {
    Line(list, "%sAbstand der Schraubenachse zum seitlichen Rand des Anschlussblechs e = %.1lf mm\n",
         r->e);
    // For the end plate a value of 0.1 mm or less means that no end distance was entered, and the
    // line is left out.
    if (r->e1 > 0.1)
      Line(list,
           "%sAbstand der Schraubenachse zum freien Ende des Anschlussblechs (Endreihe) e╬\\1╬r = %.1lf mm\n"_cp,
           r->e1);
    Line(list, "%sAbstand der Schraubenachse zum Steganschnitt des Trägers m = %.1lf mm\n"_cp,
         r->m_input);
    if (r->row_next_to_flange)
      Line(list, "%sAbstand der Schraubenachse zum Flanschanschnitt des Trägers m╬\\2╬r = %.1lf mm\n"_cp,
           r->m2);
    if (four) Line(list, "%sDicke des T-Stummelstegs t╬\\w╬r = %.1lf mm\n"_cp, r->t_w);
    Print_Row_Layout(r, list);
  } else {
    Line(list, "%sAbstand der Schraubenachse zum Flanschrand der Stütze e = %.1lf mm\n"_cp, r->e);
    Line(list,
         "%sAbstand der Schraubenachse zum freien Ende des Stützenflanschs (Endreihe) e╬\\1╬r = %.1lf mm\n"_cp,
         r->e1);
    Line(list, "%sAbstand der Schraubenachse zum Steganschnitt der Stütze m = %.1lf mm\n"_cp,
         r->m_input);
    if (r->row_next_to_flange)
      Line(list,
           "%sAbstand der Schraubenachse zum Anschnitt der nächsten Stegsteife m╬\\2╬r = %.1lf mm\n"_cp,
           r->m2);
    if (four) Line(list, "%sStegdicke der Stütze t╬\\w╬r = %.1lf mm\n"_cp, r->t_w);
    Print_Row_Layout(r, list);
  }
}

// Takes the place of Print_Dimensions when the effective lengths are entered. The row layout is
// not listed here, since it serves to derive these lengths.
void Print_Given_Lengths(const TStubTension* r, std::FILE* list) {
  if (Four(r)) {
    Line(list, "%sAbstand der Schraubenachsen voneinander w = %.1lf mm\n", r->w);
    Line(list, "%sAbstand der Schraubenachse zum seitlichen Rand des Stirnblechs e = %.1lf mm\n",
         r->e);
    Line(list, "%sAbstand der Schraubenachse zum Steganschnitt des Trägers m = %.1lf mm\n"_cp,
         r->m_input);
    if (r->row_next_to_flange)
      Line(list, "%sAbstand der Schraubenachse zum Flanschanschnitt des Trägers m╬\\2╬r = %.1lf mm\n"_cp,
           r->m2);
  } else {
    Line(list, "%sAbstand der Schraubenachse zum Flanschrand e = %.1lf mm\n", r->e);
    Line(list, "%sAbstand der Schraubenachse zum Steganschnitt m = %.1lf mm\n", r->m_input);
  }
  Line(list, "%sWirksame Länge des T-Stummels für Modus 1 ▓l╬\\eff,1╬r = %.1lf mm\n"_cp, r->leff_1);
  Line(list, "%sWirksame Länge des T-Stummels für Modus 2 ▓l╬\\eff,2╬r = %.1lf mm\n"_cp, r->leff_2);
}

}  // namespace

// Null for any variant but 0 and 1: a caller either tests the result or asks only for these two.
const char* Four_Bolt_Joint_Name(int joint_variant) {
  if (joint_variant == 1) return "B4";
  if (joint_variant == 0) return "Ü4"_cp;
  return nullptr;
}

// Each value other than 0 and 1 gets the text of model 2, so the result is never null and can be
// printed directly.
const char* Four_Bolt_Model_Source(int model) {
  if (model == 0) return "dem Schlussbericht des AIF-Projekts 15059";
  if (model == 1) return "dem Modell mit Gewichtung von Flansch- und Stegteil";
  return "dem erweiterten T-Stummel-Modell mit Modus 4";
}

// The reader calls this before it fills the fields, so that the ones an older file lacks hold a
// defined value. bolts_per_row becomes 0, which Four treats as not four.
void Reset_TStub_Tension_Head(TStubTension* record) {
  if (!record) return;
  TStubTension* r = record;
  r->bolts_per_row = 0;
  r->row_count = 1;
  r->row_individual = r->inner_row = r->row_next_to_flange = 0;
  r->row_at_free_edge = r->extension_stiffener = 0;
  r->e = r->p = r->m_input = r->m2 = r->e1 = r->m1 = r->w_plate = r->b_p = r->w = 0.0;
  r->b_st = r->a_st = 0.0;
  r->four_bolt_model = 2;
  r->leff_given = 0;
  r->distance_check = 1;
  r->leff_1 = r->leff_2 = 0.0;
}

// The result fields are left alone here. safety_factors becomes null, so a calculation has no
// factors until _Prepare_TStub_Tension supplies them.
void Init_TStub_Tension(TStubTension* record) {
  if (!record) return;
  TStubTension* r = record;
  Reset_TStub_Tension_Head(r);
  Init_Plate(&r->flange_plate);
  Init_Plate(&r->second_plate);
  r->backing_plates = 0;
  r->t_bp = 0.0;
  Init_Fastener(&r->fastener);
  r->component = kTStubColumnFlange;
  r->method = 0;
  r->t_2 = r->t_w = 0.0;
  r->joint_variant = 0;
  r->skip_weld_check = 0;
  r->lstub_model = 0;
  r->lstub_factor = 0.5;
  r->one_bolt_in_extension = 0;
  std::fill(std::begin(r->row_bolt_force), std::end(r->row_bolt_force), 0.0);
  r->common_material = r->with_loads = r->print_verdict = 0;
  r->safety_factors = nullptr;
  r->e_min = r->m = 0.0;
  r->ultimate_strength = 0;
  r->weld_method = 1;
  r->weld_parameter = 0.0;
}

void Copy_TStub_Tension(const TStubTension* source, TStubTension* target) {
  if (!target) return;
  // Runs before the test for a source, so a null source leaves an initialised target.
  Init_TStub_Tension(target);
  if (!source || source == target) return;
  // Everything up to weld_parameter; the results of the target stay as they are.
  TStubTension copy = *source;
  // The assignment of the whole struct would also carry over the results of the source; the ones
  // of the target are therefore put into the temporary first. A result field added to the struct
  // needs a line here too. The pointer to the partial factors is copied as a pointer, so both
  // records then refer to the same object.
  copy.result_flags = target->result_flags;
  copy.ft_rd = target->ft_rd;
  copy.leff_used = target->leff_used;
  copy.delta_f = target->delta_f;
  copy.result_spare = target->result_spare;
  copy.utilisation = target->utilisation;
  *target = copy;
  // The plates and the bolts go through their own copy functions once more, after the plain
  // assignment.
  Copy_Plate(&source->flange_plate, &target->flange_plate);
  Copy_Plate(&source->second_plate, &target->second_plate);
  Copy_Fastener(&source->fastener, &target->fastener);
}

// Collects errors instead of stopping at the first, so one run reports as many faults as it can.
// The completing steps come before the tests because these look at the component, the method and
// the lengths set here.
int Check_TStub_Tension_Input(TStubTension* record, std::FILE* print_list, int message_flag,
                              int prefix_flag) {
  if (!record) return 1;
  TStubTension* r = record;
  // The record uses l for the extent of the plates; b is held at zero.
  r->flange_plate.b = 0.0;
  r->second_plate.b = 0.0;
  if (Four(r)) {
    // Models 0 and 2 fix the method, the alternative one for model 0 and the standard one for
    // model 2. With model 1 the choice of the user stays.
    if (r->four_bolt_model == 2) r->method = 0;
    if (r->four_bolt_model == 0) r->method = 1;
  }
  r->fastener.kind = kFastenerBolt;
  r->fastener.kind_of_hole = kHoleNormal;
  r->fastener.countersunk = 0;
  // With entered lengths the component is no longer a choice; it follows from the number of bolts
  // per row alone.
  if (r->leff_given) r->component = Four(r) ? kTStubEndPlate : kTStubColumnFlange;
  if (Four(r) && !r->leff_given && r->component == kTStubColumnFlange)
    Copy_Material(&r->flange_plate.material, &r->second_plate.material);
  if (Four(r) && r->four_bolt_model == 1) {
    // b_st and b_p are derived on each check, so values set by hand or read from a file do not
    // survive. Model 1 takes b_st from the second plate and b_p from the flange; otherwise b_st is
    // the flange length.
    r->b_st = r->second_plate.l;
    r->b_p = r->flange_plate.l;
  } else {
    r->b_st = r->flange_plate.l;
  }
  const std::string box_prefix = prefix_flag ? std::string("Äquivalenter T-Stummel (Zug)"_cp) + "\n" : "";
  const char* list_prefix = prefix_flag ? "Äquivalenter T-Stummel (Zug): "_cp : "";
  int error = Check_TStub_Bolt_Rows(r, r->component, r->fastener.washer_diameter, print_list,
                                    message_flag);
  // Overwrites a factor read from a file. As the calculation runs this check first, it always
  // works with 0.5.
  r->lstub_factor = 0.5;
  if (Check_Flange_Dimensions(r, print_list, message_flag, box_prefix.c_str(), list_prefix))
    error = 1;
  if (Check_Plate(&r->flange_plate, print_list, message_flag, 0x41, list_prefix)) error = 1;
  // A second plate of 0.1 mm or less counts as absent and is not tested.
  if (Four(r) && r->second_plate.t > 0.1) {
    // The second call runs only when the first finds nothing, so one plate is not reported twice.
    if (r->four_bolt_model == 1) {
      if (Check_Plate(&r->second_plate, print_list, message_flag, 0x51, list_prefix))
        error = 1;
      else if (Check_Plate(&r->second_plate, print_list, message_flag, 0x41, list_prefix))
        error = 1;
    } else if (Check_Plate(&r->second_plate, print_list, message_flag, 0x41, list_prefix)) {
      error = 1;
    }
  }
  if (Check_Fastener(&r->fastener, print_list, message_flag)) error = 1;
  // The closing line belongs to the stand-alone check. With the prefix flag the messages name the
  // T-stub and the caller goes on itself, as the calculation does.
  if (error && !prefix_flag) Input_Error(print_list);
  return error;
}

int Write_TStub_Tension(std::FILE* stream, const TStubTension* record) {
  if (!stream || !record) return 1;
  const TStubTension* r = record;
  if (Write_Head(stream, r)) return 1;
  if (Write_Plate(stream, &r->flange_plate)) return 1;
  // The backing plate is stored as a complete plate although the record holds only its thickness;
  // the other values are those of Init_Plate, and the reader takes back t alone.
  PlateRecord backing;
  Init_Plate(&backing);
  backing.t = r->t_bp;
  if (Write_Plate(stream, &backing)) return 1;
  if (Write_Fastener(stream, &r->fastener)) return 1;
  // The first force shares its line with component and method and the others follow it, so version
  // 0, which knows one force, is a shorter form of the same line. The line break comes with the
  // next print.
  if (std::fprintf(stream, " %d %d %lf", r->component, r->method, r->row_bolt_force[0]) < 0)
    return 1;
  for (int i = 1; i < Row_Count(r); ++i)
    if (std::fprintf(stream, " %lf", r->row_bolt_force[i]) < 0) return 1;
  if (std::fprintf(stream, "\n %d %lf\n", r->backing_plates, r->t_2) < 0) return 1;
  if (Write_Plate(stream, &r->second_plate)) return 1;
  if (std::fprintf(stream, " %lf %d %d %d %d %lf\n", r->t_w, r->joint_variant,
                   r->skip_weld_check, r->lstub_model, r->one_bolt_in_extension,
                   r->lstub_factor) < 0)
    return 1;
  return 0;
}

int Read_TStub_Tension(std::FILE* stream, TStubTension* record) {
  if (!stream || !record) return 1;
  TStubTension* r = record;
  int v = 0;
  if (!Read_Fields(stream, &v)) return 1;
  // Stands before the reset: a record with a refused version keeps its content. Any failure after
  // this point leaves it partly filled.
  if (!Check_Record_Version(v, kTStubTensionVersion, 0)) return 1;
  Reset_TStub_Tension_Head(r);
  if (Read_Head(stream, r)) return 1;
  if (Read_Plate(stream, &r->flange_plate)) return 1;
  PlateRecord backing;
  Init_Plate(&backing);
  if (Read_Plate(stream, &backing)) return 1;
  r->t_bp = backing.t;
  if (Read_Fastener(stream, &r->fastener)) return 1;
  if (!Read_Fields(stream, &r->component, &r->method, &r->row_bolt_force[0]))
    return 1;
  // Version 0 stored the first force only.
  if (v >= 1)
    for (int i = 1; i < r->row_count; ++i)
      if (std::fscanf(stream, "%lf", &r->row_bolt_force[i]) != 1) return 1;
  // Versions 0 and 1 kept the flange length in b; it moves to l, where the rest of the code looks
  // for it.
  if (v <= 1) {
    r->flange_plate.l = r->flange_plate.b;
    r->flange_plate.b = 0.0;
  }
  if (v <= 2) {
    // Up to version 2 there was no switch, so a thickness above 0.1 mm tells that backing plates
    // exist.
    r->backing_plates = r->t_bp > 0.1 ? 1 : 0;
  } else if (!Read_Fields(stream, &r->backing_plates)) {
    return 1;
  }
  if (v <= 3) {
    r->t_2 = 0.0;
  } else if (std::fscanf(stream, "%lf", &r->t_2) != 1) {
    return 1;
  }
  if (v <= 4) {
    // Needs b_st, which Read_Head has filled by now.
    Second_Plate_From_Width(r);
    r->joint_variant = 0;
  } else {
    if (Read_Plate(stream, &r->second_plate)) return 1;
    if (!Read_Fields(stream, &r->t_w, &r->joint_variant)) return 1;
  }
  // The stored switch of the weld limit, so that a re-read document checks what the fresh one
  // checked; files before version 6 have none and keep the limit.
  r->skip_weld_check = 0;
  if (v >= 6 && !Read_Fields(stream, &r->skip_weld_check)) return 1;
  // The fields from here on are not covered by the head reset. With an older version they keep
  // what the record held before the call, so a caller who wants the defaults runs
  // Init_TStub_Tension first.
  if (v >= 7 && !Read_Fields(stream, &r->lstub_model)) return 1;
  if (v >= 8 && !Read_Fields(stream, &r->one_bolt_in_extension)) return 1;
  if (v >= 9 && std::fscanf(stream, "%lf", &r->lstub_factor) != 1) return 1;
  return 0;
}

// Stores the pointer and not the factors, so these must outlive the calculation. Strength, weld
// method and weld parameter go back to their defaults here; a caller who wants other values sets
// them afterwards.
void _Prepare_TStub_Tension(TStubTension* record, int common_material, int with_loads,
                            const SafetyFactors* safety_factors) {
  if (!record) return;
  record->common_material = common_material;
  record->with_loads = with_loads;
  record->print_verdict = 1;
  record->safety_factors = safety_factors;
  record->ultimate_strength = 0;
  record->weld_method = 1;
  record->weld_parameter = 0.0;
}

int TStub_Uses_L_Stub(const TStubTension* record) {
  if (!record || !record->lstub_model) return 0;
  // The condition groups as (given lengths or extended part) ? 1 : 0. For the other components
  // lstub_model has no effect.
  return record->leff_given || record->component == kTStubEndPlateExtension ? 1 : 0;
}

// Shows the record as it stands and completes nothing, so it is meant to follow the input check.
// Each indent of 0.3 is taken back by one of -0.3, also on the early way out.
void Print_TStub_Tension_Input(const TStubTension* record, std::FILE* print_list, int detail) {
  if (!record || !print_list) return;
  const TStubTension* r = record;
  std::FILE* list = print_list;
  const bool four = Four(r);
  Line(list, "%s╬HT-Stummelflansch╬r mit "_cp);
  Print_Plate(&r->flange_plate, list, Flange_Length_Used(r) ? 0x51 : 0x41, detail, "f");
  // Backing plates are listed under the same conditions the two-bolt calculation uses them in:
  // column flange, two bolts per row.
  if (!four && r->component == kTStubColumnFlange && r->backing_plates) {
    Indent(list, 0.3);
    Line(list, "%sVerstärkungsblech mit "_cp);
    Text(list, "Dicke t╬\\p╬r = %.1lf mm\n"_cp, r->t_bp);
    Indent(list, -0.3);
  } else if (four) {
    Line(list, "%s╬HZugsteife╬r mit "_cp);
    Print_Plate(&r->second_plate, list,
                r->component == kTStubColumnFlange || r->four_bolt_model != 1 ? 0x41 : 0x51,
                detail, "st");
  }
  Line(list, "%s╬HVerbindungsmittel\n"_cp);
  Indent(list, 0.3);
  Print_Fastener_Input(&r->fastener, -1, 6, list, detail);
  if (r->t_2 > 0.1) Line(list, "%sDicke des Anschlussblechs t╬\\2╬r = %.1lf mm\n"_cp, r->t_2);
  Indent(list, -0.3);
  if (r->with_loads) {
    Line(list, "%s╬HBelastung\n"_cp);
    Indent(list, 0.3);
    const int rows = Row_Count(r);
    for (int i = 0; i < rows; ++i) {
      Line(list, "%sBemessungswert der Zugkraft je Schraube ");
      if (rows > 1) Text(list, "in Reihe %d ", i + 1);
      // Forces are held in N and printed in kN: 85000 appears as 85.0.
      Text(list, "F╬\\t,Ed╬r = %.1lf kN\n"_cp, r->row_bolt_force[i] * 0.001);
    }
    Indent(list, -0.3);
  }
  Line(list, "%s╬HNachweisparameter\n"_cp);
  Indent(list, 0.3);
  if (!r->leff_given) {
    if (r->component == kTStubColumnFlange)
      Line(list, "%sNachweis des Stützenflanschs\n"_cp);
    else if (r->component == kTStubEndPlate)
      Line(list, "%sNachweis des Anschlussblechs (Stirnblech) zwischen den Trägerflanschen\n"_cp);
    else
      Line(list, "%sNachweis des überstehenden Teils des Anschlussblechs (Stirnblech)\n"_cp);
    if (r->component == kTStubEndPlateExtension && r->extension_stiffener) {
      Line(list, "%szusätzliche Steife im Stirnblechüberstand:"_cp);
      Text(list, "%s", "  Die Höhe der Steife sollte der Überstandhöhe entsprechen.\n"_cp);
      Line(list, "%s  Die Dicke der Steife sollte nicht kleiner sein als die Trägerstegdicke.\n"_cp);
    }
  }
  if (four) {
    Line(list, "%sAnzahl Schrauben je Schraubenreihe n╬\\sr╬r = %d"_cp, 4);
    const char* joint = Four_Bolt_Joint_Name(r->joint_variant);
    // The joint name is added only for an inner row beside the beam flange and when the variant
    // has a name.
    if (r->inner_row && r->row_next_to_flange && joint) Text(list, " (%s-Anschluss)", joint);
    Text(list, "\n");
    Line(list, "%sBerechnungsmethode nach %s\n", Four_Bolt_Model_Source(r->four_bolt_model));
  } else {
    Line(list, "%sAnzahl Schrauben je Schraubenreihe n╬\\sr╬r = %d\n"_cp, r->bolts_per_row);
  }
  // Models 0 and 2 leave no choice of method, so the line would say nothing there. The stored 0
  // and 1 are printed as 1 and 2.
  if (!four || r->four_bolt_model == 1) Line(list, "%sAnwendung von Verfahren %d\n", r->method + 1);
  if (r->leff_given)
    Print_Given_Lengths(r, list);
  else
    Print_Dimensions(r, list);
  if (r->lstub_model) {
    // The L-stub switch is set but does not apply to this component. The blank line and the indent
    // that normally end the block are written here as well; the remark skipped below concerns the
    // extended part only.
    if (!r->leff_given && r->component != kTStubEndPlateExtension) {
      Text(list, "\n");
      Indent(list, -0.3);
      return;
    }
    Line(list,
         "%sBerechnung mit dem L-Stummel-Modell (Reduktion der T-Stummel-Tragfähigkeit auf %.0lf%%)\n"_cp,
         r->lstub_factor * 100.0);
  }
  if (r->component == kTStubEndPlateExtension && !four && r->one_bolt_in_extension &&
      r->with_loads)
    Line(list, "%sNachweis für nur eine Schraube im Überstand\n"_cp);
  Text(list, "\n");
  Indent(list, -0.3);
}

void Print_Four_Bolt_Note(int model, int joint_variant, std::FILE* print_list, int detail) {
  if (!print_list) return;
  std::FILE* list = print_list;
  const double stop = 12.0;
  Qlt_Set_Tabs(2, nullptr, &stop, 1);
  // As an unsigned number a negative variant becomes very large, so it matches neither 0 nor 1 and
  // gets no label.
  const unsigned variant = static_cast<unsigned>(joint_variant);
  const char* start = "%s";
  if (variant == 1u || variant == 0u) {
    Line(list, "%s%s: ", Four_Bolt_Joint_Name(static_cast<int>(variant)));
    if (detail > 1) {
      Text(list, "%s",
           variant == 1u
               ? "╬tStirnblechverbindung ohne Überstand mit vier Schrauben in einer Schraubenreihe mit Zugbelastung"_cp
               : "╬tStirnblechverbindung mit Überstand mit je vier Schrauben in zwei Schraubenreihen mit Zugbelastung"_cp);
      Text(list, "\n");
    }
    // After a label the following text starts at the tab stop instead of the left edge.
    start = "%s╬t"_cp;
  }
  Line(list, start);
  Text(list, "%s", "Verbindungen mit 4 Schrauben je Schraubenreihe werden im EC 3-1-8 ╬_nicht╬r behandelt.\n"_cp);
  Line(list, "%sDie Bemessung erfolgt nach ");
  Text(list, "%s.\n", Four_Bolt_Model_Source(model));
  Qlt_Add_Space_Before(0.3);
}
