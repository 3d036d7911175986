// Every file the program and its tools write goes through the one safe save, and every file read
// back from TEMP is one this run made: the sources are read for every call that writes a file (an
// open, an output stream, a PDF or PNG surface, a rename, a link, a new folder), each of which
// must lie in the safe save itself; every way into the safe save that the sources take is then
// tried with another user's link, a FIFO and another user's link in a folder of the path, as root
// and as an ordinary user; and so is every file of a fixed name of the program and its tools
// (TEMP's, the exchange file beside the position, the PDF) on the road the program takes to it.
#include "base/envlib/safe_save.h"
#include "codepage/codepage.h"
#include "frame/new_position.h"
#include "frame/position_file.h"
#include "frame/result_file.h"
#include "frame/tests/buckling_export.h"
#include "frame/tests/example_runs.h"
#include "frame/tests/program_runs.h"
#include "frame/tools/environment_tools.h"
#include "frame/tools/force_import.h"
#include "gui/details_form.h"
#include "platform/zuzivazevu/environment.h"
#include "platform/zuzivazevu/input_files.h"
#include "platform/zuzivazevu/output_files.h"
#include "position/position_record.h"
#include "base/envlib/file_names.h"
#include "sectionlib/profile_tables/profile_manager.h"
#include "sections/imported_sections/section_exchange_file.h"
#include "testing/golden.h"
#include "testing/ordinary_user.h"
#include "viewer/print_list_viewer.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using testing_support::Read_Whole_File;
using testing_support::TempDir;

std::string Content(const std::string& path) {
  std::string bytes;
  return Read_Whole_File(path, bytes) ? bytes : std::string("(none)");
}

// --- The sources --------------------------------------------------------------------------------

std::string Source_Root() {
  const char* root = std::getenv("DETAILS_SOURCE_DIR");
  return root != nullptr && *root != '\0' ? root : std::string(DETAILS_TEST_DATA_DIR) + "/..";
}

// The program's and its tools' sources: the tests, their support, the fuzz targets, the
// benchmarks and the test double of the environment's tools (which writes as an outside tool
// does) are not among them.
bool Is_Program_Source(const fs::path& relative) {
  for (const fs::path& part : relative) {
    const std::string p = part.string();
    if (p == "tests" || p == "testing" || p == "fuzz" || p == "bench" || p.rfind("build", 0) == 0 ||
        p.rfind(".", 0) == 0)
      return false;
  }
  if (relative == "frame/program/tool_double.cpp") return false;
  const std::string ext = relative.extension().string();
  return ext == ".cpp" || ext == ".h";
}

// The text with its comments and preprocessor lines blanked out (string literals kept, lines
// kept).
std::string Without_Comments(const std::string& text) {
  std::string out = text;
  enum { kCode, kLine, kBlock, kString, kChar } state = kCode;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const char c = out[i], next = i + 1 < out.size() ? out[i + 1] : '\0';
    switch (state) {
      case kCode:
        if (c == '/' && next == '/') state = kLine;
        else if (c == '/' && next == '*') state = kBlock;
        else if (c == '"') state = kString;
        else if (c == '\'') state = kChar;
        if (state == kLine || state == kBlock) out[i] = ' ';
        break;
      case kLine:
        if (c == '\n') state = kCode;
        else out[i] = ' ';
        break;
      case kBlock:
        if (c == '*' && next == '/') {
          out[i] = out[i + 1] = ' ';
          ++i;
          state = kCode;
        } else if (c != '\n') {
          out[i] = ' ';
        }
        break;
      case kString:
      case kChar:
        if (c == '\\') ++i;
        else if ((state == kString && c == '"') || (state == kChar && c == '\'')) state = kCode;
        break;
    }
  }
  for (std::size_t at = 0; at < out.size();) {
    const std::size_t end = std::min(out.find('\n', at), out.size());
    const std::size_t first = out.find_first_not_of(" \t", at);
    if (first < end && out[first] == '#') std::fill(out.begin() + static_cast<long>(first), out.begin() + static_cast<long>(end), ' ');
    at = end + 1;
  }
  return out;
}

// The arguments of the call whose "(" stands at the position, up to its ")".
std::string Arguments_At(const std::string& code, std::size_t open) {
  int depth = 0;
  bool in_string = false;
  for (std::size_t i = open; i < code.size(); ++i) {
    const char c = code[i];
    if (in_string) {
      if (c == '\\') ++i;
      else if (c == '"') in_string = false;
      continue;
    }
    if (c == '"') in_string = true;
    else if (c == '(') ++depth;
    else if (c == ')' && --depth == 0) return code.substr(open + 1, i - open - 1);
  }
  return code.substr(open + 1);
}

