// Factor column heads and the program-hint panel, read back from the view's items.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "codepage/codepage.h"
#include "base/envlib/text_stream.h"
#include "dialogkit/factor_columns.h"
#include "dialogkit/hint_panel.h"
#include "dialogkit/tests/kit_view_fixture.h"

namespace {

using FactorColumns = KitView;

// Keeps the order of the items, which the hint test relies on when it compares texts by position.
std::vector<std::string> Texts_Of(const std::vector<const ViewItem*>& items) {
  std::vector<std::string> out;
  for (const ViewItem* i : items) out.push_back(i->text);
  return out;
}

// Follows one header through its life: filled with placeholder columns, set up again and filled by
// hand, drawn, listed as a legend and freed. The positions are worked out from a column width of
// 63 and a gap of 5, so columns repeat every 68 pixels.
TEST_F(FactorColumns, EmptyColumnsAndAddedOnes) {
  FactorHeader header{};
  Init_Factor_Header(&header, 3);
  Draw_Factor_Column_Heads(0, 100, 0, 3, header.columns);
  const auto texts = Items(kViewText);
  ASSERT_EQ(texts.size(), 6u);
  const int w = Label_Width("???", 0x11000), u = Label_Width("???", 0x1000);
  // The items come row by row, not column by column: the three heads are 0 to 2 and the three
  // texts below them 3 to 5. Each is centred on 32 within its column, with half its width rounded
  // up.
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(texts[static_cast<std::size_t>(i)]->text, "???");
    EXPECT_EQ(texts[static_cast<std::size_t>(i)]->x1, 68 * i + 32 - (w + 1) / 2) << i;
    EXPECT_EQ(texts[static_cast<std::size_t>(i)]->y1, 69);
    EXPECT_EQ(texts[static_cast<std::size_t>(3 + i)]->x1, 68 * i + 32 - (u + 1) / 2) << i;
    EXPECT_EQ(texts[static_cast<std::size_t>(3 + i)]->y1, 85);
  }
  const auto line = Items(kViewLine);
  ASSERT_EQ(line.size(), 1u);
  // The line ends after the last column and its gap: 136 + 63 + 5 = 204.
  EXPECT_EQ(line[0]->x2, 136 + 63 + 5);
  EXPECT_EQ(header.columns[1].title, std::string("Welcher Faktor ?"));

  // Added columns on a lead width of 100; beyond the allocated three nothing is written.
  Init_Factor_Header(&header, 3);
  // Has to be set before the columns are added, since adding fixes each x: 100 + 8 = 108, then 176
  // and 244.
  header.lead_width = 100;
  for (int i = 0; i < 4; ++i) Add_Factor_Column(&header, "Teilsicherheitsbeiwert", "└"_cp, "G", "", 6, 63, 5);
  EXPECT_EQ(header.count, 3);
  EXPECT_EQ(header.columns[0].x, 108);
  EXPECT_EQ(header.columns[1].x, 176);
  EXPECT_EQ(header.columns[2].x, 244);
  EXPECT_EQ(Factor_Header_Width(&header), 108 + 3 * 68);
  // Without units the heads stand at y - 16.
  Clear_Scroll_View(view_);
  Draw_Factor_Header(0, 100, &header);
  for (const ViewItem* t : Items(kViewText)) {
    if (t->text == "└"_cp) {
      EXPECT_EQ(t->y1, 84);
    }
  }
  EXPECT_EQ(Get_Page_Font(), 4096);  // the page font and colour come back
  // The legend skips untitled columns without a gap.
  Clear_Scroll_View(view_);
  Copy_String_Limited(header.columns[1].title, "", 100);
  Add_Factor_Legend(0, 200, 3, header.columns);
  std::vector<int> rows;
  for (const ViewItem* t : Items(kViewText))
    if (t->text == "Teilsicherheitsbeiwert") rows.push_back(t->y1);
  // Column 1 has lost its title, so column 2 moves up to the second row, 18 pixels below the
  // first.
  EXPECT_EQ(rows, (std::vector<int>{200, 218}));
  Free_Factor_Header(&header);
  EXPECT_EQ(header.columns, nullptr);
}

using HintPanel = KitView;

// A switch of 0 counts as off and any other value here as on, so {1, 0, 2, 1} has one hint off.
// The wording follows the count: "ist" and "Hinweis" for none or one, "sind" and "Hinweise" for
// three. With none off the button is shown but disabled.
TEST_F(HintPanel, CountsTheHintsOffAndSwitchesThemOn) {
  struct Case { int switches[4]; std::vector<std::string> texts; const char* button; bool enabled; } cases[] = {
      {{1, 1, 1, 1}, {"Von insgesamt vier möglichen Programmhinweisen ist"_cp, "keiner", "deaktiviert."},
       "0 Hinweis wieder aktivieren", false},
      {{1, 0, 2, 1}, {"Von insgesamt vier möglichen Programmhinweisen ist"_cp, "einer", "deaktiviert."},
       "1 Hinweis wieder aktivieren", true},
      {{0, 0, 1, 0}, {"Von insgesamt vier möglichen Programmhinweisen sind"_cp, "drei", "deaktiviert."},
       "3 Hinweise wieder aktivieren", true},
  };
  // Not const, because the panel takes the switches as a writable array.
  for (Case& c : cases) {
    Clear_Scroll_View(view_);
    Reactivate_Program_Hints(view_, c.switches, 600);
    const auto texts = Texts_Of(Items(kViewText));
    ASSERT_GE(texts.size(), 3u);
    EXPECT_EQ(std::vector<std::string>(texts.begin(), texts.begin() + 3), c.texts);
    const auto buttons = Items(kViewBitmapButton);
    ASSERT_EQ(buttons.size(), 1u);
    EXPECT_EQ(buttons[0]->text2, c.button);  // the button text, shown on it
    EXPECT_EQ(*buttons[0]->enable != 0, c.enabled) << c.button;
    EXPECT_EQ(buttons[0]->x1, 194);  // (600 - 212) / 2
  }
  // A click on the button stores 1; the next build switches all four on.
  int switches[4] = {0, 0, 1, 0};
  Clear_Scroll_View(view_);
  // The first build only supplies the button to click. The click has to outlast clearing the view,
  // because the second build is what reads it.
  Reactivate_Program_Hints(view_, switches, 600);
  *Items(kViewBitmapButton)[0]->value = Items(kViewBitmapButton)[0]->own_value;
  Clear_Scroll_View(view_);
  Reactivate_Program_Hints(view_, switches, 600);
  EXPECT_EQ(std::vector<int>(switches, switches + 4), (std::vector<int>{1, 1, 1, 1}));
  // The same build that switches the hints on already shows the new count, so the click is handled
  // before the texts are made.
  EXPECT_EQ(Texts_Of(Items(kViewText))[1], "keiner");
}

}  // namespace
