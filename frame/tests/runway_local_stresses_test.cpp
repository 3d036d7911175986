// The local bottom-flange stresses of a crane runway in the fatigue kind: printed and kept only
// for wheels that run on the bottom flange.
#include "frame/driver.h"

#include "base/envlib/program_state.h"
#include "base/print/headings.h"
#include "frame/new_position.h"
#include "position/position_record.h"
#include "frame/tests/application_child.h"
#include "testing/golden.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

using testing_support::Read_Whole_File;
using testing_support::TempDir;

// The new fatigue position (the crane of F162_01, wheels on the top flange), calculated with the
// wheels on the top and then on the bottom flange (axles 3 m apart). 0 when the stresses follow
// the wheels.
int Calculate_Both_Wheel_Positions(const std::string& folder) {
  Refresh_Mode_Flag = 1;
  static DetailsPosition p;
  New_Details_Position(&p);
  const char* const line = "lokale Spannungen aus der Kranbahn (GZG):";
  for (int bottom = 0; bottom < 2; ++bottom) {
    p.transverse_loads.bottom_flange = bottom;
    p.transverse_loads.a_R = bottom ? 3000.0 : 0.0;  // an underslung crane needs its axle distance
    const std::string path = folder + "/list.qlt";
    std::FILE* list = std::fopen(path.c_str(), "w");
    Init_Heading_Numbering(0, 0, 1);
    Calculate_And_Print_Position(&p, list, 0);
    std::fclose(list);
    std::string text;
    if (!Read_Whole_File(path, text)) return 1;
    const bool printed = text.find(line) != std::string::npos;
    bool kept = false;
    for (const double stress : p.local_stresses) kept = kept || stress != 0.0;
    if (printed != (bottom == 1) || kept != (bottom == 1)) return 2 + bottom;
  }
  return 0;
}

TEST(RunwayLocalStresses, OnlyForWheelsOnTheBottomFlange) {
  TempDir dir;
  const int code = Run_As_Application(162, [&] { return Calculate_Both_Wheel_Positions(dir.path()); });
  if (code == kApplicationNotSet) GTEST_SKIP() << "the application number is fixed in this process";
  EXPECT_EQ(code, 0);
}

}  // namespace
