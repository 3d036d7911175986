/*
 * Checks the number and wording of the reference lines per topic under different annexes and norm
 * editions. A test sets the annex or an edition switch, calls Lines for a topic and then reads the
 * pointers in lines_. These point into the module's line table, so they have to be compared before
 * the next call of Lines.
 */
#include "nad/print/literature_list.h"

#include <cstring>
#include <string>

#include "base/norm_designations/norm_designations.h"
#include "nad/print/tests/print_fixture.h"

namespace {

class LiteratureList : public print_test::PrintFixture {
 protected:
  // Sets two edition switches back to 0 before the base class cleans up. GoogleTest calls this
  // even when a failed ASSERT has left the test body early, so an edition chosen there does not
  // reach the next test.
  void TearDown() override {
    Set_EC3_Norm_Edition(0);
    Set_EC2_Fire_Prestandard(0);
    PrintFixture::TearDown();
  }
  int Lines(int topic) {
    // Clears the pointers of the previous topic; otherwise a line that was not filled this time
    // could pass for a current one.
    for (const char*& line : lines_) line = nullptr;
    return Get_NAD_Literature(topic, lines_);
  }
  const char* lines_[kLiteratureLines] = {};
};

TEST_F(LiteratureList, TheGermanAnnexAddsItsReferences) {
  ASSERT_STREQ(Get_Active_NAD_Name(), "Deutschland");
  ASSERT_EQ(Lines(12), 5);
  EXPECT_STREQ(lines_[0], "EN 1993-1-1, Eurocode 3: Bemessung und Konstruktion von Stahlbauten -");
  EXPECT_STREQ(lines_[3], "  EN 1993-1-1/A1, Ergänzungen zur EN 1993-1-1, Ausgabe Juli 2014"_cp);
  EXPECT_STREQ(lines_[4], "EN 1993-1-1/NA, Nationaler Anhang zur EN 1993-1-1, Ausgabe Oktober 2022");

  ASSERT_EQ(Lines(24), 3);
  // strlen counts bytes; this fixes the length of the long reference line without spelling it out.
  EXPECT_EQ(std::strlen(lines_[1]), 123u);
  EXPECT_STREQ(lines_[2], "EN 1993-1-5/NA, Nationaler Anhang zur EN 1993-1-5, Ausgabe Dezember 2010");

  Link_Position_NAD("EC-Standardparameter");
  ASSERT_STREQ(Get_Active_NAD_Name(), "EC-Standardparameter");
  // The annex line drops out, so topic 12 falls from 5 lines to 4 and topic 24 from 3 to 2.
  EXPECT_EQ(Lines(12), 4);
  EXPECT_EQ(Lines(24), 2);
  EXPECT_EQ(Lines(29), 3);
}

TEST_F(LiteratureList, TopicsWithoutReferencesAndBeyondTheTable) {
  EXPECT_EQ(Lines(6), 0);
  EXPECT_EQ(Lines(7), 0);
  ASSERT_EQ(Lines(37), 1);
  EXPECT_STREQ(lines_[0], "");
  ASSERT_EQ(Lines(-1), 1);
  EXPECT_STREQ(lines_[0], "");
  EXPECT_EQ(Lines(19), 6);  // the timber references with the national annex and DIN 1052-10
  EXPECT_EQ(Lines(20), 4);
  EXPECT_STREQ(lines_[1], "  Teil 1-2: Allgemeine Regeln - Tragwerksbemessung für den Brandfall;"_cp);
}

TEST_F(LiteratureList, EditionSwitchesChooseTheEditions) {
  Set_EC3_Norm_Edition(1);
  // The newer edition needs one line less, 4 instead of 5, so the annex reference moves from index
  // 4 to index 3.
  ASSERT_EQ(Lines(12), 4);
  EXPECT_STREQ(lines_[2], "  Deutsche Fassung EN 1993-1-1:2022, Ausgabe April 2025");
  EXPECT_STREQ(lines_[3], "EN 1993-1-1/NA, Nationaler Anhang zur EN 1993-1-1, Ausgabe April 2026");
  ASSERT_EQ(Lines(13), 3);
  EXPECT_STREQ(lines_[1],
               "  Teil 1-8: Bemessung von Anschlüssen;  Deutsche Fassung EN 1993-1-8:2024, Ausgabe April 2025"_cp);

  Set_EC2_Fire_Prestandard(1);
  ASSERT_EQ(Lines(10), 4);
  EXPECT_STREQ(lines_[3], "ENV 1992-1-2/NA, Nationaler Anhang zur DIN V ENV 1992-1-2, DIN-Fachbericht 92, 2000");

  Set_Concrete_Norm_Edition(0);
  EXPECT_EQ(Lines(1), 3);
  Set_Concrete_Norm_Edition(1);
  EXPECT_EQ(Lines(1), 4);
}

}  // namespace
