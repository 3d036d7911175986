#include "sections/concrete_laws/material_tables.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "codepage/codepage.h"
#include "sections/concrete_laws/material_set.h"
#include "testing/golden.h"
#include "testing/streams.h"
#include "viewer/print_list_viewer.h"

namespace {

class MaterialTables : public ::testing::Test {
 protected:
  void TearDown() override { Free_Material_Set(&set_); }

  // One concrete of the grade and the steels (what the set held before is freed), computed under EN 1992 (norm 1 and EN switch) or
  // the switches the test sets before Compute().
  void Make(int grade, std::initializer_list<int> steels) {
    ASSERT_EQ(Alloc_Material_Set(&set_, 1, static_cast<int>(steels.size())), 0);
    set_.norm = 1;
    set_.en1992 = 1;
    set_.gamma_c = 1.5;
    set_.gamma_s = 1.15;
    set_.concrete[0].grade = grade;
    set_.concrete[0].density = 2200;
    int i = 0;
    for (int steel : steels) set_.rebars[i++].grade = steel;
  }
  void Compute() { Compute_Material_Set(&set_, 0); }

  std::string Print(int extra, int two_layer, int nonlinear, int legend) {
    testing_support::MemoryList list;
    Print_Material_Tables(list.file(), &set_, extra, two_layer, nonlinear, legend, 2.0, 3);
    const std::string text = list.text();
    // Every list is one the viewer lays out.
    testing_support::TempDir dir;
    const std::string path = dir.file("materials.lst");
    { std::ofstream(path, std::ios::binary) << text; }
    std::string error;
    EXPECT_TRUE(print_list_view::Print_List_To_Pdf(path, dir.file("materials.pdf"), "", &error))
        << Cp850_To_Utf8(error);
    return text;
  }

  MaterialSet set_{};
};

TEST_F(MaterialTables, ConcreteBesideSteelUnderEN1992) {
  Make(8, {4});
  Compute();
  const std::string text = Print(-1, 0, 0, 1);
  EXPECT_NE(text.find(" C25/30   25.0 0.850 -2.00 -3.50  2.00  31475.8 2.565\n"), std::string::npos);
  EXPECT_NE(text.find(" B500B        500.0  525.0 25.00 200000.0\n"), std::string::npos);
  // The steel table starts at the height stored before the concrete table.
  const auto stored = text.find("#LAYOUT STORE_Y 8\n");
  const auto restored = text.find("#LAYOUT RESTORE_Y 8\n");
  ASSERT_NE(stored, std::string::npos);
  ASSERT_NE(restored, std::string::npos);
  EXPECT_LT(stored, text.find(" C25/30"));
  EXPECT_LT(restored, text.find(" B500B"));
  EXPECT_GT(restored, text.find(" C25/30"));
  EXPECT_TRUE(testing_support::Matches_Golden_File(text, "tests/golden/en1992_legends.lst"));
}

TEST_F(MaterialTables, LightweightFreeAndNonlinearRows) {
  Make(6, {13, 13});
  set_.concrete[0].density = 1800;
  for (int i = 0; i < 2; ++i) {
    set_.rebars[i].f_yk = 450;
    set_.rebars[i].eps_su = 25;
  }
  Compute();
  std::string text = Print(6, 1, 0, 0);
  EXPECT_NE(text.find(" LC16/18"), std::string::npos);
  EXPECT_NE(text.find(" 1800"), std::string::npos);
  EXPECT_NE(text.find("kg/m╬/3╬r"_cp), std::string::npos);
  EXPECT_NE(text.find(" frei ╬T(unten)╬r"_cp), std::string::npos);
  EXPECT_NE(text.find(" frei ╬T(oben)╬r "_cp), std::string::npos);
  EXPECT_NE(text.find(" Gitterträger"_cp), std::string::npos);  // the extra row and its note
  EXPECT_TRUE(testing_support::Matches_Golden_File(text, "tests/golden/lightweight_free_steels.lst"));

  // A free grade in the nonlinear mode: the exponent column holds k, " Block" from 100 on; one
  // steel only, so no second row even with the two-layer flag.
  Make(30, {5});
  set_.concrete[0].f_ck = 30;
  set_.concrete[0].eps_c2 = -2.3;
  set_.concrete[0].eps_c2u = -3.5;
  Compute();
  set_.concrete[0].n = 150;
  text = Print(-1, 1, 1, 1);
  EXPECT_NE(text.find(" Block"), std::string::npos);
  EXPECT_EQ(text.find("(oben)"), std::string::npos);
  EXPECT_NE(text.find("ComBAR GFK: Bewehrung"), std::string::npos);
  EXPECT_TRUE(testing_support::Matches_Golden_File(text, "tests/golden/free_nonlinear.lst"));
}

TEST_F(MaterialTables, AustrianAndOlderNorm) {
  Make(27, {11});
  set_.en1992 = 0;
  set_.austrian = 1;
  Compute();
  std::string text = Print(-1, 0, 0, 1);
  EXPECT_NE(text.find("#SHOWTABLE\n0 0 5\n"), std::string::npos);
  EXPECT_NE(text.find("  Rechenwert der Schubspannungen "), std::string::npos);
  EXPECT_TRUE(testing_support::Matches_Golden_File(text, "tests/golden/austrian.lst"));

  Make(1, {2, 1});
  set_.norm = 0;
  Compute();
  text = Print(0, 0, 0, 1);
  EXPECT_TRUE(testing_support::Matches_Golden_File(text, "tests/golden/din1045_88.lst"));
}

TEST_F(MaterialTables, NegativeIndicesPrintOnlyTheLayout) {
  Make(8, {4});
  Compute();
  set_.concrete[0].grade = -1;
  set_.rebars[0].grade = -1;
  EXPECT_EQ(Print(-1, 0, 0, 1),
            "#LAYOUT MARGINS_CHAR 1 2 3 0 3\n#LAYOUT RESET_MAX_MARGIN\n#LAYOUT RESERVE_CM 3.5\n");
}

}  // namespace
