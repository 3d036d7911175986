// The program as a shell starts it, on names with umlauts and on files that are no files:
// -refresh and the window read and write the same files, an identifier without a code page 850
// form or with too long file names is refused, a position file, version file, picture or settings
// file that is a device or a FIFO ends the run at once, every line on the terminal is UTF-8, and
// a missing DRAM is said in words.
#include "frame/startup.h"

#include "codepage/codepage.h"
#include "frame/tests/application_child.h"
#include "frame/tests/program_runs.h"
#include "platform/zuzivazevu/headless.h"
#include "testing/golden.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;
using namespace frame_test;
using testing_support::Read_Whole_File;
using testing_support::TempDir;

// Valid UTF-8: every sequence well formed (characters beyond code page 850 included).
bool Is_Utf8(const std::string& text) {
  for (std::size_t pos = 0; pos < text.size();)
    if (codepage::Decode_Utf8(text, pos) == 0xFFFFFFFF) return false;
  return true;
}

// Every name in the folder, as the file system holds it.
std::set<std::string> Names(const std::string& folder) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename().string());
  return names;
}

std::string Example(const std::string& name) {
  std::string bytes;
  EXPECT_TRUE(Read_Whole_File(std::string(DETAILS_ENV_DIR) + "/../examples/" + name, bytes)) << name;
  return bytes;
}

