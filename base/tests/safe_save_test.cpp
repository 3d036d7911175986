#include "base/envlib/safe_save.h"

#include "base/envlib/program_state.h"
#include "testing/golden.h"
#include "testing/own_mounts.h"

#include <gtest/gtest.h>

#include <dirent.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using testing_support::Read_Whole_File;
using testing_support::TempDir;

int Files_In(const std::string& directory) {
  int count = 0;
  DIR* dir = opendir(directory.c_str());
  while (dirent* entry = readdir(dir)) {
    if (std::string(entry->d_name) != "." && std::string(entry->d_name) != "..") ++count;
  }
  closedir(dir);
  return count;
}

void Write_Old(const std::string& path) {
  std::FILE* file = std::fopen(path.c_str(), "w");
  std::fputs("old contents\n", file);
  std::fclose(file);
}

TEST(SafeSave, ReplacesTheFileAfterACompleteWrite) {
  TempDir dir;
  std::string path = dir.file("A_01.INP");
  Write_Old(path);
  EXPECT_EQ(Save_File_Safely(path.c_str(), [](std::FILE* f) { return std::fputs("new\n", f) < 0; }), 0);
  std::string bytes;
  ASSERT_TRUE(Read_Whole_File(path, bytes));
  EXPECT_EQ(bytes, "new\n");
  EXPECT_EQ(Files_In(dir.path()), 1);
}

TEST(SafeSave, AFailedWriterLeavesTheOldFileAndNoTemporaryFile) {
  TempDir dir;
  std::string path = dir.file("A_01.INP");
  Write_Old(path);
  EXPECT_EQ(Save_File_Safely(path.c_str(), [](std::FILE* f) {
              std::fputs("half", f);
              return 1;
            }),
            1);
  std::string bytes;
  ASSERT_TRUE(Read_Whole_File(path, bytes));
  EXPECT_EQ(bytes, "old contents\n");
  EXPECT_EQ(Files_In(dir.path()), 1);
}

TEST(SafeSave, AMissingDirectoryIsAFailure) {
  TempDir dir;
  std::string path = dir.file("sub/none.INP");
  EXPECT_EQ(Save_File_Safely(path.c_str(), [](std::FILE*) { return 0; }), 1);
  EXPECT_EQ(errno, ENOENT);
}

// A write that the device refuses is found at the close, with the device's reason.
TEST(SafeSave, ClosingAFileOnAFullDeviceGivesItsReason) {
  std::FILE* full = std::fopen("/dev/full", "w");
  if (full == nullptr) GTEST_SKIP() << "no /dev/full";
  std::fputs("more than the device takes\n", full);
  errno = 0;
  EXPECT_FALSE(Close_Saved_File(full));
  EXPECT_EQ(errno, ENOSPC);
}

// The two halves, for a writer that closes the file itself: only a good report replaces the
// file; either way no temporary file stays.
TEST(SafeSave, TheTwoHalvesReplaceOnlyOnAGoodReport) {
  for (const bool written : {true, false}) {
    TempDir dir;
    std::string path = dir.file("P0001.SPF");
    Write_Old(path);
    std::string temp;
    std::FILE* file = Begin_Safe_Save(path.c_str(), &temp);
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(temp.rfind(path + ".", 0), 0u) << temp;
    std::fputs("new\n", file);
    std::fclose(file);
    EXPECT_EQ(Finish_Safe_Save(path.c_str(), temp, written), written ? 0 : 1);
    std::string bytes;
    ASSERT_TRUE(Read_Whole_File(path, bytes));
    EXPECT_EQ(bytes, written ? "new\n" : "old contents\n");
    EXPECT_EQ(Files_In(dir.path()), 1);
  }
  TempDir dir;
  std::string temp;
  EXPECT_EQ(Begin_Safe_Save(dir.file("sub/none.SPF").c_str(), &temp), nullptr);
}

