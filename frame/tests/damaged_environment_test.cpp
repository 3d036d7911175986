// Tables, settings and exports that cannot be used are named with their reason, and nothing is
// verified on them: a damaged profile database, TEMP unset, EXEC empty, an export whose last line
// names no application, an export that cannot be written.
#include "codepage/codepage.h"
#include "frame/new_position.h"
#include "frame/position_file.h"
#include "frame/tests/buckling_export.h"
#include "frame/tests/example_runs.h"
#include "frame/tests/program_runs.h"
#include "gui/details_form.h"
#include "position/position_record.h"
#include "testing/child_process.h"
#include "testing/golden.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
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

constexpr std::size_t kRecord = 200, kValues = 44;  // a record of the database, its values' offset

// The environment folder with the profile database replaced by the bytes (everything else linked
// to the build's).
std::string Data_Folder_With(const TempDir& dir, const std::string& database) {
  const std::string data = dir.file("data");
  fs::create_directory(data);
  for (const fs::directory_entry& e : fs::directory_iterator(DETAILS_ENV_DIR))
    if (e.path().filename() != "ProfilData.bin") fs::create_symlink(e.path(), data + "/" + e.path().filename().string());
  std::ofstream(data + "/ProfilData.bin", std::ios::binary) << database;
  return data;
}

// F162_01 and L163_01 take their girder from the profile manager's database: a damaged one is
// named with its reason on standard error, and the list ends in the input error with no verdict
// (the table of zeros gave L163_01 "Nachweis erbracht" with a cross-section area of its own).
TEST(DamagedEnvironment, ADamagedProfileDatabaseIsNamedAndNothingIsVerifiedOnIt) {
  const std::string sound = Content(std::string(DETAILS_ENV_DIR) + "/ProfilData.bin");
  ASSERT_EQ(sound.size() % kRecord, 0u);
  ASSERT_GT(sound.size(), 100 * kRecord);
  const auto with_values = [&sound](float value) {
    std::string bytes = sound;
    for (std::size_t r = 0; r < bytes.size(); r += kRecord)
      for (std::size_t v = 0; v < 39; ++v) std::memcpy(&bytes[r + kValues + 4 * v], &value, 4);
    return bytes;
  };
  std::string random = sound;
  unsigned seed = 7;
  for (char& c : random) c = static_cast<char>((seed = seed * 1103515245u + 12345u) >> 16);
  const struct {
    const char* what;
    std::string bytes;
    const char* reason;
  } damages[] = {{"empty", "", "sie ist leer"},
                 {"random bytes of the size", random, "Datensatz 1 hält keinen gültigen Namen"},
                 {"every value 1e30", with_values(1e30f), "keinen Querschnittswert"},
                 {"every value 0", with_values(0.0f), "keinen Querschnittswert"}};
  int judged = 0;
  for (const char* name : {"F162_01", "L163_01"}) {
    Example e;
    ASSERT_TRUE(Find_Example(name, &e));
    for (const auto& d : damages) {
      SCOPED_TRACE(std::string(name) + ", " + d.what);
      TempDir dir;
      const std::string folder = dir.file("work");
      fs::create_directory(folder);
      Copy_Example(e, folder);
      const std::string data = Data_Folder_With(dir, d.bytes);
      const DetailsRun run = Run_Details({folder + "/" + e.identifier, "0", e.file_id, "1", "-refresh"}, dir.path(),
                                         nullptr, 60, {{"DETAILS_APPLICATION", e.application}, {"DATA", data}});
      EXPECT_EQ(run.code, 1);
      const std::string list = Cp850_To_Utf8(Content(folder + "/" + e.name + ".QLT"));
      EXPECT_NE(list.find("Fehler in den Eingabedaten"), std::string::npos);
      EXPECT_EQ(list.find("Nachweis erbracht"), std::string::npos);
      EXPECT_NE(run.err.find("Die Profildatenbank " + data + "/ProfilData.bin kann nicht verwendet werden: "),
                std::string::npos) << run.err;
      EXPECT_NE(run.err.find(d.reason), std::string::npos) << run.err;
      ++judged;
    }
  }
  std::printf("%d runs on damaged profile databases\n", judged);
  EXPECT_EQ(judged, 8);
}

