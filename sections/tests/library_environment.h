// The environment's profile tables for the tests of library profiles: DATA points at the
// environment folder of the build, and EXEC there too when the profile manager is to be present
// (its Sekmat.exe lies there), else at an empty folder. The manager's presence is asked once per
// process, so each test that needs it sets it up first.
#pragma once

#include <cstdlib>
#include <string>

#include "platform/zuzivazevu/environment.h"
#include "testing/golden.h"

namespace sections_test {

inline void Use_Profile_Tables(bool with_manager) {
  static testing_support::TempDir empty;
  KVXSetEnv("DATA", DETAILS_ENV_DIR);
  KVXSetEnv("EXEC", with_manager ? DETAILS_ENV_DIR : empty.path().c_str());
}

// Installs the sibling cross-section program (its two programs, empty but runnable) below the
// folder and points EXEC there; false when that fails.
inline bool Install_Section_Program(const testing_support::TempDir& exec) {
  const std::string dir = exec.file("Z7-PLAX");
  const std::string command = "mkdir -p '" + dir + "' && touch '" + dir + "/Z7Plax.exe' '" + dir +
                              "/Lumaform.exe' && chmod +x '" + dir + "'/*.exe";
  if (std::system(command.c_str()) != 0) return false;
  KVXSetEnv("EXEC", exec.path().c_str());
  return true;
}

}  // namespace sections_test
