// Every profile type, rolled and welded, in section details of their own with dimensions and
// marks: the print list laid out as PDF and its pages compared with stored pictures.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "drawings/tests/page_pictures.h"
#include "drawings/tests/section_fixture.h"
#include "testing/golden.h"
#include "viewer/print_list_viewer.h"

namespace {

TEST(SectionPages, EveryTypeRendersAsTheStoredPictures) {
  testing_support::TempDir dir;
  std::FILE* list = std::fopen(dir.file("sections.QLT").c_str(), "wb");
  ASSERT_NE(list, nullptr);
  section_test::Write_Every_Section_List(list);
  ASSERT_EQ(std::fclose(list), 0);
  std::string error;
  ASSERT_TRUE(print_list_view::Print_List_To_Pdf(dir.file("sections.QLT"), dir.file("sections.pdf"), "ID", &error))
      << error;
  const std::string render = "pdftoppm -png -r 50 '" + dir.file("sections.pdf") + "' '" +
                             dir.file("page") + "'";
  ASSERT_EQ(std::system(render.c_str()), 0);
  // Nine pages: pdftoppm numbers them without leading zeros.
  int pages = 0;
  for (int page = 1; std::filesystem::exists(dir.file("page-" + std::to_string(page) + ".png"));
       ++page) {
    const std::string produced = dir.file("page-" + std::to_string(page) + ".png");
    const std::string stored = testing_support::Test_Data_Path(
        "tests/golden/section_details_" + std::to_string(page) + ".png");
    const double share = drawings_test::Page_Difference(produced, stored);
    EXPECT_GE(share, 0.0) << "page " << page << ": reference picture missing (UPDATE_GOLDEN=1)";
    EXPECT_LT(share, 0.01) << "page " << page;
    ++pages;
  }
  EXPECT_EQ(pages, 9);
}

}  // namespace