// TEMP unset (or empty, which counts as unset) is /tmp: a buckling position whose result-file
// switch is on writes beulres.dat there; EXEC empty is EXEC unset: the program ends with code 0
// and writes nothing.
TEST(DamagedEnvironment, TempUnsetIsTmpAndAnEmptyExecIsUnset) {
  TempDir dir;
  const std::string folder = dir.file("work");
  fs::create_directory(folder);
  std::string position = Content(Example_File("S160_03.INP"));
  const std::size_t second_line = position.find('\n') + 1;
  ASSERT_EQ(position.compare(second_line, 11, " 0 0 0 0 0\n"), 0);
  position.replace(second_line, 11, " 0 1 0 0 0\n");  // the result-file switch on
  std::ofstream(folder + "/S160_03.INP", std::ios::binary) << position;
  std::ofstream(folder + "/S160_03.TXT", std::ios::binary) << Content(Example_File("S160_03.TXT"));
  const std::string result = "/tmp/beulres.dat";
  struct stat before {};
  const bool was_there = stat(result.c_str(), &before) == 0;
  const std::time_t started = std::time(nullptr);
  const DetailsRun run =
      Run_Details({folder + "/S160", "0", "3", "1", "-refresh"}, dir.path(), nullptr, 60, {{"TEMP", ""}});
  EXPECT_EQ(run.code, 1) << run.err;
  struct stat after {};
  ASSERT_EQ(stat(result.c_str(), &after), 0) << run.err;
  EXPECT_GE(after.st_mtime, started - 1);
  EXPECT_NE(Content(result).find("Lk"), std::string::npos);
  if (!was_there) std::remove(result.c_str());

  std::remove((folder + "/S160_03.QLT").c_str());
  const DetailsRun empty_exec = Run_Details({folder + "/S160", "0", "3", "1", "-refresh"}, dir.path(), nullptr, 60,
                                            {{"EXEC", kEmptySetting}});
  EXPECT_EQ(empty_exec.code, 0);
  EXPECT_EQ(empty_exec.out + empty_exec.err, "");
  EXPECT_FALSE(fs::exists(folder + "/S160_03.QLT"));
}

// The export check reads the number of "Anwendung" through the bounded integer reader: a last
// line that names no application (a number beyond an int, not above 0, with more behind it) is a
// damaged export, refused with its reason; the application's own export is taken, an export of
// an older version (no such line) too. An export that cannot be written says why.
TEST(DamagedEnvironment, AnExportWhoseLastLineNamesNoApplicationIsRefusedWithItsReason) {
  const std::string example = Content(Example_File("B160_01.INP"));
  const struct {
    const char* last_line;  // null: none
    bool taken;
  } cases[] = {{"Anwendung 160\n", true},        {nullptr, true},
               {"Anwendung 4294967456\n", false}, {"Anwendung 0\n", false},
               {"Anwendung -160\n", false},       {"Anwendung 160x\n", false},
               {"Anwendung\n", false},            {"Anwendung 99999999999999999999\n", false}};
  int taken = 0, refused = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.last_line ? c.last_line : "no application line");
    TempDir temp;
    std::ofstream(temp.file("Z7-VORX4#export.dat"), std::ios::binary)
        << example << (c.last_line ? c.last_line : "");
    const int code = testing_support::In_Prepared_Child([] { return 0; }, [&] {
      setenv("TEMP", temp.path().c_str(), 1);
      setenv("DATA", DETAILS_ENV_DIR, 1);
      setenv("EXEC", DETAILS_ENV_DIR, 1);
      Forget_Page_Units(&Current_Position);
      New_Details_Position(&Current_Position);
      Current_Position.buckling_kind = 1;
      Current_Position.fatigue_kind = Current_Position.load_introduction_kind = 0;
      Current_Position.girder.h = 555.0;
      testing::internal::CaptureStdout();
      Import_Position();
      const std::string said = testing::internal::GetCapturedStdout();  // UTF-8
      Forget_Page_Units(&Current_Position);
      const bool imported = Current_Position.girder.h != 555.0;
      const bool named = said.find("Die exportierten Daten sind beschädigt:") != std::string::npos &&
                         said.find("die letzte Zeile nennt keine Anwendung") != std::string::npos;
      if (c.taken) return imported && !named ? 0 : 1;
      return !imported && named ? 0 : 2;
    });
    EXPECT_EQ(code, 0);
    ++(c.taken ? taken : refused);
  }
  std::printf("%d exports taken, %d refused as damaged\n", taken, refused);

  // A FIFO in the export file's place: the export says why it cannot be written.
  TempDir temp;
  ASSERT_EQ(mkfifo(temp.file("Z7-VORX4#export.dat").c_str(), 0644), 0);
  const int code = testing_support::In_Prepared_Child([] { return 0; }, [&] {
    setenv("TEMP", temp.path().c_str(), 1);
    const std::string said = Said_By_Export_Of_A_Buckling_Position();
    return said.find(temp.file("Z7-VORX4#export.dat") +
                     ": keine gewöhnliche Datei, sondern ein Gerät oder eine FIFO") != std::string::npos
               ? 0
               : 1;
  });
  EXPECT_EQ(code, 0);
}

}  // namespace