void Write_File(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

class FileNamesProgram : public testing::Test {
 protected:
  void SetUp() override { fs::create_directory(folder_); }
  // The example position B160_01 with its title file in the folder, under the identifier.
  void Place_Example(const std::string& folder, const std::string& identifier) {
    Write_File(folder + "/" + identifier + "_01.INP", Example("B160_01.INP"));
    Write_File(folder + "/" + identifier + "_01.TXT", Example("B160_01.TXT"));
  }
  TempDir temp_;
  std::string folder_ = temp_.file("folder");
};

// A shell passes "Trä" as UTF-8: -refresh writes the print list and drawing file of B160_01 beside
// it under the same name, and the window saves into the same files; no name in the folder is
// code page 850 on the disk.
TEST_F(FileNamesProgram, AnIdentifierWithAnUmlautReadsAndWritesTheSameFilesOnBothRoads) {
  const std::string reference = temp_.file("reference");
  fs::create_directory(reference);
  Place_Example(reference, "B160");
  const DetailsRun plain = Run_Details({reference + "/B160", "0", "1", "1", "-refresh"}, temp_.path());
  ASSERT_EQ(plain.code, 1) << plain.err;
  std::string list, drawing;
  ASSERT_TRUE(Read_Whole_File(reference + "/B160_01.QLT", list));
  ASSERT_TRUE(Read_Whole_File(reference + "/B1600001.SPF", drawing));

  Place_Example(folder_, "Trä");
  const DetailsRun refresh = Run_Details({folder_ + "/Trä", "0", "1", "1", "-refresh"}, temp_.path());
  EXPECT_EQ(refresh.code, 1);
  EXPECT_EQ(refresh.err, "");
  std::string umlaut_list, umlaut_drawing;
  ASSERT_TRUE(Read_Whole_File(folder_ + "/Trä_01.QLT", umlaut_list));
  EXPECT_EQ(umlaut_list, list);  // the same results, title and all
  ASSERT_TRUE(Read_Whole_File(folder_ + "/Trä0001.SPF", umlaut_drawing));
  EXPECT_EQ(umlaut_drawing, drawing);
  EXPECT_EQ(Names(folder_), (std::set<std::string>{"Trä_01.INP", "Trä_01.TXT", "Trä_01.QLT",
                                                   "Trä0001.SPF"}));

  // The window on the same files: "Ende", "speichern und beenden".
  fs::remove(folder_ + "/Trä_01.QLT");
  fs::remove(folder_ + "/Trä0001.SPF");
  const std::string script = Click(kEndX, kBarY) + Click(kEndOkX, kEndButtonY);
  const DetailsRun window = Run_Details({folder_ + "/Trä", "0", "1", "1"}, temp_.path(), &script);
  EXPECT_EQ(window.code, 1) << window.err;
  // The position the window saves under a plain name: the one read, not a reset position.
  const DetailsRun plain_window = Run_Details({reference + "/B160", "0", "1", "1"}, temp_.path(), &script);
  ASSERT_EQ(plain_window.code, 1) << plain_window.err;
  std::string saved, plain_saved;
  ASSERT_TRUE(Read_Whole_File(reference + "/B160_01.INP", plain_saved));
  ASSERT_TRUE(Read_Whole_File(folder_ + "/Trä_01.INP", saved));
  EXPECT_EQ(saved, plain_saved);
  EXPECT_TRUE(fs::is_regular_file(folder_ + "/Trä0001.SPF"));
  EXPECT_EQ(Names(folder_), (std::set<std::string>{"Trä_01.INP", "Trä_01.TXT", "Trä_01.QLT",
                                                   "Trä0001.SPF"}));
  for (const std::string& name : Names(folder_)) {
    std::string cp850;
    EXPECT_TRUE(Utf8_To_Cp850_Exact(name, cp850)) << name;
  }
}

// An identifier that code page 850 cannot hold, or that is no UTF-8 at all, names no file: one
// line on standard error, code 1, nothing written.
TEST_F(FileNamesProgram, AnIdentifierWithoutACodePage850FormIsRefused) {
  for (const char* name : {"Tr€", "名前", "Tr\xE4", "Tr\xC0\xAF"}) {
    SCOPED_TRACE(name);
    const DetailsRun run = Run_Details({folder_ + "/" + name, "0", "1", "1", "-refresh"}, temp_.path());
    EXPECT_EQ(run.code, 1);
    EXPECT_EQ(run.out, "");
    ASSERT_FALSE(run.err.empty());
    EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;
    EXPECT_EQ(run.err.rfind("Die Bauteilkennung ", 0), 0u) << run.err;
    EXPECT_TRUE(Is_Utf8(run.err)) << run.err;
    EXPECT_TRUE(Names(folder_).empty());
  }
}

// A position file that is a device or a FIFO: -refresh ends at once with its line and the old
// print list; the window shows "Lesefehler" at once, and a save keeps the device as it is.
TEST_F(FileNamesProgram, APositionFileThatIsNoRegularFileIsRefusedAtOnce) {
  const std::string position = folder_ + "/ABCD_01.INP", list = folder_ + "/ABCD_01.QLT";
  const std::string reason = "keine gewöhnliche Datei, sondern ein Gerät oder eine FIFO";
  for (const std::string what : {"/dev/zero", "/dev/urandom", "a FIFO without a writer"}) {
    SCOPED_TRACE(what);
    fs::remove(position);
    if (what[0] == '/')
      fs::create_symlink(what, position);
    else
      ASSERT_EQ(mkfifo(position.c_str(), 0644), 0);
    Write_File(list, "old list\n");
    const DetailsRun run = Run_Details({folder_ + "/ABCD", "0", "1", "1", "-refresh"}, temp_.path(), nullptr, 20);
    EXPECT_EQ(run.code, 1);
    EXPECT_LT(run.seconds, 10.0);
    EXPECT_EQ(run.err, "Die Eingabedatei " + position + " kann nicht gelesen werden: " + reason +
                           "; die bisherige Druckliste bleibt unverändert\n");
    std::string kept;
    ASSERT_TRUE(Read_Whole_File(list, kept));
    EXPECT_EQ(kept, "old list\n");

    // The window, in a process of its own that an alarm ends: the box of the read error, then
    // the script's end closes it unsaved.
    const auto start = std::chrono::steady_clock::now();
    const int code = Run_As_Application(160, [&] {
      alarm(20);
      setenv("TEMP", temp_.path().c_str(), 1);
      setenv("DRAM", DETAILS_ENV_DIR, 1);
      setenv("DETAILS_PRIVATE_DATAPATH", temp_.path().c_str(), 1);
      std::string error;
      if (!Use_Headless_Screen(kW, kH, "", &error)) return 2;
      std::vector<std::string> args = {"details", folder_ + "/ABCD", "0", "1", "1"};
      std::vector<char*> argv;
      for (std::string& a : args) argv.push_back(a.data());
      argv.push_back(nullptr);
      std::fflush(nullptr);
      if (Run_Program(static_cast<int>(args.size()), argv.data()) != 0) return 3;
      for (const std::string& text : Headless_Drawn_Texts())
        if (text == "Lesefehler") return 0;
      return 4;
    });
    if (code == kApplicationNotSet) GTEST_SKIP() << "the application number is fixed in this process";
    EXPECT_EQ(code, 0);
    EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(), 10.0);
    EXPECT_TRUE(fs::is_fifo(position) || fs::is_symlink(position));
  }
}

