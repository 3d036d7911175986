#include "sections/material_record.h"

#include <gtest/gtest.h>

#include <string>

#include "codepage/codepage.h"
#include "nad/sets/active_set.h"
#include "sections/tests/message_capture.h"
#include "sections/tests/record_streams.h"

namespace {

using sections_test::MemoryList;
using sections_test::Read_From;
using sections_test::Written_By;

class Materials : public ::testing::Test {
 protected:
  void SetUp() override { saved_variant_ = Get_Active_NAD_EC3()->variant; }
  void TearDown() override { Get_Active_NAD_EC3()->variant = saved_variant_; }
  static void Set_Variant(int variant) { Get_Active_NAD_EC3()->variant = variant; }

 private:
  int saved_variant_ = 0;
};

MaterialRecord Steel(int kind, int grade) {
  MaterialRecord m;
  Default_Material(&m);
  m.kind = kind;
  m.grade = grade;
  return m;
}

MaterialRecord Own(int kind, double f_y, double f_u) {
  MaterialRecord m = Steel(kind, 0);
  m.own_values = 1;
  m.f_y_40 = m.f_y_80 = m.f_y_above = f_y;
  m.f_u_40 = m.f_u_80 = m.f_u_above = f_u;
  return m;
}

TEST_F(Materials, DefaultsAndInit) {
  MaterialRecord m;
  EXPECT_EQ(Default_Material(&m), 0);
  EXPECT_EQ(std::string(m.name), std::string(25, ' '));
  EXPECT_EQ(m.E, 210000.0);
  EXPECT_EQ(m.beta_w, 0.8);
  EXPECT_EQ(m.f_y, 0.0);
  Init_Material(&m);
  EXPECT_EQ(m.f_y, 235.0);
  EXPECT_EQ(m.f_u, 360.0);
  EXPECT_EQ(m.f_y_80, 215.0);
  EXPECT_EQ(m.f_y_above, 215.0);
  EXPECT_DOUBLE_EQ(m.G, 210000.0 * 0.3846153846153846);
  EXPECT_EQ(Default_Material(nullptr), 0);
  EXPECT_EQ(Check_Material(nullptr, 10, nullptr, 0, ""), 0);
}

struct CheckCase {
  const char* what;
  MaterialRecord material;
  double t;
  int variant;
  int result;
  double f_y, f_u, beta_w;
  int grade, equivalent;
};

TEST_F(Materials, CheckAcrossThicknessesAndKinds) {
  MaterialRecord thick_own = Own(0, 300, 400);
  thick_own.f_y_above = 200;
  thick_own.f_u_above = 300;
  MaterialRecord previous = Steel(0, 48);
  previous.f_y = 111;
  previous.f_u = 222;
  previous.beta_w = 0.7;
  MaterialRecord alu = Steel(2, 37);
  const CheckCase cases[] = {
      {"S235 thin", Steel(0, 0), 10, 0, 0, 235, 360, 0.8, 0, 0},
      {"S235 at 100 mm takes 80 mm", Steel(0, 0), 100, 0, 0, 215, 360, 0.8, 0, 0},
      {"S275 at 50 mm", Steel(0, 1), 50, 0, 0, 255, 410, 0.85, 1, 1},
      {"S420 N/NL recommended", Steel(0, 6), 10, 0, 0, 420, 520, 1.0, 6, 6},
      {"S420 N/NL German rules", Steel(0, 6), 10, 1, 0, 420, 520, 0.88, 6, 6},
      {"S460 Q German rules", Steel(0, 14), 10, 1, 0, 460, 570, 0.85, 14, 14},
      {"MH grade above 40 mm has no strengths", Steel(0, 22), 50, 0, 1, 0, 0, 0.85, 22, 22},
      // A grade without β_w is a usable steel: only a fillet weld needs the factor.
      {"MC grade without beta_w", Steel(0, 35), 10, 0, 0, 315, 390, 0.0, 35, 35},
      // EN 10149-3: the NC grades have the yield strength of their name at every thickness.
      {"S260 NC thin", Steel(0, 44), 10, 0, 0, 260, 370, 0.0, 44, 44},
      {"S315 NC thin", Steel(0, 45), 40, 0, 0, 315, 430, 0.0, 45, 45},
      {"S355 NC thin", Steel(0, 46), 10, 0, 0, 355, 470, 0.0, 46, 46},
      {"S420 NC at 50 mm", Steel(0, 47), 50, 0, 0, 420, 530, 0.0, 47, 47},
      {"MC grade with the German beta_w", Steel(0, 37), 10, 1, 0, 420, 480, 0.88, 37, 37},
      {"unknown grade keeps its values", previous, 10, 0, 1, 111, 222, 0.7, 48, 48},
      {"negative grade", Steel(0, -4), 10, 0, 1, 235, 360, 0.8, 0, 0},
      {"own values round up f_u", Own(0, 300, 299.9995), 10, 0, 0, 300, 300, 0.8, 0, 1},
      {"own values f_u too small", Own(0, 300, 299.99), 10, 0, 1, 300, 299.99, 0.8, 0, 1},
      {"own values above 80 mm", thick_own, 100, 0, 0, 200, 300, 0.8, 0, 0},
      {"own value 350 is nearest S355", Own(0, 350, 500), 10, 0, 0, 350, 500, 0.8, 0, 2},
      {"own yield strength below 1", Own(0, 0.5, 400), 10, 0, 1, 0.5, 400, 0.8, 0, 0},
      {"table kind: S460 N/NL becomes S420 N/NL", Steel(1, 7), 10, 0, 0, 420, 520, 0.6, 6, 6},
      {"table kind: grade 12 becomes S235", Steel(1, 12), 50, 0, 1, 215, 360, 0.95, 0, 0},
      {"aluminium grade", alu, 10, 0, 0, 240, 290, 0.8, 37, 37},
      {"own aluminium rounds up f_u", Own(2, 200, 199.5), 10, 0, 0, 200, 200, 0.8, 0, 0},
      {"own aluminium f_u too small", Own(2, 200, 198.9), 10, 0, 1, 200, 198.9, 0.8, 0, 0},
      {"own aluminium f_o below 1", Own(2, 0.0, 100), 10, 0, 1, 0, 100, 0.8, 0, 0},
  };
  for (const CheckCase& c : cases) {
    Set_Variant(c.variant);
    MaterialRecord m = c.material;
    EXPECT_EQ(Check_Material(&m, c.t, nullptr, 0, ""), c.result) << c.what;
    EXPECT_DOUBLE_EQ(m.f_y, c.f_y) << c.what;
    EXPECT_DOUBLE_EQ(m.f_u, c.f_u) << c.what;
    EXPECT_DOUBLE_EQ(m.beta_w, c.beta_w) << c.what;
    EXPECT_EQ(m.grade, c.grade) << c.what;
    EXPECT_EQ(m.equivalent_grade, c.equivalent) << c.what;
    EXPECT_EQ(m.nu, 0.3) << c.what;
    EXPECT_DOUBLE_EQ(m.G, m.E * 0.3846153846153846) << c.what;
  }
}

TEST_F(Materials, TableGradesFillTheirRangesAndConstants) {
  MaterialRecord s355 = Steel(0, 2);
  s355.E = 1.0;
  Check_Material(&s355, 0.0, nullptr, 0, "");
  EXPECT_EQ(s355.f_y_40, 355.0);
  EXPECT_EQ(s355.f_u_80, 470.0);
  EXPECT_EQ(s355.f_y_above, 335.0);
  EXPECT_EQ(s355.E, 210000.0);
  EXPECT_EQ(s355.alpha_T, 1.2);
  MaterialRecord by_table = Steel(1, 2);
  Check_Material(&by_table, 50.0, nullptr, 0, "");
  EXPECT_EQ(by_table.f_y, 335.0);
  EXPECT_EQ(by_table.f_y_40, 360.0);  // row 7 of steel-grade table 0
  EXPECT_EQ(by_table.f_u_above, 490.0);
  MaterialRecord alu = Steel(2, 0);
  Check_Material(&alu, 3.0, nullptr, 0, "");
  EXPECT_EQ(alu.buckling_class, 1);
  EXPECT_EQ(alu.E, 70000.0);
  EXPECT_EQ(alu.alpha_T, 2.3);
  EXPECT_EQ(alu.f_u_above, 220.0);
  // A kind outside 0..2 only takes its grade as equivalent grade.
  MaterialRecord other = Steel(5, 9);
  other.nu = 0.2;
  EXPECT_EQ(Check_Material(&other, 10, nullptr, 0, ""), 0);
  EXPECT_EQ(other.equivalent_grade, 9);
  EXPECT_EQ(other.nu, 0.2);
}

TEST_F(Materials, ErrorsGoIntoThePrintListAndTheMessageBox) {
  sections_test::MessageCapture boxes;
  MemoryList list;
  MaterialRecord m = Own(0, 300, 299.99);
  m.E = 0.0;
  EXPECT_EQ(Check_Material(&m, 10, list.file(), 1, "Blech 1: "), 1);
  const std::string text = list.text();
  EXPECT_NE(text.find("Blech 1: Zugfestigkeit f╬\\u╬r = 300.0 N/mm² < Streckgrenze f╬\\y╬r = 300.0 N/mm²  "_cp),
            std::string::npos);
  EXPECT_NE(text.find("Blech 1: E-Modul E = 0.0 N/mm² < 1.0 N/mm²  "_cp), std::string::npos);
  EXPECT_NE(text.find("nicht ok !!"), std::string::npos);
  ASSERT_EQ(boxes.shown().size(), 2u);
  EXPECT_EQ(boxes.shown()[0],
            "Blech 1: Zugfestigkeit fu = 300.0 N/mm² < Streckgrenze fy = 300.0 N/mm²"_cp);
  EXPECT_EQ(boxes.shown()[1], "Blech 1: E-Modul E = 0.0 N/mm² < 1.0 N/mm²"_cp);
  MaterialRecord mh = Steel(0, 23);
  MemoryList second;
  EXPECT_EQ(Check_Material(&mh, 60, second.file(), 0, nullptr), 1);
  EXPECT_NE(second.text().find("Stahlgüte S355 MH/MLH: keine Festigkeitswerte für t = 60.0 mm"_cp),
            std::string::npos);
  EXPECT_EQ(boxes.shown().size(), 2u);
}

TEST_F(Materials, CopyThicknessSelectionAndComparison) {
  MaterialRecord source = Own(0, 300, 400);
  source.f_y_80 = 280;
  source.f_u_80 = 380;
  std::snprintf(source.name, sizeof source.name, "Eigen");
  Check_Material(&source, 10, nullptr, 0, "");
  MaterialRecord copy;
  Copy_Material(&source, &copy);
  EXPECT_STREQ(copy.name, source.name);
  EXPECT_EQ(Same_Material(&source, &copy), 1);
  Copy_Material(&copy, &copy);  // a copy onto itself keeps the record
  EXPECT_STREQ(copy.name, source.name);
  EXPECT_EQ(copy.f_y_80, 280.0);
  MaterialRecord thick;
  Material_For_Thickness(&source, &thick, 60.0);
  EXPECT_EQ(thick.f_y, 280.0);
  Material_For_Thickness(&source, &thick, 40.0005);
  EXPECT_EQ(thick.f_y, 300.0);
  Copy_Material(nullptr, &copy);
  EXPECT_EQ(copy.f_y, 0.0);
  // Table materials that differ only in their ranges are equal; with own values they are not.
  MaterialRecord a = Steel(0, 0);
  MaterialRecord b = Steel(0, 0);
  Check_Material(&a, 10, nullptr, 0, "");
  Check_Material(&b, 10, nullptr, 0, "");
  b.f_y_80 = 999;
  EXPECT_EQ(Same_Material(&a, &b), 1);
  a.own_values = b.own_values = 1;
  EXPECT_EQ(Same_Material(&a, &b), 0);
  EXPECT_EQ(Same_Material(&a, nullptr), 0);
}

TEST_F(Materials, WriteAndReadBack) {
  MaterialRecord m = Own(2, 210, 260);
  m.grade = 0x8003;
  m.f_y_80 = 205.5;
  m.buckling_class = 1;
  m.alpha_T = 2.3;
  std::snprintf(m.name, sizeof m.name, "AlMg 3 eigen");
  const std::string stored = Written_By([&](std::FILE* s) { EXPECT_EQ(Write_Material(s, &m), 0); });
  EXPECT_EQ(stored,
            " 3\n 32771 1 0.000000 0.000000 0.800000 210000.000000 0.300000 80769.230769 "
            "2.300000 210.000000 260.000000 205.500000 260.000000 210.000000 260.000000\n"
            " AlMg~3~eigen\n 1\n");
  MaterialRecord back;
  Default_Material(&back);
  EXPECT_EQ(Read_From(stored, [&](std::FILE* s) { return Read_Material(s, &back); }), 0);
  EXPECT_EQ(back.grade, m.grade);
  EXPECT_EQ(back.own_values, 1);
  EXPECT_EQ(back.f_y_80, 205.5);
  EXPECT_EQ(back.f_u_above, 260.0);
  EXPECT_EQ(back.alpha_T, 2.3);
  EXPECT_EQ(back.buckling_class, 1);
  EXPECT_STREQ(back.name, "AlMg 3 eigen");
  EXPECT_EQ(std::string(m.name), "AlMg 3 eigen");  // the writer leaves the name as it was
  // An empty name is written so that the reader does not take the next field for it.
  m.name[0] = '\0';
  const std::string nameless = Written_By([&](std::FILE* s) { Write_Material(s, &m); });
  EXPECT_EQ(Read_From(nameless, [&](std::FILE* s) { return Read_Material(s, &back); }), 0);
  EXPECT_STREQ(back.name, "");
  EXPECT_EQ(back.buckling_class, 1);
  EXPECT_EQ(Write_Material(nullptr, &m), 1);
}

TEST_F(Materials, OlderVersions) {
  const std::string v0 = " 0\n 2 1 300 430 0.9 200000 0.3 76923 1.2\n";
  MaterialRecord m;
  Default_Material(&m);
  m.buckling_class = 1;
  std::snprintf(m.name, sizeof m.name, "alt");
  EXPECT_EQ(Read_From(v0, [&](std::FILE* s) { return Read_Material(s, &m); }), 0);
  EXPECT_EQ(m.grade, 2);
  EXPECT_EQ(m.E, 200000.0);
  for (double f_y : {m.f_y_40, m.f_y_80, m.f_y_above}) EXPECT_EQ(f_y, 300.0);
  for (double f_u : {m.f_u_40, m.f_u_80, m.f_u_above}) EXPECT_EQ(f_u, 430.0);
  EXPECT_STREQ(m.name, "alt");
  const std::string v1 = " 1\n 2 1 1 1 0.9 200000 0.3 76923 1.2 301 431 281 411 261 391\n";
  EXPECT_EQ(Read_From(v1, [&](std::FILE* s) { return Read_Material(s, &m); }), 0);
  EXPECT_EQ(m.f_y_40, 301.0);
  EXPECT_EQ(m.f_u_above, 391.0);
  EXPECT_STREQ(m.name, "alt");
  const std::string v2 = v1.substr(0, v1.size() - 1) + "\n Neu~Name\n";
  std::string v2_text = v2;
  v2_text[1] = '2';
  EXPECT_EQ(Read_From(v2_text, [&](std::FILE* s) { return Read_Material(s, &m); }), 0);
  EXPECT_STREQ(m.name, "Neu Name");
  EXPECT_EQ(m.buckling_class, 1);  // not in version 2
  std::string v3_text = v2_text + " 0\n";
  v3_text[1] = '3';
  EXPECT_EQ(Read_From(v3_text, [&](std::FILE* s) { return Read_Material(s, &m); }), 0);
  EXPECT_EQ(m.buckling_class, 0);
  EXPECT_EQ(Read_From(" 4\n", [&](std::FILE* s) { return Read_Material(s, &m); }), 1);
}

TEST_F(Materials, TruncatedAndMalformedRecordsAreReadErrors) {
  MaterialRecord m;
  Init_Material(&m);
  std::snprintf(m.name, sizeof m.name, "Name");
  const std::string stored = Written_By([&](std::FILE* s) { Write_Material(s, &m); });
  const std::size_t last_digit = stored.find_last_not_of(" \n");
  for (std::size_t length = 0; length < last_digit; ++length) {
    MaterialRecord back;
    Default_Material(&back);
    EXPECT_EQ(Read_From(stored.substr(0, length), [&](std::FILE* s) { return Read_Material(s, &back); }), 1)
        << length;
  }
  MaterialRecord back;
  const std::string head = " 3\n 0 0 0 0 0.8 210000 0.3 80769 1.2 1 2 3 4 5 6\n";
  EXPECT_EQ(Read_From(head + " " + std::string(27, 'x') + "\n 0\n",
                      [&](std::FILE* s) { return Read_Material(s, &back); }),
            0);
  EXPECT_EQ(std::string(back.name), std::string(27, 'x'));
  EXPECT_EQ(Read_From(head + " " + std::string(28, 'x') + "\n 0\n",
                      [&](std::FILE* s) { return Read_Material(s, &back); }),
            1);
  EXPECT_EQ(Read_From(" 3\n 0 zero 0 0 0.8\n", [&](std::FILE* s) { return Read_Material(s, &back); }), 1);
  EXPECT_EQ(Read_Material(nullptr, &back), 1);
}

}  // namespace
