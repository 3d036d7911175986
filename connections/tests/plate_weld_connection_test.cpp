#include "connections/plate_weld_connection.h"

#include <gtest/gtest.h>

#include <string>

#include "codepage/codepage.h"
#include "base/print/print_paragraphs.h"
#include "nad/sets/active_set.h"
#include "testing/streams.h"

namespace {

using testing_support::MemoryList;
using testing_support::Read_From;
using testing_support::Written_By;

class PlateWeldConnectionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Qlt_End_Paragraph(nullptr);
    Set_Plate_Weld_Defaults(&p_);
    p_.standard_factor = 0;
    p_.gamma_M2 = 1.25;
  }
  void TearDown() override { Qlt_End_Paragraph(nullptr); }
  int Calc(int detail) {
    MemoryList list;
    const int result = Calc_Plate_Weld_Connection(&p_, list.file(), detail);
    text_ = Cp850_To_Utf8(list.text());
    return result;
  }
  bool Printed(const std::string& part) const { return text_.find(part) != std::string::npos; }

  PlateWeldConnection p_{};
  std::string text_;
};

constexpr double kPerLength = 831384.39;  // f_vw,d a = 207.846 · 4 N/mm, in N/m

TEST_F(PlateWeldConnectionTest, Defaults) {
  EXPECT_EQ(p_.weld.kind, kWeldFillet);
  EXPECT_EQ(p_.weld.a, 4.0);
  EXPECT_EQ(p_.weld.l_w, 130.0);
  EXPECT_EQ(p_.plate_1.t, 13.0);
  EXPECT_EQ(p_.plate_2.t, 20.0);
  EXPECT_EQ(p_.side, 0);
  EXPECT_EQ(p_.method, 0);
  PlateWeldConnection fresh;
  Init_Plate_Weld_Connection(&fresh);
  EXPECT_EQ(fresh.standard_factor, 1);
  EXPECT_EQ(fresh.gamma_M2, 0.0);
  EXPECT_EQ(fresh.weld.theta, 90.0);
}

TEST_F(PlateWeldConnectionTest, SimplifiedResistance) {
  EXPECT_EQ(Calc(2), 0);
  // 831.38 kN/m over l_eff = 130 mm: 108.1 kN per weld, 216.2 kN on both faces.
  EXPECT_NEAR(p_.F_w_Rd, 2 * kPerLength * 0.130, 0.01);
  EXPECT_TRUE(Printed("Nahtlänge l╬\\eff╬r = 130.0 mm  ê  F╬\\w,Rd╬r╬/.╬rl╬\\eff╬r = 108.1 kN\n"))
      << text_;
  EXPECT_TRUE(Printed("beidseitige Naht  ê  2╬/.╬rF╬\\w,Rd╬r = 216.2 kN\n")) << text_;
  EXPECT_EQ(Calc(1), 0);
  EXPECT_TRUE(Printed("Gesamt F╬\\w,Rd╬r = 216.2 kN\n")) << text_;
  // Without a length the resistance stays per length.
  p_.weld.l_w = 0;
  EXPECT_EQ(Calc(2), 0);
  EXPECT_NEAR(p_.F_w_Rd, 2 * kPerLength, 0.01);  // 1662.77 kN/m
  EXPECT_TRUE(Printed("beidseitige Naht  ê  2╬/.╬rF╬\\w,Rd╬r = 1662.77 kN/m\n")) << text_;
  // ... and has no total.
  EXPECT_EQ(Calc(1), 0);
  EXPECT_FALSE(Printed("Gesamt")) << text_;
  // One face: no doubling; the total is the resistance per length over l_eff.
  p_.weld.l_w = 130;
  p_.side = 1;
  EXPECT_EQ(Calc(1), 0);
  EXPECT_NEAR(p_.F_w_Rd, kPerLength * 0.130, 0.01);
  EXPECT_TRUE(Printed("Gesamt F╬\\w,Rd╬r = 108.1 kN\n")) << text_;
  p_.weld.l_w = 0;
  EXPECT_EQ(Calc(1), 0);
  EXPECT_FALSE(Printed("Gesamt")) << text_;
}

TEST_F(PlateWeldConnectionTest, DirectionalStrengths) {
  p_.method = 1;
  EXPECT_EQ(Calc(2), 0);
  EXPECT_NEAR(p_.f_1w_d, 720.0, 1e-9);
  EXPECT_NEAR(p_.f_2w_d, 518.4, 1e-9);
  EXPECT_TRUE(Printed("beidseitige Naht  ê  2╬/.╬rf╬\\1w,d╬r = 720.0 N/mm², 2╬/.╬rf╬\\2w,d╬r = "
                      "518.4 N/mm²\n"))
      << text_;
  EXPECT_EQ(p_.F_w_Rd, 0.0);
  // A fully penetrated butt weld gives F_w,Rd also with the directional method: t = t2 = 20,
  // min(0.9 · 360 / 1.25, 235 / γ_M0) · 20 over 130 mm (γ_M0 of the annex: the component has none).
  p_.weld.kind = kWeldButt;
  p_.weld.full_penetration = 1;
  EXPECT_EQ(Calc(1), 0);
  const double gamma_M0 = Get_Active_NAD_EC3()->part1.gamma_M0;
  const double per_length = std::min(0.9 * 360 / 1.25, 235 / gamma_M0) * 20 * 1000;
  EXPECT_NEAR(p_.F_w_Rd, per_length * 0.130, 1e-6);
}