// Without a display the window cannot open; a save that fails names its file: every line on the
// terminal is UTF-8, names with umlauts as the shell gave them.
TEST_F(FileNamesProgram, EveryLineOnTheTerminalIsUtf8) {
  Place_Example(folder_, "Trä");
  const DetailsRun no_display = Run_Details({folder_ + "/Trä", "0", "1", "1"}, temp_.path());
  EXPECT_EQ(no_display.code, 0);
  EXPECT_EQ(no_display.out, "Das Hauptfenster kann nicht geöffnet werden.\n");
  EXPECT_EQ(no_display.err.rfind("no screen: ", 0), 0u) << no_display.err;
  EXPECT_TRUE(Is_Utf8(no_display.err)) << no_display.err;

  // The print list cannot replace a folder of its name; then the drawing file cannot.
  for (const std::string blocked : {"Trä_01.QLT", "Trä0001.SPF"}) {
    SCOPED_TRACE(blocked);
    fs::remove_all(folder_ + "/Trä_01.QLT");
    fs::remove_all(folder_ + "/Trä0001.SPF");
    fs::create_directory(folder_ + "/" + blocked);
    const DetailsRun failed = Run_Details({folder_ + "/Trä", "0", "1", "1", "-refresh"}, temp_.path());
    EXPECT_EQ(failed.code, 1);
    const std::string file = blocked == "Trä_01.QLT" ? "Die Druckliste" : "Die Zeichnungsdatei";
    EXPECT_EQ(failed.err, file + " konnte nicht gespeichert werden: " + folder_ + "/" + blocked +
                              ": " + std::strerror(EISDIR) + "\n");
    EXPECT_TRUE(Is_Utf8(failed.out + failed.err));
    EXPECT_TRUE(fs::is_directory(folder_ + "/" + blocked));
  }
}

// An identifier that makes the names of the position's files longer than 260 characters, to a
// position that exists: it is refused on both roads with one line and code 1, and nothing is
// read as missing or written.
TEST_F(FileNamesProgram, AnIdentifierWhoseFileNamesExceed260CharactersIsRefused) {
  std::string folder = folder_ + "/" + std::string(120, 'a') + "/" + std::string(120, 'b');
  fs::create_directories(folder);
  const std::string id = folder + "/" + std::string(300 - folder.size() - 1, 'c');
  ASSERT_EQ(id.size(), 300u);
  Write_File(id + "_01.INP", Example("B160_01.INP"));
  const std::set<std::string> before = Names(folder);
  const std::string line = "Die Bauteilkennung " + id + " kann nicht verwendet werden: die Namen "
                           "ihrer Dateien wären länger als 260 Zeichen\n";
  const std::string save = Click(kEndX, kBarY) + Click(kEndOkX, kEndButtonY);
  for (const bool refresh : {true, false}) {
    SCOPED_TRACE(refresh ? "-refresh" : "window");
    std::vector<std::string> args = {id, "0", "1", "1"};
    if (refresh) args.push_back("-refresh");
    const DetailsRun run = Run_Details(args, temp_.path(), refresh ? nullptr : &save);
    EXPECT_EQ(run.code, 1);
    EXPECT_EQ(run.err, line);
    EXPECT_EQ(Names(folder), before);
  }
}

