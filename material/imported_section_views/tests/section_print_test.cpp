// The print-list blocks of imported sections, golden and read back by the viewer into a PDF.
#include "material/imported_section_views/imported_section_print.h"

#include <gtest/gtest.h>

#include <string>

#include "codepage/codepage.h"
#include "material/imported_section_views/tests/fixtures.h"
#include "sections/imported_sections/tests/list_fixture.h"
#include "sectionlib/thin_walled/section_model.h"
#include "testing/golden.h"
#include "testing/streams.h"
#include "viewer/print_list_viewer.h"

namespace {

using imported_sections_test::Clear_List;
using imported_sections_test::Make_Entry;
using testing_support::Written_By;

// A square of four nodes 10 cm apart, joined by plates of 1 cm, with its centroid.
const std::string kSquare =
    "\nOBJECT\n1 0 1\n\xAEQuadrat                  \xAF\n"
    "\nNODES 4\n1 0 0\n2 10 0\n3 10 10\n4 0 10\n"
    "\nLINES 4\n1 1 2 1\n2 2 3 1\n3 3 4 1\n4 4 1 1\n"
    "\nNEWLINES\n1 1 2 0 0 1 1 0 0 0 0 0 0 1 0 0 0\n2 2 3 0 0 1 1 0 0 0 0 0 0 1 0 0 0\n"
    "3 3 4 0 0 1 1 0 0 0 0 0 0 1 0 0 0\n4 4 1 0 0 1 1 0 0 0 0 0 0 1 0 0 0\n -1\n"
    "\nVALUES\n.A__ 40\n.EY_ 5\n.EZ_ 5\n.ALF 0.5\n.W1- -123.4\n.CM_ 12\n";

class ImportedPrint : public ::testing::Test {
 protected:
  void SetUp() override {
    Clear_List();
    Multi_Part_Always = 1;
  }
  void TearDown() override { Clear_List(); }
  // The list's bytes, which the viewer must turn into a PDF.
  std::string Printed(const std::function<void(std::FILE*)>& print) {
    const std::string bytes = Written_By(print);
    const std::string list = dir_.file("list.QLT");
    std::FILE* f = std::fopen(list.c_str(), "wb");
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
    std::string error;
    EXPECT_TRUE(print_list_view::Print_List_To_Pdf(list, dir_.file("list.pdf"), "ID", &error))
        << Cp850_To_Utf8(error);
    return bytes;
  }
  testing_support::TempDir dir_;
};

TEST_F(ImportedPrint, PictureOfASquareWithItsTables) {
  ImportedSection* square = Make_Entry(kImportedThinWalled, "Quadrat", kSquare);
  const std::string list = Printed([&](std::FILE* f) { Print_Imported_Section(f, square); });
  // W' = H' = √1.5·11 = 13.472 cm: a drawing of 7 × 7 cm, s = 19.246, left margin 8.5.
  EXPECT_NE(list.find("0 0 0\n83790\n117.360968 -17.360968 117.360968 -17.360968\n"),
            std::string::npos);
  EXPECT_NE(list.find("#SETMARGINS\n257 8.500000 0\n"), std::string::npos);
  EXPECT_TRUE(testing_support::Matches_Golden_File(
      list, "imported_section_views/tests/golden/square_picture.txt"));
  // Without title lines the block head is "0 0 0" twice and the last y position is not set.
  const std::string bare = Written_By([&](std::FILE* f) { Print_Thin_Walled_Section(f, square, 4); });
  EXPECT_NE(bare.find("#SHOWGRAFIC\n0 0 0\n0 0 0\n"), std::string::npos);
  EXPECT_EQ(bare.find("#SETYPOS\n256 1.0\n"), std::string::npos);
  EXPECT_EQ(Written_By([&](std::FILE* f) {
              Print_Thin_Walled_Section(f, Make_Entry(1, "leer", "\nNODES 0\n\nLINES 0\n"), 0);
            }),
            "");
  // A girder 3 m deep: its extent in mm lies beyond any page length, and the viewer reads it.
  std::string deep = kSquare;
  deep.replace(deep.find("3 10 10\n4 0 10\n"), 16, "3 10 300\n4 0 300\n");
  const std::string tall = Printed([&](std::FILE* f) {
    Print_Imported_Section(f, Make_Entry(kImportedThinWalled, "tief", deep));
  });
  EXPECT_NE(tall.find("#SHOWGRAFIC"), std::string::npos);
}

TEST_F(ImportedPrint, ValuesOfThinAndThickWalledSections) {
  ImportedSection* square = Make_Entry(kImportedThinWalled, "Quadrat", kSquare);
  const std::string values = Printed([&](std::FILE* f) { Print_Imported_Section_As(f, square, 1 | 2); });
  EXPECT_NE(values.find("║ = 28.65 °\n"_cp), std::string::npos);
  EXPECT_NE(values.find("W┴- =       123.40 cm"_cp), std::string::npos);
  EXPECT_NE(values.find("I╬\\ð╬r  =        12.00 cm╬/6╬r"_cp), std::string::npos);
  EXPECT_EQ(values.find(".IT_"), std::string::npos);
  EXPECT_TRUE(testing_support::Matches_Golden_File(
      values, "imported_section_views/tests/golden/square_values.txt"));
  const std::string mm = Written_By([&](std::FILE* f) { Print_Thin_Walled_Section_Values(f, square, 8); });
  EXPECT_NE(mm.find("b = 110.0 mm, h = 110.0 mm\n"), std::string::npos);

  ImportedSection* box = Make_Entry(kImportedThickWalled, "Kasten", imported_views_test::kThickWalled);
  Mark_Imported_Section(box);
  const std::string thick = Printed([&](std::FILE* f) { Print_Marked_Imported_Sections(f, 0); });
  EXPECT_TRUE(testing_support::Matches_Golden_File(
      thick, "imported_section_views/tests/golden/box_values.txt"));
  EXPECT_NE(thick.find("║   =         0.50 °\n"_cp), std::string::npos);
}

}  // namespace