// The last argument of a call (its top-level commas counted).
std::string Last_Argument(const std::string& arguments) {
  int depth = 0;
  std::size_t from = 0;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const char c = arguments[i];
    if (c == '(') ++depth;
    else if (c == ')') --depth;
    else if (c == ',' && depth == 0) from = i + 1;
  }
  const std::string last = arguments.substr(from);
  const std::size_t a = last.find_first_not_of(" \n\t"), b = last.find_last_not_of(" \n\t");
  return a == std::string::npos ? std::string() : last.substr(a, b - a + 1);
}

struct Call {
  std::string file;
  int line;
  std::string kind;  // what the call does: "write", "rename or link", ...
  std::string text;
};

// The calls of the sources that write a file, make a folder or move a name; the reads and the
// ways into the safe save, counted by kind.
struct Scan {
  std::vector<Call> writes;
  std::map<std::string, int> reads;
  std::map<std::string, std::vector<std::string>> roads;  // the way into the safe save: where
  std::size_t files = 0;
};

// The ways into the safe save and the reading of a tool's result, each tried below.
const std::vector<std::string> kRoads = {
    "Save_File_Safely",      "Save_File_Keeping_Old", "Save_File_Not_Through_Link",
    "Begin_Safe_Save",       "Begin_Save_Not_Through_Link", "Open_Saved_Stream",
    "Rename_File",           "Keep_File_Aside",       "Make_Folder",
    "Create_New_File",       "Clear_Tool_Result",     "Open_Tool_Result",
    "Clear_Result_For_Tool", "Open_Result_Of_Tool"};

