/*
 * Checks which paths in a text are reported as leaving the project tree, and which files are
 * picked for that scan. The two tests mirror the order of use in the checker: a file name first
 * decides whether and how the file is read, then its text is searched. Both work on strings alone,
 * so none of the named files has to exist.
 */
#include "tools/source_texts/outside_paths.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace source_texts {
namespace {

std::vector<std::string> Found(const char* text, int depth, RelativeTo how) {
  std::vector<std::string> out;
  for (const OutsidePath& path : Paths_Leaving_Tree(text, depth, how)) out.push_back(path.path);
  return out;
}

// The same "../tools/x.txt" step at depth 1 shows the two modes: from the file's folder the depth
// goes 1, 0 and stays inside, while from the root it goes 0, -1 and leaves. So it passes for CMake
// and is reported for a script.
TEST(OutsidePaths, PathsThatClimbAboveTheRootAndNothingElse) {
  struct Case {
    const char* what;
    const char* text;
    // Folders between the root and the file; paths that begin with a root variable ignore it and
    // count from 0.
    int depth;
    RelativeTo how;
    std::vector<std::string> found;
  };
  const RelativeTo cmake = RelativeTo::kFileFolder, script = RelativeTo::kFileFolderAndRoot;
  const Case cases[] = {
      {"root variable and a parent step", "X=\"${PROJECT_SOURCE_DIR}/../data/a.csv\")", 1, cmake,
       {"${PROJECT_SOURCE_DIR}/../data/a.csv"}},
      {"the other root variable", "${CMAKE_SOURCE_DIR}/../x", 3, cmake, {"${CMAKE_SOURCE_DIR}/../x"}},
      {"down and up again stays inside", "${PROJECT_SOURCE_DIR}/sections/../base/x.h", 1, cmake, {}},
      {"own folder, one up from a sub-folder", "${CMAKE_CURRENT_SOURCE_DIR}/../base", 1, cmake, {}},
      {"own folder, two up from a sub-folder", "${CMAKE_CURRENT_LIST_DIR}/../../x", 1, cmake,
       {"${CMAKE_CURRENT_LIST_DIR}/../../x"}},
      {"relative path of a CMake file from its folder", "add_subdirectory(../tools)", 1, cmake, {}},
      {"relative path of a script: the root counts too", "cat ../tools/x.txt", 1, script, {"../tools/x.txt"}},
      {"relative path leaving from the root", "include ../x.mk", 0, script, {"../x.mk"}},
      {"absolute system paths", "/usr/include/../lib/x /dev/null /usr/share/fonts", 0, script, {}},
      {"a variable the scan cannot resolve", "$E/../x ${BUILD}/../y $$(dirname $$0)/..", 0, script, {}},
      {"ranges and parent entries in prose", "(0.5 .. 3.5) a != \"..\" and so on...", 0, script, {}},
      {"the line of each path", "a\nb ../x\n", 0, script, {"../x"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(Found(c.text, c.depth, c.how), c.found);
  }
  // Found drops the line numbers, so the line is checked here on the same text as the last case.
  EXPECT_EQ(Paths_Leaving_Tree("a\nb ../x\n", 0, script).at(0).line, 2);
}

TEST(OutsidePaths, BuildFilesScriptsAndTestSourcesAreRead) {
  struct Case {
    const char* path;
    bool read;
    RelativeTo how;
  };
  const Case cases[] = {
      {"sections/CMakeLists.txt", true, RelativeTo::kFileFolder},
      {"cmake/details_library.cmake", true, RelativeTo::kFileFolder},
      {"Makefile", true, RelativeTo::kFileFolderAndRoot},
      {"tools/demo.sh", true, RelativeTo::kFileFolderAndRoot},
      {".ci/run", true, RelativeTo::kFileFolderAndRoot},
      {"sections/profile_data/tests/profile_files_test.cpp", true, RelativeTo::kFileFolderAndRoot},
      {"fuzz/targets/data_file.cpp", true, RelativeTo::kFileFolderAndRoot},
      {"base/print/print_text.cpp", false, RelativeTo::kFileFolderAndRoot},
      {"tools/source_texts/tests/outside_paths_test.cpp", false, RelativeTo::kFileFolderAndRoot},
      {"README.md", false, RelativeTo::kFileFolderAndRoot},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    // Left unset because the call assigns it before any return.
    RelativeTo how;
    EXPECT_EQ(Is_Build_Or_Test_File(c.path, how), c.read);
    // For a file that is not read the mode has no meaning, so it is not compared.
    if (c.read) {
      EXPECT_EQ(how, c.how);
    }
  }
}

}  // namespace
}  // namespace source_texts
