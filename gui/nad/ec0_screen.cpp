// The EN 1990 screen: the tables of load factors are pictures of the environment that carry the
// lines, headings and row names; number fields lie over their value cells at fixed places. The
// values are addressed by their number in the record's flat array.
#include "gui/nad/annex_screens.h"
#include "gui/nad/screen_frame_internal.h"

#include "codepage/codepage.h"
#include "base/widgets/scroll_view.h"
#include "nad/applications/application_table.h"
#include "platform/zuzivazevu/graphics.h"

using namespace annex_screen;

namespace {

int g_enable = 0;
int g_fold_buildings = 1;
int g_fold_bridges = 1;

constexpr int kSup = 262, kInf = 321;  // γ_F,sup and γ_F,inf
constexpr int kPsiX[4] = {231, 281, 331, 381};
constexpr int kRow = 22;

struct Screen {
  int view;
  EC0Parameters* r;
  int black;
  void Field(int x, int y, int index, const char* format) const {
    Add_View_Number_Field(view, x, y, &r->slots[index], format, kFontField, black, &g_enable);
  }
  // γ_F,sup and γ_F,inf of one row.
  void Factors(int y, int first_index) const {
    Field(kSup, y, first_index, "%5.2f");
    Field(kInf, y, first_index + 1, "%5.2f");
  }
  // Rows of factor pairs, 22 pixels apart.
  void Factor_Rows(int y, int count, int first_index) const {
    for (int k = 0; k < count; ++k) Factors(y + kRow * k, first_index + 2 * k);
  }
  // Rows of ψ0, ψ1, ψ2.
  void Psi_Rows(int y, int count, int first_index) const {
    for (int k = 0; k < count; ++k)
      for (int c = 0; c < 3; ++c) Field(kPsiX[c], y + kRow * k, first_index + 3 * k + c, "%4.2f");
  }
};

void Title(int view, int t, const char* text, int* fold, int frame_colour, int black) {
  Add_View_Frame(view, 10, t - 15, 350, t + 4, frame_colour);
  // 25 blanks as the click area of the check box, the title drawn over them.
  Add_View_Check_Box(view, 35, t - 1, "                         ", kFontField, black, fold, Always_Enabled());
  Add_View_Text(view, 35, t, text, kFontEC0Title, black, 0);
}

void Buildings(const Screen& s) {
  Add_View_Bitmap(s.view, "NAD\\NAD-Kbws.bmp", 0, 30, 519, 1530, Nearest_RGB_Color(255, 255, 255));
  s.Factor_Rows(124, 5, 1);   // persistent and transient, kinds 0 to 4
  s.Factor_Rows(369, 6, 15);  // accidental, kinds 0 to 5
  s.Factor_Rows(613, 5, 29);  // earthquake, kinds 0 to 4; kind 5 is not shown
  s.Factors(745, 41);         // earthquake, kind 6
  s.Factor_Rows(861, 5, 43);  // serviceability and fatigue
  // Combination factors of twelve categories, an empty line after the third and the sixth.
  for (int i = 0; i < 12; ++i) {
    const int gap = i < 3 ? 0 : i < 6 ? 1 : 2;
    const int y = 1113 + kRow * (i + gap);
    for (int j = 0; j < 4; ++j) s.Field(kPsiX[j], y, 57 + 4 * i + j, "%4.2f");
  }
}

void Bridges(const Screen& s, int t) {
  const int key = Nearest_RGB_Color(255, 255, 255);
  struct Picture {
    const char* file;
    int top, bottom;
  };
  static const Picture kPictures[7] = {
      {"NAD\\NAD_bridge_str_b.bmp", 0, 375},      {"NAD\\NAD_bridge_ausser.bmp", 386, 786},
      {"NAD\\NAD_bridge_erdbeben.bmp", 794, 1194}, {"NAD\\NAD_bridge_gebrauch.bmp", 1202, 1577},
      {"NAD\\NAD_bridge_str_psi.bmp", 1588, 1988}, {"NAD\\NAD_bridge_fuss_psi.bmp", 1976, 2217},
      {"NAD\\NAD_bridge_bahn_psi.bmp", 2210, 3074}};
  for (const Picture& p : kPictures) Add_View_Bitmap(s.view, p.file, 0, t + p.top, 381, t + p.bottom, key);
  // The four action tables: kinds 0 to 10; kind 11 (execution) stays empty, so "Temperatur"
  // stands two rows below kind 10.
  s.Factor_Rows(t + 94, 11, 105);
  s.Factors(t + 358, 129);
  s.Factor_Rows(t + 480, 11, 135);
  s.Factors(t + 744, 159);
  s.Factors(t + 766, 161);
  s.Factor_Rows(t + 888, 11, 165);
  s.Factors(t + 1152, 189);
  s.Factors(t + 1174, 193);
  s.Factor_Rows(t + 1296, 11, 195);
  s.Factors(t + 1560, 219);
  s.Psi_Rows(t + 1663, 14, 225);  // road bridges
  s.Psi_Rows(t + 2051, 7, 267);   // footbridges
  // Railway bridges: ψ1 of LM 71 and SW/0 is the factor a below.
  s.Field(kPsiX[0], t + 2285, 288, "%4.2f");
  s.Field(kPsiX[2], t + 2285, 290, "%4.2f");
  s.Field(kPsiX[0], t + 2307, 291, "%4.2f");
  s.Field(kPsiX[2], t + 2307, 293, "%4.2f");
  s.Psi_Rows(t + 2329, 6, 294);
  s.Field(kPsiX[0], t + 2461, 312, "%4.2f");
  s.Field(kPsiX[2], t + 2461, 314, "%4.2f");
  s.Psi_Rows(t + 2501, 22, 315);
  for (int k = 0; k < 3; ++k) s.Field(kPsiX[1], t + 3015 + kRow * k, 381 + k, "%4.2f");
}

}  // namespace

int Build_EC0_Parameter_Screen(int view, EC0Parameters* record, int editable) {
  g_enable = editable != 0 ? 1 : 0;
  Clear_Scroll_View(view);
  const int frame = Nearest_RGB_Color(83, 217, 190);
  const int black = Screen_Colours().black;
  if (record) {
    const Screen s{view, record, black};
    const bool buildings = Is_NAD_Row_Visible(0, 0) != 0;
    if (buildings) {
      Title(view, 29, "Faktoren für den Hochbau"_cp, &g_fold_buildings, frame, black);
      if (g_fold_buildings) Buildings(s);
    }
    if (Is_NAD_Row_Visible(0, 1)) {
      const int t = !buildings ? 29 : g_fold_buildings ? 1570 : 59;
      Title(view, t, "Faktoren für den Brückenbau"_cp, &g_fold_bridges, frame, black);
      if (g_fold_bridges) Bridges(s, t);
    }
  }
  Layout_Scroll_View(view);
  return 0;
}
