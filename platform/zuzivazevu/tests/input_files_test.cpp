#include "platform/zuzivazevu/input_files.h"

#include "testing/golden.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;
using testing_support::TempDir;

std::string Read_All(std::FILE* file) {
  std::string text;
  for (int c; (c = std::fgetc(file)) != EOF;) text.push_back(static_cast<char>(c));
  return text;
}

// A regular file, also through a link and under a code page 850 name, reads whole; what is no
// regular file is refused at once without reading (a FIFO without a writer would block the open,
// a device would never end).
TEST(InputFiles, OnlyARegularFileIsOpened) {
  TempDir dir;
  std::ofstream(dir.file("Trä_01.INP"), std::ios::binary) << " 22\n 0 1\n";
  fs::create_symlink(dir.file("Trä_01.INP"), dir.file("link.INP"));
  for (const std::string& name : {dir.file("Tr\x84_01.INP"), dir.file("link.INP")}) {
    EXPECT_EQ(Input_File_Kind(name.c_str()), InputFileKind::kRegular) << name;
    std::FILE* file = Open_Input_File(name.c_str());
    ASSERT_NE(file, nullptr) << name;
    EXPECT_EQ(Read_All(file), " 22\n 0 1\n");
    EXPECT_FALSE(std::ferror(file));
    std::fclose(file);
  }

  ASSERT_EQ(mkfifo(dir.file("fifo").c_str(), 0644), 0);
  fs::create_symlink("/dev/zero", dir.file("zero"));
  fs::create_symlink(dir.file("none"), dir.file("dangling"));
  fs::create_directory(dir.file("folder"));
  fs::create_symlink(dir.file("loop"), dir.file("loop"));
  std::ofstream(dir.file("plain"), std::ios::binary) << "x";
  const struct {
    std::string name;
    InputFileKind kind;
    int reason;
  } refused[] = {{dir.file("fifo"), InputFileKind::kOther, EINVAL},
                 {dir.file("zero"), InputFileKind::kOther, EINVAL},
                 {"/dev/null", InputFileKind::kOther, EINVAL},
                 {dir.file("folder"), InputFileKind::kOther, EISDIR},
                 {dir.file("none"), InputFileKind::kMissing, ENOENT},
                 {dir.file("dangling"), InputFileKind::kMissing, ENOENT},
                 {dir.file("loop"), InputFileKind::kUnreachable, ELOOP},
                 {dir.file("plain/B160_01.INP"), InputFileKind::kUnreachable, ENOTDIR}};
  const auto start = std::chrono::steady_clock::now();
  for (const auto& r : refused) {
    EXPECT_EQ(Input_File_Kind(r.name.c_str()), r.kind) << r.name;
    errno = 0;
    EXPECT_EQ(Open_Input_File(r.name.c_str()), nullptr) << r.name;
    EXPECT_EQ(errno, r.reason) << r.name;
  }
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
  EXPECT_EQ(Open_Input_File(nullptr), nullptr);
}

// The bound: a file beyond it is refused before a byte is read; one that grows beyond it while
// it is read ends there in a read error, not in more bytes. Seeking back, as the reader of the
// annex entry does, reads the same bytes again.
TEST(InputFiles, NoReaderGetsMoreThanTheBound) {
  TempDir dir;
  const std::string name = dir.file("big.INP");
  { std::ofstream(name, std::ios::binary) << "x"; }
  ASSERT_EQ(truncate(name.c_str(), kMaxInputFileBytes + 1), 0);  // sparse, no disk taken
  errno = 0;
  EXPECT_EQ(Open_Input_File(name.c_str()), nullptr);
  EXPECT_EQ(errno, EFBIG);

  ASSERT_EQ(truncate(name.c_str(), kMaxInputFileBytes), 0);
  std::FILE* file = Open_Input_File(name.c_str());
  ASSERT_NE(file, nullptr);
  EXPECT_EQ(std::fgetc(file), 'x');
  const long start = std::ftell(file);
  EXPECT_EQ(start, 1);
  ASSERT_EQ(truncate(name.c_str(), kMaxInputFileBytes + 4096), 0);  // it grows while read
  ASSERT_EQ(std::fseek(file, static_cast<long>(kMaxInputFileBytes - 2), SEEK_SET), 0);
  EXPECT_EQ(std::fgetc(file), 0);
  EXPECT_EQ(std::fgetc(file), 0);
  errno = 0;
  EXPECT_EQ(std::fgetc(file), EOF);
  EXPECT_TRUE(std::ferror(file));
  EXPECT_EQ(errno, EFBIG);
  std::clearerr(file);
  ASSERT_EQ(std::fseek(file, start - 1, SEEK_SET), 0);
  EXPECT_EQ(std::fgetc(file), 'x');
  std::fclose(file);
}

}  // namespace
