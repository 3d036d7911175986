#include "sections/safety_factors.h"

#include <gtest/gtest.h>

#include <string>

#include "codepage/codepage.h"
#include "base/print/print_paragraphs.h"
#include "nad/sets/active_set.h"
#include "sections/tests/record_streams.h"
#include "testing/golden.h"

namespace {

using sections_test::MemoryList;
using sections_test::Read_From;
using sections_test::Written_By;

SafetyFactors Own_Factors() {
  SafetyFactors f{};
  f.gamma_M0 = 1.05;
  f.gamma_M1 = 1.15;
  f.gamma_M2 = 1.3;
  f.gamma_M3 = 1.35;
  f.gamma_M4 = 1.05;
  f.gamma_M5 = 1.05;
  f.gamma_M6_ser = 1.05;
  f.gamma_M7 = 1.15;
  f.gamma_M3_ser = 1.2;
  f.gamma_M_ser = 1.05;
  f.gamma_M_fi = 1.05;
  return f;
}

class SafetyFactorsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    steel_ = *Get_Active_NAD_EC3();
    aluminium_ = *Get_Active_NAD_EC9();
    Get_Active_NAD_EC3()->part8.gamma_M_ser = 1.07;  // tell it apart from the other factors
  }
  void TearDown() override {
    *Get_Active_NAD_EC3() = steel_;
    *Get_Active_NAD_EC9() = aluminium_;
  }
  static const EC3Parameters& Steel() { return *Get_Active_NAD_EC3(); }

 private:
  EC3Parameters steel_{};
  EC9Parameters aluminium_{};
};

TEST_F(SafetyFactorsTest, NineValuesFromTheAnnexBlocks) {
  double values[9];
  for (double& v : values) v = -1.0;
  EXPECT_EQ(Get_NAD_Safety_Factors(0, values), Get_Active_NAD_EC3());
  EXPECT_EQ(values[0], Steel().part1.gamma_M0);
  EXPECT_EQ(values[2], Steel().part1.gamma_M2);
  EXPECT_EQ(values[3], Steel().part8.gamma_M3);
  EXPECT_EQ(values[8], Steel().part8.gamma_M3_ser);
  for (double& v : values) v = -1.0;
  Get_Active_NAD_EC9()->gamma_M1 = 1.2;
  EXPECT_EQ(Get_NAD_Safety_Factors(2, values), Get_Active_NAD_EC9());
  EXPECT_EQ(values[0], Get_Active_NAD_EC9()->gamma_M0);
  EXPECT_EQ(values[1], 1.2);
  EXPECT_EQ(values[2], -1.0);
  // No block: the values keep what they hold.
  EXPECT_EQ(Get_NAD_Safety_Factors(1, values), nullptr);
  EXPECT_EQ(values[0], Get_Active_NAD_EC9()->gamma_M0);
  EXPECT_NE(Get_NAD_Safety_Factors(0, nullptr), nullptr);
}

TEST_F(SafetyFactorsTest, ApplyFollowsTheStandardFlagAndTheSelector) {
  SafetyFactors own = Own_Factors();
  const SafetyFactors before = own;
  Apply_NAD_Safety_Factors(&own);
  EXPECT_EQ(Compare_Safety_Factors(&own, &before), 1);
  EXPECT_EQ(own.gamma_M_ser, 1.05);

  SafetyFactors standard = Own_Factors();
  standard.standard = 1;
  Apply_NAD_Safety_Factors(&standard);
  EXPECT_EQ(standard.gamma_M0, Steel().part1.gamma_M0);
  EXPECT_EQ(standard.gamma_M7, Steel().part8.gamma_M7);
  EXPECT_EQ(standard.gamma_M_ser, 1.07);
  EXPECT_EQ(standard.gamma_M_fi, Steel().part1.gamma_M_fi);

  // Another selector copies no block: the factors keep their values; the last two follow.
  SafetyFactors other = Own_Factors();
  other.standard = 1;
  other.selector = 1;
  Apply_NAD_Safety_Factors(&other);
  EXPECT_EQ(other.gamma_M0, 1.05);
  EXPECT_EQ(other.gamma_M3_ser, 1.2);
  EXPECT_EQ(other.gamma_M_ser, 1.07);
  EXPECT_EQ(other.gamma_M_fi, Steel().part1.gamma_M_fi);
}

TEST_F(SafetyFactorsTest, NoFactorIsLeftAtZero) {
  Get_Active_NAD_EC9()->gamma_M0 = 1.1;
  Get_Active_NAD_EC9()->gamma_M1 = 1.2;
  SafetyFactors cleared{};
  cleared.standard = 1;
  cleared.selector = 2;
  MemoryList list;
  Apply_NAD_Safety_Factors(&cleared, list.file());
  EXPECT_EQ(cleared.gamma_M0, 1.1);
  EXPECT_EQ(cleared.gamma_M1, 1.2);
  EXPECT_EQ(cleared.gamma_M2, Steel().part1.gamma_M2);
  EXPECT_EQ(cleared.gamma_M5, Steel().part8.gamma_M5);
  const std::string text = list.text();
  EXPECT_EQ(text.find("└╬\\M0╬r = 0"_cp), std::string::npos);
  EXPECT_NE(text.find("Teilsicherheitsbeiwert └╬\\M2╬r = 0, angesetzt: └╬\\M2╬r = "_cp),
            std::string::npos);
  EXPECT_NE(text.find("└╬\\M3,ser╬r = 0"_cp), std::string::npos);
  for (const char* symbol : {"M2", "M3", "M4", "M5", "M6,ser", "M7", "M3,ser"})
    EXPECT_NE(text.find(std::string("└╬\\"_cp) + symbol + "╬r = 0"_cp), std::string::npos) << symbol;
  Qlt_End_Paragraph(nullptr);

  SafetyFactors none{};
  none.standard = 1;
  none.selector = 7;
  Apply_NAD_Safety_Factors(&none);
  EXPECT_EQ(none.gamma_M0, Steel().part1.gamma_M0);
  EXPECT_EQ(none.gamma_M3_ser, Steel().part8.gamma_M3_ser);
  EXPECT_GT(none.gamma_M3_ser, 0.0);
}

