// A page with one item of every kind, drawn by the view and compared with a stored picture.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>

#include "codepage/codepage.h"
#include "base/widgets/scroll_view.h"
#include "base/widgets/tests/view_fixture.h"
#include "platform/zizuviverav/screen_images.h"
#include "platform/zuzivazevu/graphics.h"
#include "testing/golden.h"

namespace {

// Builds one page holding every kind of view item and compares the drawn screen with a stored
// picture. The test first writes its own bitmaps into a temporary directory and sets up fixed
// values, then adds the items, lays the view out and measures the difference. No edit step runs,
// so the picture shows the page before any input. Paint_Cross is the callback of the drawing area
// and reads its colour through the pointer registered with it.
void Paint_Cross(int x1, int y1, int x2, int y2, void* colour) {
  pxFgc(*static_cast<int*>(colour));
  pxLine(x1, y1, x2, y2);
  pxLine(x1, y2, x2, y1);
}

using PagePicture = ViewPage;

TEST_F(PagePicture, OneItemOfEveryKind) {
  Open("");
  testing_support::TempDir dir;
  const std::string picture = dir.file("girder.bmp");
  Write_Bmp(picture, 60, 30, [](int x, int y) { return (x / 10 + y / 10) % 2 ? 0x3060C0u : 0xFFFFFFu; });
  // Two cells of 16 x 16, normal left, disabled right.
  const std::string cells = dir.file("cells.bmp");
  // Only columns 3 to 12 of a cell are coloured, the rest stays white. The upper row of cells is
  // red and the lower green, each with its grey twin 16 pixels to the right.
  Write_Bmp(cells, 32, 32, [](int x, int y) {
    const bool disabled = x >= 16;
    if (x % 16 < 3 || x % 16 > 12) return 0xFFFFFFu;
    return y < 16 ? (disabled ? 0xA0A0A0u : 0xC03030u) : (disabled ? 0x808080u : 0x30A030u);
  });
  // A button strip of four 40 x 20 images: disabled, normal, hovered, pressed.
  const std::string strip = dir.file("button.bmp");
  // Columns 0 and 39 of each image are black edges; between them x / 40 picks the face, so x = 45
  // gives faces[1], the normal one.
  Write_Bmp(strip, 160, 20, [](int x, int) {
    const std::uint32_t faces[] = {0xC0C0C0u, 0x4080E0u, 0x60A0FFu, 0x2050A0u};
    return x % 40 == 0 || x % 40 == 39 ? 0x000000u : faces[x / 40];
  });
  static const std::uint16_t arrow_rows[] = {0x0180, 0x03C0, 0x07E0, 0x0FF0, 0x0180, 0x0180, 0x0180, 0x0180};
  static unsigned char arrow_bits[16];
  // Each 16-pixel row is stored as two bytes, high byte first: 0x0180 becomes 0x01, 0x80.
  for (int i = 0; i < 8; ++i) {
    arrow_bits[2 * i] = static_cast<unsigned char>(arrow_rows[i] >> 8);
    arrow_bits[2 * i + 1] = static_cast<unsigned char>(arrow_rows[i] & 0xFF);
  }
  static const PictureImage arrow{16, 8, 2, arrow_bits};
  static std::uint32_t icon_pixels[9 * 9];
  // A chequerboard: pixel 0 is painted, pixel 1 is transparent, and the odd width of 9 lets the
  // pattern alternate from row to row as well.
  for (int i = 0; i < 81; ++i) icon_pixels[i] = (i / 9 + i % 9) % 2 ? kTransparentPixel : 0u;
  static const TreeViewImage icon{9, 9, icon_pixels};

  // These values are static because items are bound to their addresses, and the fixture deletes
  // the views only in TearDown, after this body and its locals are gone.
  static int on = 1, off = 0, ticked = 1, radio = 2, link = 3, target = 0, list = 1, cell = 1;
  static double thickness = 12.5;
  static char name[] = "HEA 200   ";
  static char disabled_name[] = "          ";
  // 61 bytes hold the 60 characters that the text box below is allowed, plus the terminator.
  static char comment[61] = "Ein Kommentar, der\nauf zwei Zeilen steht\n";
  static const ListOption grades[] = {{0, "S235"}, {Nearest_RGB_Color(200, 0, 0), "S355"}};
  static int blue = Nearest_RGB_Color(0, 0, 200);

  const int v = view_;
  Add_View_Filled_Rectangle(v, 0, 0, 582, 24, Nearest_RGB_Color(220, 230, 245));  // 11
  Add_View_Text(v, 10, 17, "Eingabe der Querschnittswerte"_cp, 0x11000, 0, 0);    // 1
  Add_View_Text(v, 570, 17, "rechts"_cp, 0x21000, Nearest_RGB_Color(0, 0, 160), 1);
  Add_View_Line(v, 10, 30, 570, 30, Nearest_RGB_Color(128, 128, 128));                    // 2
  Add_View_Bitmap(v, picture.c_str(), 10, 40, 69, 69, Nearest_RGB_Color(255, 255, 255));  // 3
  Add_View_Drawing_Area(v, 90, 40, 140, 69, &blue, Paint_Cross);                          // 4
  Add_View_Picture(v, 160, 50, &arrow, Nearest_RGB_Color(0, 120, 0));                     // 5
  Add_View_Rotated_Text(v, 200, 100, "gedreht", 0x1000, 0, 90);                           // 6
  Add_View_Check_Box(v, 240, 60, "Quersteifen", 0x1000, 0, &ticked, &on);                 // 7
  Add_View_Radio_Button(v, 360, 60, "beidseitig", 0x1000, 0, 2, &radio, &on);             // 8
  Add_View_Text_Link(v, 480, 60, "Lastfall 3", 0x1000, 0, 0, Nearest_RGB_Color(255, 230, 150), 3,
                     &link);  // 9
  Add_View_Text(v, 240, 100, "t =", 0x1000, 0, 0);
  Add_View_Number_Field(v, 270, 100, &thickness, "%6.1f", 0, 0, &on);  // 10
  Add_View_Number_Field(v, 400, 100, &thickness, "%6.1f", 0, 0, &off);
  Set_Field_Disabled_Text(v, "entfällt"_cp);
  Add_View_Hot_Spot(v, 10, 80, 60, 100, 1, &target);                         // 12
  Mark_View_Items(v, 5);                                                     // 13
  Add_View_Icon(v, &icon, 160, 80, 180, 100, Nearest_RGB_Color(200, 0, 0));  // 14
  Add_View_Text_Field(v, 270, 140, name, 0, 0, &on);                         // 15
  Add_View_Text_Field(v, 400, 140, disabled_name, 0, 0, &off);
  Set_Field_Disabled_Text(v, "gesperrt");
  Add_View_Option_List(v, 270, 180, grades, 0, 6, 2, &list, &on);              // 16
  Add_View_Bitmap_List(v, 400, 165, cells.c_str(), 16, 16, 2, 0, &cell, &on);  // 17
  Add_View_Bitmap_Button(v, 480, 170, 40, 20, strip.c_str(), 0, 0, 0, "Profilmanager", 1, &target,
                         &on);                                                                        // 18
  Add_View_Text_Box(v, 10, 220, 300, 300, comment, 60, 0, Nearest_RGB_Color(255, 255, 255), 1, &on);  // 19
  Layout_Scroll_View(v);
  const double difference =
      Screen_Png_Difference(testing_support::Test_Data_Path("widgets/tests/golden/view_items.png"), 48);
  // A missing reference gives a negative difference, which would pass the upper limit below, so
  // the lower limit has to be checked too.
  EXPECT_GE(difference, 0.0) << "reference picture missing (UPDATE_GOLDEN=1 writes it)";
  EXPECT_LT(difference, 0.01);
}

}  // namespace
