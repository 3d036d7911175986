/*
 * Resets the results of a weld connection, copies, writes and reads its record, and sends a
 * resistance calculation to the routine for the weld's kind. Writer and reader walk the same
 * sequence: version number, weld, three plate records, then the scalar fields. The reader also
 * takes records of lower versions and converts their values to the present meaning on the way, so
 * a change of layout needs both functions and a new version number.
 */
#include "codepage/codepage.h"
#include "base/envlib/bounded_int.h"
#include "base/envlib/program_state.h"
#include "base/envlib/stored_record.h"
#include "connections/weld_checks.h"
#include "connections/weld_texts.h"
#include "platform/zuzivazevu/message_box.h"

namespace {

constexpr int kWeldConnectionVersion = 7;

// The same eleven fields that Copy_Weld_Connection preserves in its target; a new result field
// belongs in both places.
void Clear_Results(WeldConnection* c) {
  c->result_flags = 0;
  c->sigma_1w_Ed = c->sigma_2w_Ed = c->f_1w_d = c->f_2w_d = c->F_w_Ed = 0.0;
  c->F_w_Rd = c->f_vw_d = c->A_w = c->a_erf = c->U_max = 0.0;
}

void Message(const char* text) {
  if (!Refresh_Mode_Flag) PrintMessage("%s", text);
}

}  // namespace

// A butt weld without full penetration is calculated as a fillet weld. Other kinds give 0 as well,
// but with their results already cleared, so values of an earlier calculation cannot remain.
int Calc_Weld_Resistance(WeldConnection* record, std::FILE* print_list, int detail) {
  if (!record) return 0;
  Clear_Results(record);
  switch (record->weld.kind) {
    case kWeldFillet:
      return Calc_Fillet_Weld_Resistance(record, print_list, detail);
    case kWeldButt:
      return record->weld.full_penetration ? Calc_Butt_Weld_Resistance(record, print_list, detail)
                                           : Calc_Fillet_Weld_Resistance(record, print_list, detail);
    default:
      return 0;
  }
}

// Replaces the input of the target and keeps its results. The factors, forces, common_material and
// skip_input_check fields are not taken from the source; they hold what Init_Weld_Connection gives
// them.
void Copy_Weld_Connection(const WeldConnection* source, WeldConnection* target) {
  if (!target) return;
  WeldConnection cleared;
  Init_Weld_Connection(&cleared);
  // The results of the target stay as they are; the first is cleared with the rest.
  WeldConnection result = *target;
  *target = cleared;
  target->result_flags = result.result_flags;
  target->sigma_1w_Ed = result.sigma_1w_Ed;
  target->sigma_2w_Ed = result.sigma_2w_Ed;
  target->f_1w_d = result.f_1w_d;
  target->f_2w_d = result.f_2w_d;
  target->F_w_Ed = result.F_w_Ed;
  target->F_w_Rd = result.F_w_Rd;
  target->f_vw_d = result.f_vw_d;
  target->A_w = result.A_w;
  target->a_erf = result.a_erf;
  target->U_max = result.U_max;
  if (!source || source == target) return;
  const WeldConnection* s = source;
  Copy_Weld(&s->weld, &target->weld);
  target->side = s->side;
  Copy_Plate(&s->plate_1, &target->plate_1);
  Copy_Plate(&s->plate_2, &target->plate_2);
  target->filler = s->filler;
  target->t_p = s->t_p;
  target->flags = s->flags;
  target->force_mode = s->force_mode;
  target->N_Ed = s->N_Ed;
  target->M_p_Ed = s->M_p_Ed;
  target->M_s_Ed = s->M_s_Ed;
  target->V_p_Ed = s->V_p_Ed;
  target->V_s_Ed = s->V_s_Ed;
  target->F_sigma_s = s->F_sigma_s;
  target->F_tau_s = s->F_tau_s;
  target->F_tau_p = s->F_tau_p;
  target->sigma_s = s->sigma_s;
  target->tau_s = s->tau_s;
  target->tau_p = s->tau_p;
  target->F_resultant = s->F_resultant;
  target->sigma_w_Ed = s->sigma_w_Ed;
  target->document_int = s->document_int;
  target->document_value = s->document_value;
}

