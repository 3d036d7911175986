// Graphic blocks of the program's writers read back as the records written.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "codepage/codepage.h"
#include "base/print/graphic_blocks.h"
#include "base/print/picture_lines.h"
#include "drawings/plot_graphics.h"
#include "position/print_list_frame.h"
#include "platform/zizuviverav/text_alignment.h"
#include "position/wrapped_text.h"
#include "testing/golden.h"
#include "testing/streams.h"
#include "viewer/page_layout.h"
#include "viewer/print_list_reader.h"
#include "viewer/tests/graphic_fixture.h"

namespace {

using print_list_view::Graphic;
using print_list_view::GraphicRecord;
using print_list_view::ItemKind;
using print_list_view::Parse_Print_List;
using print_list_view::PrintListDocument;

// The graphic blocks of a print list.
std::vector<Graphic> Graphics_Of(const std::string& text) {
  PrintListDocument d;
  std::string error;
  EXPECT_TRUE(Parse_Print_List(text, &d, &error)) << Cp850_To_Utf8(error) << "\n" << text;
  std::vector<Graphic> graphics;
  for (const auto& item : d.items)
    if (item.kind == ItemKind::kGraphic) graphics.push_back(item.graphic);
  return graphics;
}

std::vector<int> Numbers_Of(const Graphic& g) {
  std::vector<int> numbers;
  for (const GraphicRecord& r : g.records) numbers.push_back(r.number);
  return numbers;
}

TEST(GraphicRecords, EveryRecordOfTheDrawingsWriterReadsBack) {
  testing_support::MemoryList list;
  viewer_test::Write_Every_Record_Block(list.file());
  const std::string text = list.text();
  const std::vector<Graphic> graphics = Graphics_Of(text);
  ASSERT_EQ(graphics.size(), 1u);
  const Graphic& g = graphics[0];
  EXPECT_EQ(g.captions, (std::vector<std::string>{" Ansicht von oben", " Schnitt A-A"}));
  // The writer puts each record on a line of its own: the first fields of the lines after the
  // extent line, up to the end record, are the records read.
  std::vector<int> written;
  std::istringstream in(text.substr(text.find("\n", text.find("0.000000 ")) + 1));
  for (std::string line; std::getline(in, line) && line != " -1";) written.push_back(std::stoi(line));
  EXPECT_EQ(Numbers_Of(g), written);
  for (int number : {1, 2, 3, 4, 6, 7, 8, 9, 10, 13, 14, 16, 18, 20, 21, 23, 24, 27, 30, 31, 34,
                     38, 50, 51, 52, 53, 59, 60, 61, 62, 75})
    EXPECT_NE(std::find(written.begin(), written.end(), number), written.end()) << number;
  for (const GraphicRecord& r : g.records) {
    if (r.number == 2) {
      EXPECT_EQ(r.text, "Text mit Leerzeichen");
    } else if (r.number == 9) {
      EXPECT_EQ(r.text, "links oben");
    } else if (r.number == 18) {
      EXPECT_EQ(r.values.size(), 1u + 2u * static_cast<std::size_t>(r.values[0]));
    }
  }
}

TEST(GraphicRecords, TextsStandByTheAlignmentTheirWritersAskFor) {
  using text_alignment::Edge;
  using text_alignment::End;
  testing_support::MemoryList list;
  Plot_Begin_Block_Uniform(list.file(), 0.0, 0.0, 10.0, 10.0, 1.0, 0.0, nullptr);
  struct Case {
    int horizontal, vertical;
    End end;
    Edge edge;
  } cases[] = {{0, 3, End::kLeft, Edge::kTop},      {4, 4, End::kCentre, Edge::kMiddle},
               {2, 1, End::kRight, Edge::kBaseline}, {0, 1, End::kLeft, Edge::kBaseline},
               {7, 9, End::kRight, Edge::kTop}};
  for (const Case& c : cases) Plot_Text_Aligned(1.0, 1.0, c.horizontal, c.vertical, "%s", "T");
  Plot_Text_Centred_Vertical(1.0, 1.0, "V");
  // A code that is no alignment stands on its baseline from its point.
  std::fputs(" 9 1 1 1 1 203 \xAEX\xAF\n -1\n", list.file());
  const std::vector<Graphic> g = Graphics_Of(list.text());
  ASSERT_EQ(g.size(), 1u);
  std::vector<print_list_view::GraphicShape> texts;
  for (const print_list_view::GraphicShape& s : print_list_view::Draw_Graphic_Records(g[0], 0, 0, 10, 10).shapes)
    if (s.kind == print_list_view::GraphicShape::Kind::kText) texts.push_back(s);
  ASSERT_EQ(texts.size(), std::size(cases) + 2);
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    EXPECT_EQ(texts[i].end, cases[i].end) << i;
    EXPECT_EQ(texts[i].edge, cases[i].edge) << i;
    EXPECT_EQ(texts[i].angle, 0.0) << i;
  }
  EXPECT_EQ(texts[std::size(cases)].end, End::kCentre);
  EXPECT_EQ(texts[std::size(cases)].angle, 90.0);
  EXPECT_EQ(texts.back().end, End::kLeft);
  EXPECT_EQ(texts.back().edge, Edge::kBaseline);
}

TEST(GraphicRecords, BlocksOfTheTextWritersAndThePositionFrameReadBack) {
  testing_support::TempDir dir;
  const std::string picture = dir.file("bild.png");
  std::ofstream(picture, std::ios::binary) << std::string(100, '\x5A');
  testing_support::MemoryList list;
  Print_Picture(list.file(), 4.0, 2.5, "KOPF.ocm");
  Print_Framed_Picture(list.file(), 6.0, 3.0, "RAHMEN.ocm");
  GraphicHead head = kDefaultGraphicHead;
  head.flags = kGraphicSecondExtent;
  head.mode = 3;
  head.first_caption = [](std::FILE* f, void*) { return std::fputs("1 0 0\n Bild\n", f) >= 0 ? 1 : 0; };
  Qlt_Begin_Graphic_Block(list.file(), &head);
  PictureOptions options = kDefaultPictureOptions;
  options.flags = kPictureEmbedded | 0x11;
  Qlt_Write_Picture(list.file(), 5.0, 3.0, Utf8_To_Cp850(picture).c_str(), &options);
  std::fputs("-1\n", list.file());
  Qlt_Write_Zero_Line(list.file());
  Print_Symbol_Picture(list.file(), "VORZEICH", 3.0, 1.0);
  Print_Comment_Block(list.file(), "Ein Kommentar");
  const std::vector<Graphic> g = Graphics_Of(list.text());
  ASSERT_EQ(g.size(), 5u);
  EXPECT_EQ(Numbers_Of(g[0]), (std::vector<int>{27}));
  EXPECT_EQ(g[0].records[0].text, "KOPF.ocm");
  EXPECT_EQ(Numbers_Of(g[1]), (std::vector<int>{27, 1, 1, 1, 1}));
  EXPECT_EQ(g[2].captions, (std::vector<std::string>{" Bild"}));
  EXPECT_EQ(Numbers_Of(g[2]), (std::vector<int>{75}));
  EXPECT_EQ(g[2].records[0].text, ".png");
  EXPECT_EQ(g[2].records[0].values.size(), 1u + 2u + 1u + 2u);
  EXPECT_EQ(g[3].records[0].text, "VORZEICH.ocm");
  EXPECT_EQ(g[4].records[0].text, "UserCommentLogo.ocm");
}

}  // namespace
