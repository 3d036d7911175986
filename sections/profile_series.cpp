// The profile series of the library: the names of the environment's profile table grouped by
// shape class and first letters, in the table's order. Built once, on first use.
#include <cctype>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "codepage/codepage.h"
#include "platform/zuzivazevu/input_files.h"
#include "platform/zuzivazevu/environment.h"
#include "sectionlib/profile_tables/profile_table.h"
#include "sections/section_descriptor.h"

namespace {

constexpr int kSeriesCount = 14;
constexpr int kTableNameLength = 16;

struct SeriesRule {
  int shape_class;
  const char* prefix;  // the name's beginning; null: any name of the class
};
// Series 1 to 13: half I sections, C channels, DIL, H, I, angles, M shapes, rectangular hollow
// sections, S, tees, U channels, W and Z sections.
constexpr SeriesRule kRules[kSeriesCount] = {
    {0, nullptr},         {kShapeT, "1/2"},       {kShapeChannel, "C"}, {kShapeIOrH, "DIL"},
    {kShapeIOrH, "H"},    {kShapeIOrH, "I"},      {kShapeAngle, "L"},   {kShapeIOrH, "M"},
    {kShapeRectangularTube, nullptr}, {kShapeIOrH, "S"}, {kShapeT, "T"}, {kShapeChannel, "U"},
    {kShapeIOrH, "W"},    {kShapeZ, "Z"}};

std::vector<std::string> series[kSeriesCount];
bool built = false;

bool Matches(const SeriesRule& rule, const std::string& name, int shape_class) {
  if (rule.shape_class == 0 || rule.shape_class != shape_class) return false;
  if (!rule.prefix) return true;
  return name.compare(0, std::strlen(rule.prefix), rule.prefix) == 0;
}

void Build() {
  built = true;
  const char* data = KVXGetEnv("DATA");
  if (!data) return;
  std::FILE* table = Open_Input_File((std::string(data) + "/PROFIL").c_str());
  if (!table) return;
  unsigned char record[kProfileTableRecordSize];
  while (std::fread(record, 1, sizeof record, table) == sizeof record) {
    std::string name;
    for (int i = 0; i < kTableNameLength - 1 && record[i] != ' ' && record[i] != '\0'; ++i)
      name += static_cast<char>(std::toupper(record[i]));
    if (name.empty()) continue;
    const int shape_class = Profile_Shape_Class(name.c_str());
    for (int s = 1; s < kSeriesCount; ++s) {
      if (!Matches(kRules[s], name, shape_class)) continue;
      series[s].push_back(name);
      break;
    }
  }
  std::fclose(table);
}

}  // namespace

int Profile_Series_Count() { return kSeriesCount; }

int Profile_Series_Length(int index) {
  if (!built) Build();
  return index >= 0 && index < kSeriesCount ? static_cast<int>(series[index].size()) : 0;
}

const char* Profile_Series_Name(int index, int row) {
  if (row < 0 || row >= Profile_Series_Length(index)) return nullptr;
  return series[index][static_cast<std::size_t>(row)].c_str();
}
