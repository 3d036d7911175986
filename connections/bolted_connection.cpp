/*
 * Resets, copies, writes and reads the connection record that the check works on. The stored form
 * is a plain sequence of numbers without names, so the writer and the reader must list the fields
 * in the same order. Writing uses the current version. Reading starts from a reset record, takes
 * the groups that the stored version has and then fills in what older versions lack.
 */
#include "connections/bolted_connection.h"

#include <cstring>

#include "codepage/codepage.h"
#include "base/envlib/bounded_int.h"
#include "base/envlib/program_state.h"
#include "base/envlib/stored_record.h"
#include "platform/zuzivazevu/message_box.h"

namespace {

// The input fields from `filler` to `joint_length` and the design forces.
void Copy_Input_Fields(const BoltedConnection* s, BoltedConnection* t) {
  // Each field is copied by name, so an input field added to the record has to be added here too,
  // or the copy keeps its reset value.
  t->filler = s->filler;
  t->filler_thickness = s->filler_thickness;
  t->shear_category = s->shear_category;
  t->tension_category = s->tension_category;
  t->options = s->options;
  t->e1 = s->e1;
  t->e1_2 = s->e1_2;
  t->e2 = s->e2;
  t->p1 = s->p1;
  t->p2 = s->p2;
  t->no_distance_check = s->no_distance_check;
  t->net_area = s->net_area;
  t->shear_planes = s->shear_planes;
  t->friction_class = s->friction_class;
  t->eye_bar_gap = s->eye_bar_gap;
  t->eye_bar_geometry = s->eye_bar_geometry;
  t->check_punching = s->check_punching;
  t->check_shear = s->check_shear;
  t->check_bearing = s->check_bearing;
  t->check_slip = s->check_slip;
  t->check_net_section = s->check_net_section;
  t->check_tension = s->check_tension;
  t->check_block_tearing = s->check_block_tearing;
  t->block_area_tension = s->block_area_tension;
  t->block_area_shear = s->block_area_shear;
  t->check_angle = s->check_angle;
  t->bolts_per_row = s->bolts_per_row;
  t->angle_net_area = s->angle_net_area;
  t->joint_length = s->joint_length;
  t->F_Ed = s->F_Ed;
  t->F_Ed_ser = s->F_Ed_ser;
  t->sum_F_v_Ed = s->sum_F_v_Ed;
  t->F_t_Ed = s->F_t_Ed;
  t->F_t_Ed_ser = s->F_t_Ed_ser;
  t->V_eff_Ed = s->V_eff_Ed;
  t->N_Ed = s->N_Ed;
}

// The plate-2 thickness of a version-0 record meant both outer plates together.
void Halve_Plate_2(BoltedConnection* c, int interactive, const char* message) {
  // The halving does not depend on the message: a stored 20 mm becomes 10 mm, the thickness of one
  // outer plate, in a silent read as well.
  c->plate2.t /= 2.0;
  if (interactive && !Refresh_Mode_Flag) PrintMessage("%s", message);
}

}  // namespace

void Init_Bolted_Connection(BoltedConnection* connection) {
  if (!connection) return;
  BoltedConnection* c = connection;
  // The zero fill has to come first: it clears the whole record and would wipe out the fastener,
  // plate and switch defaults set below.
  std::memset(c, 0, sizeof *c);
  Init_Fastener(&c->fastener);
  Init_Plate(&c->plate1);
  Init_Plate(&c->plate2);
  c->shear_category = kShearCategoryA;
  c->tension_category = kTensionCategoryD;
  c->shear_planes = 1;
  c->check_punching = 1;
  c->check_shear = 1;
  c->check_bearing = 1;
  c->check_slip = 1;
  c->check_net_section = 1;
  c->check_tension = 1;
  c->safety_factors = nullptr;
}

void Copy_Bolted_Connection(const BoltedConnection* source, BoltedConnection* target) {
  if (!target) return;
  // The reset comes before the test of the source, so a null source leaves the default record in
  // the target.
  Init_Bolted_Connection(target);
  if (!source || source == target) return;
  Copy_Fastener(&source->fastener, &target->fastener);
  Copy_Plate(&source->plate1, &target->plate1);
  Copy_Plate(&source->plate2, &target->plate2);
  Copy_Input_Fields(source, target);
}

