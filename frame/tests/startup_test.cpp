#include "frame/startup.h"

#include <gtest/gtest.h>

namespace {

TEST(Startup, FewerThanFourArgumentsPrintTheUsageLine) {
  char name[] = "details";
  char a1[] = "ABCD";
  char a2[] = "1";
  char a3[] = "7";
  char* argv[] = {name, a1, a2, a3, nullptr};
  for (int argc = 1; argc <= 4; ++argc) {
    testing::internal::CaptureStdout();
    EXPECT_EQ(Run_Program(argc, argv), 0);
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "usage: details Bauteilkennung Icon-Id File-Id Pos-Id\n");
  }
}

}  // namespace
