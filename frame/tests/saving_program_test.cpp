// The saves of the program as a user meets them: an unreadable position in the user's own folder
// (as an ordinary user, whom file modes bind), a folder that refuses the save, a position that is
// a link to a device, a position, print list and drawing file behind symbolic links, a full disk,
// and a stop signal while -refresh writes.
#include "frame/startup.h"

#include "frame/tests/application_child.h"
#include "frame/tests/example_runs.h"
#include "frame/tests/program_runs.h"
#include "platform/zuzivazevu/headless.h"
#include "testing/golden.h"
#include "testing/ordinary_user.h"
#include "testing/own_mounts.h"
#include "testing/own_process.h"

#include <gtest/gtest.h>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace {

namespace fs = std::filesystem;
using namespace frame_test;
using testing_support::Read_Whole_File;
using testing_support::TempDir;

// "Ende", "speichern und beenden", and "ja" to replacing a position that could not be read.
const std::string kSaveReplacing = Click(kEndX, kBarY) + Click(kEndOkX, kEndButtonY) + "answer yes\n";

void Write_File(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

std::string Content(const std::string& path) {
  std::string bytes;
  return Read_Whole_File(path, bytes) ? bytes : std::string("(none)");
}

std::set<std::string> Names(const std::string& folder) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename().string());
  return names;
}

// The window in this process (a child of the test) on the identifier, driven by the script, with
// the environment folder of the build and the test's folder for everything of the user's; gives
// the exit code.
int Run_Window(const std::string& id, const std::string& folder, const std::string& script) {
  setenv("DETAILS_APPLICATION", "160", 1);
  if (CurOb_Application_Number() != 160) return kApplicationNotSet;
  setenv("EXEC", DETAILS_ENV_DIR, 1);
  setenv("DATA", DETAILS_ENV_DIR, 1);
  for (const char* name : {"DRAM", "TEMP", "DETAILS_PRIVATE_DATAPATH", "XDG_CONFIG_HOME"})
    setenv(name, folder.c_str(), 1);
  std::string error;
  if (!Use_Headless_Screen(kW, kH, script, &error)) return 90;
  std::vector<std::string> args = {"details", id, "0", "1", "1"};
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  std::fflush(nullptr);
  return Run_Program(static_cast<int>(args.size()), argv.data());
}

bool Drawn(const std::string& utf8) {
  for (const std::string& text : Headless_Drawn_Texts())
    if (text == utf8) return true;
  return false;
}

// A box drawn with the first line and, on one of its next three lines, the reason.
bool Box_Gives_Reason(const std::string& first, const std::string& reason) {
  const std::vector<std::string>& texts = Headless_Drawn_Texts();
  for (std::size_t i = 0; i < texts.size(); ++i) {
    if (texts[i] != first) continue;
    for (std::size_t j = i + 1; j < texts.size() && j <= i + 3; ++j)
      if (texts[j] == reason) return true;
  }
  return false;
}

