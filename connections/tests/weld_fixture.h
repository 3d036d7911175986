// A welded connection of two steel plates for the weld tests: S235 unless told, γ_M0 1.0 and
// γ_M2 1.25 of the connection's own factors, a 90° fillet weld on both faces, and the national
// annex variant restored after each test.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "codepage/codepage.h"
#include "base/print/markup_kit.h"
#include "base/print/print_paragraphs.h"
#include "connections/weld_connection.h"
#include "nad/sets/active_set.h"
#include "sections/steel_grades.h"
#include "testing/streams.h"

namespace weld_test {

using testing_support::MemoryList;

// The first grade index of the class (Is_S355_Grade and the like).
inline int Grade_Where(int (*is_grade)(int)) {
  for (int i = 0; i < kSteelGradeCount; ++i)
    if (is_grade(i)) return i;
  return 0;
}

inline void Set_Plate(PlateRecord* plate, double t, int grade) {
  Init_Plate(plate);
  plate->material.grade = grade;
  plate->t = t;
  Check_Material(&plate->material, t, nullptr, 0, "");
}

class WeldFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    Qlt_End_Paragraph(nullptr);  // a fresh paragraph writer for every test
    variant_ = Get_Active_NAD_EC3()->variant;
    Clear_Safety_Factors(&factors_);
    factors_.gamma_M0 = 1.0;
    factors_.gamma_M2 = 1.25;
    Reset_Connection();
  }
  // A fresh connection: default weld, plates of 10 mm, the fixture's factors.
  void Reset_Connection() {
    Init_Weld_Connection(&c_);
    Set_Weld_Defaults(&c_.weld);
    Set_Plates(10, 10);
    c_.factors = &factors_;
  }
  void TearDown() override {
    Qlt_End_Paragraph(nullptr);
    Get_Active_NAD_EC3()->variant = variant_;
  }

  void Set_Plates(double t1, double t2, int grade_1 = 0, int grade_2 = 0) {
    Set_Plate(&c_.plate_1, t1, grade_1);
    Set_Plate(&c_.plate_2, t2, grade_2);
  }
  // The two-sided 90° fillet weld of l_eff = l_w = 100 mm (full length) under N = 100 kN, throat a.
  void Two_Sided_Tie(double a) {
    c_.weld.a = a;
    c_.weld.l_w = 100;
    c_.l_eff = 100;
    c_.N_Ed = 100000;
    c_.forces = 1;
  }
  // One titled case of a printed derivation: a fresh connection of 10 and 12 mm plates under the
  // two-sided tie with a = 5, changed by set, then the calculation on it.
  template <class Set, class Calculation>
  void Print_Case(MemoryList& list, const char* title, int detail, Set set, Calculation run) {
    Reset_Connection();
    Set_Plates(10, 12);
    Two_Sided_Tie(5);
    set(c_);
    Qlt_Printf(list.file(), "%s, Stufe %d:\n", title, detail);
    run(detail, list.file());
  }
  // The list's bytes after its paragraph block was ended.
  static std::string Ended(MemoryList& list) {
    Qlt_End_Paragraph(list.file());
    return list.text();
  }
  static std::string Utf8(MemoryList& list) { return Cp850_To_Utf8(list.text()); }
  static int Count(const std::string& text, const std::string& part) {
    int n = 0;
    for (std::size_t at = 0; (at = text.find(part, at)) != std::string::npos; at += part.size()) ++n;
    return n;
  }

  SafetyFactors factors_{};
  WeldConnection c_{};

 private:
  int variant_ = 0;
};

}  // namespace weld_test
