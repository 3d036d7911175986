// Section objects drawn into the headless framebuffer and written as graphic records: fitting,
// the joint rule, the ruler, the settings and the profiles by name.
#include "sections/section_objects/section_drawing.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <string>

#include "platform/zuzivazevu/environment.h"
#include "platform/zuzivazevu/graphics.h"
#include "platform/zuzivazevu/headless.h"
#include "sections/section_objects/parametric_shapes.h"
#include "sectionlib/thin_walled/section_model.h"
#include "testing/golden.h"
#include "testing/streams.h"

namespace {

using testing_support::Written_By;

constexpr std::uint32_t kFill = 0x819DBA;  // 129, 157, 186
constexpr std::uint32_t kBlack = 0x000000;

int Count(const std::string& text, const std::string& what) {
  int n = 0;
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

// A profile database record of the version 2 profile manager: family index, name, h and b in cm.
std::string Data_Record(int family, const std::string& name, float h, float b) {
  std::string r(200, '\0');
  r[0] = static_cast<char>(family << 4);
  r[1] = static_cast<char>(name.size());
  r.replace(5, name.size(), name);
  for (int i = 0; i < 39; ++i) {
    const float v = i == 0 ? h : i == 1 ? b : i == 2 || i == 3 ? 0.5f : 0.0f;
    std::uint32_t bits = 0;
    std::memcpy(&bits, &v, 4);
    for (int k = 0; k < 4; ++k) r[44 + 4 * i + k] = static_cast<char>((bits >> (8 * k)) & 0xFF);
  }
  return r;
}

class SectionDrawing : public ::testing::Test {
 protected:
  void SetUp() override {
    Multi_Part_Always = 1;
    std::string error;
    ASSERT_TRUE(Use_Headless_Screen(320, 200, "", &error)) << error;
    ASSERT_EQ(Init_Grafik_Mode(), 0);
    background_ = Screen_Pixel(0, 0);
    Set_Section_Drawing_Colors(kSectionDefaultColour, kSectionDefaultColour, 0,
                               kSectionDefaultColour, kSectionDefaultColour);
    Set_Section_Graphic_Style(79, 133, 162, 0, 0, 0, 2, 0);
  }
  void TearDown() override { Exit_Grafik_Mode(); }
  std::uint32_t background_ = 0;
};

TEST_F(SectionDrawing, GraphicRecordsOfAFlatAndTheJointRule) {
  // One straight plate: its outline filled and all its edges drawn (six, as each end face runs
  // through the node), none of its nodes being a joint.
  SectionObject* flat = Build_Flat_Section(10, 1);
  const std::string records =
      Written_By([&](std::FILE* f) { Write_Section_Object_Graphic(f, flat, 2, 1, 6, 6); });
  EXPECT_TRUE(
      testing_support::Matches_Golden_File(records, "section_objects/tests/golden/flat_records.txt"));
  EXPECT_EQ(Count(records, "\n1 "), 6);
  Free_Section_Object(flat);

  // A T: the flange's two lines and the web meet at a node used three times; the edges that end
  // at it are left out, the others drawn, in the colours and pen set.
  Set_Section_Graphic_Style(1, 2, 3, 4, 5, 6, 7, 8);
  SectionObject* t = Build_T_Section(10, 8, 1, 1);
  const std::string tee =
      Written_By([&](std::FILE* f) { Write_Section_Object_Graphic(f, t, 0, 0, 8, 10); });
  EXPECT_EQ(tee.substr(0, 12), "  4 7\n 20 8\n");
  EXPECT_EQ(Count(tee, " 18 6\n"), 3);
  EXPECT_EQ(Count(tee, " 50 1 2 3\n"), 3);
  EXPECT_EQ(Count(tee, " 50 4 5 6\n"), 3);
  EXPECT_EQ(Count(tee, "\n1 "), 12);
  // The joint (4; 0.5) lies at page (0 + 1·(8 − 4), 0 + 1·(10 − 0.5)).
  EXPECT_EQ(Count(tee, "4.000000 9.500000\n"), 3);  // the three outlines pass through it
  EXPECT_EQ(Count(tee, " 4.000000 9.500000 "), 0);  // no edge starts there
  EXPECT_EQ(Count(tee, " 4.000000 9.500000\n1"), 0);  // and none ends there
  Free_Section_Object(t);

  EXPECT_EQ(Written_By([&](std::FILE* f) { Write_Section_Object_Graphic(f, nullptr, 0, 0, 8, 10); }),
            "");
}

TEST_F(SectionDrawing, ScreenFitJointsAndRuler) {
  // A square box in a box twice as wide as high: the height sets the scale (10 pixels a cm), the
  // section starts at the box's left side.
  SectionObject* box = Build_Closed_Box_Section(10, 10, 1, 1);
  Draw_Section_Object(box, 40, 40, 240, 140);
  EXPECT_EQ(Screen_Pixel(45, 90), kFill);        // the right web, mirrored to the left
  EXPECT_EQ(Screen_Pixel(40, 90), kBlack);       // its outer edge
  EXPECT_EQ(Screen_Pixel(90, 90), background_);  // the hole
  EXPECT_EQ(Screen_Pixel(140, 90), kBlack);
  EXPECT_EQ(Screen_Pixel(190, 90), background_);
  // Ruler off: no band, but the ruler state of the drawing is kept.
  EXPECT_EQ(Screen_Pixel(10, 90), background_);
  EXPECT_EQ(Ruler_Model_To_Pixel_X(10), 40);
  EXPECT_EQ(Ruler_Model_To_Pixel_X(0), 140);
  EXPECT_EQ(Ruler_Model_To_Pixel_Y(0), 40);
  EXPECT_DOUBLE_EQ(Ruler_Pixel_To_Model_Y(90), 5);
  EXPECT_DOUBLE_EQ(Ruler_Pixel_To_Model_Z(140), 10);

  // Ruler on, with the default colours: the bands lie outside the frame 20 pixels around the
  // section, 17 wide.
  Set_Section_Drawing_Colors(kSectionDefaultColour, kSectionDefaultColour, 1,
                             kSectionDefaultColour, kSectionDefaultColour);
  Draw_Section_Object(box, 40, 40, 240, 140);
  const std::uint32_t band = Screen_Pixel(4, 91);
  EXPECT_TRUE(band == 0xEDE4CB || band == 0xA88939) << std::hex << band;
  EXPECT_EQ(Screen_Pixel(2, 91), background_);
  EXPECT_EQ(Screen_Pixel(45, 90), kFill);
  Free_Section_Object(box);

  // At the T joint the inner edges are left out: inside the flange above the web is all fill.
  SectionObject* t = Build_T_Section(10, 8, 1, 1);
  Set_Section_Drawing_Colors(Nearest_RGB_Color(0, 255, 0), Nearest_RGB_Color(255, 0, 0), 0,
                             kSectionDefaultColour, kSectionDefaultColour);
  Draw_Section_Object(t, 100, 20, 180, 120);  // 10 pixels a cm
  EXPECT_EQ(Screen_Pixel(100 + 40, 20 + 2), 0x00FF00u);  // model (4; 0.25)
  EXPECT_EQ(Screen_Pixel(100 + 40, 20 + 7), 0x00FF00u);  // model (4; 0.75)
  EXPECT_EQ(Screen_Pixel(100 + 60, 20 + 0), 0xFF0000u);  // the flange's top edge
  // The defaults come back with 0x40000000.
  Set_Section_Drawing_Colors(kSectionDefaultColour, kSectionDefaultColour, 0,
                             kSectionDefaultColour, kSectionDefaultColour);
  Show_Section_Object(t, 100, 20, 180, 120);
  EXPECT_EQ(Screen_Pixel(100 + 40, 20 + 2), kFill);
  EXPECT_EQ(Screen_Pixel(100 + 60, 20 + 0), kBlack);
  Free_Section_Object(t);
  Show_Section_Object(nullptr, 0, 0, 10, 10);
}

TEST_F(SectionDrawing, ProfilesByNameAndRoundBars) {
  testing_support::TempDir data;
  KVXSetEnv("DATA", data.path().c_str());
  // Families by index: 0 D (I sections), 9 O (round bars), 8 F (flats).
  std::ofstream(data.file("ProfilData.bin"), std::ios::binary)
      << Data_Record(9, "RD50", 5, 5) << Data_Record(0, "I100", 10, 5);
  Set_Section_Graphic_Style(1, 2, 3, 4, 5, 6, 7, 8);  // not used for a round bar
  const std::string bar = Written_By(
      [](std::FILE* f) { Write_Library_Profile_Graphic(f, "RD50", 0, 0, 10, 10); });
  EXPECT_EQ(bar.substr(0, 46), " 4 2\n 61\n 50 79 133 162\n 59\n 20 33\n 60\n 18 60\n");
  EXPECT_EQ(Count(bar, "\n1 "), 60);
  EXPECT_EQ(Count(bar, " 50 0 0 0\n"), 1);
  // The first point (h/2; 0) at page (0 + 1·(2.5 − 2.5), 0 + 1·(2.5 − 0)) scaled by 2.
  EXPECT_EQ(bar.substr(46, 20), " 0.000000 5.000000\n ");
  const std::string beam = Written_By(
      [](std::FILE* f) { Write_Library_Profile_Graphic(f, "I100", 0, 0, 10, 10); });
  EXPECT_EQ(Count(beam, " 50 1 2 3\n"), 5);
  EXPECT_EQ(Written_By([](std::FILE* f) { Write_Library_Profile_Graphic(f, "X1", 0, 0, 9, 9); }),
            "");
  // A flat without line model would be its rectangle.
  ProfileDataRecord flat{};
  flat.family = 'F';
  flat.values[0] = 2;
  flat.values[1] = 4;
  const std::string rectangle = Written_By(
      [&](std::FILE* f) { Write_Solid_Profile_Graphic(f, &flat, 0, 0, 4, 2); });
  EXPECT_NE(rectangle.find(" 18 4\n 4.000000 2.000000\n 4.000000 0.000000\n 0.000000 0.000000\n"
                           " 0.000000 2.000000\n"),
            std::string::npos)
      << rectangle;

  // On the screen: the round bar filled, with its whole circle drawn.
  Draw_Library_Profile("RD50", 100, 50, 200, 150);
  EXPECT_EQ(Screen_Pixel(150, 100), kFill);
  EXPECT_EQ(Screen_Pixel(100, 100), kBlack);
  EXPECT_EQ(Screen_Pixel(105, 55), background_);
  Draw_Library_Profile("unknown", 0, 0, 50, 50);
  EXPECT_EQ(Screen_Pixel(25, 25), background_);
  KVXSetEnv("DATA", nullptr);
}

}  // namespace