// A position file of mode 000 in the user's own folder reads as "Lesefehler"; after "ja" to
// replacing it the old file is kept beside the new one with its bytes, and the new file can be
// read at the next start.
TEST(SavingProgram, AnUnreadablePositionOfTheUsersIsKeptAndTheNewOneReads) {
  if (testing_support::Ran_Alone_In_New_Process()) return;
  TempDir dir;
  const std::string example = Content(Example_File("B160_01.INP"));
  const std::string position = dir.file("B160_01.INP"), kept = position + ".unreadable";
  const int code = testing_support::As_Ordinary_User(dir.path(), [&] {
    umask(022);
    Write_File(position, example);
    Write_File(dir.file("B160_01.TXT"), Content(Example_File("B160_01.TXT")));
    if (chmod(position.c_str(), 0) != 0) return 10;
    if (std::FILE* file = std::fopen(position.c_str(), "r")) {  // modes bind this user
      std::fclose(file);
      return testing_support::kNoOrdinaryUser;
    }
    const int ended = Run_Window(dir.file("B160"), dir.path(), kSaveReplacing);
    if (ended == kApplicationNotSet) return ended;
    if (ended != 1) return 11;  // saved and ended
    if (!Drawn("Lesefehler")) return 12;
    if (Content(position) == "(none)") return 13;  // the new file reads
    return 0;
  });
  if (code == testing_support::kNoOrdinaryUser) GTEST_SKIP() << testing_support::kNoOrdinaryUserReason;
  if (code == kApplicationNotSet) GTEST_SKIP() << "the application number is fixed in this process";
  ASSERT_EQ(code, 0);
  EXPECT_EQ(Content(kept), example);
  struct stat state {};
  ASSERT_EQ(stat(position.c_str(), &state), 0);
  EXPECT_EQ(state.st_mode & 0600, 0600u);
  EXPECT_EQ(state.st_mode & 0022, 0u);
  // The defaults the window set after the read error, saved: B160_01 is a new position written by
  // this version, so they are its bytes again (and the mode shows that the file is a new one).
  EXPECT_EQ(Content(position), example);
}

// Where even the rename is refused (a folder without the user's write right) nothing is saved:
// the box of the position file names the reason, the old file stays and no copy is made.
TEST(SavingProgram, AFolderThatRefusesTheSaveGivesTheReasonAndKeepsTheOldFile) {
  TempDir dir;
  const std::string folder = dir.file("locked");
  const std::string position = folder + "/B160_01.INP";
  const std::string example = Content(Example_File("B160_01.INP"));
  const int code = testing_support::As_Ordinary_User(dir.path(), [&] {
    if (mkdir(folder.c_str(), 0700) != 0) return 10;
    Write_File(position, example);
    if (chmod(position.c_str(), 0) != 0 || chmod(folder.c_str(), 0500) != 0) return 11;
    const int ended = Run_Window(folder + "/B160", dir.path(), kSaveReplacing);
    if (ended == kApplicationNotSet) return ended;
    if (ended != 0) return 12;  // the window stayed open until the script ended
    if (!Box_Gives_Reason("Die Eingabedaten konnten nicht gespeichert werden!", std::strerror(EACCES)))
      return 13;
    if (chmod(folder.c_str(), 0700) != 0 || chmod(position.c_str(), 0600) != 0) return 14;
    return 0;
  });
  if (code == testing_support::kNoOrdinaryUser) GTEST_SKIP() << testing_support::kNoOrdinaryUserReason;
  if (code == kApplicationNotSet) GTEST_SKIP() << "the application number is fixed in this process";
  ASSERT_EQ(code, 0);
  EXPECT_EQ(Content(position), example);
  EXPECT_EQ(Names(folder), std::set<std::string>{"B160_01.INP"});
}

// A position file that is a link to a device is refused at the save as at the read: the box
// names the reason, and the link stays; no file that others may write takes its place.
TEST(SavingProgram, APositionLinkedToADeviceIsNotReplaced) {
  TempDir dir;
  const std::string position = dir.file("B160_01.INP");
  fs::create_symlink("/dev/zero", position);
  const int code = Run_As_Application(160, [&] {
    const int ended = Run_Window(dir.file("B160"), dir.path(), kSaveReplacing);
    if (ended != 0) return 10;  // not saved: the window stayed open until the script ended
    if (!Box_Gives_Reason("Die Eingabedaten konnten nicht gespeichert werden!",
                          "keine gewöhnliche Datei, sondern ein Gerät oder eine FIFO"))
      return 11;
    return 0;
  });
  if (code == kApplicationNotSet) GTEST_SKIP() << "the application number is fixed in this process";
  EXPECT_EQ(code, 0);
  EXPECT_TRUE(fs::is_symlink(position));
  EXPECT_EQ(fs::read_symlink(position), "/dev/zero");
}

