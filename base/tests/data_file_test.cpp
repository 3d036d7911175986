/*
 * Feeds short texts to the control-word reader and compares the returned flag, the row count and
 * the parsed numbers, then checks the writers against exact text and a golden file. Most reading
 * tests go through one helper that owns the buffers and packs the outputs into a Group. The stream
 * position is part of the behaviour tested: a read leaves off at the next control-word line, and a
 * test that has written must rewind before it reads back.
 */
#include "base/envlib/data_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/tests/text_file_fixture.h"
#include "testing/golden.h"

namespace {

using text_tests::TextFile;

// Room for 11 characters and the terminator, so the long name in the first test comes back as
// "Lastfall zw".
constexpr int kTextSize = 12;

// The -1 defaults equal no result or row count expected below, so an output that was not set shows
// up.
struct Group {
  int result = -1;
  int rows = -1;
  std::vector<double> values;
  std::vector<std::string> texts;
};

// Row r starts at values[r * n]: with n = 3, index 5 is the last value of row 1 and index 6 the
// first of row 2.
Group Read(TextFile& file, int n, int row_capacity, char group, bool with_texts) {
  Group g;
  g.values.assign(static_cast<std::size_t>(n) * row_capacity, -99.0);
  // Filled with a letter rather than zeros, so a text stored without its terminator would not pass
  // for a properly ended one.
  std::vector<char> texts(static_cast<std::size_t>(row_capacity) * kTextSize, 'z');
  g.result = Read_Control_Word_Group(file, g.values.data(), n, n, n * row_capacity,
                                     with_texts ? texts.data() : nullptr, kTextSize, group,
                                     &g.rows);
  for (int r = 0; r < g.rows && with_texts; ++r) g.texts.emplace_back(&texts[r * kTextSize]);
  return g;
}

// Rounds to float and widens back. 0.1 changes on the way, while 1.5 and 2.5 are exact in both
// types and can be compared directly.
double Single(double value) { return static_cast<float>(value); }

TEST(ControlWordFiles, GroupRowsWithNamesAndDecimalCommas) {
  TextFile file(
      "Kopfzeile ohne Gruppe\n"
      "#T andere Gruppe\n 9 9 9 Fremd\n"
      "#S Schnittgroessen\n"
      "1,5;2,5 3 LK 1\n"
      " 4 5 ; 6 ;  Lastfall zwei mit langem Namen\n"
      "\n"
      "0.1 7 8\n"
      "#T weiter\n 1 2 3\n");
  // In "1,5;2,5 3 LK 1" the comma is a decimal sign and the semicolon a separator. Three numbers
  // fill the row and the remainder becomes its text. The lines under the other letter and the
  // blank line add no rows.
  const Group g = Read(file, 3, 10, 'S', true);
  ASSERT_EQ(g.result, 1);
  ASSERT_EQ(g.rows, 3);
  EXPECT_EQ(g.values[0], 1.5);
  EXPECT_EQ(g.values[1], 2.5);
  EXPECT_EQ(g.values[2], 3.0);
  EXPECT_EQ(g.values[5], 6.0);
  EXPECT_EQ(g.values[6], Single(0.1));  // single precision, not the double 0.1
  EXPECT_NE(g.values[6], 0.1);
  EXPECT_EQ(g.texts[0], "LK 1");
  EXPECT_EQ(g.texts[1], "Lastfall zw");  // cut to the text size
  EXPECT_EQ(g.texts[2], "");
  // The stream stands at the next control-word line: a second call reads the next group.
  const Group next = Read(file, 3, 10, 'T', false);
  EXPECT_EQ(next.rows, 1);
  EXPECT_EQ(next.values[2], 3.0);
}

TEST(ControlWordFiles, RowsAcrossLinesCapacityAndBadWords) {
  struct Case {
    std::string input;
    int n;
    int row_capacity;
    int result;
    int rows;
    char group = 'A';
  };
  // The result is 1 once a single row is complete, even if a bad word ends the reading later: in
  // "1 2\n3 x12" the first row counts and the lone 3 is dropped.
  const Case cases[] = {
      {"#A\n1 2 3\n4 5 6\n", 6, 5, 1, 1},         // a row of six over two lines
      {"#A\n1 2\n3 4\n5 6\n", 2, 3, 1, 3},        // exactly the capacity
      {"#A\n1 2\n3 4\n5 6\n7 8\n", 2, 3, 1, 3},   // a further row is not read
      {"#A\n1 2\n3 x12\n5 6\n", 2, 5, 1, 1},      // x12 ends the reading
      {"#A\nx12\n", 2, 5, 0, 0},
      {"#A\r\n1 2\r\n\r\n3 4\r\n#B\r\n", 2, 5, 1, 2},  // Windows line ends
      {"#A\n1 2 3\n", 2, 5, 1, 1},                // the half row is not counted
      {"#B\n1 2\n", 2, 5, 0, 0},
      {"", 2, 5, 0, 0},
      {"1 2\n3 4\n#A\n5 6\n", 2, 5, 1, 2, '\0'},  // group 0 before the first control word
  };
  for (const auto& c : cases) {
    TextFile file(c.input);
    const Group g = Read(file, c.n, c.row_capacity, c.group, false);
    EXPECT_EQ(g.result, c.result) << c.input;
    EXPECT_EQ(g.rows, c.rows) << c.input;
  }
}

TEST(ControlWordFiles, LongCommentsAndWordsStayBounded) {
  // The " 1 2" at the end of the control-word line would give a second row if the long line were
  // read in pieces and its tail taken for data.
  TextFile file("#A" + std::string(600, 'k') + " 1 2\n1 2\n" + std::string(300, '7') + "\n");
  const Group g = Read(file, 2, 5, 'A', false);
  EXPECT_EQ(g.rows, 1);  // the comment is no data; the overlong word ends the reading
}

TEST(ControlWordFiles, BadArguments) {
  double values[4];
  // Starts at 7 to tell a call that leaves the count alone from one that sets it to 0.
  int rows = 7;
  TextFile file("#A\n1 2\n");
  EXPECT_EQ(Read_Control_Word_Group(file, values, 0, 1, 4, nullptr, 0, 'A', &rows), 0);
  EXPECT_EQ(Read_Control_Word_Group(file, values, 21, 21, 40, nullptr, 0, 'A', &rows), 0);
  EXPECT_EQ(Read_Control_Word_Group(nullptr, values, 2, 2, 4, nullptr, 0, 'A', &rows), 0);
  EXPECT_EQ(rows, 7);
  // Four values a row are asked for and the line has two. From here on the count is written
  // although the result is 0.
  EXPECT_EQ(Read_Control_Word_Group(file, values, 4, 4, 4, nullptr, 0, 'A', &rows), 0);
  EXPECT_EQ(rows, 0);
  rows = 7;
  EXPECT_EQ(Read_Control_Word_Group(file, values, 2, 1, 4, nullptr, 0, 'A', &rows), 0);
  EXPECT_EQ(rows, 0);
}

TEST(ControlWordFiles, ColumnsInAndOut) {
  const double y[3] = {1.0, -2.5, 3.25};
  const double z[3] = {0.5, 0.0, 100.0};
  TextFile file;
  ASSERT_EQ(Write_Control_Word_Group(file, y, z, nullptr, 2, 3, "Berandung"), 1);
  // A group without rows still gets its control word and the closing blank line.
  ASSERT_EQ(Write_Control_Word_Group(file, y, z, nullptr, 2, 0, "Leer"), 1);
  EXPECT_EQ(file.All(),
            "#Berandung\n 1.000000 0.500000\n -2.500000 0.000000\n 3.250000 100.000000\n\n"
            "#Leer\n\n");
  EXPECT_EQ(Write_Control_Word_Group(file, y, nullptr, nullptr, 2, 3, "x"), 0);
  EXPECT_EQ(Write_Control_Word_Group(file, y, z, z, 4, 3, "x"), 0);
  EXPECT_EQ(Write_Control_Word_Group(nullptr, y, z, nullptr, 2, 3, "x"), 0);

  std::rewind(file);
  double c1[5] = {}, c2[5] = {}, c3[5] = {9, 9, 9, 9, 9};
  int rows = 0;
  // The letter 'B' selects "#Berandung" by the first character after the '#'.
  ASSERT_EQ(Read_Control_Word_Columns(file, c1, c2, c3, 2, &rows, 5, 'B'), 1);
  EXPECT_EQ(rows, 3);
  EXPECT_EQ(c1[1], -2.5);
  EXPECT_EQ(c2[2], 100.0);
  EXPECT_EQ(c3[0], 9.0);  // only two values a row
}

TEST(ControlWordFiles, RingSectionSample) {
  TextFile file;
  // With 4 as the last argument the points lie a quarter turn apart, so the first two are (10, 0)
  // and (0, 10).
  ASSERT_EQ(Write_Ring_Section_Sample(file, 10.0, 5.0, 2.0, 1.5, 1, 4), 1);
  const std::string bytes = file.All();
  EXPECT_NE(bytes.find("#Berandung (je 2 Argumente: y-,z-Koordinate in cm)\n"
                       " 10.000000 0.000000\n 0.000000 10.000000\n"),
            std::string::npos);
  EXPECT_TRUE(testing_support::Matches_Golden_File(bytes, "tests/ring_section_sample.txt"));

  TextFile solid;
  ASSERT_EQ(Write_Ring_Section_Sample(solid, 10.0, 0.01, 2.0, 1.5, 0, 0), 1);
  const std::string solid_bytes = solid.All();
  EXPECT_EQ(solid_bytes.find("#Aussparung"), std::string::npos);
  EXPECT_NE(solid_bytes.find("#Einzelbewehrungsgruppe 1"), std::string::npos);
  // 32 points a circle when none are given.
  std::rewind(solid);
  // 200 doubles hold 100 rows of two, so the capacity cannot be what limits the count to 32.
  std::vector<double> values(200);
  int rows = 0;
  Read_Control_Word_Group(solid, values.data(), 2, 2, 200, nullptr, 0, 'B', &rows);
  EXPECT_EQ(rows, 32);
}

}  // namespace
