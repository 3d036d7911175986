// The export of a new buckling position ("Daten exportieren") in this process, through the
// export file in TEMP as it is set.
#pragma once

#include "frame/new_position.h"
#include "frame/position_file.h"
#include "gui/details_form.h"
#include "position/position_record.h"

#include <gtest/gtest.h>

#include <string>

namespace frame_test {

// What the export's message said (UTF-8).
inline std::string Said_By_Export_Of_A_Buckling_Position() {
  Forget_Page_Units(&Current_Position);
  New_Details_Position(&Current_Position);
  Current_Position.buckling_kind = 1;
  Current_Position.fatigue_kind = Current_Position.load_introduction_kind = 0;
  testing::internal::CaptureStdout();
  Export_Position();
  const std::string said = testing::internal::GetCapturedStdout();
  Forget_Page_Units(&Current_Position);
  return said;
}

}  // namespace frame_test