// The position file, the print list and the drawing file are links into a folder below: the
// window's save writes the files they lead to and leaves the links; no temporary file stays.
TEST(SavingProgram, SavesThroughLinksWriteTheFilesTheyLeadTo) {
  TempDir dir;
  const std::string folder = dir.file("work"), data = folder + "/data";
  fs::create_directories(data);
  Write_File(data + "/real_01.INP", Content(Example_File("B160_01.INP")));
  Write_File(data + "/real_01.QLT", "old list\n");
  Write_File(data + "/real0001.SPF", "old drawing\n");
  Write_File(folder + "/B160_01.TXT", Content(Example_File("B160_01.TXT")));
  const std::vector<std::pair<std::string, std::string>> links = {
      {"B160_01.INP", "data/real_01.INP"},
      {"B160_01.QLT", data + "/real_01.QLT"},
      {"B1600001.SPF", "data/real0001.SPF"}};
  for (const auto& [name, target] : links) fs::create_symlink(target, folder + "/" + name);
  const std::string script = Click(kEndX, kBarY) + Click(kEndOkX, kEndButtonY);
  const DetailsRun run = Run_Details({folder + "/B160", "0", "1", "1"}, dir.path(), &script);
  ASSERT_EQ(run.code, 1) << run.err;
  for (const auto& [name, target] : links) {
    EXPECT_TRUE(fs::is_symlink(folder + "/" + name)) << name;
    EXPECT_EQ(fs::read_symlink(folder + "/" + name).string(), target) << name;
  }
  EXPECT_NE(Content(data + "/real_01.INP").find(" 1000.000000"), std::string::npos);  // the girder
  EXPECT_NE(Content(data + "/real_01.QLT").find("#CONTENTS"), std::string::npos);
  EXPECT_NE(Content(data + "/real0001.SPF"), "old drawing\n");
  EXPECT_EQ(Names(data), (std::set<std::string>{"real_01.INP", "real_01.QLT", "real0001.SPF"}));
}

// A full disk in the window: the boxes of the print list and of the position file give the reason
// of the write that failed, as -refresh does on standard error, and both old files stay.
TEST(SavingProgram, AFullDiskIsNamedInTheWindowAsInRefresh) {
  TempDir dir;
  const std::string folder = dir.file("small");
  fs::create_directory(folder);
  const std::string example = Content(Example_File("B160_01.INP"));
  const int code = testing_support::In_Own_Mounts([&] {
    // Room for the position, its title and the old list, not a page more.
    if (!testing_support::Mount_Small_Folder(folder, 3 * 4096)) return testing_support::kMountsNotAllowed;
    Write_File(folder + "/B160_01.INP", example);
    Write_File(folder + "/B160_01.TXT", Content(Example_File("B160_01.TXT")));
    Write_File(folder + "/B160_01.QLT", "old list\n");
    const std::string save = Click(kEndX, kBarY) + Click(kEndOkX, kEndButtonY);
    const int ended = Run_Window(folder + "/B160", dir.path(), save);
    if (ended == kApplicationNotSet) return ended;
    if (ended != 0) return 10;  // not saved: the window stayed open until the script ended
    for (const char* box : {"Die Druckliste konnte nicht gespeichert werden!",
                            "Die Eingabedaten konnten nicht gespeichert werden!"})
      if (!Box_Gives_Reason(box, std::strerror(ENOSPC))) return 11;
    if (Content(folder + "/B160_01.INP") != example || Content(folder + "/B160_01.QLT") != "old list\n")
      return 12;
    return 0;
  });
  if (code == testing_support::kMountsNotAllowed) GTEST_SKIP() << testing_support::kMountsNotAllowedReason;
  if (code == kApplicationNotSet) GTEST_SKIP() << "the application number is fixed in this process";
  EXPECT_EQ(code, 0);
}

