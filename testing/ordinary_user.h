// Tests of file modes as an ordinary user sees them: root reads and writes whatever a file's mode
// says, so a test that runs as root drops, in a child process, to the user "nobody", in a folder
// of the test's that it gives to that user. A test that already runs as another user runs as it is.
#pragma once

#include "testing/child_process.h"

#include <grp.h>
#include <pwd.h>
#include <unistd.h>

#include <string>

namespace testing_support {

// The result of a child that could not become an ordinary user: the test skips with this reason.
inline constexpr int kNoOrdinaryUser = 78;
inline constexpr const char* kNoOrdinaryUserReason =
    "this machine lets the tests neither run as an ordinary user nor drop to the user nobody";

// Runs the body in a child process as an ordinary user who owns the folder; gives the body's
// result, kNoOrdinaryUser when the child cannot become one, 99 when the child did not end itself.
template <typename Body>
int As_Ordinary_User(const std::string& folder, Body body) {
  return In_Prepared_Child(
      [&folder] {
        if (geteuid() != 0) return 0;
        const passwd* nobody = getpwnam("nobody");
        const bool dropped = nobody != nullptr && nobody->pw_uid != 0 &&
                             chown(folder.c_str(), nobody->pw_uid, nobody->pw_gid) == 0 &&
                             setgroups(0, nullptr) == 0 && setgid(nobody->pw_gid) == 0 &&
                             setuid(nobody->pw_uid) == 0 && geteuid() != 0;
        return dropped ? 0 : kNoOrdinaryUser;
      },
      body);
}

}  // namespace testing_support
