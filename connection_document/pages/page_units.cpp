// The page units of the bolted and the welded connection and the T-stub field callbacks.
#include "connection_document/pages/page_state.h"

#include "connections/bolted_connection.h"
#include "connections/fastener.h"
#include "connections/weld_connection.h"
#include "connection_document/pages/weld_panel.h"
#include "gui/register_panels.h"

namespace {

// The option bits of a bolted connection that its page shows as switches.
constexpr int kPageOptionBits =
    kThreadInShearPlane | kSingleLapOneRow | kSymmetricGroup | kPlate2Unchecked | kPlate1Unchecked;

// Below this weld length the weld-plane forces stay forces per metre on the page (the page labels
// them kN/m there, and kN above).
constexpr double kShortestTotalWeld = 0.1;

void Scale_Forces(BoltedConnection* c, double factor) {
  double* const forces[] = {&c->F_Ed,     &c->F_Ed_ser, &c->sum_F_v_Ed, &c->F_t_Ed,
                            &c->F_t_Ed_ser, &c->V_eff_Ed, &c->N_Ed};
  for (double* f : forces) *f *= factor;
}

int Bit(int word, int bit) { return (word & bit) != 0 ? 1 : 0; }

// The length over which the weld-plane forces are totals, or 0 when they stay per metre.
double Total_Force_Length(const Weld& weld) {
  if (weld.l_w <= kShortestTotalWeld || (weld.kind != kWeldFillet && weld.kind != kWeldButt))
    return 0.0;
  const double l_eff = Calc_Effective_Weld_Length(&weld, nullptr);
  return l_eff < 0.001 ? weld.l_w : l_eff;
}

void Scale_Weld_Forces(WeldConnection* c, double internal, double per_length) {
  double* const internals[] = {&c->N_Ed, &c->M_p_Ed, &c->M_s_Ed, &c->V_p_Ed, &c->V_s_Ed};
  for (double* f : internals) *f *= internal;
  double* const plane[] = {&c->F_sigma_s, &c->F_tau_s, &c->F_tau_p, &c->F_resultant};
  for (double* f : plane) *f *= per_length;
}

}  // namespace

double* _Clamp_Joint_Coefficient(double* value) {
  if (*value < 0.01) *value = 2.0 / 3.0;
  return value;
}

double* _Clamp_Bolt_Row_Count(double* value) {
  if (*value < 1.0) *value = 1.0;
  if (*value > 20.0) *value = 20.0;
  return value;
}

int Bolted_Connection_To_Page_Units(BoltedConnection* c) {
  ConnectionPageState& page = Connection_Page_State;
  if (c->tension_category > 0) c->tension_category -= 3;
  Scale_Forces(c, 0.001);
  c->net_area *= 0.01;
  page.thread_in_shear_plane = Bit(c->options, kThreadInShearPlane);
  page.single_row_single_shear = Bit(c->options, kSingleLapOneRow);
  if (page.long_connection < 0) page.long_connection = c->joint_length > 0.001 ? 1 : 0;
  page.symmetric_group = Bit(c->options, kSymmetricGroup);
  page.plate2_unchecked = Bit(c->options, kPlate2Unchecked);
  page.eyebar1_unchecked = c->fastener.kind == kFastenerPin ? Bit(c->options, kPlate1Unchecked) : 0;
  page.check_geometry = c->eye_bar_geometry > 0 ? 1 : 0;
  page.geometry_option = c->eye_bar_geometry == 0 ? 1 : c->eye_bar_geometry;
  page.bolts_per_row = c->bolts_per_row;
  Fastener_To_Panel_Units(&c->fastener);
  return 0;
}

int Bolted_Connection_From_Page_Units(BoltedConnection* c) {
  const ConnectionPageState& page = Connection_Page_State;
  if (c->tension_category > 0) c->tension_category += 3;
  Scale_Forces(c, 1000.0);
  c->net_area *= 100.0;
  // The bits the page manages come from its switches; the others (the pin's own check switches,
  // "the pin is a bolt") stay as stored.
  int options = c->options & ~kPageOptionBits;
  if (page.thread_in_shear_plane) options |= kThreadInShearPlane;
  if (page.single_row_single_shear) options |= kSingleLapOneRow;
  if (page.symmetric_group) options |= kSymmetricGroup;
  if (page.plate2_unchecked) options |= kPlate2Unchecked;
  if (page.eyebar1_unchecked) options |= kPlate1Unchecked;
  c->options = options;
  if (page.long_connection == 0) c->joint_length = 0.0;
  c->bolts_per_row = static_cast<int>(page.bolts_per_row + 0.1);
  c->eye_bar_geometry = page.check_geometry ? page.geometry_option : 0;
  return Fastener_From_Panel_Units(&c->fastener);
}

int Weld_Connection_To_Page_Units(WeldConnection* c) {
  ConnectionPageState& page = Connection_Page_State;
  const double length = Total_Force_Length(c->weld);
  Scale_Weld_Forces(c, 0.001, length > 0.0 ? 1e-6 * length : 0.001);
  page.directional_method = Bit(c->flags, kWeldDirectional);
  page.eccentric_one_sided = 1;
  return page.directional_method;
}

void Weld_Connection_From_Page_Units(WeldConnection* c) {
  const ConnectionPageState& page = Connection_Page_State;
  const double length = Total_Force_Length(c->weld);
  Scale_Weld_Forces(c, 1000.0, length > 0.0 ? 1e6 / length : 1000.0);
  c->flags = (page.directional_method ? kWeldDirectional : 0) |
             (page.eccentric_one_sided ? kWeldEccentricity : 0);
  _Check_Weld_Throat_Quietly(&c->weld);
}