Scan Scan_Sources() {
  Scan scan;
  const fs::path root = Source_Root();
  const std::regex call(
      R"((?:^|[^A-Za-z0-9_.>:])((?:std::)?(fopen|fdopen|freopen|open|openat|rename|renameat|renameat2|link|linkat|symlink|symlinkat|mkstemp|mkstemps|mkostemp|mkdtemp|creat|tmpfile|tmpnam|tempnam|mkdir|mkdirat|cairo_pdf_surface_create|cairo_ps_surface_create|cairo_svg_surface_create|cairo_surface_write_to_png|posix_spawn_file_actions_addopen))\s*\()");
  const std::regex stream(R"(\b(?:std::)?(ofstream|fstream)\b)");
  const std::regex filesystem(
      R"(\b(?:std::filesystem|fs)::(rename|copy|copy_file|create_symlink|create_hard_link|resize_file|permissions|create_directory|create_directories)\s*\()");
  std::string roads_pattern;
  for (const std::string& r : kRoads) roads_pattern += (roads_pattern.empty() ? "" : "|") + r;
  const std::regex road("\\b(" + roads_pattern + ")\\s*\\(");
  const std::regex reads(R"(\b(Open_Input_File|Open_Disk_Input_File|Read_Disk_Input_File|ifstream)\b)");
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root)) {
    if (!entry.is_regular_file()) continue;
    const fs::path relative = fs::relative(entry.path(), root);
    if (!Is_Program_Source(relative)) continue;
    ++scan.files;
    std::string text;
    if (!Read_Whole_File(entry.path().string(), text)) continue;
    const std::string code = Without_Comments(text);
    const std::string file = relative.string();
    const auto line_of = [&code](std::size_t at) {
      return 1 + static_cast<int>(std::count(code.begin(), code.begin() + static_cast<long>(at), '\n'));
    };
    const bool safe_save = file == "platform/zuzivazevu/output_files.cpp";
    // Each line that may hold such a call is searched (the regular expressions are slow on
    // whole files); a call's arguments are read on from there.
    const auto each_match = [&](const std::regex& pattern, const char* const* words,
                                const std::function<void(const std::smatch&, std::size_t)>& take) {
      for (std::size_t at = 0; at < code.size();) {
        const std::size_t end = std::min(code.find('\n', at), code.size());
        const std::string line = code.substr(at, end - at);
        bool may = false;
        for (const char* const* w = words; *w != nullptr && !may; ++w) may = line.find(*w) != std::string::npos;
        if (may)
          for (auto m = std::sregex_iterator(line.begin(), line.end(), pattern); m != std::sregex_iterator(); ++m)
            take(*m, at);
        at = end + 1;
      }
    };
    static const char* const kCallWords[] = {"open", "rename", "link", "mk", "creat", "tmp", "temp",
                                             "cairo_", "posix_spawn", nullptr};
    static const char* const kStreamWords[] = {"fstream", nullptr};
    static const char* const kFileSystemWords[] = {"fs::", "filesystem::", nullptr};
    static const char* const kReadWords[] = {"Input_File", "ifstream", nullptr};
    static const char* const kRoadWords[] = {"Save", "Rename_File", "Keep_File_Aside", "Make_Folder",
                                             "Create_New_File", "Tool_Result", "Result_For_Tool",
                                             "Result_Of_Tool", nullptr};
    each_match(call, kCallWords, [&](const std::smatch& m, std::size_t line_at) {
      const std::string name = m[2];
      const std::size_t open = line_at + static_cast<std::size_t>(m.position(0) + m.length(0) - 1);
      const std::string arguments = Arguments_At(code, open);
      std::string kind = "write";
      if (name == "fopen" || name == "fdopen") {
        const std::string mode = Last_Argument(arguments);
        if (std::regex_match(mode, std::regex(R"("r[bt]*")"))) kind = "read";
      } else if (name == "open" || name == "openat") {
        if (!std::regex_search(arguments, std::regex(R"(O_WRONLY|O_RDWR|O_CREAT|O_TRUNC|O_APPEND)")))
          kind = "read";
      } else if (name.rfind("rename", 0) == 0 || name.find("link") != std::string::npos) {
        kind = "rename or link";
      } else if (name.rfind("mkdir", 0) == 0) {
        kind = "new folder";
      } else if (name.rfind("cairo_", 0) == 0) {
        kind = "PDF or PNG surface";
      }
      if (kind == "read") {
        ++scan.reads[name];
        return;
      }
      if (!safe_save) scan.writes.push_back({file, line_of(line_at), kind, m.str(1)});
    });
    each_match(stream, kStreamWords, [&](const std::smatch& m, std::size_t line_at) {
      scan.writes.push_back({file, line_of(line_at), "output stream", m.str(0)});
    });
    each_match(filesystem, kFileSystemWords, [&](const std::smatch& m, std::size_t line_at) {
      scan.writes.push_back({file, line_of(line_at), "file system", m.str(0)});
    });
    each_match(reads, kReadWords, [&](const std::smatch& m, std::size_t) { ++scan.reads[m[1]]; });
    if (safe_save || relative.extension() == ".h") continue;
    each_match(road, kRoadWords, [&](const std::smatch& m, std::size_t line_at) {
      scan.roads[m[1]].push_back(file + ":" + std::to_string(line_of(line_at)));
    });
  }
  return scan;
}

// Writes outside the safe save that may stay, each with its reason: the build's generators make
// the folders of the build tree they write into, and the temporary files of the program are
// opened as streams on descriptors that the safe save made exclusively.
bool May_Stay(const Call& c) {
  const bool build_folder = c.kind == "file system" && c.text.find("create_director") != std::string::npos &&
                            (c.file.rfind("platform/zuzivazevu/pictures/", 0) == 0 ||
                             c.file == "nad/shipped/make_environment.cpp");
  const bool temp_stream = c.file == "base/envlib/temp_files.cpp" && c.text.find("fdopen") != std::string::npos;
  return build_folder || temp_stream;
}

TEST(FileRoad, EveryWriteOfTheProgramAndItsToolsGoesThroughTheOneSafeSave) {
  const Scan scan = Scan_Sources();
  ASSERT_GT(scan.files, 500u);
  std::size_t staying = 0;
  for (const Call& c : scan.writes) {
    if (May_Stay(c)) {
      ++staying;
      continue;
    }
    ADD_FAILURE() << c.file << ":" << c.line << ": " << c.kind << " \"" << c.text
                  << "\" outside the safe save (platform/zuzivazevu/output_files.h)";
  }
  std::size_t roads = 0;
  for (const auto& [name, places] : scan.roads) {
    std::printf("%-28s %3zu place(s)\n", name.c_str(), places.size());
    roads += places.size();
  }
  std::size_t reads = 0;
  for (const auto& [name, count] : scan.reads) reads += static_cast<std::size_t>(count);
  std::printf("%zu sources read: %zu writes through the safe save on %zu roads, %zu reads, %zu writes "
              "outside it that may stay (folders of the build tree, streams on its descriptors)\n",
              scan.files, roads, scan.roads.size(), reads, staying);
  // Every road the sources take is one the tests below try.
  for (const auto& [name, places] : scan.roads)
    EXPECT_NE(std::find(kRoads.begin(), kRoads.end(), name), kRoads.end()) << name;
  EXPECT_GT(roads, 30u);
  EXPECT_GT(reads, 20u);
}

