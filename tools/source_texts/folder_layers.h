// The includes between the project's top-level folders, which go one way only.
//
// The top-level folders are the layers of the program: a folder includes only folders below it.
// Two folders that include each other have no order any more, and the tree no longer shows which
// way the program is built. The tests of a library may use any folder, so only the program's
// sources count.
#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace source_texts {

struct IncludeLine {
  int line = 0;
  std::string path;  // as written between the quotes or the angle brackets
};

// The #include lines of a source text (not those in a // comment), in source order.
std::vector<IncludeLine> Include_Lines(std::string_view source);

struct FolderInclude {
  std::string file;  // the including source, its path relative to the root
  int line = 0;
  std::string path;  // the included path as written
};

// Two top-level folders that include each other, with the includes of both directions.
struct MutualIncludes {
  std::string first, second;  // in alphabetical order
  std::vector<FolderInclude> first_to_second, second_to_first;
};

// The pairs of `folders` (the top-level folders of the root) that include each other through
// `includes`; an include counts when the first step of its path is another top-level folder.
std::vector<MutualIncludes> Mutual_Includes(const std::vector<FolderInclude>& includes,
                                            const std::set<std::string>& folders);

}  // namespace source_texts
