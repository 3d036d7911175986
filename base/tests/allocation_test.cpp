#include "base/envlib/allocation.h"
#include "base/envlib/console_output.h"
#include "base/envlib/stdio_table.h"
#include "platform/zuzivazevu/environment.h"
#include "testing/golden.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

TEST(Allocation, WrappersPassThroughAndAcceptNull) {
  KVX_FREE(nullptr);  // no effect

  char* grown = static_cast<char*>(KVX_REALLOC(nullptr, 16));  // NULL block: a new one
  ASSERT_NE(grown, nullptr);
  std::memcpy(grown, "abc", 4);
  grown = static_cast<char*>(KVX_REALLOC(grown, 4096));
  ASSERT_NE(grown, nullptr);
  EXPECT_STREQ(grown, "abc");
  KVX_FREE(grown);

  auto* zeroed = static_cast<unsigned char*>(KVX_CALLOC(8, 4));
  ASSERT_NE(zeroed, nullptr);
  for (int i = 0; i < 32; ++i) EXPECT_EQ(zeroed[i], 0);
  KVX_FREE(zeroed);

  char* copy = KVX_STRDUP("Stahl S235");
  ASSERT_NE(copy, nullptr);
  EXPECT_STREQ(copy, "Stahl S235");
  KVX_FREE(copy);
  EXPECT_EQ(KVX_STRDUP(nullptr), nullptr);
}

TEST(FprintfIfOpen, NullStreamWritesNothingAndGivesZero) {
  EXPECT_EQ(Fprintf_If_Open(nullptr, "%d %s", 12, "abc"), 0);

  testing_support::TempDir dir;
  const std::string path = dir.file("out.txt");
  std::FILE* file = std::fopen(path.c_str(), "w");
  ASSERT_NE(file, nullptr);
  EXPECT_EQ(Fprintf_If_Open(file, " %d\n", 22), 4);
  std::fclose(file);
  std::string bytes;
  ASSERT_TRUE(testing_support::Read_Whole_File(path, bytes));
  EXPECT_EQ(bytes, " 22\n");
}

TEST(ConsolePrintf, WritesOnlyWhileOn) {
  testing::internal::CaptureStdout();
  Console_Messages_Off();
  EXPECT_EQ(Console_Printf("hidden %d\n", 1), 0);
  Console_Messages_On();
  EXPECT_EQ(Console_Printf("shown %d\n", 2), 8);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "shown 2\n");
}

TEST(StdioTable, EnvironmentSeesEighteenEntriesInOrder) {
  Init_Kvx_Interface();
  EXPECT_NE(Get_MouseWheel_Activity(), 0);
  ASSERT_EQ(KVX_STDIO_FCT, static_cast<const void*>(&Kvx_Stdio_Table()));
  const auto* table = static_cast<const StdioTable*>(KVX_STDIO_FCT);
  EXPECT_EQ(table->count, 18);
  EXPECT_EQ(table->fopen, &std::fopen);
  EXPECT_EQ(table->fclose, &std::fclose);
  EXPECT_EQ(table->fread, &std::fread);
  EXPECT_EQ(table->fwrite, &std::fwrite);
  EXPECT_EQ(table->ferror, &std::ferror);
  EXPECT_EQ(table->fseek, &std::fseek);
  EXPECT_EQ(table->ftell, &std::ftell);
  EXPECT_EQ(table->fsetpos, &std::fsetpos);
  EXPECT_EQ(table->fgetpos, &std::fgetpos);
  EXPECT_EQ(table->fgets, &std::fgets);
  EXPECT_EQ(table->fgetc, &std::fgetc);
  EXPECT_EQ(table->fputs, &std::fputs);
  EXPECT_EQ(table->fputc, &std::fputc);
  EXPECT_EQ(table->ungetc, &std::ungetc);

  // The four formatted entries behave like the standard functions on the program's streams.
  testing_support::TempDir dir;
  const std::string path = dir.file("table.txt");
  std::FILE* file = table->fopen(path.c_str(), "w+");
  ASSERT_NE(file, nullptr);
  EXPECT_EQ(table->fprintf(file, "#SHOWPARA %d %s\n", 4, "x"), 14);
  table->fseek(file, 0, SEEK_SET);
  int style = 0;
  char word[16] = {};
  EXPECT_EQ(table->fscanf(file, "#SHOWPARA %d %15s", &style, word), 2);
  EXPECT_EQ(style, 4);
  EXPECT_STREQ(word, "x");
  table->fclose(file);

  char buffer[32];
  EXPECT_EQ(table->sprintf(buffer, "%05.1f", 2.5), 5);
  EXPECT_STREQ(buffer, "002.5");
  double value = 0;
  EXPECT_EQ(table->sscanf("  7.25", "%lf", &value), 1);
  EXPECT_EQ(value, 7.25);
}

}  // namespace