// --- The plantings -------------------------------------------------------------------------------

enum class Planting { kOthersLink, kFifo, kLinkInTheFolderPart };
const Planting kPlantings[] = {Planting::kOthersLink, Planting::kFifo, Planting::kLinkInTheFolderPart};

const char* Name_Of(Planting p) {
  switch (p) {
    case Planting::kOthersLink: return "another user's link at the name";
    case Planting::kFifo: return "another user's FIFO at the name";
    case Planting::kLinkInTheFolderPart: return "another user's link in the folder part";
  }
  return "";
}

// A sticky folder that everybody may write (the shared TEMP, or the shared folder the user works
// in), and the user's own private folder with the file that a planting would redirect to.
struct Field {
  std::string shared, own;
  uid_t user = 0, other = 0;
};

// What is planted for the file of the name: the path the program is given, and the file of the
// user's own that a planting would have it write or read instead (its bytes "victim").
struct Planted {
  std::string path, victim;
};

// Planted by root before the run (the user's own folder made by the user in the run).
Planted Plant(const Field& field, Planting planting, const std::string& name) {
  Planted planted{field.shared + "/" + name, field.own + "/" + name};
  if (planting == Planting::kOthersLink) {
    fs::create_symlink(planted.victim, planted.path);
    EXPECT_EQ(lchown(planted.path.c_str(), field.other, static_cast<gid_t>(-1)), 0);
  } else if (planting == Planting::kFifo) {
    EXPECT_EQ(mkfifo(planted.path.c_str(), 0666), 0);
    EXPECT_EQ(chown(planted.path.c_str(), field.other, static_cast<gid_t>(-1)), 0);
  } else {
    const std::string folder = field.shared + "/dir";
    if (!fs::is_symlink(folder)) {
      fs::create_symlink(field.own, folder);
      EXPECT_EQ(lchown(folder.c_str(), field.other, static_cast<gid_t>(-1)), 0);
    }
    planted.path = folder + "/" + name;
  }
  return planted;
}

// The user's own folder and the file a planting leads to, made by the user.
bool Make_Own(const Field& field, const std::string& name) {
  fs::create_directories(field.own);
  if (chmod(field.own.c_str(), 0700) != 0) return false;
  std::ofstream(field.own + "/" + name, std::ios::binary) << "victim\n";
  return chmod((field.own + "/" + name).c_str(), 0600) == 0;
}

// Runs the plantings as root, then the run in a child, once as root and once as an ordinary user
// (whom file modes bind), each in a new field; the run gives the number of its failed checks.
// Gives how many runs were made, -1 where links of other users cannot be made (not root).
int As_Root_And_As_An_Ordinary_User(const std::function<void(const Field&)>& plant,
                                    const std::function<int(const Field&)>& run) {
  const passwd* nobody = getpwnam("nobody");
  if (geteuid() != 0 || nobody == nullptr) return -1;
  int runs = 0;
  for (const bool as_nobody : {false, true}) {
    SCOPED_TRACE(as_nobody ? "as nobody" : "as root");
    TempDir dir;
    Field field;
    field.shared = dir.file("shared");
    field.own = dir.file("own");
    EXPECT_EQ(mkdir(field.shared.c_str(), 0700), 0);
    EXPECT_EQ(chmod(field.shared.c_str(), 01777), 0);
    field.user = as_nobody ? nobody->pw_uid : 0;
    field.other = as_nobody ? 4242 : nobody->pw_uid;
    plant(field);
    const int failed =
        as_nobody ? testing_support::As_Ordinary_User(dir.path(), [&] { return run(field); })
                  : testing_support::In_Prepared_Child([] { return 0; }, [&] { return run(field); });
    if (failed == testing_support::kNoOrdinaryUser) continue;
    EXPECT_EQ(failed, 0);
    ++runs;
  }
  return runs;
}

