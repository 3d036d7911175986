/*
 * Prints the load tables of small positions into a memory list and checks the text, either against
 * golden files or by searching for parts of it. A test sets the kinds of check and the number of
 * rows first, fills the rows afterwards, and then prints. The cases cover the choice between
 * running text and table, the columns and rows that are left out, and which lists a load
 * introduction shows.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "codepage/codepage.h"
#include "base/print/print_paragraphs.h"
#include "position/load_tables.h"
#include "position/position_record.h"
#include "position/tests/position_test_support.h"
#include "testing/golden.h"

using namespace position_test;

namespace {

class LoadPrint : public ::testing::Test {
 protected:
  // The kinds are set before the tables are reset, so Reset_Load_Tables already sees them. Rows
  // are filled after this call.
  void Make(int rows, int buckling, int fatigue, int load_introduction) {
    p->buckling_kind = buckling;
    p->fatigue_kind = fatigue;
    p->load_introduction_kind = load_introduction;
    Reset_Load_Tables(p.get(), rows);
  }
  std::string Printed(int detail_level = 1) {
    Print_Load_Tables(p.get(), list.file(), detail_level);
    // Ends the paragraph that may still be open, so that its text is in the list before it is
    // read.
    Qlt_End_Paragraph(list.file());
    return list.text();
  }
  TestPosition p;
  MemoryList list;
};

bool Has(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

TEST_F(LoadPrint, TableFromFiveRowsWithTheQuietColumnsLeftOut) {
  Make(5, 1, 0, 0);
  p->biaxial = 1;
  p->buckling.method = kReducedStressMethod;  // all six forces count
  for (int i = 0; i < 5; ++i) {
    // The rows run from -1000 to -5000, which is -1 to -5 kN in print.
    p->main_rows[i].N_Ed = -1000.0 * (i + 1);
    p->main_rows[i].M_y_Ed = 2.5e8;
    p->main_rows[i].V_z_Ed = 0.009 * 1000.0;  // 0.009 kN: left out
    p->main_rows[i].M_x_Ed = 1.25e6;
  }
  std::strcpy(p->main_rows[0].name, "  Eigengewicht ");
  p->main_rows[3] = LoadCombinationRow{" ", 0, 0, 0, 0, 0, 0};  // not printable
  EXPECT_TRUE(testing_support::Matches_Golden_File(Printed(), "tests/golden/load_table.qlt"));
}

TEST_F(LoadPrint, RunningTextUpToFourRows) {
  Make(2, 0, 1, 0);
  p->print_options.sketches = 1;
  p->main_rows[0] = {"Kran links", -1000.0, 20000.0, 1.003e8, 3000.0, 4e6, 5e5};
  // The second row has a blank name and a single value other than zero.
  p->main_rows[1] = {" ", 0, 0, -2.01e7, 0, 0, 0};
  EXPECT_TRUE(testing_support::Matches_Golden_File(Printed(), "tests/golden/load_text.qlt"));
}

TEST_F(LoadPrint, TextOrTableByTheNumberOfRows) {
  for (int rows : {4, 5}) {
    TestPosition q;
    MemoryList out;
    q->buckling_kind = 1;
    Reset_Load_Tables(q.get(), rows);
    // Filling only the last row shows two things at once: empty rows are skipped, and the printed
    // number is the row's own place, 4 or 5, not a count of the printed rows.
    q->main_rows[rows - 1].M_y_Ed = 1e9;  // the only printable row
    Print_Load_Tables(q.get(), out.file(), 1);
    Qlt_End_Paragraph(out.file());
    const std::string text = out.text();
    EXPECT_EQ(Has(text, "#SHOWTABLE"), rows == 5) << rows;
    EXPECT_TRUE(Has(text, rows == 5 ? "\n 5    " : "Lk 4:"));
    EXPECT_FALSE(Has(text, "Lk 1")) << rows;
  }
}

TEST_F(LoadPrint, WithoutAnyColumnTheLegendStandsAlone) {
  Make(5, 0, 1, 0);  // fatigue rows print even when they carry nothing
  const std::string text = Printed();
  // Both heading lines and row 1 hold nothing but the "Lk" column, since no force differs from
  // zero.
  EXPECT_TRUE(Has(text, "#SHOWTABLE\n0 0 0\n1 1 -1 -1 2\n4.5 4.5\n Lk    \n       \n 1   \n"));
  EXPECT_TRUE(Has(text, " : Bemessungsgrößen im Querschnitt"_cp));
}

TEST_F(LoadPrint, EmptyListsPrintNothingButThePicture) {
  Make(1, 1, 0, 0);
  p->print_options.sketches = 1;
  std::string text = Printed();
  EXPECT_TRUE(Has(text, "schnittgroessen_b.ocm"));
  EXPECT_FALSE(Has(text, "Lk"));

  TestPosition f;
  MemoryList out;
  // The counterpart to the buckling case above: a single empty row is still listed when the
  // position is a fatigue one.
  f->fatigue_kind = 1;
  Reset_Load_Tables(f.get(), 1);
  Print_Load_Tables(f.get(), out.file(), 1);
  Qlt_End_Paragraph(out.file());
  EXPECT_TRUE(Has(out.text(), "Lk 1:")) << out.text();
}

TEST_F(LoadPrint, LoadIntroductionByItsChecks) {
  Make(1, 0, 0, 1);
  p->ultimate_rows[0].V_z_Ed = 130000.0;
  p->main_rows[0].M_y_Ed = 1e8;
  p->load_introduction.check_sls = 1;
  // Only the GZG check, without a serviceability wheel load: neither list.
  std::string text = Printed();
  EXPECT_FALSE(Has(text, "Lk"));
  EXPECT_FALSE(Has(text, "Schnittgr"));

  p->transverse_loads.F_z_Ed = 50000.0;
  p->load_introduction.check_transverse = 1;  // with the load on the top flange: GZT wanted
  // A second list keeps the text of the first printing out of the searches below.
  MemoryList both;
  Print_Load_Tables(p.get(), both.file(), 1);
  Qlt_End_Paragraph(both.file());
  text = both.text();
  const std::size_t uls = text.find("Grenzzustand der Tragfähigkeit (GZT):"_cp);
  const std::size_t sls = text.find("Grenzzustand der Gebrauchstauglichkeit (GZG):"_cp);
  // Both headings must be found before their positions are used to cut the text.
  ASSERT_NE(uls, std::string::npos);
  ASSERT_NE(sls, std::string::npos);
  // The order also matters for the next check, where the difference of the two positions is the
  // length of the first section.
  EXPECT_LT(uls, sls);
  // The ultimate row belongs in the first section and the main row in the second. 130000 prints as
  // 130.00 kN (divided by 1000) and 1e8 as 100.00 kNm (divided by a million).
  EXPECT_TRUE(Has(text.substr(uls, sls - uls), "V╬\\z,Ed╬r = 130.00 kN"_cp));
  EXPECT_TRUE(Has(text.substr(sls), "M╬\\y,Ed╬r = 100.00 kNm"_cp));
}

}  // namespace