TEST_F(SafetyFactorsTest, ClearCopyAndCompare) {
  SafetyFactors a = Own_Factors();
  a.selector = 2;
  SafetyFactors b;
  Copy_Safety_Factors(&a, &b);
  EXPECT_EQ(b.selector, 2);
  EXPECT_EQ(Compare_Safety_Factors(&a, &b), 1);
  b.selector = 0;
  b.gamma_M_fi += 0.009;
  EXPECT_EQ(Compare_Safety_Factors(&a, &b), 1);
  b.gamma_M_fi += 0.002;
  EXPECT_EQ(Compare_Safety_Factors(&a, &b), 0);
  b = a;
  b.standard = 1;
  EXPECT_EQ(Compare_Safety_Factors(&a, &b), 0);
  Copy_Safety_Factors(nullptr, &b);
  EXPECT_EQ(b.gamma_M0, 0.0);
  Clear_Safety_Factors(&a);
  EXPECT_EQ(a.gamma_M1, 0.0);
  EXPECT_EQ(Compare_Safety_Factors(&a, nullptr), 0);
}

TEST_F(SafetyFactorsTest, StoredFormOfEveryVersion) {
  SafetyFactors f = Own_Factors();
  f.standard = 1;
  const std::string stored =
      Written_By([&](std::FILE* s) { EXPECT_EQ(Write_Safety_Factors(s, &f), 0); });
  EXPECT_EQ(stored,
            " 3\n 1\n 1.050000 1.150000 1.300000 1.350000 1.050000 1.050000 1.050000 1.150000 "
            "1.200000 1.050000 1.050000 0.000000\n");
  SafetyFactors back{};
  EXPECT_EQ(Read_From(stored, [&](std::FILE* s) { return Read_Safety_Factors(s, &back); }), 0);
  EXPECT_EQ(Compare_Safety_Factors(&f, &back), 1);
  const std::string nine = " 1 1.1 1.2 1.3 1.4 1.5 1.6 1.7 1.8 1.9";
  struct Case {
    std::string text;
    double ser, fi;
  };
  const Case versions[] = {{" 0\n" + nine, 9, 8}, {" 1\n" + nine + " 2.1", 2.1, 8},
                           {" 2\n" + nine + " 2.1 2.2", 2.1, 2.2},
                           {" 3\n" + nine + " 2.1 2.2 0", 2.1, 2.2}};
  for (const Case& c : versions) {
    SafetyFactors old{};
    old.gamma_M_ser = 9;
    old.gamma_M_fi = 8;
    EXPECT_EQ(Read_From(c.text, [&](std::FILE* s) { return Read_Safety_Factors(s, &old); }), 0)
        << c.text;
    EXPECT_EQ(old.gamma_M3_ser, 1.9);
    EXPECT_EQ(old.gamma_M_ser, c.ser) << c.text;
    EXPECT_EQ(old.gamma_M_fi, c.fi) << c.text;
  }
  for (std::size_t length = 0; length <= stored.rfind(' '); ++length)
    EXPECT_EQ(Read_From(stored.substr(0, length),
                        [&](std::FILE* s) { return Read_Safety_Factors(s, &back); }),
              1)
        << length;
  EXPECT_EQ(Read_From(" 4\n 1", [&](std::FILE* s) { return Read_Safety_Factors(s, &back); }), 1);
  EXPECT_EQ(Write_Safety_Factors(nullptr, &f), 1);
}

TEST_F(SafetyFactorsTest, PrintLines) {
  SafetyFactors f = Own_Factors();
  MemoryList selected;
  Print_Safety_Factors(&f, selected.file(), 0x10);
  Qlt_End_Paragraph(selected.file());
  const std::string text = selected.text();
  EXPECT_NE(text.find(" Beanspruchbarkeit von Querschnitten └╬\\M0╬r = 1.05\n"_cp), std::string::npos);
  EXPECT_NE(text.find("Blechen auf Lochleibung └╬\\M2╬r = 1.30\n"_cp), std::string::npos);
  EXPECT_EQ(text.find("M1╬r"_cp), std::string::npos);
  MemoryList all;
  Print_Safety_Factors(&f, all.file(), 0);
  f.standard = 1;
  Print_Safety_Factors(&f, all.file(), 0x1000);
  Qlt_End_Paragraph(all.file());
  EXPECT_TRUE(testing_support::Matches_Golden_File(all.text(), "tests/golden/safety_factors.txt"));
}

}  // namespace