// In the child: a failed check is said on standard output and counted.
int Check(bool ok, const std::string& what) {
  if (ok) return 0;
  std::printf("failed: %s\n", what.c_str());
  std::fflush(stdout);
  return 1;
}

// What a planted road must leave: the victim as it was, no new file of the name in the user's
// folder, and (unless the road takes the name's place, as a rename does) the link or the FIFO at
// the name as it was planted.
int Left_Alone(const Planted& planted, Planting planting, bool takes_the_place, const std::string& what) {
  int failed = Check(Content(planted.victim) == "victim\n", what + ": the file behind the planting changed");
  const std::string name = fs::path(planted.victim).filename().string();
  for (const auto& e : fs::directory_iterator(fs::path(planted.victim).parent_path())) {
    const std::string found = e.path().filename().string();
    failed += Check(found.rfind(name + ".", 0) != 0, what + ": " + found + " was made in the user's folder");
  }
  struct stat state {};
  if (planting == Planting::kOthersLink && !takes_the_place)
    failed += Check(lstat(planted.path.c_str(), &state) == 0 && S_ISLNK(state.st_mode), what + ": the link went");
  if (planting == Planting::kFifo && !takes_the_place)
    failed += Check(lstat(planted.path.c_str(), &state) == 0 && S_ISFIFO(state.st_mode), what + ": the FIFO went");
  return failed;
}

// A way into the safe save, given the path: true when it neither wrote nor read through what
// was planted (it refused, or it took the name's place). A road of new names in a folder only
// meets a planting in the folder part.
struct Road {
  const char* name;
  std::function<bool(const std::string& path)> keeps_out;
  bool takes_the_place = false;
  bool only_the_folder = false;
};

bool Write_Text(std::FILE* f) { return std::fputs("new\n", f) >= 0; }

const std::vector<Road>& Roads() {
  static const std::vector<Road> roads = {
      {"Save_File_Safely", [](const std::string& p) {
         return Save_File_Safely(p.c_str(), [](std::FILE* f) { return Write_Text(f) ? 0 : 1; }) != 0;
       }},
      {"Save_File_Keeping_Old", [](const std::string& p) {
         return Save_File_Keeping_Old(p.c_str(), ".old", [](std::FILE* f) { return Write_Text(f) ? 0 : 1; }) != 0;
       }},
      {"Save_File_Not_Through_Link", [](const std::string& p) {
         return Save_File_Not_Through_Link(p.c_str(), [](std::FILE* f) { return Write_Text(f) ? 0 : 1; }) != 0;
       }},
      {"Begin_Safe_Save", [](const std::string& p) {
         std::string temp;
         std::FILE* f = Begin_Safe_Save(p.c_str(), &temp);
         if (f == nullptr) return true;
         const bool written = Write_Text(f) && Close_Saved_File(f);
         return Finish_Safe_Save(p.c_str(), temp, written) != 0;
       }},
      {"Begin_Save_Not_Through_Link", [](const std::string& p) {
         std::string temp;
         std::FILE* f = Begin_Save_Not_Through_Link(p.c_str(), &temp);
         if (f == nullptr) return true;
         const bool written = Write_Text(f) && Close_Saved_File(f);
         return Finish_Safe_Save(p.c_str(), temp, written) != 0;
       }},
      {"Open_Saved_Stream", [](const std::string& p) {
         for (const char* mode : {"w", "a+"}) {
           std::FILE* f = Open_Saved_Stream(p.c_str(), mode);
           if (f == nullptr) continue;
           Write_Text(f);
           if (std::fclose(f) == 0) return false;
         }
         return true;
       }},
      // A rename takes the name's place: a link or a FIFO there is replaced, never followed.
      {"Rename_File", [](const std::string& p) {
         const fs::path folder = fs::path(p).parent_path();
         const std::string from = (folder.filename() == "dir" ? folder.parent_path() : folder).string() + "/.renamed";
         std::ofstream(from) << "new\n";
         const bool renamed = Rename_File(from.c_str(), p.c_str()) == 0;
         std::remove(from.c_str());
         struct stat state {};
         return !renamed || (lstat(p.c_str(), &state) == 0 && S_ISREG(state.st_mode));
       }, true},
      // Keeping a file aside renames what stands at the name, never what a link there leads to.
      {"Keep_File_Aside", [](const std::string& p) {
         std::string kept;
         if (Keep_File_Aside(p.c_str(), ".kept", &kept) != 0) return true;
         struct stat state {};
         return lstat(kept.c_str(), &state) == 0 && !S_ISREG(state.st_mode);
       }, true},
      {"Make_Folder", [](const std::string& p) { return Make_Folder((p + ".d").c_str(), 0700) != 0; }, false, true},
      {"Create_New_File", [](const std::string& p) {
         std::string made;
         const int fd = Create_New_File(fs::path(p).parent_path().c_str(), (fs::path(p).filename().string() + ".").c_str(), &made);
         if (fd >= 0) close(fd);
         return fd < 0;
       }, false, true},
      {"Clear_Tool_Result", [](const std::string& p) { return !Clear_Tool_Result(Utf8_To_Cp850(p).c_str()); }},
      {"Open_Tool_Result", [](const std::string& p) {
         std::FILE* f = Open_Tool_Result(Utf8_To_Cp850(p).c_str());
         if (f != nullptr) std::fclose(f);
         return f == nullptr;
       }},
  };
  return roads;
}

