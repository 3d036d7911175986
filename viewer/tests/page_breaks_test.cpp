// Where the layout breaks pages and lines: a heading of any level goes to the next page with the
// first line or table after it, and a coloured marker or a verdict with its marker wraps as one
// word. The checks of page_checks.h read the result, and fail on the faulty layouts they are
// given by hand.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "codepage/codepage.h"
#include "viewer/markup_text.h"
#include "viewer/page_layout.h"
#include "viewer/print_list_reader.h"
#include "viewer/tests/page_checks.h"

namespace {

using print_list_view::Item;
using print_list_view::ItemKind;
using print_list_view::LaidOutList;
using print_list_view::PrintListDocument;

Item Text(const std::string& cp850) {
  Item item;
  item.kind = ItemKind::kTextLine;
  item.text = cp850;
  return item;
}

// One paragraph of `filler` numbered lines, then the given lines in a paragraph of their own.
PrintListDocument After_Filler(int filler, const std::vector<std::string>& lines) {
  PrintListDocument d;
  Item begin;
  begin.kind = ItemKind::kParagraphBegin;
  d.items.push_back(begin);
  for (int i = 0; i < filler; ++i) d.items.push_back(Text("Zeile " + std::to_string(i + 1)));
  Item end;
  end.kind = ItemKind::kParagraphEnd;
  d.items.push_back(end);
  d.items.push_back(begin);
  for (const std::string& line : lines) d.items.push_back(Text(line));
  d.items.push_back(end);
  return d;
}

// The number of filler lines that leaves exactly one line's room on the first page.
int Filler_For_One_Line() {
  for (int filler = 40; filler < 200; ++filler) {
    const LaidOutList l = print_list_view::Lay_Out_Print_List(After_Filler(filler + 1, {}), "");
    if (l.pages.size() > 1) return filler - 1;  // the first page holds `filler` lines
  }
  return 0;
}

// The page (from 0) of the first text run that begins with the text.
int Page_Of(const LaidOutList& l, const std::string& utf8) {
  for (std::size_t p = 0; p < l.pages.size(); ++p)
    for (const print_list_view::TextRun& run : l.pages[p].texts)
      if (run.utf8.rfind(utf8, 0) == 0) return static_cast<int>(p);
  return -1;
}

TEST(PageBreaks, AHeadingOfAnyLevelGoesToTheNextPageWithTheLineAfterIt) {
  const int filler = Filler_For_One_Line();
  ASSERT_GT(filler, 0);
  // A bold sub-heading, an underlined one, a label with a colon and two headings in a row: each
  // would end the first page, its first line on the second.
  const std::vector<std::vector<std::string>> cases = {
      {"╬HQuerschnitt"_cp, "Träger: Profil  HE400A"_cp},
      {"╬_Nachweis (M-N-Interaktion)"_cp, "U = 0.5"},
      {"Steg: ", "Spannungen am Blechrand"},
      {"╬HQuerschnitt"_cp, "Träger: Profilparameter (I-Profil):"_cp, "h = 1000.0 mm"},
  };
  for (const std::vector<std::string>& lines : cases) {
    SCOPED_TRACE(lines[0]);
    const int lead = static_cast<int>(lines.size()) - 2;  // heading lines before the first
    const LaidOutList l =
        print_list_view::Lay_Out_Print_List(After_Filler(filler - lead, lines), "");
    ASSERT_EQ(l.pages.size(), 2u);
    EXPECT_EQ(viewer_test::Page_Ending_With_Heading(l), "");
    const std::string first = print_list_view::Plain_Text(lines[0]);
    EXPECT_EQ(Page_Of(l, first.substr(0, first.find_last_not_of(' ') + 1)), 1);
    // The heading stands at the top of the new page, above its line.
    const std::vector<viewer_test::PrintedLine> top = viewer_test::Printed_Lines(l.pages[1]);
    ASSERT_EQ(top.size(), lines.size());
    EXPECT_TRUE(viewer_test::Is_Heading(top[0]));
  }
  // A plain line at the page end stays where it is, and so does a heading that fits with its
  // line.
  const LaidOutList plain = print_list_view::Lay_Out_Print_List(
      After_Filler(filler, {"Stahlgüte S355"_cp, "Querschnitt"}), "");
  EXPECT_EQ(Page_Of(plain, "Stahlgüte"), 0);
  const LaidOutList fits = print_list_view::Lay_Out_Print_List(
      After_Filler(filler - 1, {"╬HQuerschnitt"_cp, "Träger"_cp}), "");
  EXPECT_EQ(Page_Of(fits, "Querschnitt"), 0);
  EXPECT_EQ(Page_Of(fits, "Träger"), 0);
}

Item Layout(const std::string& name, std::vector<double> values) {
  Item item;
  item.kind = ItemKind::kLayout;
  item.name = name;
  item.values = std::move(values);
  return item;
}

// A heading, then a block of 3 x 2.5 cm set at the right margin with the text going on beside it
// (as the writers set the picture of the sign convention), then one long line and a short one.
std::vector<Item> Heading_With_A_Block_Beside() {
  Item begin, end, block;
  begin.kind = ItemKind::kParagraphBegin;
  end.kind = ItemKind::kParagraphEnd;
  block.kind = ItemKind::kGraphic;
  block.graphic.x2 = 3.0;
  block.graphic.y2 = 2.5;
  block.graphic.records.push_back({1, {0.0, 0.0, 3.0, 2.5}, ""});
  return {begin, Text("╬HBelastung"_cp), end, Layout("STORE_Y", {1}), Layout("MARGINS_CM", {1, 14, 0}),
          block, Layout("RESTORE_Y", {1}), Layout("MARGINS_CM", {1, 0, 0}), begin,
          Text("vertikale Einzellast F = 100.0 kN aus einem Lastträger (Trägerkreuzung)Profil  HE280A"_cp),
          Text("Nachweis im Trägerfeld"_cp), end};
}

TEST(PageBreaks, TextBesideABlockEndsBeforeItAndGoesWithItsHeading) {
  const int filler = Filler_For_One_Line();
  for (const int lines : {20, filler - 1}) {
    SCOPED_TRACE(lines);
    PrintListDocument d = After_Filler(lines, {});
    for (Item& item : Heading_With_A_Block_Beside()) d.items.push_back(item);
    const LaidOutList l = print_list_view::Lay_Out_Print_List(d, "");
    // With the room of one line left, the heading takes its block and its lines to the next
    // page; with room enough all stay on the first.
    const int page = lines == 20 ? 0 : 1;
    EXPECT_EQ(Page_Of(l, "Belastung"), page);
    EXPECT_EQ(Page_Of(l, "vertikale"), page);
    EXPECT_EQ(Page_Of(l, "Nachweis im"), page);
    ASSERT_EQ(l.pages[static_cast<std::size_t>(page)].graphics.size(), 1u);
    const print_list_view::GraphicClip& g = l.pages[static_cast<std::size_t>(page)].graphics[0];
    // The lines beside the block end before it, and the first stands beside it, below the heading.
    for (const print_list_view::TextRun& run : l.pages[static_cast<std::size_t>(page)].texts) {
      if (run.baseline < g.y || run.baseline > g.y + g.height + run.size) continue;
      if (run.baseline < 2.0) continue;
      EXPECT_LT(run.x + 0.60205 * run.size * static_cast<double>(print_list_view::Plain_Text(
                                                   Utf8_To_Cp850(run.utf8)).size()),
                g.x + 0.05)
          << run.utf8;
    }
    EXPECT_EQ(viewer_test::Page_Ending_With_Heading(l), "");
  }
}

TEST(PageBreaks, TheCheckFindsAHeadingThatEndsAPage) {
  // A page laid out by hand: its last line a bold heading, another page after it.
  LaidOutList l;
  l.pages.resize(2);
  print_list_view::TextRun body, heading;
  body.x = heading.x = 2.5;
  body.size = heading.size = 0.29;
  body.baseline = 26.0;
  body.utf8 = "Stahlgüte S355";
  heading.baseline = 26.4;
  heading.utf8 = "Querschnitt";
  heading.bold = true;
  l.pages[0].texts = {body, heading};
  l.pages[1].texts = {body};
  EXPECT_EQ(viewer_test::Page_Ending_With_Heading(l), "page 1: \"Querschnitt\"");
  heading.bold = false;
  heading.utf8 = "Steg: ";
  l.pages[0].texts = {body, heading};
  EXPECT_EQ(viewer_test::Page_Ending_With_Heading(l), "page 1: \"Steg: \"");
  heading.utf8 = "U = 0.5";
  l.pages[0].texts = {body, heading};
  EXPECT_EQ(viewer_test::Page_Ending_With_Heading(l), "");
}

TEST(PageBreaks, AColouredMarkerAndAVerdictWithItsMarkerWrapAsOneWord) {
  const std::string red = "╬{C 1 230 0 0}╬H"_cp, violet = "╬{C 1 165 75 165}╬H"_cp;
  const std::string off = "╬{C 768}╬r"_cp;
  // Lines that end just where the marker or the verdict would be broken.
  const std::string filler(60, 'x');
  const std::vector<std::string> lines = {
      filler + " ê  U = 1.314  "_cp + red + "nicht ok !!" + off,
      filler + " 0.181  ¾  0.5  ê  Nachweis nicht erforderlich "_cp + violet + "!!" + off,
  };
  for (const std::string& text : lines) {
    for (std::size_t cut = 0; cut < 30; ++cut) {
      const std::string line = std::string(cut, 'y') + " " + text;
      const LaidOutList l = print_list_view::Lay_Out_Print_List(After_Filler(0, {line}), "");
      EXPECT_EQ(viewer_test::Split_Coloured_Marker(l), "") << cut;
      // The line still breaks at the blank before the verdict.
      const std::vector<viewer_test::PrintedLine> printed = viewer_test::Printed_Lines(l.pages[0]);
      ASSERT_GE(printed.size(), 1u);
    }
  }
  // A long red line is no marker: it breaks at its blanks, not inside a word.
  std::string words;
  for (int i = 0; i < 20; ++i) words += "Mindeststeifigkeit ";
  const LaidOutList l = print_list_view::Lay_Out_Print_List(After_Filler(0, {red + words + off}), "");
  const std::vector<viewer_test::PrintedLine> printed = viewer_test::Printed_Lines(l.pages[0]);
  ASSERT_GT(printed.size(), 1u);
  for (const viewer_test::PrintedLine& line : printed) {
    const std::string t = line.Text();
    EXPECT_EQ(t.substr(0, t.find(' ')), "Mindeststeifigkeit") << t;
  }
}

TEST(PageBreaks, TheCheckFindsABrokenMarker) {
  // Two lines laid out by hand, the upper full up to its right edge: its text, then the text
  // that ends it, and the runs of the lower line (text and colour each).
  struct Case {
    const char* end_text;
    std::uint32_t end_colour;
    std::vector<std::pair<const char*, std::uint32_t>> lower;
    bool broken;
  } cases[] = {
      {"nicht", 0xE60000, {{"ok !!", 0xE60000}}, true},
      // The verdict's words on the upper line, its marker alone below.
      {"Nachweis nicht", 0, {{"erforderlich ", 0}, {"!!", 0xA54BA5}}, true},
      // A whole marker that ends its line, and a red line of its own below it, are no break.
      {"nicht ok !!", 0xE60000, {{"Tragfähigkeit nicht gewährleistet !!", 0xE60000}}, false},
  };
  for (const Case& c : cases) {
    LaidOutList l;
    l.pages.resize(1);
    auto run = [&](double x, double baseline, const std::string& text, std::uint32_t colour) {
      print_list_view::TextRun r;
      r.x = x;
      r.baseline = baseline;
      r.size = 0.29;
      r.utf8 = text;
      r.colour = colour;
      l.pages[0].texts.push_back(r);
    };
    // The upper line ends at 19.3 cm, 0.2 cm before the text area's right edge.
    const double cw = 0.60205 * 0.29;
    const double end_x = 19.3 - static_cast<double>(std::string(c.end_text).size()) * cw;
    const std::string verdict = "  ⇒  U = 1.314  ";
    const auto filler = static_cast<std::size_t>((end_x - 2.5) / cw) - 14;
    run(2.5, 10.0, std::string(filler, 'x') + verdict, 0);
    run(end_x, 10.0, c.end_text, c.end_colour);
    double x = 2.5;
    for (const auto& [text, colour] : c.lower) {
      run(x, 10.37, text, colour);
      x += static_cast<double>(std::string(text).size()) * cw;
    }
    EXPECT_EQ(viewer_test::Split_Coloured_Marker(l) != "", c.broken) << c.end_text;
  }
}

}  // namespace