TEST_F(PlateWeldConnectionTest, FailuresAndCalculationOff) {
  p_.gamma_M2 = 0;
  EXPECT_EQ(Calc(1), 1);
  EXPECT_EQ(p_.F_w_Rd, 0.0);
  p_.calculation_off = 1;
  EXPECT_EQ(Calc(1), 0);
  EXPECT_EQ(p_.F_w_Rd, 0.0);
  p_.gamma_M2 = 1.25;
  EXPECT_EQ(Calc(2), 0);
  EXPECT_EQ(p_.F_w_Rd, 0.0);
  p_.calculation_off = 0;
  // A thin plate is an input error.
  p_.plate_1.t = 3;
  EXPECT_EQ(Calc(0), 1);
  p_.plate_1.t = 13;
  // A filler plate the weld must reach through: a_erf = (4 / cos 45° + 2) · cos 45° = 5.41 > 4.
  p_.filler = 1;
  p_.t_p = 2;
  EXPECT_EQ(Calc(1), 1);
  EXPECT_TRUE(Printed("Nahtdicke a = 4.0 mm  <  a╬\\erf╬r = 5.4 mm  ")) << text_;
  EXPECT_NEAR(p_.F_w_Rd, kPerLength, 0.01);  // as far as it was taken
}

TEST_F(PlateWeldConnectionTest, StoredFormAndCopy) {
  p_.side = 2;
  p_.filler = 1;
  p_.t_p = 3.5;
  p_.method = 1;
  p_.weld.a = 5;
  p_.F_w_Rd = 7;
  const std::string text =
      Written_By([&](std::FILE* s) { EXPECT_EQ(Write_Plate_Weld_Connection(s, &p_), 0); });
  EXPECT_EQ(text.substr(0, text.find("\n 3\n") + 1), " 4\n 1.250000 2 1 3.500000\n") << text;
  PlateWeldConnection back;
  Init_Plate_Weld_Connection(&back);
  EXPECT_EQ(Read_From(text, [&](std::FILE* s) { return Read_Plate_Weld_Connection(s, &back); }), 0);
  EXPECT_EQ(back.gamma_M2, 1.25);
  EXPECT_EQ(back.side, 2);
  EXPECT_EQ(back.filler, 1);
  EXPECT_EQ(back.t_p, 3.5);
  EXPECT_EQ(back.method, 1);
  EXPECT_EQ(back.standard_factor, 0);
  EXPECT_EQ(Compare_Weld(&back.weld, &p_.weld), 1);
  EXPECT_EQ(back.plate_1.t, 13.0);  // the current strengths of a material are not stored
  EXPECT_EQ(back.plate_2.t, 20.0);
  // Cut anywhere, the record fails; version 0 holds nothing.
  for (std::size_t cut : {text.size() / 4, text.size() / 2, text.size() - 40})
    EXPECT_EQ(Read_From(text.substr(0, cut),
                        [&](std::FILE* s) { return Read_Plate_Weld_Connection(s, &back); }),
              1)
        << cut;
  EXPECT_EQ(Read_From(" 0\n", [&](std::FILE* s) { return Read_Plate_Weld_Connection(s, &back); }), 0);

  PlateWeldConnection copy;
  Copy_Plate_Weld_Connection(&p_, &copy);
  EXPECT_EQ(copy.t_p, 3.5);
  EXPECT_EQ(copy.F_w_Rd, 0.0);
  EXPECT_EQ(Compare_Weld(&copy.weld, &p_.weld), 1);
}

TEST_F(PlateWeldConnectionTest, InputPrint) {
  p_.filler = 1;
  p_.t_p = 3;
  MemoryList list;
  Print_Plate_Weld_Input(&p_, list.file(), 0);
  const std::string text = Cp850_To_Utf8(list.text());
  EXPECT_NE(text.find("Schweißnaht:\n"), std::string::npos) << text;
  EXPECT_NE(text.find("Kehlnaht, beidseitig, Nahtdicke a = 4.0 mm, Nahtlänge l╬\\w╬r = 130.0 mm (voll ausgeführt)\n"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("Blech 1:  "), std::string::npos) << text;
  EXPECT_NE(text.find("Futterblech mit t╬\\p╬r = 3.0 mm\n"), std::string::npos) << text;
  EXPECT_NE(text.find("vereinfachtes Verfahren\n"), std::string::npos) << text;
  EXPECT_NE(text.find("Materialsicherheitsbeiwert:  └╬\\M2╬r = 1.25  (benutzerdefiniert)\n"),
            std::string::npos)
      << text;
}

}  // namespace
