// Paths named in the project's build files, scripts and tests that lead out of the project tree.
//
// A clone of the project must build and pass its tests with nothing beside it, so no build or test
// file may name a path that, resolved from the project root or from the file's own folder, climbs
// above the root (as "${PROJECT_SOURCE_DIR}/../data" would). Absolute paths (the system's own
// folders, where the Debian packages install) and paths built on a variable the scan cannot resolve
// are left alone; paths inside the tree are fine.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace source_texts {

struct OutsidePath {
  int line = 0;
  std::string path;  // as written
};

// How a relative path of a file is resolved: CMake resolves one from the folder of the file that
// names it; a script or a test may run from the root or from its folder, so both must stay inside.
enum class RelativeTo { kFileFolder, kFileFolderAndRoot };

// The paths of the text that leave the tree. `folder_depth` is the number of folders between the
// project root and the file (0 for a file in the root).
std::vector<OutsidePath> Paths_Leaving_Tree(std::string_view text, int folder_depth, RelativeTo relative);

// Whether a file (its path relative to the root, with "/") is a build file, a script or a test
// source, the files whose paths the check reads; and how its relative paths resolve.
bool Is_Build_Or_Test_File(const std::string& relative, RelativeTo& how);

}  // namespace source_texts
