// A bolted connection of the tests: an M20 bolt of class 8.8 (d0 22 mm, A 314.16 mm², A_s 245 mm²)
// through two plates of S235 (f_y 235, f_u 360 N/mm²) of 10 mm, with γ_M0 1.0, γ_M2 1.25,
// γ_M3 1.25, γ_M3,ser 1.1, γ_M4 1.25, γ_M6,ser 1.0 and γ_M7 1.1. The fuzz target of the
// connection uses the same factors.
#pragma once

#include <string>

#include "base/print/print_paragraphs.h"
#include "connections/bolted_connection.h"
#include "connections/fastener_checks.h"
#include "sections/tests/record_streams.h"

namespace connection_test {

inline const SafetyFactors& Test_Factors() {
  static const SafetyFactors factors = [] {
    SafetyFactors f;
    Clear_Safety_Factors(&f);
    f.gamma_M0 = 1.0;
    f.gamma_M2 = 1.25;
    f.gamma_M3 = 1.25;
    f.gamma_M3_ser = 1.1;
    f.gamma_M4 = 1.25;
    f.gamma_M6_ser = 1.0;
    f.gamma_M7 = 1.1;
    return f;
  }();
  return factors;
}

inline void Set_Plate(PlateRecord& plate, double t) {
  Init_Plate(&plate);
  plate.t = t;
  Check_Material(&plate.material, t, nullptr, 0, "");
}

inline BoltedConnection Standard_Connection() {
  BoltedConnection c;
  Init_Bolted_Connection(&c);
  c.fastener.size_index = 6;   // M20
  c.fastener.class_index = 5;  // 8.8
  Check_Fastener(&c.fastener, nullptr, 0);
  Set_Plate(c.plate1, 10.0);
  Set_Plate(c.plate2, 10.0);
  c.safety_factors = &Test_Factors();
  return c;
}

// With the distances e1 = e1_2 = 40, e2 30, p1 = p2 = 60 mm, all admissible.
inline BoltedConnection Connection_With_Distances() {
  BoltedConnection c = Standard_Connection();
  c.e1 = c.e1_2 = 40.0;
  c.e2 = 30.0;
  c.p1 = c.p2 = 60.0;
  return c;
}

// The text lines a routine writes into a fresh print list.
template <class Routine>
std::string Printed(Routine routine) {
  testing_support::MemoryList list;
  routine(list.file());
  Qlt_End_Paragraph(list.file());
  return testing_support::Text_Lines(list.text());
}

}  // namespace connection_test
