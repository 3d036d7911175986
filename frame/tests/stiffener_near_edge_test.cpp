// The stiffened girder with its stiffener 24 mm above the lower edge of its web, run as the
// program runs it: the strip below the stiffener carries factors of thousands under shear.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include "codepage/codepage.h"
#include "frame/tests/example_runs.h"

namespace {

// Writes the girder with write_example_position into the folder; its exit code.
int Write_Girder(const std::string& identifier, const char* depth) {
  std::fflush(nullptr);
  const pid_t pid = fork();
  if (pid == 0) {
    for (const char* name : {"EXEC", "DATA", "DRAM"}) setenv(name, DETAILS_ENV_DIR, 1);
    execl(DETAILS_POSITION_WRITER, "write_example_position", "160", identifier.c_str(), "4",
          "Beulnachweis, Steife am Rand", "narrow", depth, static_cast<char*>(nullptr));
    _exit(127);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(StiffenerNearTheEdge, NoFactorOfThePrintListMissesItsTolerance) {
  testing_support::TempDir folder, temp;
  ASSERT_EQ(Write_Girder(folder.file("N160"), "1176"), 0);
  const frame_test::Example girder{"N160_04", "N160", "04", "160"};
  std::string said, list;
  ASSERT_EQ(frame_test::Refresh(girder, folder.path(), temp.path(), &said), 1) << said;
  ASSERT_TRUE(testing_support::Read_Whole_File(folder.file("N160_04.QLT"), list));
  EXPECT_NE(list.find("Steg: ║╬\\cr╬r = "_cp), std::string::npos);
  EXPECT_EQ(list.find("Fehlertoleranz"), std::string::npos);
}

}  // namespace
