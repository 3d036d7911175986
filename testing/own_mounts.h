// Folders that refuse writes, for the tests of saving: a small file system that fills up, or a
// folder mounted read-only. File permissions alone refuse nothing to root, so the folders are
// mounts, made in a child process with a mount namespace of its own: nobody outside sees them
// and they go with the child.
#pragma once

#include "testing/child_process.h"

#include <sched.h>
#include <sys/mount.h>

#include <string>

namespace testing_support {

// The result of a child that could not make its mounts: the test skips with this reason.
inline constexpr int kMountsNotAllowed = 77;
inline constexpr const char* kMountsNotAllowedReason =
    "this machine allows no mount namespace, tmpfs or bind mount for the test";

// Runs the body in a child process with a private mount namespace; gives the body's result, or
// kMountsNotAllowed when the machine allows no namespace, 99 when the child did not end itself.
template <typename Body>
int In_Own_Mounts(Body body) {
  return In_Prepared_Child(
      [] {
        const bool own = unshare(CLONE_NEWNS) == 0 &&
                         mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
        return own ? 0 : kMountsNotAllowed;
      },
      body);
}

// Inside In_Own_Mounts: an empty file system of the size (bytes, in whole pages) on the folder.
inline bool Mount_Small_Folder(const std::string& folder, long bytes) {
  const std::string options = "size=" + std::to_string(bytes);
  return mount("tmpfs", folder.c_str(), "tmpfs", 0, options.c_str()) == 0;
}

// Inside In_Own_Mounts: the folder as it is, read-only.
inline bool Make_Read_Only(const std::string& folder) {
  return mount(folder.c_str(), folder.c_str(), nullptr, MS_BIND, nullptr) == 0 &&
         mount(nullptr, folder.c_str(), nullptr, MS_BIND | MS_REMOUNT | MS_RDONLY, nullptr) == 0;
}

inline bool Unmount(const std::string& folder) { return umount2(folder.c_str(), MNT_DETACH) == 0; }

}  // namespace testing_support
