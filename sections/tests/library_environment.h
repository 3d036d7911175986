// The environment's profile tables for the tests of library profiles: DATA points at the
// environment folder of the build, and EXEC there too when the profile manager is to be present
// (its Sekmat.exe lies there), else at an empty folder. The manager's presence is asked once per
// process, so each test that needs it sets it up first.
#pragma once

#include <string>

#include "platform/zuzivazevu/environment.h"
#include "testing/golden.h"

namespace sections_test {

inline void Use_Profile_Tables(bool with_manager) {
  static testing_support::TempDir empty;
  KVXSetEnv("DATA", DETAILS_ENV_DIR);
  KVXSetEnv("EXEC", with_manager ? DETAILS_ENV_DIR : empty.path().c_str());
}

}  // namespace sections_test