// A save that follows a leading one (the drawing file and its print list): kept until the leading
// save ends, then in place when the leading file was saved, and gone, the old file as it was,
// when it was not; without a leading save it is finished at once.
TEST(SafeSave, AFollowingSaveReplacesItsFileOnlyAfterTheLeadingOne) {
  auto follow = [](const std::string& path, bool written) {
    std::string temp;
    std::FILE* file = Begin_Safe_Save(path.c_str(), &temp);
    std::fputs("new\n", file);
    std::fclose(file);
    return Finish_Following_Save(path.c_str(), temp, written, "Nicht gespeichert");
  };
  for (const bool leading_saved : {true, false}) {
    TempDir dir;
    const std::string path = dir.file("P0001.SPF");
    Write_Old(path);
    Begin_Leading_Save();
    EXPECT_EQ(follow(path, true), 0);
    std::string bytes;
    ASSERT_TRUE(Read_Whole_File(path, bytes));
    EXPECT_EQ(bytes, "old contents\n");  // kept back while the leading save is open
    End_Leading_Save(leading_saved);
    ASSERT_TRUE(Read_Whole_File(path, bytes));
    EXPECT_EQ(bytes, leading_saved ? "new\n" : "old contents\n") << leading_saved;
    EXPECT_EQ(Files_In(dir.path()), 1);
  }
  // A following save whose writes failed is a failure at once; outside a leading save one that
  // was written replaces its file at once.
  TempDir dir;
  const std::string path = dir.file("P0001.SPF");
  Write_Old(path);
  Begin_Leading_Save();
  EXPECT_EQ(follow(path, false), 1);
  End_Leading_Save(true);
  std::string bytes;
  ASSERT_TRUE(Read_Whole_File(path, bytes));
  EXPECT_EQ(bytes, "old contents\n");
  EXPECT_EQ(follow(path, true), 0);
  ASSERT_TRUE(Read_Whole_File(path, bytes));
  EXPECT_EQ(bytes, "new\n");
  EXPECT_EQ(Files_In(dir.path()), 1);
}

// A kept file that cannot take its place after the leading save says so in the one line of a
// failed save, and leaves no temporary file.
TEST(SafeSave, AFollowingSaveThatCannotTakeItsPlaceIsReported) {
  TempDir dir;
  const std::string path = dir.file("Tr\xC3\xA4" "0001.SPF");  // "Trä" as the file system names it
  Begin_Leading_Save();
  std::string temp;
  std::FILE* file = Begin_Safe_Save(path.c_str(), &temp);
  ASSERT_NE(file, nullptr);
  std::fclose(file);
  std::filesystem::create_directory(path);  // put in its place while the list is written
  EXPECT_EQ(Finish_Following_Save(path.c_str(), temp, true, "Die Zeichnungsdatei konnte nicht "
                                                             "gespeichert werden"), 0);
  Refresh_Mode_Flag = 1;
  testing::internal::CaptureStderr();
  End_Leading_Save(true);
  const std::string said = testing::internal::GetCapturedStderr();
  Refresh_Mode_Flag = 0;
  EXPECT_EQ(said, "Die Zeichnungsdatei konnte nicht gespeichert werden: " + path + ": " +
                      std::strerror(EISDIR) + "\n");
  EXPECT_EQ(Files_In(dir.path()), 1);
}

namespace fs = std::filesystem;

std::string Content(const std::string& path) {
  std::string bytes;
  Read_Whole_File(path, bytes);
  return bytes;
}

int Write_New(std::FILE* file) { return std::fputs("new\n", file) < 0 ? 1 : 0; }

// A save through a symbolic link writes the file the link leads to, beside it, and leaves the
// link as it was: an absolute link, a relative one into another folder, and a link to a link.
TEST(SafeSave, ASaveThroughALinkWritesTheFileItLeadsTo) {
  const struct {
    const char* name;
    std::vector<std::string> links;  // from the name on, each link's text
  } cases[] = {
      {"absolute", {"@/data/A_01.INP"}},
      {"relative", {"data/A_01.INP"}},
      {"two links", {"B_01.INP", "data/A_01.INP"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    fs::create_directory(dir.file("data"));
    Write_Old(dir.file("data/A_01.INP"));
    std::string at = dir.file("A_link.INP");
    for (std::string link : c.links) {
      if (link[0] == '@') link = dir.path() + link.substr(1);
      fs::create_symlink(link, at);
      at = dir.file(link.substr(link.find_last_of('/') + 1));
    }
    EXPECT_EQ(Save_File_Safely(dir.file("A_link.INP").c_str(), Write_New), 0);
    EXPECT_EQ(Content(dir.file("data/A_01.INP")), "new\n");
    EXPECT_TRUE(fs::is_symlink(dir.file("A_link.INP")));
    EXPECT_EQ(fs::read_symlink(dir.file("A_link.INP")).string(),
              c.links[0][0] == '@' ? dir.path() + c.links[0].substr(1) : c.links[0]);
    EXPECT_EQ(Files_In(dir.file("data")), 1);
  }
}

// What stands at a name and is no regular file (a device, a FIFO, a directory, also behind a
// link) is never written over: the save is refused with its reason and leaves it as it was.
TEST(SafeSave, WhatIsNoRegularFileIsNeverWrittenOver) {
  TempDir dir;
  const std::string path = dir.file("A_01.QLT");
  const struct {
    const char* name;
    int reason;
  } cases[] = {{"/dev/zero", EINVAL}, {"/dev/null", EINVAL}, {"fifo", EINVAL},
               {"link to a fifo", EINVAL}, {"folder", EISDIR}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(path);
    fs::remove(dir.file("fifo"));
    const std::string name = c.name;
    if (name[0] == '/') {
      fs::create_symlink(name, path);
    } else if (name == "folder") {
      fs::create_directory(path);
    } else {
      ASSERT_EQ(mkfifo(dir.file("fifo").c_str(), 0644), 0);
      if (name == "fifo") fs::rename(dir.file("fifo"), path);
      else fs::create_symlink(dir.file("fifo"), path);
    }
    const auto kind = fs::symlink_status(path).type();
    const int files = Files_In(dir.path());
    errno = 0;
    EXPECT_EQ(Save_File_Safely(path.c_str(), Write_New), 1);
    EXPECT_EQ(errno, c.reason);
    EXPECT_EQ(fs::symlink_status(path).type(), kind);
    EXPECT_EQ(Files_In(dir.path()), files);
  }
}

// The new file has the mode the umask gives, never more than the old file had, and its owner may
// always read and write it (a save must not leave a file the next start cannot read).
TEST(SafeSave, TheNewFileIsTheOwnersWithTheUmasksModeNoWiderThanTheOldOne) {
  const struct {
    int old_mode;  // -1: no old file
    mode_t mask;
    mode_t expected;
  } cases[] = {{-1, 022, 0644}, {-1, 077, 0600}, {-1, 0277, 0600}, {0000, 022, 0600},
               {0400, 022, 0600}, {0640, 022, 0640}, {0666, 022, 0644}, {0755, 022, 0644},
               {0664, 002, 0664}};
  const mode_t own_mask = umask(022);
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.old_mode) + " / " + std::to_string(c.mask));
    TempDir dir;
    const std::string path = dir.file("A_01.INP");
    if (c.old_mode >= 0) {
      Write_Old(path);
      ASSERT_EQ(chmod(path.c_str(), static_cast<mode_t>(c.old_mode)), 0);
    }
    umask(c.mask);
    EXPECT_EQ(Save_File_Safely(path.c_str(), Write_New), 0);
    umask(022);
    struct stat state {};
    ASSERT_EQ(stat(path.c_str(), &state), 0);
    EXPECT_EQ(state.st_mode & 07777, c.expected);
  }
  umask(own_mask);
}

