#include "sections/plate_record.h"

#include <gtest/gtest.h>

#include <string>

#include "codepage/codepage.h"
#include "base/print/print_paragraphs.h"
#include "sections/tests/message_capture.h"
#include "sections/tests/profile_fixtures.h"
#include "sections/tests/record_streams.h"
#include "testing/golden.h"

namespace {

using sections_test::MemoryList;
using sections_test::Read_From;
using sections_test::Written_By;

PlateRecord Plate(double t, double b, double l) { return sections_test::Test_Plate(t, b, l); }

TEST(Plates, ThicknessLengthWidthAndDiameterChecks) {
  struct Case {
    const char* what;
    PlateRecord plate;
    int flags;
    int result;
    double t, l;
    const char* printed;
  };
  const Case cases[] = {
      {"3.95 mm becomes 4 mm", Plate(3.95, 0, 0), 0x40, 0, 4.0, 0, nullptr},
      {"3.85 mm fails", Plate(3.85, 0, 0), 0x40, 1, 3.85, 0,
       "Blechdicke t = 3.9 mm < 4 mm  "},
      {"0.05 mm fails with 0", Plate(0.05, 0, 0), 0x40, 1, 0.05, 0, "Blechdicke t = 0.1 mm < 0 mm  "},
      {"length missing", Plate(10, 50, 0), 0x70, 1, 10, 0, "Blechlänge l = 0.0 mm < 0 mm  "},
      {"width missing", Plate(10, 0, 50), 0x70, 1, 10, 50, "Blechbreite b = 0.0 mm < 0 mm  "},
      {"round plate takes its diameter as length", Plate(10, 30, 0), 0x120, 0, 10, 30, nullptr},
      {"round plate without diameter", Plate(10, 0, 5), 0x110, 1, 10, 0,
       "Blechdurchmesser î = 0.0 mm < 0 mm  "},
      {"dimensions that do not matter", Plate(0, 0, 0), 0x0, 0, 0, 0, nullptr},
  };
  for (const Case& c : cases) {
    MemoryList list;
    PlateRecord plate = c.plate;
    EXPECT_EQ(Check_Plate(&plate, list.file(), 0, c.flags, ""), c.result) << c.what;
    EXPECT_DOUBLE_EQ(plate.t, c.t) << c.what;
    EXPECT_DOUBLE_EQ(plate.l, c.l) << c.what;
    const std::string text = list.text();
    if (c.printed)
      EXPECT_NE(text.find(Utf8_To_Cp850(c.printed)), std::string::npos) << c.what << text;
    else
      EXPECT_EQ(text.find("nicht ok"), std::string::npos) << c.what;
    Qlt_End_Paragraph(nullptr);
  }
}

TEST(Plates, TheMaterialIsCheckedOnlyWhenAsked) {
  PlateRecord plate = Plate(10, 0, 0);
  plate.material.own_values = 1;
  plate.material.f_y_40 = 300;
  plate.material.f_u_40 = 200;
  EXPECT_EQ(Check_Plate(&plate, nullptr, 0, 0x40, ""), 0);
  EXPECT_EQ(plate.material.f_y, 300.0);  // checked silently for the thickness
  sections_test::MessageCapture boxes;
  EXPECT_EQ(Check_Plate(&plate, nullptr, 1, 0x41, "Blech 1: "), 1);
  ASSERT_EQ(boxes.shown().size(), 1u);
  EXPECT_EQ(boxes.shown()[0].rfind("Blech 1: Zugfestigkeit", 0), 0u);
  EXPECT_EQ(Check_Plate(nullptr, nullptr, 0, 0x41, ""), 0);
}

TEST(Plates, CopyCompareAndLimit) {
  PlateRecord plate = Plate(20, 200, 300);
  Init_Material(&plate.material);
  PlateRecord copy;
  Copy_Plate(&plate, &copy);
  EXPECT_EQ(Same_Plate(&plate, &copy), 1);
  copy.l += 0.02;
  EXPECT_EQ(Same_Plate(&plate, &copy), 0);
  Copy_Plate(nullptr, &copy);
  EXPECT_EQ(copy.t, 0.0);
  sections_test::MessageCapture boxes;
  PlateRecord thick = Plate(80.05, 0, 0);
  EXPECT_EQ(Limit_Plate_Thickness(&thick, "", 1), 0);
  EXPECT_EQ(thick.t, 80.0);
  thick.t = 90.0;
  EXPECT_EQ(Limit_Plate_Thickness(&thick, "Rippe: ", 1), 1);
  EXPECT_EQ(thick.material.own_values, 1);
  ASSERT_EQ(boxes.shown().size(), 1u);
  EXPECT_EQ(boxes.shown()[0],
            "Rippe: Blechdicke t = 90.0 mm > 80 mm -> Vorgabe der Stahlparameter notwendig");
  EXPECT_EQ(Limit_Plate_Thickness(&thick, "", 1), 0);
}

TEST(Plates, WriteAndReadBack) {
  PlateRecord plate = Plate(12.5, 150, 0.25);
  plate.material.grade = 2;
  const std::string stored = Written_By([&](std::FILE* s) { EXPECT_EQ(Write_Plate(s, &plate), 0); });
  EXPECT_EQ(stored.rfind(" 0\n 12.500000 150.000000 0.250000\n 3\n", 0), 0u);
  PlateRecord back;
  Init_Plate(&back);
  EXPECT_EQ(Read_From(stored, [&](std::FILE* s) { return Read_Plate(s, &back); }), 0);
  EXPECT_EQ(back.t, 12.5);
  EXPECT_EQ(back.l, 0.25);
  EXPECT_EQ(back.material.grade, 2);
  for (std::size_t length = 0; length + 3 < stored.size(); ++length)
    EXPECT_EQ(Read_From(stored.substr(0, length), [&](std::FILE* s) { return Read_Plate(s, &back); }), 1)
        << length;
  EXPECT_EQ(Read_From(" 1\n 1 2 3\n", [&](std::FILE* s) { return Read_Plate(s, &back); }), 1);
}

TEST(Plates, PrintLines) {
  MemoryList list;
  PlateRecord plate = Plate(10, 200, 300);
  Init_Material(&plate.material);
  Print_Plate(&plate, list.file(), 0x40 | 0x20 | 0x10, 0, "1");
  Print_Plate(&plate, list.file(), 0x120, 0, "2");
  Print_Plate(&plate, list.file(), 0x43, 1, "3");
  Print_Plate(&plate, list.file(), 0, 0, "ignored");
  Qlt_End_Paragraph(list.file());
  EXPECT_TRUE(testing_support::Matches_Golden_File(list.text(), "tests/golden/plate_lines.txt"));
}

}  // namespace
