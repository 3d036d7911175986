/*
 * Checks the two halves of the folder check separately: reading the include lines of a source
 * text, and finding folder pairs that include each other. The second half gets handwritten records
 * instead of output of the first, so a failure points to one half. No file is read.
 */
#include "tools/source_texts/folder_layers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace source_texts {
namespace {

// Blanks around the # and angle brackets are accepted; a commented-out include, a macro named
// include and a quote left open on its line give nothing.
TEST(FolderLayers, IncludeLinesOfASource) {
  const char* source =
      "#include \"base/texts.h\"\n"
      "  #  include <gtest/gtest.h>\n"
      "// #include \"gui/page.h\"\n"
      "#define include \"x/y.h\"\n"
      "#include \"sections/profile.h\"  // the profile record\n"
      "#include \"open/quote.h\n"
      "int include = 0;\n";
  const std::vector<IncludeLine> found = Include_Lines(source);
  ASSERT_EQ(found.size(), 3u);
  EXPECT_EQ(found[0].path, "base/texts.h");
  EXPECT_EQ(found[1].path, "gtest/gtest.h");
  EXPECT_EQ(found[2].path, "sections/profile.h");
  EXPECT_EQ(found[2].line, 5);
}

// Flattens each pair to "first<>second" over a fixed set of four folders. The tests compare whole
// vectors, so the order of the pairs counts too.
std::vector<std::string> Pairs(const std::vector<FolderInclude>& includes) {
  std::vector<std::string> out;
  for (const MutualIncludes& pair : Mutual_Includes(includes, {"base", "gui", "nad", "frame"}))
    out.push_back(pair.first + "<>" + pair.second);
  return out;
}

TEST(FolderLayers, FoldersThatIncludeEachOther) {
  struct Case {
    const char* what;
    std::vector<FolderInclude> includes;
    std::vector<std::string> pairs;
  };
  // Names within a pair are expected in alphabetical order, whichever include comes first: gui
  // includes base first, yet the result is "base<>gui".
  const Case cases[] = {
      {"one way", {{"gui/page.cpp", 1, "base/texts.h"}, {"frame/main.cpp", 2, "gui/page.h"}}, {}},
      {"both ways", {{"gui/page.cpp", 1, "base/texts.h"}, {"base/x/y.h", 4, "gui/messages/out.h"}},
       {"base<>gui"}},
      {"a cycle over three folders is no pair",
       {{"base/a.h", 1, "nad/b.h"}, {"nad/b.h", 1, "gui/c.h"}, {"gui/c.h", 1, "base/a.h"}}, {}},
      {"inside one folder", {{"base/a.h", 1, "base/b/c.h"}, {"base/b/c.h", 1, "base/a.h"}}, {}},
      {"paths that are no top-level folder",
       {{"base/a.h", 1, "gtest/gtest.h"}, {"base/a.h", 2, "picture_kit.h"}, {"main.cpp", 1, "base/a.h"}},
       {}},
      {"two pairs", {{"base/a.h", 1, "nad/b.h"}, {"nad/b.h", 1, "base/a.h"}, {"gui/c.h", 1, "frame/d.h"},
                     {"frame/d.h", 1, "gui/c.h"}},
       {"base<>nad", "frame<>gui"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(Pairs(c.includes), c.pairs);
  }
}

TEST(FolderLayers, APairNamesTheIncludesOfBothDirections) {
  const std::vector<MutualIncludes> pairs = Mutual_Includes(
      {{"gui/page.cpp", 1, "base/texts.h"}, {"base/x.h", 4, "gui/messages/out.h"},
       {"base/y.cpp", 9, "gui/messages/in.h"}, {"frame/main.cpp", 2, "base/texts.h"}},
      {"base", "gui", "frame"});
  ASSERT_EQ(pairs.size(), 1u);
  // Base sorts before gui, so first_to_second holds the two includes made by base, in input order.
  // The include from frame has no counterpart and makes no pair.
  ASSERT_EQ(pairs[0].first_to_second.size(), 2u);
  EXPECT_EQ(pairs[0].first_to_second[1].file, "base/y.cpp");
  EXPECT_EQ(pairs[0].first_to_second[1].line, 9);
  ASSERT_EQ(pairs[0].second_to_first.size(), 1u);
  EXPECT_EQ(pairs[0].second_to_first[0].path, "base/texts.h");
}

}  // namespace
}  // namespace source_texts
