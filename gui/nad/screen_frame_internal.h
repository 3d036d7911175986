// What the national-annex screens share: fonts, Greek symbol bytes, colours, the row grid with
// its frames, block titles that fold and the column head. Only the screens of this folder use it.
#pragma once

namespace annex_screen {

// Font codes of the GUI library (bit 0x10000 bold, 0x40000 a faint shadow).
inline constexpr int kFontLabel = 0x1000;    // clause numbers, symbol letters, labels
inline constexpr int kFontSmall = 0x1002;    // symbol indices, meaning texts, small labels
inline constexpr int kFontTitle = 0x11000;   // block titles and the column head
inline constexpr int kFontEC0Title = 0x11004;
inline constexpr int kFontOptions = 0x41003;  // texts of the display options sheet
inline constexpr int kFontField = 0;          // number fields

// Greek letters as the fonts' single bytes.
inline constexpr char kAlpha = '\xE0';
inline constexpr char kBeta = '\xBB';
inline constexpr char kGamma = '\xC0';
inline constexpr char kEta = '\xC1';
inline constexpr char kTheta = '\xB0';
inline constexpr char kLambda = '\xC5';
inline constexpr char kMu = '\xC6';
inline constexpr char kNu = '\xC7';
inline constexpr char kRho = '\xCB';
inline constexpr char kChi = '\xBC';
inline constexpr char kDelta = '\xA3';

// Grid of a parameter row.
inline constexpr int kClauseX = 10;
inline constexpr int kParameterX = 67;
inline constexpr int kMeaningX = 206;
inline constexpr int kValueX = 136;
inline constexpr int kFirstValueX = 76;
inline constexpr int kRowStep = 18;  // value rows

struct ScreenColours {
  int row_frame;   // frames of the clause and meaning cells
  int title_band;  // the band behind a block title
  int grey;        // separator lines inside a cell
  int black;
};
// Taken once, on the first call.
const ScreenColours& Screen_Colours();

// The always-1 enable word of block titles and the always-0 one of locked fields.
int* Always_Enabled();
int* Always_Locked();

// The row functions: clause at x 10, parameter at x 67, meaning at x 206 (a meaning with a line
// end is drawn in two lines at y - 5 and y + 6), empty texts skipped. With a height other than 0
// the clause cell (x 4 to 56) and the meaning cell (x 200 to 382) are framed from the frame top
// to y + height (y + 2 for height 1). They differ in the frame top and in what they give.
// Frame top y - 10 (y - 8 in the small font); gives the frame bottom, y for height 0.
int _Add_EC3_1_Parameter_Row(int view, int y, int height, const char* clause, const char* parameter,
                             const char* meaning, int font);
// Frame top y - 10; gives the frame bottom, y for height 0.
int _Add_EC3_8_Parameter_Row(int view, int y, int height, const char* clause, const char* parameter,
                             const char* meaning, int font);
// Frame top y - 5, bottom y + height; give y + height.
int _Add_EC6_Parameter_Row(int view, int y, int height, const char* clause, const char* parameter,
                           const char* meaning, int font);
void _Add_EC9_Parameter_Row(int view, int y, int height, const char* clause, const char* parameter,
                            const char* meaning, int font);

// A symbol: the letter byte at x in the label font, the index 8 pixels to the right and 2 lower
// in the small font (an index starting with blanks stands at x itself).
void _Add_Symbol(int view, int x, int y, char letter, const char* index);
// A number field bound to the record's value.
void _Add_Value(int view, int x, int y, double* value, const char* format, int* enable);

// A block title at y: the band (4, y - 13)-(382, y + 6) and a check box at (26, y) with the
// title in bold on the fold flag. Gives the fold flag (1: the body follows).
int _Add_Block_Title(int view, int y, const char* title, int* fold);
// The head "Kapitel", "Parameter", "Erläuterung" at y + 30 under a block title at y, with the
// black line at y + 36; gives the y of the first row (y + 60).
int _Add_Column_Head(int view, int y);

// A folded block takes this many pixels; after an unfolded body the next title stands this far
// below the last row.
inline constexpr int kFoldedBlock = 30;
inline constexpr int kBlockGap = 30;

}  // namespace annex_screen