// Every way into the safe save refuses another user's link at the name, a FIFO there, and another
// user's link in the folder part (where the kernel's guard for links in shared folders would only
// look at the name); a rename and the new files of a folder take the place of what stands at the
// name and never write through it.
TEST(FileRoad, EveryRoadOfTheSafeSaveRefusesAnothersLinkAFifoAndALinkInTheFolderPart) {
  struct Trial {
    const Road* road;
    Planting planting;
    std::string name;
  };
  std::vector<Trial> trials;
  for (const Road& road : Roads())
    for (const Planting planting : kPlantings)
      if (!road.only_the_folder || planting == Planting::kLinkInTheFolderPart)
        trials.push_back({&road, planting, "file" + std::to_string(trials.size())});
  const int runs = As_Root_And_As_An_Ordinary_User(
      [&](const Field& field) {
        for (const Trial& t : trials) Plant(field, t.planting, t.name);
      },
      [&](const Field& field) {
        int failed = 0;
        for (const Trial& t : trials) {
          if (!Make_Own(field, t.name)) return 90;
          const Planted planted{t.planting == Planting::kLinkInTheFolderPart ? field.shared + "/dir/" + t.name
                                                                              : field.shared + "/" + t.name,
                                field.own + "/" + t.name};
          const std::string what = std::string(t.road->name) + ", " + Name_Of(t.planting);
          failed += Check(t.road->keeps_out(planted.path), what + ": written or read through the planting");
          failed += Left_Alone(planted, t.planting, t.road->takes_the_place, what);
        }
        return failed;
      });
  if (runs < 0) GTEST_SKIP() << "links of other users need root to make";
  int judged[3] = {0, 0, 0};
  for (const Trial& t : trials) judged[static_cast<int>(t.planting)] += runs;
  std::printf("%zu roads of the safe save tried in %d runs: %d with another's link, %d with a FIFO, %d "
              "with a link in the folder part\n",
              Roads().size(), runs, judged[0], judged[1], judged[2]);
  EXPECT_EQ(runs, 2);
}

// --- The files of fixed names, on the program's own roads ------------------------------------

// A folder the ordinary user may read and enter, with the tool double under the tools' names.
std::string Tool_Folder(const Field& field) {
  const std::string exec = fs::path(field.shared).parent_path().string() + "/exec";
  fs::create_directories(exec);
  chmod(exec.c_str(), 0755);
  for (const char* tool : {"Kompix.exe", "Lastkor.exe", "7za", "Sekmat", "PROFILE"})
    fs::create_symlink(DETAILS_TOOL_DOUBLE, exec + "/" + tool);
  std::ofstream(exec + "/Sekmat.exe") << "x";
  return exec;
}

// What the tool double of the tool does next (in TEMP): a short run, status 0, the bytes of its
// result.
void Recipe(const std::string& temp, const std::string& tool, const std::string& result) {
  std::ofstream(temp + "/" + tool + ".recipe", std::ios::binary) << "50\n0\n" << Utf8_To_Cp850(result);
  chmod((temp + "/" + tool + ".recipe").c_str(), 0644);
}

// One set of three internal forces, as the internal-force selection writes it.
const char* const kOneSet = "V:1\n1 3\n1.5 -2.25 3 7 1.35 «LK 1» «»\n";

// The print list of an example, which the PDF is made of.
std::string& Example_List() {
  static std::string list;
  return list;
}