// A version file, a picture of the window or the user settings file that is a device or a FIFO:
// both roads end at once, and what they read is named with its read error.
TEST_F(FileNamesProgram, AnEnvironmentFileThatIsNoRegularFileEndsTheRunAtOnceWithItsName) {
  Place_Example(folder_, "B160");
  const std::string env = temp_.file("env"), config = temp_.file("config");
  const std::string save = Click(kEndX, kBarY) + Click(kEndOkX, kEndButtonY);
  for (const std::string what : {"/dev/zero", "/dev/urandom", "a FIFO without a writer"}) {
    SCOPED_TRACE(what);
    fs::remove_all(env);
    fs::remove_all(config);
    fs::create_directories(env);
    fs::create_directories(config + "/details");
    // The build's environment folder, with the version files, one picture and the settings file
    // made the thing to test.
    std::vector<std::string> replaced = {config + "/details/settings", env + "/act_but.bmp"};
    for (const auto& entry : fs::directory_iterator(DETAILS_ENV_DIR)) {
      const std::string name = entry.path().filename().string();
      if (name.rfind("Z7-VORX", 0) == 0) {
        fs::create_directory(env + "/" + name);
        replaced.push_back(env + "/" + name + "/VERSION");
      } else if (name != "act_but.bmp") {
        fs::create_symlink(entry.path(), env + "/" + name);
      }
    }
    for (const std::string& file : replaced) {
      if (what[0] == '/') fs::create_symlink(what, file);
      else ASSERT_EQ(mkfifo(file.c_str(), 0644), 0);
    }
    const Settings settings = {{"EXEC", env}, {"DATA", env}, {"XDG_CONFIG_HOME", config}};
    const std::string why = "keine gewöhnliche Datei, sondern ein Gerät oder eine FIFO";
    const std::string version = "Die Versionsdatei " + env + "/Z7-VORX1/VERSION kann nicht gelesen "
                                "werden: " + why + "\n";
    // -refresh reads the version file of the print list; the window also the picture and the
    // settings.
    const DetailsRun refresh = Run_Details({folder_ + "/B160", "0", "1", "1", "-refresh"},
                                           temp_.path(), nullptr, 20, settings);
    EXPECT_EQ(refresh.code, 1);
    EXPECT_LT(refresh.seconds, 10.0);
    EXPECT_EQ(refresh.err, version);
    const DetailsRun window = Run_Details({folder_ + "/B160", "0", "1", "1"}, temp_.path(), &save, 20,
                                          settings);
    EXPECT_EQ(window.code, 1);
    EXPECT_LT(window.seconds, 10.0);
    for (const std::string& named :
         {version, "Das Bild " + env + "/act_but.bmp kann nicht gelesen werden: " + why + "\n",
          "details: the settings file " + config +
              "/details/settings cannot be read (no regular file); its settings are not used\n"})
      EXPECT_NE(window.err.find(named), std::string::npos) << named << window.err;
  }
}

// Without DRAM the program says once, in its own words, what is missing, and goes on with the
// shipped annexes.
TEST_F(FileNamesProgram, WithoutDramTheProgramSaysWhatIsMissing) {
  Place_Example(folder_, "B160");
  const DetailsRun run = Run_Details({folder_ + "/B160", "0", "1", "1", "-refresh"}, temp_.path(),
                                     nullptr, 60, {{"DRAM", ""}});
  EXPECT_EQ(run.code, 1);
  EXPECT_EQ(run.out, "Die Umgebungsvariable DRAM (der Ordner der benutzerdefinierten nationalen "
                     "Anhänge) ist nicht gesetzt: es stehen nur die mitgelieferten nationalen "
                     "Anhänge zur Verfügung.\n");
  EXPECT_TRUE(fs::is_regular_file(folder_ + "/B160_01.QLT"));
}

}  // namespace