int Write_Weld_Connection(std::FILE* stream, const WeldConnection* record) {
  if (!stream || !record) return 1;
  const WeldConnection* c = record;
  if (std::fprintf(stream, " %d\n", kWeldConnectionVersion) < 0) return 1;
  if (Write_Weld(stream, &c->weld)) return 1;
  if (Write_Plate(stream, &c->plate_1) || Write_Plate(stream, &c->plate_2)) return 1;
  // The filler thickness travels inside a complete plate record; the reader takes only t back from
  // it.
  PlateRecord filler;
  Init_Plate(&filler);
  filler.t = c->t_p;
  if (Write_Plate(stream, &filler)) return 1;
  if (std::fprintf(stream, " %d %d %lf %lf %lf %lf %lf %lf %lf", c->flags, c->force_mode, c->N_Ed,
                   c->V_p_Ed, c->M_s_Ed, c->V_s_Ed, c->F_sigma_s, c->F_tau_s, c->F_tau_p) < 0)
    return 1;
  if (std::fprintf(stream, " %lf %lf %lf %lf %lf %d %d", c->sigma_s, c->tau_s, c->tau_p,
                   c->F_resultant, c->sigma_w_Ed, c->side, c->filler) < 0)
    return 1;
  if (std::fprintf(stream, " %lf %d %lf\n", c->M_p_Ed, c->document_int, c->document_value) < 0)
    return 1;
  return 0;
}

// Fields are read straight into the record, so after a 1 it may be partly overwritten. Read_Fields
// gives nonzero on success, Read_Weld and Read_Plate give 0.
int Read_Weld_Connection(std::FILE* stream, WeldConnection* record) {
  if (!stream || !record) return 1;
  WeldConnection* c = record;
  int v = 0;
  if (!Read_Fields(stream, &v)) return 1;
  if (!Check_Record_Version(v, kWeldConnectionVersion, 0)) return 1;
  if (Read_Weld(stream, &c->weld)) return 1;
  if (Read_Plate(stream, &c->plate_1) || Read_Plate(stream, &c->plate_2)) return 1;
  PlateRecord filler;
  Init_Plate(&filler);
  if (Read_Plate(stream, &filler)) return 1;
  c->t_p = filler.t;
  if (!Read_Fields(stream, &c->flags, &c->force_mode, &c->N_Ed, &c->V_p_Ed, &c->M_s_Ed))
    return 1;
  if (std::fscanf(stream, "%lf", &c->V_s_Ed) != 1) return 1;
  // Version 0 holds the weld length at the place of V_s_Ed, so the number is moved to l_w and the
  // shear force set to 0.
  if (v <= 0) {
    c->weld.l_w = c->V_s_Ed;
    c->V_s_Ed = 0.0;
  }
  if (std::fscanf(stream, "%lf%lf%lf", &c->F_sigma_s, &c->F_tau_s, &c->F_tau_p) != 3) return 1;
  if (std::fscanf(stream, "%lf%lf%lf%lf%lf", &c->sigma_s, &c->tau_s, &c->tau_p, &c->F_resultant,
                  &c->sigma_w_Ed) != 5)
    return 1;
  // These records end with σ_w,Ed: the weld counts as two-sided, and a filler is assumed from its
  // thickness, so t_p = 5 gives 1 and t_p = 0 gives 0.
  if (v <= 1) {
    c->side = 0;
    c->filler = c->t_p > 0.1 ? 1 : 0;
  } else {
    if (!Read_Fields(stream, &c->side)) return 1;
    // Versions 2 to 5 store the side the other way round: 0 becomes 1, anything else becomes 0.
    if (v <= 5) c->side = c->side == 0 ? 1 : 0;
    if (v == 2) c->filler = c->t_p > 0.1 ? 1 : 0;
    if (v >= 3 && !Read_Fields(stream, &c->filler)) return 1;
    if (v >= 4 && std::fscanf(stream, "%lf", &c->M_p_Ed) != 1) return 1;
    if (v >= 7 && !Read_Fields(stream, &c->document_int, &c->document_value))
      return 1;
  }
  // Tests the side after its conversion above. A version 4 record with stored side 1 is now
  // two-sided, and its F_tau_p of 150 becomes 300.
  if (v <= 4 && c->side == 0 && c->force_mode == kWeldForcesPerLength) {
    c->F_sigma_s *= 2.0;
    c->F_tau_s *= 2.0;
    c->F_tau_p *= 2.0;
    c->F_resultant *= 2.0;
    Message("*** Die Bemessungskräfte in der Nahtwurzel werden nun auf die gesamte Nahtlänge bezogen. ***"_cp);
  }
  // Must precede the setting of the flag below, which would hide that the record came without it.
  // The forces switch is not read here; it is the caller's.
  if (c->forces && c->force_mode == kWeldInternalForces && c->side != 0 &&
      !(c->flags & kWeldEccentricity))
    Message("Einseitige Schweißnaht:\nZusatzspannungen aus Lastexzentrizität werden jetzt immer berücksichtigt"_cp);
  c->flags |= kWeldEccentricity;
  return 0;
}
