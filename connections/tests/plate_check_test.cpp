/*
 * Checks the plate verification: its defaults, the input check, the tension, compression and shear
 * resistances, the stored form and the printed input. The fixture holds one plate with fixed
 * partial factors; a test changes its members and calls Input or Calc, which run the routine on a
 * fresh list and keep the text for Printed. Both return 0 on success and 1 on an error. The kept
 * text belongs to the latest call, so text checks have to follow directly.
 */
#include "connections/plate_check.h"

#include <gtest/gtest.h>

#include <string>

#include "codepage/codepage.h"
#include "base/print/markup_kit.h"
#include "base/print/print_paragraphs.h"
#include "sections/material_print.h"
#include "testing/message_capture.h"
#include "testing/streams.h"

namespace {

using testing_support::MemoryList;
using testing_support::MessageCapture;
using testing_support::Read_From;
using testing_support::Written_By;

// Counts matches that do not overlap, moving on by the length of part after a hit. part must not
// be empty, or the search would stay in one place.
int Count_Of(const std::string& text, const std::string& part) {
  int n = 0;
  for (std::size_t at = 0; (at = text.find(part, at)) != std::string::npos; at += part.size()) ++n;
  return n;
}

class PlateCheckTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Qlt_End_Paragraph(nullptr);
    // The defaults have to come before Check_Material, which is given the plate thickness. The
    // factors are fixed at 1.0 and 1.25 and marked as user-defined, so the expected numbers do not
    // depend on the standard values.
    Set_Plate_Check_Defaults(&p_);
    p_.standard_factors = 0;
    p_.gamma_M0 = 1.0;
    p_.gamma_M2 = 1.25;
    Check_Material(&p_.material, p_.t, nullptr, 0, "");
  }
  void TearDown() override { Qlt_End_Paragraph(nullptr); }
  int Calc(int detail) {
    MemoryList list;
    const int result = Calc_Plate_Check(&p_, list.file(), detail);
    // The list is in code page 850; converting it here lets the tests compare with plain UTF-8
    // literals.
    text_ = Cp850_To_Utf8(list.text());
    return result;
  }
  int Input() {
    MemoryList list;
    const int result = Check_Plate_Input(&p_, list.file(), 0, 1);
    text_ = Cp850_To_Utf8(list.text());
    return result;
  }
  bool Printed(const std::string& part) const { return text_.find(part) != std::string::npos; }

  PlateCheck p_{};
  std::string text_;
};

TEST_F(PlateCheckTest, DefaultsAndInit) {
  PlateCheck p;
  Init_Plate_Check(&p);
  // The switch for the standard factors is the exception: Init_Plate_Check turns it on while
  // clearing the rest of what is checked here.
  EXPECT_EQ(p.standard_factors, 1);
  EXPECT_EQ(p.t, 0.0);
  EXPECT_EQ(p.tension + p.compression + p.shear + p.section_class, 0);
  Set_Plate_Check_Defaults(&p);
  EXPECT_EQ(p.tension, 1);
  EXPECT_EQ(p.compression, 0);
  EXPECT_EQ(p.shear, 1);
  EXPECT_EQ(p.t, 8.0);
  EXPECT_EQ(p.b, 280.0);
  EXPECT_EQ(p.b_net, 236.0);
  EXPECT_EQ(p.b_eff, 236.0);
  EXPECT_EQ(p.section_class, 1);
  // Just the sign is checked, as the standard factors are not fixed by this test.
  EXPECT_GT(p.gamma_M0, 0.0);
  EXPECT_GT(p.gamma_M2, 0.0);
}

TEST_F(PlateCheckTest, Resistances) {
  p_.compression = 1;
  // Up to class 3 compression uses the full width, 8 · 280 mm² = 22.40 cm², and not b_eff, which
  // is 236 mm here.
  p_.section_class = 3;
  EXPECT_EQ(Calc(2), 0);
  EXPECT_NEAR(p_.N_c_Rd, 8 * 280 * 235.0, 1e-6);  // 526.4 kN
  EXPECT_TRUE(Printed("Drucktragfähigkeit N╬\\c,Rd╬r = (A╬/.╬rf╬\\y╬r) / └╬\\M0╬r = 526.40 kN,  "
                      "A = b╬/.╬rt = 22.40 cm²,  b = 280.0 mm\n"))
      << text_;
  EXPECT_TRUE(Printed("╬HTragfähigkeit eines Blechs mit Druckbeanspruchung (Q-Klasse 3)\n")) << text_;
  // Tension and shear are those of the plate routines, with the net section.
  EXPECT_EQ(p_.N_t_Rd, Print_Tension_Resistance(235, 360, 8, 280, 236, 0, 0, 1.0, 1.25, nullptr, 0));
  EXPECT_EQ(p_.V_Rd, Print_Shear_Resistance(235, 360, 8, 280, 236, 1.0, 1.25, nullptr, 0, "b"));
  EXPECT_GT(p_.N_t_Rd, 0.0);
  EXPECT_GT(p_.V_Rd, 0.0);

  // Class 4 on the effective width; without one it cannot be determined.
  p_.section_class = 4;
  p_.b_eff = 200;
  EXPECT_EQ(Calc(1), 0);
  // 8 · 200 · 235 = 376000 N on the effective width.
  EXPECT_NEAR(p_.N_c_Rd, 8 * 200 * 235.0, 1e-6);
  EXPECT_TRUE(Printed("Tragfähigkeit eines Blechs mit Druckbeanspruchung (Q-Klasse 4):\n")) << text_;
  EXPECT_TRUE(Printed("(A╬\\eff╬r╬/.╬rf╬\\y╬r) / └╬\\M0╬r = 376.00 kN\n")) << text_;
  p_.b_eff = 0;
  // One undeterminable part makes the whole result 1, with that part's resistance at 0.
  EXPECT_EQ(Calc(1), 1);
  EXPECT_EQ(p_.N_c_Rd, 0.0);
  EXPECT_TRUE(Printed("Druckbeanspruchbarkeit für Querschnittsklasse 4 nicht ermittelbar\n")) << text_;
  EXPECT_TRUE(Printed("╬HWiderstand = 0 " + Cp850_To_Utf8(Mark_Exclaim_Violet()))) << text_;
  EXPECT_GT(p_.N_t_Rd, 0.0);  // the other parts are still determined
}