// A file of a fixed name and the program's road to it, given TEMP (or the folder of the
// position): true when the road refused it.
struct FixedName {
  const char* name;
  const char* kind;
  std::function<bool(const std::string& folder)> refused;
};

const std::vector<FixedName>& Fixed_Names() {
  static const std::vector<FixedName> names = {
      {"beulres.dat", "written into TEMP", [](const std::string& temp) {
         setenv("TEMP", temp.c_str(), 1);
         CombinationResult row{};
         row.u = 0.5;
         return Write_Buckling_Result_File_In_Temp(&row, 1, 0) != 0;
       }},
      {"Z7-VORX4#export.dat", "written into TEMP", [](const std::string& temp) {
         setenv("TEMP", temp.c_str(), 1);
         setenv("DATA", DETAILS_ENV_DIR, 1);
         return frame_test::Said_By_Export_Of_A_Buckling_Position().find("nicht exportiert") != std::string::npos;
       }},
      // The export of an earlier run, read back by the import: only the user's own regular file.
      {"Z7-VORX4#export.dat", "read back from TEMP", [](const std::string& temp) {
         setenv("TEMP", temp.c_str(), 1);
         setenv("DATA", DETAILS_ENV_DIR, 1);
         frame_test::Said_By_Export_Of_A_Buckling_Position();
         testing::internal::CaptureStdout();
         Import_Position();
         const std::string said = testing::internal::GetCapturedStdout();
         Forget_Page_Units(&Current_Position);
         return said.find("nicht importiert") != std::string::npos;
       }},
      {"7zprot.txt", "written into TEMP", [](const std::string& temp) {
         setenv("TEMP", temp.c_str(), 1);
         const std::string archive = temp + "/../archive.7z";
         testing::internal::CaptureStdout();
         const int status = Extract_From_Archive(archive.c_str(), "AAAA.EX2", fs::path(archive).parent_path().c_str());
         testing::internal::GetCapturedStdout();
         return status != 0;
       }},
      {"Kompix.tmp", "read back from TEMP", [](const std::string& temp) {
         setenv("TEMP", temp.c_str(), 1);
         Recipe(temp, "Kompix.exe", "1 2 «Fremd» «» «» «/d/x» «» «» 0\n");
         testing::internal::CaptureStdout();
         const ComponentRecord* chosen = Select_Component(3);
         testing::internal::GetCapturedStdout();
         return chosen == nullptr;
       }},
      {"Lastkor.res", "read back from TEMP", [](const std::string& temp) {
         setenv("TEMP", temp.c_str(), 1);
         Recipe(temp, "Lastkor.exe", kOneSet);
         ComponentRecord component{};
         std::snprintf(component.base_path, sizeof component.base_path, "%s/../component", temp.c_str());
         testing::internal::CaptureStdout();
         const int sets = Import_Force_Sets(&component, 10000, 4117, 1, 58);
         testing::internal::GetCapturedStdout();
         return sets == 0;
       }},
      {"AAAA.EX2", "read back from TEMP", [](const std::string& temp) {
         setenv("TEMP", temp.c_str(), 1);
         Recipe(temp, "Lastkor.exe", kOneSet);
         ComponentRecord component{};
         component.archive_flag = 1;
         std::snprintf(component.archive_path, sizeof component.archive_path, "%s/../archive.7z", temp.c_str());
         testing::internal::CaptureStdout();
         const int sets = Import_Force_Sets(&component, 10000, 4117, 1, 58);
         testing::internal::GetCapturedStdout();
         return sets == 0;
       }},
      {"PROFIL", "read back from TEMP", [](const std::string& temp) {
         setenv("TEMP", temp.c_str(), 1);
         Recipe(temp, "Sekmat", "HEB200\n");
         Recipe(temp, "PROFILE", "HEB200\n");
         testing::internal::CaptureStdout();
         const char* chosen = Run_Profile_Manager(1);
         testing::internal::GetCapturedStdout();
         return chosen == nullptr;
       }},
      {"B160XPRT.TMP", "written beside the position", [](const std::string& folder) {
         Set_File_Prefix((folder + "/B160").c_str());
         static const auto node = [](int i, int* number, double* y, double* z, void*) {
           *number = i + 1;
           *y = 10.0 * i;
           *z = 0.0;
           return 1;
         };
         static const auto line = [](int, int* number, int* a, int* b, double* t, void*) {
           *number = 1;
           *a = 1;
           *b = 2;
           *t = 1.0;
           return 1;
         };
         const SectionExportSource source{nullptr, 7, 2, 1, node, line, nullptr};
         return Write_Section_Exchange_File(&source) == nullptr;
       }},
      {"B160_01.pdf", "written beside the print list", [](const std::string& folder) {
         // The list beside the name (before the link of the folder part).
         const fs::path at = folder;
         const std::string list = (at.filename() == "dir" ? at.parent_path() : at).string() + "/B160_01.QLT";
         std::string error;
         return !print_list_view::Print_List_To_Pdf(list, folder + "/B160_01.pdf", "", &error);
       }},
  };
  return names;
}

