// check_source_texts <source folder> <allow-list>
// check_source_texts --paths <source folder>
// check_source_texts --layers <source folder>
//
// Fails (exit code 1) when a program source below the folder holds a run of string literals with
// a byte above 0x7F that is not converted to code page 850 by "_cp" or "_cpv": such a text
// reaches the print list, a file or the screen as UTF-8 bytes, which every reader of code page
// 850 shows garbled. Tests ("tests" folders) and build trees are not read. The allow-list names
// the files or folders that hold UTF-8 on purpose, one a line, each with its reason.
//
// With --paths it fails when a build file, a script or a test source names a path that leads out
// of the project tree: a clone must build and pass its tests with nothing beside it.
//
// With --layers it fails when two top-level folders include each other in the program's sources
// (tests not read), and names the includes of both directions (of the direction with more
// includes the first few): a folder includes only folders below it.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "tools/source_texts/folder_layers.h"
#include "tools/source_texts/literal_runs.h"
#include "tools/source_texts/outside_paths.h"

namespace fs = std::filesystem;

namespace {

bool Is_Source(const fs::path& path) {
  static const char* const kExtensions[] = {".cpp", ".cc", ".cxx", ".c", ".h", ".hh", ".hpp", ".inc", ".ipp"};
  const std::string ext = path.extension().string();
  return std::any_of(std::begin(kExtensions), std::end(kExtensions), [&](const char* e) { return ext == e; });
}

bool Skipped_Folder(const fs::path& folder) {
  const std::string name = folder.filename().string();
  return name == "tests" || (!name.empty() && name[0] == '.') || fs::exists(folder / "CMakeCache.txt");
}

// Entries: a path relative to the source folder (a folder ends in "/"), blanks, the reason.
// Gives false when the list cannot be read or an entry has no reason or names nothing there.
bool Read_Allow_List(const fs::path& file, const fs::path& root, std::vector<std::string>& entries) {
  std::ifstream in(file);
  if (!in) {
    std::fprintf(stderr, "cannot read the allow-list %s\n", file.c_str());
    return false;
  }
  bool ok = true;
  std::string line;
  for (int number = 1; std::getline(in, line); ++number) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream words(line);
    std::string path, reason;
    words >> path >> reason;
    if (reason.empty()) {
      std::fprintf(stderr, "%s:%d: an allowed path needs its reason beside it\n", file.c_str(), number);
      ok = false;
    } else if (!fs::exists(root / path)) {
      std::fprintf(stderr, "%s:%d: %s is not there any more\n", file.c_str(), number, path.c_str());
      ok = false;
    }
    entries.push_back(path);
  }
  return ok;
}

bool Allowed(const std::string& relative, const std::vector<std::string>& entries) {
  return std::any_of(entries.begin(), entries.end(), [&](const std::string& e) {
    return e == relative || (!e.empty() && e.back() == '/' && relative.compare(0, e.size(), e) == 0);
  });
}

