#include "tools/source_texts/outside_paths.h"

#include <cstddef>

namespace source_texts {
namespace {

// Characters that end a path where a build file, a script or a C++ source writes one.
bool _Ends_Path(char c) {
  switch (c) {
    case ' ': case '\t': case '\r': case '\n': case '"': case '\'': case '`': case '(': case ')':
    case ';': case ',': case '=': case '<': case '>': case '|': case '&':
      return true;
    default:
      return false;
  }
}

// A path with a step to the parent folder; a lone ".." is a range in a comment or the name of
// the parent entry, not a path the file reads.
bool _Has_Parent_Step(std::string_view path) {
  if (path.find('/') == std::string_view::npos) return false;
  for (std::size_t at = path.find(".."); at != std::string_view::npos; at = path.find("..", at + 1)) {
    const bool starts = at == 0 || path[at - 1] == '/';
    const bool ends = at + 2 == path.size() || path[at + 2] == '/';
    if (starts && ends) return true;
  }
  return false;
}

// Variables that name the project root or the file's own folder; any other variable is unknown.
constexpr std::string_view kRootVariables[] = {"${PROJECT_SOURCE_DIR}", "${CMAKE_SOURCE_DIR}", "$(CURDIR)"};
constexpr std::string_view kFolderVariables[] = {"${CMAKE_CURRENT_SOURCE_DIR}", "${CMAKE_CURRENT_LIST_DIR}"};

bool _Starts_With(std::string_view text, std::string_view head) { return text.substr(0, head.size()) == head; }

// Whether the steps of `rest`, taken from a folder `depth` folders below the root, climb above it.
bool _Climbs_Above_Root(std::string_view rest, int depth) {
  std::size_t start = 0;
  while (start <= rest.size()) {
    std::size_t end = rest.find('/', start);
    if (end == std::string_view::npos) end = rest.size();
    const std::string_view step = rest.substr(start, end - start);
    if (step == "..") {
      if (--depth < 0) return true;
    } else if (!step.empty() && step != ".") {
      ++depth;
    }
    start = end + 1;
  }
  return false;
}

bool _Leaves_Tree(std::string_view path, int folder_depth, RelativeTo relative) {
  for (std::string_view root : kRootVariables)
    if (_Starts_With(path, root)) return _Climbs_Above_Root(path.substr(root.size()), 0);
  for (std::string_view folder : kFolderVariables)
    if (_Starts_With(path, folder)) return _Climbs_Above_Root(path.substr(folder.size()), folder_depth);
  if (path.front() == '/' || path.front() == '$' || path.front() == '%' || path.front() == '@') return false;
  if (_Climbs_Above_Root(path, folder_depth)) return true;
  return relative == RelativeTo::kFileFolderAndRoot && _Climbs_Above_Root(path, 0);
}

bool _Ends_With(const std::string& text, std::string_view tail) {
  return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

}  // namespace

std::vector<OutsidePath> Paths_Leaving_Tree(std::string_view text, int folder_depth, RelativeTo relative) {
  std::vector<OutsidePath> found;
  int line = 1;
  std::size_t at = 0;
  while (at < text.size()) {
    if (_Ends_Path(text[at])) {
      if (text[at] == '\n') ++line;
      ++at;
      continue;
    }
    std::size_t end = at;
    while (end < text.size() && !_Ends_Path(text[end])) ++end;
    const std::string_view word = text.substr(at, end - at);
    if (_Has_Parent_Step(word) && _Leaves_Tree(word, folder_depth, relative))
      found.push_back({line, std::string(word)});
    at = end;
  }
  return found;
}

bool Is_Build_Or_Test_File(const std::string& relative, RelativeTo& how) {
  const std::size_t slash = relative.rfind('/');
  const std::string name = slash == std::string::npos ? relative : relative.substr(slash + 1);
  how = RelativeTo::kFileFolderAndRoot;
  if (name == "CMakeLists.txt" || _Ends_With(name, ".cmake")) {
    how = RelativeTo::kFileFolder;
    return true;
  }
  if (name == "Makefile" || _Ends_With(name, ".mk") || _Ends_With(name, ".sh") || _Ends_With(name, ".py"))
    return true;
  if (_Starts_With(relative, ".ci/")) return true;
  // The cases of this check's own tests hold such paths as their data.
  if (_Starts_With(relative, "tools/source_texts/tests/")) return false;
  const bool test_folder = _Starts_With(relative, "tests/") || relative.find("/tests/") != std::string::npos ||
                           _Starts_With(relative, "fuzz/") || _Starts_With(relative, "testing/");
  static const char* const kSources[] = {".cpp", ".h", ".hpp", ".cc", ".inc"};
  if (test_folder)
    for (const char* ext : kSources)
      if (_Ends_With(name, ext)) return true;
  return false;
}

}  // namespace source_texts
