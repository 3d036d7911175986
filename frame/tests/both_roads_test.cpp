// One position, one answer on both roads: -refresh and the window's "Ende, speichern und beenden"
// bring the position up to date alike before they check it. The position's own fields are judged
// as read, before anything is copied from them; what the update fills from the position (the
// steel of a part) is no input and is not judged.
#include "frame/tests/example_runs.h"
#include "frame/tests/program_runs.h"
#include "codepage/codepage.h"
#include "testing/golden.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using namespace frame_test;
using testing_support::Read_Whole_File;
using testing_support::TempDir;

std::string Content(const std::string& path) {
  std::string bytes;
  return Read_Whole_File(path, bytes) ? bytes : std::string();
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The position file with the first number of the line (1 for the first) replaced.
std::string With_First_Number(const std::string& position, std::size_t line, const std::string& value) {
  std::vector<std::string> lines = Lines(position);
  std::string& l = lines.at(line - 1);
  const std::size_t start = l.find_first_not_of(' ');
  const std::size_t end = l.find(' ', start);
  l.replace(start, end - start, value);
  std::string out;
  for (const std::string& each : lines) out += each + "\n";
  return out;
}

std::string First_Number(const std::string& position, std::size_t line) {
  const std::string l = Lines(position).at(line - 1);
  const std::size_t start = l.find_first_not_of(' ');
  return l.substr(start, l.find(' ', start) - start);
}

// In B160_01.INP: the line of the position's steel and that of the girder's steel, each
// beginning with its grade.
constexpr std::size_t kPositionSteelLine = 8;
constexpr std::size_t kGirderSteelLine = 29;

TEST(BothRoads, APositionGivesTheSameVerdictInTheWindowAsInRefresh) {
  const std::string example = Content(Example_File("B160_01.INP"));
  ASSERT_EQ(First_Number(example, kPositionSteelLine), "2");  // S355
  ASSERT_EQ(First_Number(example, kGirderSteelLine), "2");
  const struct {
    const char* what;
    std::size_t line;
    const char* grade;
    const char* verdict;  // in the print list
    const char* named;    // the field the list names, or null
  } cases[] = {
      // The update puts the position's steel into the girder: the grade stored with it is no
      // input, and the window saves the position's.
      {"the girder's steel grade 48", kGirderSteelLine, "48", "Nachweis erbracht", nullptr},
      // The position's own grade, outside the grades, named as read on both roads and never
      // replaced (below 0 it would have become S235).
      {"the position's steel grade -1", kPositionSteelLine, "-1", "Fehler in den Eingabedaten",
       "Fehler: Stahlsorte: Stahlsorte = -1 ungültig"},
      {"the position's steel grade 48", kPositionSteelLine, "48", "Fehler in den Eingabedaten",
       "Fehler: Stahlsorte: Stahlsorte = 48 ungültig"},
  };
  const std::string save = Click(kEndX, kBarY) + Click(kEndOkX, kEndButtonY);
  int judged[2] = {0, 0};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::string verdict_of[2];
    for (const int road : {0, 1}) {
      SCOPED_TRACE(road == 0 ? "-refresh" : "window");
      TempDir dir;
      const std::string folder = dir.file("work");
      fs::create_directory(folder);
      const std::string position = With_First_Number(example, c.line, c.grade);
      std::ofstream(folder + "/B160_01.INP", std::ios::binary) << position;
      std::ofstream(folder + "/B160_01.TXT", std::ios::binary) << Content(Example_File("B160_01.TXT"));
      const DetailsRun run =
          road == 0 ? Run_Details({folder + "/B160", "0", "1", "1", "-refresh"}, dir.path())
                    : Run_Details({folder + "/B160", "0", "1", "1"}, dir.path(), &save);
      ASSERT_EQ(run.code, 1) << run.err;
      const std::string list = Cp850_To_Utf8(Content(folder + "/B160_01.QLT"));
      ASSERT_FALSE(list.empty());
      EXPECT_NE(list.find(c.verdict), std::string::npos);
      if (c.named != nullptr) {
        EXPECT_NE(list.find(c.named), std::string::npos) << c.named;
      }
      // No part is named for the steel it takes from the position.
      EXPECT_EQ(list.find("Trägerprofil: Stahlsorte"), std::string::npos);
      verdict_of[road] = list.find("Nachweis erbracht") != std::string::npos ? "verified" : "not verified";
      if (road == 1) {
        // The window saves the position's own grade as read, and the girder with its steel.
        const std::string saved = Content(folder + "/B160_01.INP");
        const bool own = c.line == kPositionSteelLine;
        EXPECT_EQ(First_Number(saved, kPositionSteelLine), own ? c.grade : "2");
        if (!own) {
          EXPECT_EQ(First_Number(saved, kGirderSteelLine), "2");
        }
      }
      ++judged[road];
    }
    EXPECT_EQ(verdict_of[0], verdict_of[1]);
  }
  std::printf("%d positions judged by -refresh, %d by the window\n", judged[0], judged[1]);
  EXPECT_EQ(judged[0], 3);
  EXPECT_EQ(judged[1], 3);
}

}  // namespace