std::string Read_Whole(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Every build file, script and test source below the root (build trees and ".git" not read) and
// the paths in them that leave the tree.
int Check_Paths(const fs::path& root) {
  int found = 0;
  std::size_t read = 0;
  for (auto it = fs::recursive_directory_iterator(root); it != fs::recursive_directory_iterator(); ++it) {
    if (it->is_directory()) {
      const std::string name = it->path().filename().string();
      if (name == ".git" || fs::exists(it->path() / "CMakeCache.txt")) it.disable_recursion_pending();
      continue;
    }
    if (!it->is_regular_file()) continue;
    const std::string relative = it->path().lexically_relative(root).generic_string();
    source_texts::RelativeTo how;
    if (!source_texts::Is_Build_Or_Test_File(relative, how)) continue;
    ++read;
    const int depth = static_cast<int>(std::count(relative.begin(), relative.end(), '/'));
    for (const source_texts::OutsidePath& path : source_texts::Paths_Leaving_Tree(Read_Whole(it->path()), depth, how)) {
      std::printf("%s:%d: %s\n", relative.c_str(), path.line, path.path.c_str());
      ++found;
    }
  }
  if (found > 0) {
    std::printf("%d path(s) above lead out of the project tree: a clone has nothing beside it. Keep what "
                "the build and the tests read inside the project.\n", found);
    return 1;
  }
  std::printf("%zu build files, scripts and test sources read: every path they name stays inside the "
              "project\n", read);
  return 0;
}

// The program's sources below the root, sorted: tests, build trees and dot folders are not read.
std::vector<fs::path> Program_Sources(const fs::path& root) {
  std::vector<fs::path> sources;
  for (auto it = fs::recursive_directory_iterator(root); it != fs::recursive_directory_iterator(); ++it) {
    if (it->is_directory() && Skipped_Folder(it->path()))
      it.disable_recursion_pending();
    else if (it->is_regular_file() && Is_Source(it->path()))
      sources.push_back(it->path());
  }
  std::sort(sources.begin(), sources.end());
  return sources;
}

// The includes of every program source below the root and the pairs of top-level folders that
// include each other through them.
int Check_Layers(const fs::path& root) {
  std::set<std::string> folders;
  for (const fs::directory_entry& entry : fs::directory_iterator(root))
    if (entry.is_directory() && !Skipped_Folder(entry.path())) folders.insert(entry.path().filename().string());
  const std::vector<fs::path> sources = Program_Sources(root);
  std::vector<source_texts::FolderInclude> includes;
  for (const fs::path& path : sources)
    for (const source_texts::IncludeLine& include : source_texts::Include_Lines(Read_Whole(path)))
      includes.push_back({path.lexically_relative(root).generic_string(), include.line, include.path});
  const std::vector<source_texts::MutualIncludes> pairs = source_texts::Mutual_Includes(includes, folders);
  // The direction with fewer includes, most likely the one that goes the wrong way, in full; of the
  // other the first few.
  for (const source_texts::MutualIncludes& pair : pairs) {
    const bool first_fewer = pair.first_to_second.size() <= pair.second_to_first.size();
    const std::string& from = first_fewer ? pair.first : pair.second;
    const std::string& to = first_fewer ? pair.second : pair.first;
    const auto& fewer = first_fewer ? pair.first_to_second : pair.second_to_first;
    const auto& more = first_fewer ? pair.second_to_first : pair.first_to_second;
    std::printf("%s/ and %s/ include each other. %s/ includes %s/ %zu time(s):\n", from.c_str(), to.c_str(),
                from.c_str(), to.c_str(), fewer.size());
    for (const source_texts::FolderInclude& include : fewer)
      std::printf("  %s:%d: #include \"%s\"\n", include.file.c_str(), include.line, include.path.c_str());
    constexpr std::size_t kShown = 3;
    std::printf("%s/ includes %s/ %zu time(s)%s:\n", to.c_str(), from.c_str(), more.size(),
                more.size() > kShown ? ", the first of them" : "");
    for (std::size_t i = 0; i < more.size() && i < kShown; ++i)
      std::printf("  %s:%d: #include \"%s\"\n", more[i].file.c_str(), more[i].line, more[i].path.c_str());
  }
  if (!pairs.empty()) {
    std::printf("%zu pair(s) of top-level folders above include each other: a folder includes only folders "
                "below it. Move the unit that both need below both, or the including unit above both.\n",
                pairs.size());
    return 1;
  }
  std::printf("%zu sources read: the includes between the %zu top-level folders go one way\n", sources.size(),
              folders.size());
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::string(argv[1]) == "--paths") return Check_Paths(fs::canonical(argv[2]));
  if (argc == 3 && std::string(argv[1]) == "--layers") return Check_Layers(fs::canonical(argv[2]));
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s <source folder> <allow-list>\n       %s --paths <source folder>\n"
                 "       %s --layers <source folder>\n", argv[0], argv[0], argv[0]);
    return 2;
  }
  const fs::path root = fs::canonical(argv[1]);
  std::vector<std::string> allowed;
  if (!Read_Allow_List(argv[2], root, allowed)) return 2;

  const std::vector<fs::path> sources = Program_Sources(root);

  int found = 0;
  std::size_t read = 0;
  for (const fs::path& path : sources) {
    const std::string relative = path.lexically_relative(root).generic_string();
    if (Allowed(relative, allowed)) continue;
    ++read;
    for (const source_texts::LiteralRun& run : source_texts::Unconverted_Runs(Read_Whole(path))) {
      std::printf("%s:%d: %s\n", relative.c_str(), run.line, run.spelling.c_str());
      ++found;
    }
  }
  if (found > 0) {
    std::printf("%d text(s) with letters beyond ASCII but without _cp/_cpv: the program writes them "
                "as UTF-8 where code page 850 is read. Add _cp (or _cpv) to the literal.\n", found);
    return 1;
  }
  std::printf("%zu sources read (%zu allowed to hold UTF-8): every text beyond ASCII is a code page 850 "
              "literal\n", read, sources.size() - read);
  return 0;
}