// A write that fails on a full file system is reported with its own reason at the close, also
// when the writer went on and the program changed errno meanwhile; the old file stays.
TEST(SafeSave, TheReasonOfTheFirstFailedWriteIsTheSaves) {
  TempDir dir;
  const std::string folder = dir.file("small");
  fs::create_directory(folder);
  const int code = testing_support::In_Own_Mounts([&] {
    if (!testing_support::Mount_Small_Folder(folder, 8 * 4096)) return testing_support::kMountsNotAllowed;
    const std::string path = folder + "/A_01.QLT";
    Write_Old(path);
    const std::string line(1000, 'x');
    errno = 0;
    const int failed = Save_File_Safely(path.c_str(), [&](std::FILE* file) {
      for (int i = 0; i < 200; ++i) std::fprintf(file, "%s\n", line.c_str());
      std::fflush(file);  // fails, and the stream drops what it held
      errno = 0;          // what the program did after the failed write
      return 0;
    });
    if (failed != 1) return 1;
    if (errno != ENOSPC) return 2;
    if (Content(path) != "old contents\n") return 3;
    if (Files_In(folder) != 1) return 4;
    return 0;
  });
  if (code == testing_support::kMountsNotAllowed) GTEST_SKIP() << testing_support::kMountsNotAllowedReason;
  EXPECT_EQ(code, 0);
}

// A stop signal during saves removes their temporary files, also one kept for a leading save,
// and ends the program by the signal; the old files stay.
TEST(SafeSave, AStopSignalRemovesTheTemporaryFilesOfTheSavesUnderWay) {
  for (const int signal_number : {SIGTERM, SIGINT}) {
    SCOPED_TRACE(signal_number);
    TempDir dir;
    Write_Old(dir.file("A_01.QLT"));
    Write_Old(dir.file("A0001.SPF"));
    std::fflush(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
      Remove_Temporary_Saves_On_Stop();
      std::string list, drawing;
      std::FILE* list_file = Begin_Safe_Save(dir.file("A_01.QLT").c_str(), &list);
      Begin_Leading_Save();
      std::FILE* drawing_file = Begin_Safe_Save(dir.file("A0001.SPF").c_str(), &drawing);
      if (list_file == nullptr || drawing_file == nullptr) _exit(1);
      std::fputs("new\n", drawing_file);
      Finish_Following_Save(dir.file("A0001.SPF").c_str(), drawing, Close_Saved_File(drawing_file), "");
      std::fputs("new\n", list_file);
      raise(signal_number);
      _exit(2);
    }
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal_number) << status;
    EXPECT_EQ(Files_In(dir.path()), 2);
    EXPECT_EQ(Content(dir.file("A_01.QLT")), "old contents\n");
    EXPECT_EQ(Content(dir.file("A0001.SPF")), "old contents\n");
  }
}

}  // namespace