int Write_Bolted_Connection(std::FILE* stream, const BoltedConnection* connection) {
  if (!stream || !connection) return 1;
  const BoltedConnection* c = connection;
  if (std::fprintf(stream, " %d\n", kBoltedConnectionVersion) < 0) return 1;
  if (Write_Fastener(stream, &c->fastener)) return 1;
  if (Write_Plate(stream, &c->plate1) || Write_Plate(stream, &c->plate2)) return 1;
  // The connection keeps only the thickness of the filler. It travels in a temporary plate record
  // with default values, and the reader takes back nothing but t.
  PlateRecord filler;
  Init_Plate(&filler);
  filler.t = c->filler_thickness;
  if (Write_Plate(stream, &filler)) return 1;
  // %lf writes six decimals, so finer parts of a value are lost in the file. The literal 0 after
  // p2 holds the place of the number that the reader puts into `constant` and drops; without it
  // all later fields would shift by one.
  if (std::fprintf(stream,
                   " %d %d %lf %lf %lf %lf %lf %lf %d %lf %lf %lf %lf\n"
                   " %d %lf %d %d %d %lf %lf %d %d %lf %lf %lf %d %d\n",
                   c->shear_category, c->tension_category, c->F_Ed, c->F_Ed_ser, c->sum_F_v_Ed,
                   c->F_t_Ed, c->F_t_Ed_ser, c->V_eff_Ed, c->options, c->e1, c->e2, c->p1, c->p2,
                   0, c->net_area, c->shear_planes, c->friction_class, c->check_block_tearing,
                   c->block_area_tension, c->block_area_shear, c->check_angle, c->bolts_per_row,
                   c->N_Ed, c->angle_net_area, c->eye_bar_gap, c->eye_bar_geometry,
                   c->check_punching) < 0)
    return 1;
  // From here the fields follow the order in which the reader asks for them version by version, so
  // a new field belongs at the end and needs a higher version number.
  if (std::fprintf(stream, " %d", c->no_distance_check) < 0) return 1;
  if (std::fprintf(stream, " %d %d %d %d %d %d", c->check_shear, c->check_bearing, c->check_slip,
                   c->check_net_section, c->check_tension, c->filler) < 0)
    return 1;
  if (std::fprintf(stream, " %lf %lf", c->e1_2, c->joint_length) < 0) return 1;
  // Four zeros fill the reserved places: the reader takes three of them from version 6 on and the
  // fourth from version 7 on.
  if (std::fprintf(stream, " %lf %d %lf %lf\n", 0.0, 0, 0.0, 0.0) < 0) return 1;
  return 0;
}

int Read_Bolted_Connection(std::FILE* stream, BoltedConnection* connection, int interactive) {
  if (!stream || !connection) return 1;
  BoltedConnection* c = connection;
  int version = 0;
  if (!Read_Fields(stream, &version)) return 1;
  if (!Check_Record_Version(version, kBoltedConnectionVersion, 0)) return 1;
  // The reset waits until the version is accepted, so a refused version leaves the caller's record
  // as it was. A read that breaks off later leaves it partly filled.
  Init_Bolted_Connection(c);
  if (Read_Fastener(stream, &c->fastener)) return 1;
  if (Read_Plate(stream, &c->plate1) || Read_Plate(stream, &c->plate2)) return 1;
  PlateRecord filler;
  Init_Plate(&filler);
  if (Read_Plate(stream, &filler)) return 1;
  c->filler_thickness = filler.t;
  int constant = 0;
  if (!Read_Fields(stream, &c->shear_category, &c->tension_category, &c->F_Ed, &c->F_Ed_ser,
                  &c->sum_F_v_Ed, &c->F_t_Ed, &c->F_t_Ed_ser, &c->V_eff_Ed, &c->options, &c->e1,
                  &c->e2, &c->p1, &c->p2, &constant, &c->net_area, &c->shear_planes,
                  &c->friction_class, &c->check_block_tearing, &c->block_area_tension,
                  &c->block_area_shear, &c->check_angle, &c->bolts_per_row, &c->N_Ed,
                  &c->angle_net_area, &c->eye_bar_gap, &c->eye_bar_geometry,
                  &c->check_punching))
    return 1;
  if (version >= 1) {
    if (!Read_Fields(stream, &c->no_distance_check)) return 1;
  } else {
    // The thickness is halved once at most: a pin is caught first, whatever its number of shear
    // planes, and other fasteners only in double shear.
    if (c->fastener.kind == kFastenerPin)
      Halve_Plate_2(c, interactive,
                    "*** Bolzenverbindung ***\nÄnderung in der Eingabe der Dicke von Blech 2:\n"
                    "Die Blechdicke im Anschlussschnitt ist maßgebend,\n"
                    "d.h. das bisherige t2 wird halbiert"_cp);
    else if (c->shear_planes == 2)
      Halve_Plate_2(c, interactive,
                    "*** Schrauben-, Nietverbindung mit zweischnittigem Anschluss ***\n"
                    "Änderung in der Eingabe der Dicke von Blech 2:\n"
                    "Im Anschlussschnitt sind zwei Bleche der Dicke t2,\n"
                    "d.h. das bisherige t2 wird halbiert"_cp);
    c->no_distance_check = 0;
  }
  if (version >= 2) {
    if (!Read_Fields(stream, &c->check_shear, &c->check_bearing, &c->check_slip,
                    &c->check_net_section, &c->check_tension))
      return 1;
  } else {
    c->check_shear = c->check_bearing = c->check_slip = c->check_net_section = c->check_tension = 1;
  }
  if (version >= 3 && !Read_Fields(stream, &c->filler)) return 1;
  if (version >= 4 && std::fscanf(stream, "%lf", &c->e1_2) != 1) return 1;
  if (version >= 5 && std::fscanf(stream, "%lf", &c->joint_length) != 1) return 1;
  double reserved_a = 0.0;
  double reserved_b = 0.0;
  int reserved_int = 0;
  if (version >= 6 && !Read_Fields(stream, &reserved_a, &reserved_int, &reserved_b))
    return 1;
  if (version >= 7 && std::fscanf(stream, "%lf", &reserved_a) != 1) return 1;
  // Up to version 2 no filler switch is stored, so the thickness decides: 5 mm turns the filler
  // on, 0 mm leaves it at the reset value 0.
  if (version <= 2 && c->filler_thickness > 0.1) c->filler = 1;
  // Up to version 3 a single end distance is stored, and it serves both plates.
  if (version <= 3) c->e1_2 = c->e1;
  return 0;
}
