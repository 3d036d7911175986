// The page-side state of the connection document's input pages, the change callbacks of T-stub
// page fields, and the conversions of a bolted and a welded connection into page units and back.
//
// While a page is shown its record is in page units: forces in kN, areas in cm², the tension
// category counted from 1, the weld-plane forces of a fillet or butt weld with a length as total
// forces in kN (per metre, kN/m, otherwise). The two conversions of a record always alternate.
#pragma once

struct BoltedConnection;
struct WeldConnection;

struct ConnectionPageState {
  // Switches of the bolted connection's option word, which the page shows as check boxes.
  int thread_in_shear_plane;
  int single_row_single_shear;
  int symmetric_group;
  int plate2_unchecked;
  int eyebar1_unchecked;  // pins only
  int long_connection;    // -1 until the first conversion into page units decides it
  // The geometric requirements of a pin: whether they are checked, and which.
  int check_geometry;
  int geometry_option;
  double bolts_per_row;
  // The T-stub in tension: the number of bolt rows and two (0) or four (1) bolts per row.
  double row_count;
  int four_bolts_per_row;
  // The welded connection: directional method, and one-sided welds carrying the eccentricity.
  int directional_method;
  int eccentric_one_sided;  // always 1
  // The pixel height of the sketch painted last: 0 nothing drawn, 60 after an input error.
  int sketch_height;
};

inline ConnectionPageState Connection_Page_State{0, 0, 0, 0, 0, -1, 0, 1, 0.0, 1.0, 0, 0, 1, 0};

// Change callbacks of page fields: the joint coefficient β_j (below 0.01 it becomes 2/3) and the
// number of bolt rows (kept within 1 to 20).
double* _Clamp_Joint_Coefficient(double* value);
double* _Clamp_Bolt_Row_Count(double* value);

// The bolted connection into page units (its fastener into the fastener panel's units); gives
// the result of that fastener conversion.
int Bolted_Connection_To_Page_Units(BoltedConnection* connection);
// Back into record units; the fastener is checked again silently, whose result it gives. The
// option bits that the page does not manage are kept.
int Bolted_Connection_From_Page_Units(BoltedConnection* connection);

// The welded connection into page units; gives the directional-method switch it loaded.
int Weld_Connection_To_Page_Units(WeldConnection* connection);
// Back into record units, then the weld's throat is normalised quietly.
void Weld_Connection_From_Page_Units(WeldConnection* connection);
