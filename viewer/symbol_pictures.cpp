#include "viewer/symbol_pictures.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <cerrno>
#include <cstdio>
#include <iterator>
#include <map>
#include <mutex>
#include <optional>

#include "codepage/codepage.h"
#include "platform/zuzivazevu/input_files.h"
#include "platform/zuzivazevu/output_files.h"
#include "platform/zuzivazevu/terminal_text.h"

namespace print_list_view {
namespace {

std::string Lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

// The file of the name inside the folder, each step matched without regard to case.
std::filesystem::path Find_In(const std::filesystem::path& folder, const std::string& name) {
  std::filesystem::path at = folder;
  std::error_code ec;
  for (const auto& step : std::filesystem::path(name)) {
    if (step.empty() || step == "." || step == "..") return {};
    const std::string want = Lower(step.string());
    std::filesystem::path found;
    for (const auto& entry : std::filesystem::directory_iterator(at, ec))
      if (Lower(entry.path().filename().string()) == want) {
        found = entry.path();
        break;
      }
    if (found.empty()) return {};
    at = found;
  }
  return std::filesystem::is_regular_file(at, ec) ? at : std::filesystem::path{};
}

std::optional<Graphic> Load(const std::string& cp850_name) {
  std::string name = On_Disk_Name(cp850_name);
  std::replace(name.begin(), name.end(), '\\', '/');
  if (name.empty() || name.front() == '/') return std::nullopt;
  for (const char* var : {"EXEC", "DATA"}) {
    const char* dir = std::getenv(var);
    if (!dir || !*dir) continue;
    const std::filesystem::path file = Find_In(dir, name);
    if (file.empty()) continue;
    // Read as every file of the environment: a regular file of bounded size; one that cannot be
    // read is named with its reason (the picture then stays missing there).
    std::string bytes;
    if (!Read_Disk_Input_File(file.c_str(), &bytes)) {
      const int reason = errno;
      Terminal_Printf(stderr, "%s %s %s: %s\n", "Das Bild", Utf8_To_Cp850(file.string()).c_str(),
                      "kann nicht gelesen werden", File_Refusal_Text(file.c_str(), reason).c_str());
      continue;
    }
    PrintListDocument document;
    std::string error;
    if (!Parse_Print_List(bytes, &document, &error)) continue;
    for (const Item& item : document.items)
      if (item.kind == ItemKind::kGraphic) return item.graphic;
  }
  return std::nullopt;
}

}  // namespace

const Graphic* Symbol_Picture(const std::string& cp850_name) {
  static std::mutex lock;
  static std::map<std::string, std::optional<Graphic>> kept;
  const std::lock_guard<std::mutex> guard(lock);
  auto it = kept.find(cp850_name);
  if (it == kept.end()) it = kept.emplace(cp850_name, Load(cp850_name)).first;
  return it->second ? &*it->second : nullptr;
}

}  // namespace print_list_view