TEST_F(PlateCheckTest, FactorsThatCannotDivide) {
  // γ_M0 0: an input error with a part on, and every part 0 in the calculation.
  p_.compression = 1;
  p_.gamma_M0 = 0;
  EXPECT_EQ(Input(), 1);
  EXPECT_TRUE(Printed("╬HFehler╬r: └╬\\M0╬r ¾ 0 ")) << text_;
  EXPECT_EQ(Calc(1), 1);
  EXPECT_EQ(p_.N_c_Rd + p_.N_t_Rd + p_.V_Rd, 0.0);
  // One line for tension, one for compression and one for shear, since γ_M0 enters all three.
  EXPECT_EQ(Count_Of(text_, "Widerstand = 0"), 3);
  // γ_M2 0 counts only where the net section does.
  p_.gamma_M0 = 1.0;
  p_.gamma_M2 = 0;
  EXPECT_EQ(Input(), 1);
  EXPECT_TRUE(Printed("╬HFehler╬r: └╬\\M2╬r ¾ 0 ")) << text_;
  EXPECT_EQ(Calc(0), 1);
  // Tension and shear need γ_M2 for the net section of 236 mm. Compression divides by γ_M0 alone
  // and keeps its value.
  EXPECT_EQ(p_.N_t_Rd + p_.V_Rd, 0.0);
  EXPECT_GT(p_.N_c_Rd, 0.0);
  // With b_net equal to b there is no hole deduction, so γ_M2 is not needed and its 0 is no longer
  // an error. Tension is then 280 · 8 · 235 = 526400 N.
  p_.b_net = 280;
  EXPECT_EQ(Input(), 0);
  EXPECT_EQ(Calc(0), 0);
  EXPECT_NEAR(p_.N_t_Rd, 280 * 8 * 235.0, 1e-6);
}

TEST_F(PlateCheckTest, InputCheck) {
  MessageCapture boxes;
  // Class 5: an error only with compression.
  p_.section_class = 5;
  // The defaults leave compression off, so the class is not looked at yet.
  EXPECT_EQ(Input(), 0);
  p_.compression = 1;
  EXPECT_EQ(Input(), 1);
  EXPECT_TRUE(Printed("Querschnittsklasse 5 nicht zulässig !\n")) << text_;
  // The box count is asserted before the first entry is read. The box text has no space before the
  // exclamation mark, unlike the printed line.
  ASSERT_EQ(boxes.shown().size(), 1u);
  EXPECT_EQ(Cp850_To_Utf8(boxes.shown()[0]), "Querschnittsklasse 5 nicht zulässig!");
  p_.section_class = 1;
  // b_net wider than b: an error with shear, not checked with compression only.
  p_.b_net = 290;
  EXPECT_EQ(Input(), 1);
  EXPECT_TRUE(Printed("Netto-Blechbreite (unter Lochabzug) > Brutto-Blechbreite !\n")) << text_;
  // Compression is still on from above, so the net width of 290 mm is ignored while the plate is
  // still being checked.
  p_.tension = p_.shear = 0;
  EXPECT_EQ(Input(), 0);
  // b_eff wider than b becomes b silently; no thickness is an error without text.
  p_.b_eff = 300;
  EXPECT_EQ(Input(), 0);
  // The input check writes to the record: 300 mm is cut back to b = 280 mm.
  EXPECT_EQ(p_.b_eff, 280.0);
  p_.t = 0;
  EXPECT_EQ(Check_Plate_Input(&p_, nullptr, 0, 0), 1);
}

