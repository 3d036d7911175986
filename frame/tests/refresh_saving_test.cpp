// -refresh of every example position in a file system that fills up: the old print list and
// drawing file stay as they were byte for byte, standard error names the print list, no
// temporary file is left; with room the lists are the ones a roomy folder gets.
#include "testing/golden.h"
#include "testing/own_mounts.h"
#include "frame/tests/example_runs.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using testing_support::Read_Whole_File;
using testing_support::TempDir;
using frame_test::Example;
using frame_test::Example_File;
using frame_test::Examples;
using frame_test::Refresh;

void Write_File(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

long Pages(const std::string& bytes) { return static_cast<long>((bytes.size() + 4095) / 4096); }

// The same bytes with the last one changed: an old file that the program would not write again.
std::string Marked(std::string bytes) {
  if (!bytes.empty()) bytes.back() = bytes.back() == 'x' ? 'y' : 'x';
  return bytes;
}

TEST(RefreshSaving, AFullFileSystemKeepsTheOldPrintListAndDrawingFileOfEachExample) {
  const std::vector<Example> examples = Examples();
  ASSERT_GE(examples.size(), 4u);
  for (const Example& e : examples) {
    SCOPED_TRACE(e.name);
    std::string position, title;
    ASSERT_TRUE(Read_Whole_File(Example_File(e.name + ".INP"), position));
    const std::string title_file = e.identifier.substr(0, 4) + "_" + e.file_id + ".TXT";
    Read_Whole_File(Example_File(title_file), title);

    // The print list and drawing file of a roomy folder.
    TempDir roomy, temp;
    Write_File(roomy.file(e.name + ".INP"), position);
    if (!title.empty()) Write_File(roomy.file(title_file), title);
    std::string said, list, drawing;
    ASSERT_EQ(Refresh(e, roomy.path(), temp.path(), &said), 1);
    EXPECT_EQ(said, "");
    ASSERT_TRUE(Read_Whole_File(roomy.file(e.name + ".QLT"), list));
    const bool sketched = Read_Whole_File(roomy.file(e.identifier + "0001.SPF"), drawing);

    const std::string old_list = Marked(list), old_drawing = Marked(drawing);
    const std::string folder = temp.file("small");
    fs::create_directory(folder);
    const std::string list_path = folder + "/" + e.name + ".QLT";
    const std::string drawing_path = folder + "/" + e.identifier + "0001.SPF";
    const long used = Pages(position) + Pages(title) + Pages(list) + Pages(drawing);
    const int code = testing_support::In_Own_Mounts([&] {
      // No page to spare, one page less than the list needs, and room enough.
      for (const long spare : {0L, Pages(list) - 1, 2048L}) {
        if (!testing_support::Mount_Small_Folder(folder, (used + spare) * 4096))
          return testing_support::kMountsNotAllowed;
        Write_File(folder + "/" + e.name + ".INP", position);
        if (!title.empty()) Write_File(folder + "/" + title_file, title);
        Write_File(list_path, old_list);
        if (sketched) Write_File(drawing_path, old_drawing);
        const auto files = std::distance(fs::directory_iterator(folder), {});
        std::string text, now_list, now_drawing;
        if (Refresh(e, folder, temp.path(), &text) != 1) return 1;
        Read_Whole_File(list_path, now_list);
        Read_Whole_File(drawing_path, now_drawing);
        if (std::distance(fs::directory_iterator(folder), {}) != files) return 2;  // a file left
        const bool room = spare > Pages(list);
        if (now_list != (room ? list : old_list)) return 3;
        // The drawing file follows its list: where the list keeps its old bytes, so does it.
        if (sketched && now_drawing != (room ? drawing : old_drawing)) return 4;
        const std::string line =
            "Die Druckliste konnte nicht gespeichert werden: " + list_path + ": ";
        if (room ? !text.empty() : text.find(line) == std::string::npos) {
          std::fprintf(stderr, "%s with %ld pages to spare: %s\n", e.name.c_str(), spare, text.c_str());
          return 5;
        }
        if (!testing_support::Unmount(folder)) return 6;
      }
      return 0;
    });
    if (code == testing_support::kMountsNotAllowed) GTEST_SKIP() << testing_support::kMountsNotAllowedReason;
    EXPECT_EQ(code, 0);
  }
}

}  // namespace
