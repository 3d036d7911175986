/*
 * Builds a temporary weld connection from one weld of a line section, has Calc_Weld_Connection
 * verify it and keeps the governing result in the section. The section is initialised and filled
 * first; U_max then grows over the successive load cases, so a new series needs it reset.
 */
#include "connections/weld_line_section.h"

#include "connections/weld_connection.h"
#include "connections/weld_connection_check.h"
#include "connections/weld_throat.h"
#include "sections/safety_factors.h"

int Init_Weld_Line_Section(WeldLineSection* section) {
  if (!section) return 0;
  *section = WeldLineSection{};
  Init_Profile(&section->profile);
  Init_Plate(&section->plate);
  section->theta = 90.0;
  return 0;
}

void Init_Weld_Line_Connection(const WeldLineSection* section, const MaterialRecord* material_2,
                               SafetyFactors* factors, WeldConnection* connection) {
  const WeldLineSection& s = *section;
  Clear_Safety_Factors(factors);
  factors->gamma_M2 = s.gamma_M2;
  Init_Weld_Connection(connection);
  // Only the address is stored, so the factors must live as long as the connection is used.
  connection->factors = factors;
  Weld& w = connection->weld;
  w.kind = s.kind;
  w.full_penetration = s.full_penetration;
  w.theta = s.theta;
  w.full_length = s.ends_not_full_size ? 0 : 1;
  Copy_Plate(&s.plate, &connection->plate_1);
  Copy_Material(material_2, &connection->plate_2.material);
}

int Calc_Weld_Line_Load_Case(WeldLineSection* section, double a, double t2, double c,
                             const MaterialRecord* material_2, std::FILE* print_list, int detail) {
  // The negated comparisons also catch NaN. Length and throat come first: an absent weld gives 0
  // even when t2 is missing too.
  if (!section || !(c >= 0.001) || !(a >= 0.001)) return 0;
  if (!(t2 >= 0.001)) return 1;
  WeldLineSection& s = *section;
  SafetyFactors factors;
  WeldConnection connection;
  Init_Weld_Line_Connection(&s, material_2, &factors, &connection);
  Weld& w = connection.weld;
  w.a = a;
  connection.plate_2.t = t2;
  connection.forces = 1;
  connection.skip_input_check = s.skip_input_check;
  if (s.internal_forces) {
    connection.side = kWeldSideOne;
    connection.N_Ed = s.N_Ed;
    // From N·mm to N·m: 5000000 becomes 5000, which the connection's printout shows as 5.00 kNm.
    connection.M_s_Ed = s.M_y_Ed / 1000.0;
    connection.V_p_Ed = s.V_z_Ed;
    connection.V_s_Ed = s.V_y_Ed;
    w.l_w = c;
    connection.flags = kWeldDirectional;
    connection.force_mode = kWeldInternalForces;
  } else {
    connection.sigma_w_Ed = c;
    connection.flags = 0;
    connection.force_mode = kWeldStresses;
  }
  const int result = Calc_Weld_Connection(&connection, print_list, detail, 0, "w");
  // A failed check leaves U_max at -1 and so cannot displace a kept value, which starts at 0.
  if (connection.U_max > s.U_max) {
    s.U_max = connection.U_max;
    if (s.internal_forces) {
      s.sigma_1w_Ed = connection.sigma_1w_Ed;
      s.f_1w_d = connection.f_1w_d;
      s.sigma_2w_Ed = connection.sigma_2w_Ed;
      s.f_2w_d = connection.f_2w_d;
    } else {
      s.F_w_Ed = connection.F_w_Ed;
      s.F_w_Rd = connection.F_w_Rd;
    }
  }
  return result;
}
