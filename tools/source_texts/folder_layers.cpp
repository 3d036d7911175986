#include "tools/source_texts/folder_layers.h"

#include <cstddef>
#include <map>
#include <utility>

namespace source_texts {
namespace {

bool _Blank(char c) { return c == ' ' || c == '\t'; }

// The path of one line "#  include "a/b.h"" (or <a/b.h>); empty when the line is no include.
std::string _Included_Path(std::string_view line) {
  std::size_t at = 0;
  while (at < line.size() && _Blank(line[at])) ++at;
  if (at == line.size() || line[at] != '#') return {};
  ++at;
  while (at < line.size() && _Blank(line[at])) ++at;
  constexpr std::string_view kInclude = "include";
  if (line.substr(at, kInclude.size()) != kInclude) return {};
  at += kInclude.size();
  while (at < line.size() && _Blank(line[at])) ++at;
  if (at == line.size() || (line[at] != '"' && line[at] != '<')) return {};
  const char close = line[at] == '"' ? '"' : '>';
  const std::size_t end = line.find(close, at + 1);
  if (end == std::string_view::npos) return {};
  return std::string(line.substr(at + 1, end - at - 1));
}

std::string _First_Step(const std::string& path) {
  const std::size_t slash = path.find('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

}  // namespace

std::vector<IncludeLine> Include_Lines(std::string_view source) {
  std::vector<IncludeLine> found;
  int number = 1;
  for (std::size_t start = 0; start < source.size(); ++number) {
    std::size_t end = source.find('\n', start);
    if (end == std::string_view::npos) end = source.size();
    std::string path = _Included_Path(source.substr(start, end - start));
    if (!path.empty()) found.push_back({number, std::move(path)});
    start = end + 1;
  }
  return found;
}

std::vector<MutualIncludes> Mutual_Includes(const std::vector<FolderInclude>& includes,
                                            const std::set<std::string>& folders) {
  std::map<std::pair<std::string, std::string>, std::vector<FolderInclude>> between;
  for (const FolderInclude& include : includes) {
    const std::string from = _First_Step(include.file), to = _First_Step(include.path);
    if (from.empty() || from == to || !folders.count(from) || !folders.count(to)) continue;
    between[{from, to}].push_back(include);
  }
  std::vector<MutualIncludes> pairs;
  for (const auto& [folders_of, forth] : between) {
    const auto& [from, to] = folders_of;
    if (from > to) continue;
    const auto back = between.find({to, from});
    if (back != between.end()) pairs.push_back({from, to, forth, back->second});
  }
  return pairs;
}

}  // namespace source_texts
