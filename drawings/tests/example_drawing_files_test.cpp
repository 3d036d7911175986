// The drawing files that the example positions wrote beside their print lists, read back as the
// plan-editing tool reads them. The example check names them in DETAILS_DRAWING_FILES (separated
// by blanks); without it there is nothing to read.
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "drawings/tests/drawing_file_reader.h"

namespace {

TEST(ExampleDrawingFiles, ReadBackCompleteWithLinesAndTexts) {
  const char* names = std::getenv("DETAILS_DRAWING_FILES");
  if (names == nullptr) GTEST_SKIP() << "no drawing files named";
  std::istringstream list(names);
  int files = 0;
  for (std::string path; list >> path; ++files) {
    std::ifstream in(path, std::ios::binary);
    ASSERT_TRUE(in) << path;
    std::stringstream text;
    text << in.rdbuf();
    const drawings_test::ReadBack r = drawings_test::Read_Drawing_File(text.str());
    EXPECT_TRUE(r.ended) << path;
    EXPECT_EQ(r.declared.at("-colors"), 5) << path;
    EXPECT_FALSE(r.lines.empty()) << path;
    EXPECT_FALSE(r.texts.empty()) << path;
  }
  EXPECT_GT(files, 0);
}

}  // namespace