// A stop signal at any moment of -refresh (SIGTERM, and SIGHUP of a terminal that closed under a
// batch run): the run ends by the signal, and no temporary file of the print list or the drawing
// file is left, whenever the signal came.
TEST(SavingProgram, AStopSignalDuringRefreshLeavesNoTemporaryFile) {
  for (const int stop_signal : {SIGTERM, SIGHUP}) {
    SCOPED_TRACE(strsignal(stop_signal));
    TempDir dir, temp;
    const std::string folder = dir.file("work");
    fs::create_directory(folder);
    const std::set<std::string> placed = {"S160_03.INP", "S160_03.TXT"};
    for (const std::string& name : placed) Write_File(folder + "/" + name, Content(Example_File(name)));
    int stopped = 0;
    for (int after = 0; after < 90; after += 3) {
      SCOPED_TRACE(after);
      const DetailsRun run = Run_Details({folder + "/S160", "0", "3", "1", "-refresh"}, temp.path(),
                                         nullptr, 20, {{"DETAILS_APPLICATION", "160"}}, after,
                                         stop_signal);
      if (run.signal == stop_signal) ++stopped;
      else EXPECT_EQ(run.code, 1) << run.err;
      for (const std::string& name : Names(folder))
        EXPECT_TRUE(placed.count(name) || name == "S160_03.QLT" || name == "S1600001.SPF") << name;
      for (const std::string& name : Names(temp.path()))
        EXPECT_NE(name.rfind("beulres.dat.", 0), 0u) << name;
    }
    EXPECT_GT(stopped, 0);  // some runs were stopped while they wrote
  }
}

// Runs -refresh of the identifier (file number file_id) in this process (a child of the test),
// TEMP in the folder: the exit code; what it wrote on standard error goes into the file.
int Refresh_Here(const std::string& id, const char* file_id, const std::string& temp,
                 const std::string& errors) {
  setenv("DETAILS_APPLICATION", "160", 1);
  if (CurOb_Application_Number() != 160) return kApplicationNotSet;
  for (const char* name : {"EXEC", "DATA", "DRAM"}) setenv(name, DETAILS_ENV_DIR, 1);
  for (const char* name : {"TEMP", "DETAILS_PRIVATE_DATAPATH", "XDG_CONFIG_HOME"})
    setenv(name, temp.c_str(), 1);
  if (!std::freopen(errors.c_str(), "w", stderr)) return 91;
  std::vector<std::string> args = {"details", id, "0", file_id, "1", "-refresh"};
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  std::fflush(nullptr);
  const int code = Run_Program(static_cast<int>(args.size()), argv.data());
  std::fflush(nullptr);
  return code;
}

