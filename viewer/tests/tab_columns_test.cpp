// Tab columns of the page layout: a tab goes to the stop its writer counted on, a text that runs
// past a stop leaves room before the text after it, a tabbed text too long for its line goes on
// in its own column, and a value never parts from the equals sign before it.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "codepage/codepage.h"
#include "viewer/page_layout.h"
#include "viewer/print_list_reader.h"
#include "viewer/tests/page_checks.h"

namespace {

using print_list_view::Item;
using print_list_view::ItemKind;
using print_list_view::LaidOutList;
using print_list_view::PrintListDocument;
using print_list_view::TabStop;
using print_list_view::TextRun;

constexpr double kLeft = 2.5;         // the text area's left edge, cm
constexpr double kCharacter = 0.18;   // a character width of the print font, in which stops count

// One paragraph of ordinary text (style 4) with the tab stops, holding the lines.
LaidOutList Lay_Out(const std::vector<TabStop>& stops, const std::vector<std::string>& lines) {
  PrintListDocument d;
  Item begin;
  begin.kind = ItemKind::kParagraphBegin;
  begin.format.has_tabs = !stops.empty();
  begin.format.tabs = stops;
  d.items.push_back(begin);
  for (const std::string& line : lines) {
    Item text;
    text.kind = ItemKind::kTextLine;
    text.text = line;
    d.items.push_back(text);
  }
  Item end;
  end.kind = ItemKind::kParagraphEnd;
  d.items.push_back(end);
  return print_list_view::Lay_Out_Print_List(d, "");
}

// The first run of the first page that begins with the text.
const TextRun* Run_Of(const LaidOutList& l, const std::string& utf8) {
  for (const TextRun& run : l.pages.at(0).texts)
    if (run.utf8.rfind(utf8, 0) == 0) return &run;
  return nullptr;
}

// The page cm where the run's text ends (the monospaced font's advance a character).
double End_Of(const TextRun& run) {
  std::size_t characters = 0;
  for (unsigned char c : run.utf8) characters += (c & 0xC0) != 0x80;
  return run.x + static_cast<double>(characters) * run.size * 0.60205;
}

const std::vector<TabStop> kPointColumns = {{2, 3}, {2, 6}, {2, 29}, {2, 31}, {2, 34}, {2, 51}};

TEST(TabColumns, ATabGoesToTheStopItsWriterCountedOn) {
  // The point tables of the fatigue check: the point's number in column 3, its coordinates in
  // column 6, the combination in 29 and 31, the stresses from 34 on.
  struct Case {
    std::string line, text;
    int column;
  } cases[] = {
      {"╬t╬t╬tLk"_cp, "Lk", 29},           // each tab goes on to the next stop
      {"╬t5:╬ty = 1"_cp, "y", 6},           // a text shorter than its column
      {"╬t10:╬ty = 1"_cp, "y", 6},          // a text that fills its column to the next stop
      {"╬t╬t╬tLk╬t1:"_cp, "1:", 31},        // ... and one of two characters
      {"Pkt.╬t1:"_cp, "1:", 6},             // a text longer than its column takes the next stop
      {"╬t5:╬ty╬\\f╬r = -5.5 mm, z╬\\f╬r = 46.0 mm╬tLk"_cp, "Lk", 34},
  };
  for (const Case& c : cases) {
    const LaidOutList l = Lay_Out(kPointColumns, {c.line});
    const TextRun* run = Run_Of(l, c.text);
    ASSERT_NE(run, nullptr) << Cp850_To_Utf8(c.line);
    EXPECT_NEAR(run->x, kLeft + c.column * kCharacter, 1e-9) << Cp850_To_Utf8(c.line);
  }
  // The coordinates that run past column 31 (their indices narrower than a character) leave room
  // before the combination: "z_f = 46.0 mm" and "Lk" do not run into each other.
  const LaidOutList l = Lay_Out(kPointColumns, {cases[5].line});
  const TextRun* before = Run_Of(l, " = 46.0 mm");
  const TextRun* after = Run_Of(l, "Lk");
  ASSERT_NE(before, nullptr);
  ASSERT_NE(after, nullptr);
  EXPECT_GT(after->x - End_Of(*before), 0.1);
}

TEST(TabColumns, ATabbedTextTooLongForItsLineGoesOnInItsOwnColumn) {
  // A stop at 9 cm (the flange lines of the flange-induced buckling check).
  const std::vector<TabStop> stops = {{1, 9.0}};
  const std::string line = "Flansch 1: ╬tt╬\\f╬r = 15.0 mm,  b╬\\f╬r = 364.0 mm ¾ 2╬/.╬r15╬/.╬r"
                           "t╬\\f╬r╬/.╬r¥ = 374.1 mm,  a = 4000.0 mm"_cp;
  const LaidOutList l = Lay_Out(stops, {line});
  const std::vector<viewer_test::PrintedLine> printed = viewer_test::Printed_Lines(l.pages.at(0));
  ASSERT_EQ(printed.size(), 2u);
  EXPECT_NEAR(printed[0].runs.at(1)->x, kLeft + 9.0, 1e-9) << printed[0].Text();
  EXPECT_NEAR(printed[1].runs.at(0)->x, kLeft + 9.0, 1e-9) << printed[1].Text();
  // A verdict after the last stop that has no room left goes on below the text of that stop.
  const std::string verdict = "Pkt.╬t1: ╬ty = -150.0 mm, z = 0.0 mm╬tú╠╬\\x,f╬r = 16.4 N/mm²  ╬H<╬r  "
                              "ú╠╬\\x,Rd,f╬r = 139.1 N/mm²  ╬tê  U╬\\ú╠x╬r = 0.118  ok"_cp;
  const std::vector<TabStop> columns = {{2, 3}, {2, 6}, {2, 29}, {2, 61}};
  const LaidOutList v = Lay_Out(columns, {verdict});
  for (const viewer_test::PrintedLine& p : viewer_test::Printed_Lines(v.pages.at(0))) {
    if (p.Text().find("Pkt.") == 0) continue;
    EXPECT_GE(p.runs.at(0)->x, kLeft + 61 * kCharacter - 1e-9) << p.Text();
  }
}

TEST(TabColumns, AValueNeverPartsFromTheEqualsSignBeforeIt) {
  // The line ends at every place of the symbol, its value and its unit in turn.
  const std::string tail = "I╬\\z╬r = 16004.14 cm╬/4╬r,  Ende"_cp;
  for (std::size_t cut = 60; cut < 100; ++cut) {
    const std::string line = std::string(cut, 'x').replace(cut / 2, 1, " ") + " " + tail;
    for (const std::string& text : {line, "╬t"_cp + line}) {
      const LaidOutList l = Lay_Out({{2, 3}}, {text});
      const std::vector<viewer_test::PrintedLine> printed = viewer_test::Printed_Lines(l.pages.at(0));
      bool found = false;
      for (const viewer_test::PrintedLine& p : printed) {
        const std::string t = p.Text();
        if (t.find("16004.14") == std::string::npos) continue;
        found = true;
        EXPECT_NE(t.find("Iz = 16004.14 cm4"), std::string::npos) << cut << ": " << t;
      }
      EXPECT_TRUE(found) << cut;
    }
  }
}

}  // namespace