TEST_F(PlateCheckTest, StoredForm) {
  p_.compression = 1;
  p_.section_class = 4;
  p_.b_eff = 180;
  p_.standard_factors = 0;
  p_.gamma_M0 = 1.05;
  p_.gamma_M2 = 1.3;
  // A made-up result; it must not reach the stored text or a copy.
  p_.N_t_Rd = 5;
  const std::string text = Written_By([&](std::FILE* s) { EXPECT_EQ(Write_Plate_Check(s, &p_), 0); });
  // Position 30 lies inside the third line, because the first two take 12 characters. The search
  // for a line break from there ends the comparison after the factors, before the material.
  EXPECT_EQ(text.substr(0, text.find('\n', 30) + 1),
            " 5\n 1 1 1 4\n 236.000000 280.000000 8.000000 0.000000 1.050000 1.300000\n");
  // The line behind the material starts with the switch for the standard factors and b_eff.
  EXPECT_NE(text.find(" 0 180.000000 0 0.000000 0 0 0\n"), std::string::npos) << text;
  PlateCheck back;
  Init_Plate_Check(&back);
  EXPECT_EQ(Read_From(text, [&](std::FILE* s) { return Read_Plate_Check(s, &back); }), 0);
  EXPECT_EQ(back.tension, 1);
  EXPECT_EQ(back.compression, 1);
  EXPECT_EQ(back.section_class, 4);
  EXPECT_EQ(back.b_net, 236.0);
  EXPECT_EQ(back.gamma_M0, 1.05);
  EXPECT_EQ(back.gamma_M2, 1.3);
  EXPECT_EQ(back.standard_factors, 0);
  EXPECT_EQ(back.b_eff, 180.0);
  EXPECT_EQ(back.N_t_Rd, 0.0);

  // Version 1 has no γ_M2, standard switch and b_eff: they keep what the record held.
  const std::string material = text.substr(text.find('\n', 30) + 1,
                                           text.find(" 0 180.000000") - text.find('\n', 30) - 1);
  // A version-1 record ends its number line with γ_M0. The material is cut out of the text written
  // above, between the number line and the line with b_eff.
  const std::string v1 = " 1\n 1 0 0 1\n 0 200 10 0 1.1\n" + material;
  PlateCheck old;
  Set_Plate_Check_Defaults(&old);
  // Values that differ from both the defaults and the record, so that a field touched by the
  // reader would show.
  old.standard_factors = 0;
  old.gamma_M2 = 1.4;
  old.b_eff = 99;
  EXPECT_EQ(Read_From(v1, [&](std::FILE* s) { return Read_Plate_Check(s, &old); }), 0);
  EXPECT_EQ(old.b, 200.0);
  EXPECT_EQ(old.gamma_M0, 1.1);
  EXPECT_EQ(old.gamma_M2, 1.4);
  EXPECT_EQ(old.standard_factors, 0);
  EXPECT_EQ(old.b_eff, 99.0);
  // Short and newer records fail.
  EXPECT_EQ(Read_From(" 5\n 1 1 1\n", [&](std::FILE* s) { return Read_Plate_Check(s, &old); }), 1);
  EXPECT_EQ(Read_From(" 6\n", [&](std::FILE* s) { return Read_Plate_Check(s, &old); }), 1);
  // A version number of 0 is accepted with nothing behind it, whereas 6, one above the version
  // written now, is refused.
  EXPECT_EQ(Read_From(" 0\n", [&](std::FILE* s) { return Read_Plate_Check(s, &old); }), 0);

  PlateCheck copy;
  Copy_Plate_Check(&p_, &copy);
  EXPECT_EQ(copy.b_eff, 180.0);
  // The copy takes the input but not the results; the source still holds 5 here.
  EXPECT_EQ(copy.N_t_Rd, 0.0);
  // A null source resets the target to the initial state, shown by the thickness going from 8 to
  // 0.
  Copy_Plate_Check(nullptr, &copy);
  EXPECT_EQ(copy.t, 0.0);
}

TEST_F(PlateCheckTest, InputPrint) {
  p_.compression = 1;
  p_.section_class = 4;
  MemoryList list;
  // The factors are labelled as user-defined because the fixture turned the standard switch off.
  Print_Plate_Check_Input(&p_, list.file(), 0);
  const std::string text = Cp850_To_Utf8(list.text());
  EXPECT_NE(text.find("Blechdicke t = 8.0 mm,  Blechbreite b = 280.0 mm,  Netto-Breite b╬\\net╬r = "
                      "236.0 mm,  wirksame Breite b╬\\eff╬r = 236.0 mm,  "),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("Druck: Querschnittsklasse 4 ╬S(örtliches Beulen vor Erreichen der "
                      "Streckgrenze)╬r\n"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("Materialsicherheitsbeiwerte:  └╬\\M0╬r = 1.00,  └╬\\M2╬r = 1.25  "
                      "(benutzerdefiniert)\n"),
            std::string::npos)
      << text;
  // A class outside the table prints no class text.
  p_.section_class = 9;
  // A second list keeps the texts apart; the class 4 description from the first print would
  // otherwise still be in it.
  MemoryList other;
  Print_Plate_Check_Input(&p_, other.file(), 0);
  EXPECT_NE(Cp850_To_Utf8(other.text()).find("Querschnittsklasse 9\n"), std::string::npos);
}

}  // namespace
