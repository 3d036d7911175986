/*
 * Compares graphic block heads, picture records and picture info answers with the exact text
 * expected in the print list. Block and picture functions report 0 for success and -1 for failure,
 * while the picture info functions report 1 and 0. Output accumulates in a CapturedList, so each
 * compared case gets its own.
 */
#include "base/print/graphic_blocks.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "base/print/picture_info.h"
#include "base/print/tests/captured_list.h"
#include "testing/golden.h"

namespace {

using testing_support::TempDir;

// Non-zero means success to the caller. The callback writes both caption lines itself, in place of
// the "0 0 0" that stands there without a caption.
int Caption(std::FILE* stream, void* user_data) {
  return std::fprintf(stream, "1 0 0\n %s\n", static_cast<const char*>(user_data)) >= 0;
}
int Failing_Caption(std::FILE*, void*) { return 0; }

TEST(GraphicBlocks, HeadsOfGraphicBlocks) {
  CapturedList list;
  EXPECT_EQ(Qlt_Begin_Graphic_Block(list.file(), nullptr), 0);
  EXPECT_EQ(list.Text(), "\n\n#SHOWGRAFIC\n0 0 0\n0 0 0\n1\n0 10 0 5\n");

  GraphicHead head = kDefaultGraphicHead;
  // The flag replaces the line "1" of the default head by "-999 65536 3", where 3 is the mode, and
  // adds the line of the second extent before "0 10 0 5".
  head.flags = kGraphicSecondExtent;
  head.first_caption = Caption;
  head.user_data = const_cast<char*>("Schnitt");
  head.mode = 3;
  head.second_extent[1] = 2.5;
  CapturedList full;
  EXPECT_EQ(Qlt_Begin_Graphic_Block(full.file(), &head), 0);
  EXPECT_EQ(Qlt_Write_Zero_Line(full.file()), 0);
  EXPECT_EQ(full.Text(),
            "\n\n#SHOWGRAFIC\n1 0 0\n Schnitt\n0 0 0\n-999 65536 3\n0 2.5 0 0\n0 10 0 5\n50\n0\n\n");

  head.first_caption = Failing_Caption;
  CapturedList failed;
  EXPECT_EQ(Qlt_Begin_Graphic_Block(failed.file(), &head), -1);
  EXPECT_EQ(Qlt_Begin_Graphic_Block(nullptr, nullptr), -1);
}

TEST(GraphicBlocks, PictureRecords) {
  TempDir dir;
  const std::string path = dir.file("skizze.bild.png");
  std::FILE* picture = std::fopen(path.c_str(), "wb");
  // The first byte has its high bit set, so a writer that printed signed characters would show up
  // as more than the two digits "ab".
  for (int i = 0; i < 100; ++i) std::fputc(i == 0 ? 0xAB : i, picture);
  std::fclose(picture);

  PictureOptions options = kDefaultPictureOptions;
  // The record shows the combined flags in decimal: 4096 + 16 + 1 = 4113.
  options.flags = kPictureEmbedded | 0x10 | 0x1;
  CapturedList list;
  EXPECT_EQ(Qlt_Write_Picture(list.file(), 8.0, 4.5, path.c_str(), &options), 0);
  std::string hex = "ab";
  for (int i = 1; i < 100; ++i) {
    char digits[3];
    std::snprintf(digits, sizeof digits, "%.2x", i);
    hex += digits;
  }
  // Hex digits break after 128, that is 64 bytes, so 100 bytes give lines of 128 and 72 digits. Of
  // the file name only the last extension remains.
  EXPECT_EQ(list.Text(), "75 4113 8 4.5 300 1 1 \xAE.png\xAF\n{" + hex.substr(0, 128) + "\n" +
                             hex.substr(128) + "}\n");

  CapturedList named;
  // A picture that is not embedded is only named, so this succeeds although the test creates no
  // such file.
  EXPECT_EQ(Qlt_Write_Picture(named.file(), 8.0, 4.5, "Bilder/Profil", nullptr), 0);
  EXPECT_EQ(named.Text(), "75 0 8 4.5 \xAE" "Bilder/Profil\xAF\n");
  CapturedList missing;
  options.flags = kPictureEmbedded;
  EXPECT_EQ(Qlt_Write_Picture(missing.file(), 1, 1, dir.file("fehlt.png").c_str(), &options), -1);
  EXPECT_EQ(Qlt_Write_Picture(nullptr, 1, 1, path.c_str(), nullptr), -1);
}

TEST(PictureInfoTest, AnswerFilesAreWrittenAndReadBack) {
  TempDir dir;
  const std::string path = dir.file("info.txt");
  PictureInfo info = {"Schnitt", 640, 480, 96, 16.9333, 12.7};
  std::FILE* file = std::fopen(path.c_str(), "w+");
  EXPECT_EQ(Write_Picture_Info(file, &info), 1);
  // The same stream is written and then read, which needs a repositioning in between.
  std::rewind(file);
  PictureInfo read{};
  EXPECT_EQ(Read_Picture_Info(file, &read), 1);
  std::fclose(file);
  EXPECT_STREQ(read.name, "Schnitt");
  EXPECT_EQ(read.first, 640);
  EXPECT_EQ(read.second, 480);
  EXPECT_EQ(read.third, 96);
  EXPECT_DOUBLE_EQ(read.first_value, 16.9333);
  EXPECT_DOUBLE_EQ(read.second_value, 12.7);

  // A failed read may leave fields filled: the short answer gives 0, yet its first integer 7 has
  // already arrived.
  struct Case {
    const char* answer;
    int result;
    int first;  // the first integer after reading
  } cases[] = {
      {"QLT_GRAPHIC_Other\n\xAEx\xAF\n1 2\n3\n1.0 2.0\n", 0, 0},
      {"QLT_GRAPHIC_Picture_Info\n7 8\n", 0, 0},           // no name
      {"QLT_GRAPHIC_Picture_Info\n\xAEx\xAF\n7 8\n", 0, 7},  // short answer
  };
  for (const Case& c : cases) {
    std::FILE* answer = std::tmpfile();
    std::fputs(c.answer, answer);
    std::rewind(answer);
    PictureInfo partial{};
    EXPECT_EQ(Read_Picture_Info(answer, &partial), c.result) << c.answer;
    EXPECT_EQ(partial.first, c.first) << c.answer;
    std::fclose(answer);
  }
}

TEST(PictureInfoTest, WithoutConverterTheDefaultInfoAndZero) {
  PictureInfo info = {"alt", 1, 2, 3, 4, 5};
  // The previous content of info is replaced by the defaults even though the call reports 0.
  EXPECT_EQ(Get_Picture_Info("bild.png", &info), 0);
  EXPECT_STREQ(info.name, "???");
  EXPECT_EQ(info.third, 300);
  EXPECT_EQ(Read_Picture_Info(nullptr, &info), 0);
  CapturedList defaults;
  EXPECT_EQ(Write_Picture_Info(defaults.file(), nullptr), 1);
  EXPECT_EQ(defaults.Text(), "QLT_GRAPHIC_Picture_Info\n\xAE???\xAF\n0 0\n300\n0.0000 0.0000\n");
}

}  // namespace
