// The screen picture of imported sections in the headless framebuffer.
#include "material/imported_section_views/imported_section_picture.h"

#include <gtest/gtest.h>

#include <string>

#include "material/imported_section_views/tests/fixtures.h"
#include "sections/imported_sections/tests/list_fixture.h"
#include "platform/zuzivazevu/graphics.h"
#include "platform/zuzivazevu/headless.h"

namespace {

using imported_sections_test::Clear_List;
using imported_sections_test::Make_Entry;

constexpr std::uint32_t kBackground = 0xFFFBF0;
constexpr std::uint32_t kPlate = 0x80C0C0, kPlateEdge = 0x406080, kOutline = 0xC8C8AA;

class ImportedPicture : public ::testing::Test {
 protected:
  void SetUp() override {
    Clear_List();
    std::string error;
    ASSERT_TRUE(Use_Headless_Screen(300, 200, "", &error)) << error;
    ASSERT_EQ(Init_Grafik_Mode(), 0);
    pxFgc(Nearest_RGB_Color(0, 0, 255));
    pxRect(0, 0, 299, 199);
  }
  void TearDown() override {
    Exit_Grafik_Mode();
    Clear_List();
  }
};

TEST_F(ImportedPicture, APlateScaledIntoTheSquare) {
  // 200 × 100 with margin 10: 80 pixels a picture unit, the centre at (100; 50).
  ImportedSection* plate =
      Make_Entry(kImportedThinWalled, "plate", "\nPICTURE 1\n-0.25 0 0.25 0 0.1\n");
  Draw_Imported_Section_Picture(plate, 0, 0, 200, 100, 10, 3);
  EXPECT_EQ(Screen_Pixel(100, 50), kPlate);
  EXPECT_EQ(Screen_Pixel(90, 48), kPlate);
  EXPECT_EQ(Screen_Pixel(80, 50), kPlateEdge);
  EXPECT_EQ(Screen_Pixel(120, 50), kPlateEdge);
  EXPECT_EQ(Screen_Pixel(100, 46), kPlateEdge);
  EXPECT_EQ(Screen_Pixel(100, 54), kPlateEdge);
  EXPECT_EQ(Screen_Pixel(100, 44), kBackground);
  EXPECT_EQ(Screen_Pixel(125, 50), kBackground);
  EXPECT_EQ(Screen_Pixel(250, 50), 0x0000FFu);  // outside the rectangle
  // The viewport is given back.
  int x1, y1, x2, y2;
  pxQVwp(&x1, &y1, &x2, &y2);
  EXPECT_EQ(x2, 299);
}

TEST_F(ImportedPicture, FiltersAbsentEntriesAndPolygons) {
  ImportedSection* t = Make_Entry(kImportedThinWalled, "T", imported_views_test::kThinWalled);
  Draw_Imported_Section_Picture(t, 0, 0, 200, 100, 10, 2);  // only thick-walled wanted
  EXPECT_EQ(Screen_Pixel(100, 50), kBackground);
  Draw_Imported_Section_Picture(t, 0, 0, 200, 100, 10, 1);
  EXPECT_EQ(Screen_Pixel(110, 50), kPlate);  // on the web
  Draw_Imported_Section_Picture(nullptr, 0, 0, 200, 100, 10, 3);
  EXPECT_EQ(Screen_Pixel(110, 50), kBackground);

  // Thick-walled with count 0: one outline polygon; with a hole it is filled in the background.
  ImportedSection* solid =
      Make_Entry(kImportedThickWalled, "solid", "\nPICTURE 0\n3\n-0.5 -0.5\n0.5 -0.5\n0 0.5\n");
  Draw_Imported_Section_Picture(solid, 0, 0, 200, 100, 10, 3);
  EXPECT_EQ(Screen_Pixel(100, 50), kOutline);
  EXPECT_EQ(Screen_Pixel(100, 10), 0x000000u);  // the edge z = -0.5
  ImportedSection* box = Make_Entry(kImportedThickWalled, "box", imported_views_test::kThickWalled);
  Draw_Imported_Section_Picture(box, 0, 0, 200, 100, 10, 3);
  EXPECT_EQ(Screen_Pixel(100, 50), kBackground);  // the hole
  EXPECT_EQ(Screen_Pixel(68, 50), kOutline);
  // A plate row of fewer than five numbers ends the drawing.
  ImportedSection* cut = Make_Entry(kImportedThinWalled, "cut",
                                    "\nPICTURE 2\n-0.25 0 0.25\n0 -0.3 0 0.3 0.1\n");
  Draw_Imported_Section_Picture(cut, 0, 0, 200, 100, 10, 3);
  EXPECT_EQ(Screen_Pixel(100, 30), kBackground);
}

}  // namespace
