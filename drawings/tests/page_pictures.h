// Rendered pages against stored pictures for the tests of the drawings.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace drawings_test {

// The share of differing pixels as png_difference reports it; -1 when it cannot compare. With
// UPDATE_GOLDEN=1 a missing or different stored picture is written from the produced one.
inline double Page_Difference(const std::string& produced, const std::string& stored) {
  auto run = [&] {
    const std::string command =
        std::string(PNG_DIFFERENCE) + " '" + produced + "' '" + stored + "' 48 2>/dev/null";
    std::FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return -1.0;
    double share = -1.0;
    if (std::fscanf(pipe, "%lf", &share) != 1) share = -1.0;
    return pclose(pipe) == 0 ? share : -1.0;
  };
  double share = run();
  const char* update = std::getenv("UPDATE_GOLDEN");
  if (update && std::string(update) == "1" && share != 0.0) {
    std::filesystem::copy_file(produced, stored, std::filesystem::copy_options::overwrite_existing);
    share = run();
  }
  return share;
}

}  // namespace drawings_test
