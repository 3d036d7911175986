// The screen colours and fonts of the input pages and screen drawings, and the ring of enable
// cells that the page builders hand to the items of a row.
#pragma once

// Colour handles of the GUI library; a negative handle means no colour.
struct ScreenStyle {
  int enable_on;
  int enable_off;
  int font_heading_2;
  int font_heading;
  int font_normal;
  int font_index;
  int black;
  int white;
  int grey_130;
  int part_fill;  // hollow interiors of a section part whose own inner colour is negative
  int environment_colour;
  int grey_192;  // texts of disabled rows
  int brown;
  int blue;
  int brown_2;
  int red;
  int green;
  int orange;
  int dark_red;
  int dark_red_2;
  int light_blue;
  int lavender;
  int sage;
  int green_grey;
  int light_green;
  int pale_green;
  int pale_orange;
  int rose;
  int pale_rose;
  int salmon;
  int light_yellow;
  int khaki;
  int grey_224;
  int grey_180;
  int grey_233;
  int blue_grey;
  int apricot;
  int grey_160;  // second text colour of enabled rows
};

inline ScreenStyle Screen_Style;

// Sets the enable values and fonts and asks the GUI library for every colour in the table's
// order; gives the last handle obtained.
int Init_Screen_Colours();
// Replaces the colour of hollow part interiors; gives it back.
int Set_Part_Fill_Colour(int colour);

inline constexpr int kFieldEnableCells = 1000;

struct FieldEnableRing {
  int cells[kFieldEnableCells];
  int index;  // the cell taken last; -1 after a reset
};

inline FieldEnableRing Field_Enable_Ring{{}, -1};

// Index -1 and every cell 0; gives 0.
int Reset_Field_Enable_Ring();
// The next cell (999 is followed by 0) holding enable_on or enable_off; its address is the
// enable-flag pointer of the row's items.
int* Take_Field_Enable_Cell(int enabled);