// Every file of a fixed name of the program and its tools, on the road the program takes to it:
// another user's link or FIFO at the name, and another user's link in the folder part (TEMP, or
// the folder the user works in, behind the link), are refused before anything is written or read,
// and what they lead to stays as it was, as root and as an ordinary user.
TEST(FileRoad, EveryFixedNameRefusesAnothersLinkAFifoAndALinkInTheFolderPart) {
  std::map<std::string, int> judged;
  struct Trial {
    const FixedName* name;
    Planting planting;
  };
  std::vector<Trial> trials;
  for (const FixedName& name : Fixed_Names())
    for (const Planting planting : kPlantings) trials.push_back({&name, planting});
  // Without a planting each road goes through: the refusals above are the plantings'.
  const std::size_t planted_trials = trials.size();
  for (const FixedName& name : Fixed_Names()) trials.push_back({&name, Planting::kOthersLink});
  const auto planted = [planted_trials](std::size_t i) { return i < planted_trials; };
  Example_List() = frame_test::Refreshed_Print_List("B160_01");
  ASSERT_FALSE(Example_List().empty());
  const int runs = As_Root_And_As_An_Ordinary_User(
      [&](const Field& field) {
        const std::string exec = Tool_Folder(field);
        (void)exec;
        // One field a name: each trial has its own shared folder below the field's.
        for (std::size_t i = 0; i < trials.size(); ++i) {
          Field own = field;
          own.shared = field.shared + "/" + std::to_string(i);
          own.own = field.own + std::to_string(i);
          mkdir(own.shared.c_str(), 0700);
          chmod(own.shared.c_str(), 01777);
          if (!planted(i)) continue;
          Plant(own, trials[i].planting, trials[i].name->name);
          if (std::string(trials[i].name->name) == "Z7-VORX4#export.dat")
            Plant(own, trials[i].planting == Planting::kLinkInTheFolderPart ? Planting::kOthersLink
                                                                            : trials[i].planting,
                  "Z7-VORX6#export.dat");
        }
      },
      [&](const Field& field) {
        const std::string exec = fs::path(field.shared).parent_path().string() + "/exec";
        setenv("EXEC", exec.c_str(), 1);
        int failed = 0;
        for (std::size_t i = 0; i < trials.size(); ++i) {
          const Trial& t = trials[i];
          Field own = field;
          own.shared = field.shared + "/" + std::to_string(i);
          own.own = field.own + std::to_string(i);
          if (!Make_Own(own, t.name->name)) return 90;
          // What a road reads besides the planted name: an archive, a print list.
          std::ofstream(own.shared + "/../archive.7z") << "7z";
          std::ofstream(own.shared + "/B160_01.QLT", std::ios::binary) << Example_List();
          if (!planted(i)) {
            failed += Check(!t.name->refused(own.shared), std::string(t.name->name) + ": refused without a planting");
            continue;
          }
          const std::string folder =
              t.planting == Planting::kLinkInTheFolderPart ? own.shared + "/dir" : own.shared;
          const Planted at{folder + "/" + t.name->name, own.own + "/" + t.name->name};
          const std::string what = std::string(t.name->name) + ", " + Name_Of(t.planting);
          failed += Check(t.name->refused(folder), what + ": not refused");
          failed += Left_Alone(at, t.planting, false, what);
        }
        return failed;
      });
  if (runs < 0) GTEST_SKIP() << "links of other users need root to make";
  for (std::size_t i = 0; i < planted_trials; ++i) judged[trials[i].name->kind] += runs;
  for (const auto& [kind, count] : judged) std::printf("%3d plantings at files %s\n", count, kind.c_str());
  EXPECT_EQ(runs, 2);
  EXPECT_EQ(judged.size(), 4u);
}

}  // namespace
