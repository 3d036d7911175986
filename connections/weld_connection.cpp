/*
 * Clears a connection record, then gives its weld and both plates their defaults.
 */
#include "connections/weld_connection.h"

void Init_Weld_Connection(WeldConnection* connection) {
  if (!connection) return;
  *connection = WeldConnection{};
  Init_Weld(&connection->weld);
  Init_Plate(&connection->plate_1);
  Init_Plate(&connection->plate_2);
}