// Links in a sticky folder that everybody may write (the shared TEMP), where the user runs
// -refresh, as root and as an ordinary user: the print list's link of another user is refused
// with the reason and its target stays; the user's own link is followed. The result file of the
// fixed name beulres.dat is written through no link: another's link there is refused, its target
// (a file only its owner may read) stays.
TEST(SavingProgram, LinksPlantedInASharedFolderRedirectNoSave) {
  const passwd* nobody = getpwnam("nobody");
  if (geteuid() != 0 || nobody == nullptr) GTEST_SKIP() << "links of other users need root to make";
  const uid_t nobody_uid = nobody->pw_uid, stranger = 4242;
  const struct {
    bool as_nobody, own_link;
  } cases[] = {{false, false}, {false, true}, {true, false}, {true, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.as_nobody ? "as nobody" : "as root") +
                 (c.own_link ? ", own link" : ", another's link"));
    TempDir dir;
    const std::string shared = dir.file("shared");
    const std::string list_target = dir.file("profile"), result_target = dir.file("secret");
    ASSERT_EQ(mkdir(shared.c_str(), 0700), 0);
    ASSERT_EQ(chmod(shared.c_str(), 01777), 0);
    const uid_t user = c.as_nobody ? nobody_uid : 0;
    const uid_t other = c.as_nobody ? stranger : nobody_uid;
    for (const auto& [link, target, owner] :
         {std::tuple{shared + "/S160_03.QLT", list_target, c.own_link ? user : other},
          std::tuple{shared + "/beulres.dat", result_target, other}}) {
      fs::create_symlink(target, link);
      ASSERT_EQ(lchown(link.c_str(), owner, static_cast<gid_t>(-1)), 0);
    }
    const std::string errors = dir.file("stderr.txt");
    const auto body = [&] {
      Write_File(list_target, "victim\n");
      Write_File(result_target, "secret\n");
      if (chmod(result_target.c_str(), 0600) != 0) return 10;
      // The example with its result-file switch on.
      std::string position = Content(Example_File("S160_03.INP"));
      const std::size_t second_line = position.find('\n') + 1;
      if (position.compare(second_line, 11, " 0 0 0 0 0\n") != 0) return 11;
      position.replace(second_line, 11, " 0 1 0 0 0\n");
      Write_File(shared + "/S160_03.INP", position);
      Write_File(shared + "/S160_03.TXT", Content(Example_File("S160_03.TXT")));
      return Refresh_Here(shared + "/S160", "3", shared, errors);
    };
    const int code = c.as_nobody ? testing_support::As_Ordinary_User(dir.path(), body)
                                 : testing_support::In_Prepared_Child([] { return 0; }, body);
    if (code == testing_support::kNoOrdinaryUser) GTEST_SKIP() << testing_support::kNoOrdinaryUserReason;
    if (code == kApplicationNotSet) GTEST_SKIP() << "the application number is fixed in this process";
    EXPECT_EQ(code, 1);
    const std::string said = Content(errors);
    for (const std::string& link : {shared + "/S160_03.QLT", shared + "/beulres.dat"})
      EXPECT_TRUE(fs::is_symlink(link)) << link;
    EXPECT_EQ(Content(result_target), "secret\n");
    if (c.own_link) {
      // The list written, the result file is refused (after a list that is not saved, it is
      // not written at all).
      EXPECT_NE(Content(list_target).find("#CONTENTS"), std::string::npos);
      EXPECT_NE(said.find("beulres.dat: eine Verknüpfung, der hier nicht gefolgt wird"),
                std::string::npos) << said;
    } else {
      EXPECT_EQ(Content(list_target), "victim\n");
      EXPECT_NE(said.find("S160_03.QLT: eine Verknüpfung eines anderen Benutzers"), std::string::npos)
          << said;
    }
    for (const std::string& name : Names(shared))
      EXPECT_EQ(name.find(".XXXXXX"), std::string::npos) << name;
  }
}

