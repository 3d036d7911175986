// The environment folder of the build holds every picture the program can reach: the list of
// the picture generator, each a readable file of its kind.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

std::string Lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

// The file of the name below the folder, each step matched without regard to case as the
// program's lookup does.
std::filesystem::path Find(const std::filesystem::path& folder, const std::string& name) {
  std::filesystem::path at = folder;
  std::error_code ec;
  for (const auto& step : std::filesystem::path(name)) {
    std::filesystem::path found;
    for (const auto& entry : std::filesystem::directory_iterator(at, ec))
      if (Lower(entry.path().filename().string()) == Lower(step.string())) found = entry.path();
    if (found.empty()) return {};
    at = found;
  }
  return at;
}

std::vector<std::string> Picture_Names() {
  std::ifstream list(std::string(DETAILS_TEST_DATA_DIR) + "/pictures/picture_names.txt");
  std::vector<std::string> names;
  for (std::string line; std::getline(list, line);)
    if (!line.empty() && line[0] != '#') names.push_back(line);
  return names;
}

TEST(EnvironmentPictures, EveryPictureTheProgramNamesIsInTheEnvironmentFolder) {
  const std::vector<std::string> names = Picture_Names();
  ASSERT_GT(names.size(), 50u) << "the list of pictures was not read";
  for (const std::string& name : names) {
    const std::filesystem::path file = Find(DETAILS_ENV_DIR, name);
    ASSERT_FALSE(file.empty()) << name << " is missing in " << DETAILS_ENV_DIR;
    std::ifstream in(file, std::ios::binary);
    std::string head(11, '\0');
    in.read(head.data(), static_cast<std::streamsize>(head.size()));
    if (name.ends_with(".bmp"))
      EXPECT_EQ(head.substr(0, 2), "BM") << name;
    else
      EXPECT_EQ(head, "#SHOWGRAFIC") << name << ": a symbol picture is a graphic block";
  }
}

}  // namespace
