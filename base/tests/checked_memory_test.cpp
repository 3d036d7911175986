#include "base/envlib/checked_memory.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <climits>
#include <cstdint>
#include <cstring>

namespace {

class CheckedMemory : public ::testing::Test {
 protected:
  void SetUp() override {
    Mem_Set_Pad(0);
    Mem_Reset_Count();
  }
  void TearDown() override { Mem_Set_Pad(0); }
};

TEST_F(CheckedMemory, ZeroBytesGiveNullButCountABlock) {
  EXPECT_EQ(Mem_Alloc_Zero(0), nullptr);
  EXPECT_EQ(Mem_Live_Count(), 1);

  void* none = nullptr;
  Mem_Free_Null(&none);  // nothing to release: the count stays
  EXPECT_EQ(Mem_Live_Count(), 1);

  EXPECT_EQ(Mem_Set_Pad(-3), 0);
}

TEST_F(CheckedMemory, CountsBlocksFromNullAndTheirRelease) {
  auto* a = static_cast<unsigned char*>(Mem_Alloc_Zero(10));
  auto* b = static_cast<unsigned char*>(Mem_Realloc_Zero(nullptr, 10, 0));
  char* text = Mem_Strdup("IPE 300");
  EXPECT_EQ(Mem_Live_Count(), 3);
  EXPECT_STREQ(text, "IPE 300");
  b = static_cast<unsigned char*>(Mem_Realloc_Zero(b, 30, 0));  // not from NULL: not counted
  EXPECT_EQ(Mem_Live_Count(), 3);
  Mem_Free_Null(&a);
  Mem_Free_Null(&b);
  Mem_Free_Null(&text);
  EXPECT_EQ(a, nullptr);
  EXPECT_EQ(text, nullptr);
  EXPECT_EQ(Mem_Live_Count(), 0);
}

TEST_F(CheckedMemory, PadIsAddedAndCleared) {
  Mem_Set_Pad(8);
  auto* block = static_cast<unsigned char*>(Mem_Alloc_Zero(4));
  for (int i = 0; i < 12; ++i) EXPECT_EQ(block[i], 0) << i;
  std::memset(block, 0xAB, 12);
  block = static_cast<unsigned char*>(Mem_Realloc_Zero(block, 4, 0));
  for (int i = 0; i < 4; ++i) EXPECT_EQ(block[i], 0xAB) << i;
  for (int i = 4; i < 12; ++i) EXPECT_EQ(block[i], 0) << i;
  Mem_Free_Null(&block);
}

TEST_F(CheckedMemory, ReallocClearsAllOnlyWithTheFlag) {
  auto* block = static_cast<unsigned char*>(Mem_Alloc_Zero(10));
  std::memset(block, 0x5A, 10);
  block = static_cast<unsigned char*>(Mem_Realloc_Zero(block, 20, 1));
  for (int i = 0; i < 20; ++i) EXPECT_EQ(block[i], 0) << i;

  std::memset(block, 0x5A, 20);
  void* kept = Mem_Realloc_Zero(block, 0, 1);  // 0 bytes: NULL, the block untouched
  EXPECT_EQ(kept, nullptr);
  EXPECT_EQ(block[19], 0x5A);
  Mem_Free_Null(&block);
}

TEST_F(CheckedMemory, ReallocFromOldSizeKeepsTheFrontAndClearsTheRest) {
  auto* block = static_cast<unsigned char*>(Mem_Alloc_Zero(10));
  for (int i = 0; i < 10; ++i) block[i] = static_cast<unsigned char>(i + 1);
  block = static_cast<unsigned char*>(Mem_Realloc_Zero_From(block, 20, 10));
  for (int i = 0; i < 10; ++i) EXPECT_EQ(block[i], i + 1) << i;
  for (int i = 10; i < 20; ++i) EXPECT_EQ(block[i], 0) << i;
  Mem_Free_Null(&block);
}

TEST_F(CheckedMemory, MatrixRowsPointBehindTheirPointers) {
  EXPECT_EQ(Mem_Alloc_2D(nullptr, 0, 4), nullptr);
  EXPECT_EQ(Mem_Alloc_2D(nullptr, 3, 0), nullptr);

  double** m = Mem_Alloc_2D(nullptr, 3, 4);
  ASSERT_NE(m, nullptr);
  auto* first = reinterpret_cast<double*>(m + 3);
  EXPECT_EQ(m[0], first);
  EXPECT_EQ(m[1], first + 4);
  EXPECT_EQ(m[2], first + 8);
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 4; ++j) m[i][j] = i * 10 + j;  // all 12 doubles are writable
  EXPECT_EQ(first[11], 23.0);
  EXPECT_EQ(Mem_Live_Count(), 1);
  Mem_Free_Null(&m);
  EXPECT_EQ(Mem_Live_Count(), 0);
}

TEST_F(CheckedMemory, CopyDoublesAllocatesCopiesAndReleasesOnZeroCount) {
  const double values[] = {1.5, -2.0, 3.25};
  double* copy = nullptr;
  EXPECT_EQ(Mem_Copy_Doubles(3, &copy, values), &copy);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy[2], 3.25);
  EXPECT_EQ(Mem_Live_Count(), 1);
  Mem_Copy_Doubles(2, &copy, values + 1);  // reuses the block
  EXPECT_EQ(copy[0], -2.0);
  EXPECT_EQ(Mem_Live_Count(), 1);
  Mem_Copy_Doubles(0, &copy, values);
  EXPECT_EQ(copy, nullptr);
  EXPECT_EQ(Mem_Live_Count(), 0);
}

// The message goes to standard output; the death tests move it onto standard error to see it.
void Messages_To_Stderr() { dup2(STDERR_FILENO, STDOUT_FILENO); }

using CheckedMemoryDeathTest = CheckedMemory;

TEST_F(CheckedMemoryDeathTest, ExhaustedMemoryEndsWithCodeZeroAfterTheMessage) {
  EXPECT_EXIT((Messages_To_Stderr(), Mem_Check(nullptr)), ::testing::ExitedWithCode(0),
              "Speicher nicht aussreichend!");
  // More memory than exists: the caller never sees NULL.
  EXPECT_EXIT((Messages_To_Stderr(), Mem_Set_Pad(16), Mem_Alloc_Zero(SIZE_MAX)),
              ::testing::ExitedWithCode(0), "Speicher nicht aussreichend!");
  EXPECT_EXIT((Messages_To_Stderr(), Mem_Alloc_2D(nullptr, INT_MAX, INT_MAX)),
              ::testing::ExitedWithCode(0), "Speicher nicht aussreichend!");
}

TEST_F(CheckedMemoryDeathTest, AbortShowsThreeLinesAndEndsWithCodeZero) {
  EXPECT_EXIT((Messages_To_Stderr(), Abort_Out_Of_Memory()), ::testing::ExitedWithCode(0),
              "Die Aktion erfordert eine Speicherkapazit.*die\n"
              "vom Rechner zur Zeit nicht zur Verf.*gung gestellt\n"
              "wird. Die Sitzung mu.* leider abgebrochen werden.");
}

}  // namespace