// Another user's link in the folder part of the identifier, in a sticky folder that everybody
// may write (-refresh S/dir/B160 with S/dir that user's link to the user's own folder), is not
// followed, as root and as an ordinary user: the position is not read through it, -refresh ends
// with the reason, and nothing is written into the folder it leads to. The user's own link there
// is followed.
TEST(SavingProgram, ALinkOfAnotherUserInTheFolderPartIsNotFollowed) {
  const passwd* nobody = getpwnam("nobody");
  if (geteuid() != 0 || nobody == nullptr) GTEST_SKIP() << "links of other users need root to make";
  int judged[2] = {0, 0};
  for (const bool as_nobody : {false, true}) {
    for (const bool own_link : {false, true}) {
      SCOPED_TRACE(std::string(as_nobody ? "as nobody" : "as root") + (own_link ? ", own link" : ", another's link"));
      TempDir dir;
      const std::string shared = dir.file("shared"), own = dir.file("own");
      ASSERT_EQ(mkdir(shared.c_str(), 0700), 0);
      ASSERT_EQ(chmod(shared.c_str(), 01777), 0);
      const uid_t user = as_nobody ? nobody->pw_uid : 0, other = as_nobody ? 4242 : nobody->pw_uid;
      fs::create_symlink(own, shared + "/dir");
      ASSERT_EQ(lchown((shared + "/dir").c_str(), own_link ? user : other, static_cast<gid_t>(-1)), 0);
      const std::string errors = dir.file("stderr.txt");
      const auto body = [&] {
        if (mkdir(own.c_str(), 0700) != 0) return 10;
        Write_File(own + "/B160_01.INP", Content(Example_File("B160_01.INP")));
        Write_File(own + "/B160_01.TXT", Content(Example_File("B160_01.TXT")));
        return Refresh_Here(shared + "/dir/B160", "1", shared, errors);
      };
      const int code = as_nobody ? testing_support::As_Ordinary_User(dir.path(), body)
                                 : testing_support::In_Prepared_Child([] { return 0; }, body);
      if (code == testing_support::kNoOrdinaryUser) GTEST_SKIP() << testing_support::kNoOrdinaryUserReason;
      if (code == kApplicationNotSet) GTEST_SKIP() << "the application number is fixed in this process";
      EXPECT_EQ(code, 1);
      const std::string said = Content(errors);
      if (own_link) {
        EXPECT_NE(Content(own + "/B160_01.QLT").find("#CONTENTS"), std::string::npos) << said;
      } else {
        EXPECT_NE(said.find("kann nicht gelesen werden: eine Verknüpfung eines anderen Benutzers in einem "
                            "Verzeichnis für alle, der nicht gefolgt wird"),
                  std::string::npos) << said;
        EXPECT_EQ(Names(own), (std::set<std::string>{"B160_01.INP", "B160_01.TXT"}));
      }
      ++judged[own_link ? 1 : 0];
    }
  }
  std::printf("%d runs with another user's link in the folder part, %d with the user's own\n", judged[0],
              judged[1]);
}

// A position the user cannot reach is no missing one: behind a link loop or a link into a
// folder the user may not search, -refresh ends with the read error and its reason, and the old
// print list stays.
TEST(SavingProgram, AnUnreachablePositionIsAReadErrorThatKeepsTheOldList) {
  const struct {
    const char* target;
    int reason;
  } cases[] = {{"B160_01.INP", ELOOP}, {"locked/B160_01.INP", EACCES}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.target);
    TempDir dir;
    const std::string folder = dir.file("work");
    const int code = testing_support::As_Ordinary_User(dir.path(), [&] {
      if (mkdir(folder.c_str(), 0700) != 0 || mkdir((folder + "/locked").c_str(), 0700) != 0) return 10;
      Write_File(folder + "/locked/B160_01.INP", Content(Example_File("B160_01.INP")));
      if (chmod((folder + "/locked").c_str(), 0600) != 0) return 11;
      Write_File(folder + "/B160_01.TXT", Content(Example_File("B160_01.TXT")));
      Write_File(folder + "/B160_01.QLT", "old list\n");
      fs::create_symlink(c.target, folder + "/B160_01.INP");
      if (access((folder + "/B160_01.INP").c_str(), F_OK) == 0) return testing_support::kNoOrdinaryUser;
      return Refresh_Here(folder + "/B160", "1", dir.path(), dir.file("stderr.txt"));
    });
    if (code == testing_support::kNoOrdinaryUser) GTEST_SKIP() << testing_support::kNoOrdinaryUserReason;
    if (code == kApplicationNotSet) GTEST_SKIP() << "the application number is fixed in this process";
    EXPECT_EQ(code, 1);
    const std::string said = Content(dir.file("stderr.txt"));
    EXPECT_NE(said.find("kann nicht gelesen werden: " + std::string(std::strerror(c.reason))),
              std::string::npos) << said;
    EXPECT_EQ(Content(folder + "/B160_01.QLT"), "old list\n");
    EXPECT_FALSE(fs::exists(folder + "/B1600001.SPF"));
  }
}

}  // namespace
