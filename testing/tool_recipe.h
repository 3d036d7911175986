// The recipe of a test double of an environment tool: the first line the run time in
// milliseconds, the second the exit status, everything behind them the bytes of its result.
#pragma once

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace testing_support {

struct ToolRecipe {
  int run_ms = 0;
  int status = 0;
  std::string result;  // empty: no result is written
};

// The recipe in the file; all zero and empty without one.
inline ToolRecipe Read_Tool_Recipe(const std::string& path) {
  ToolRecipe recipe;
  std::ifstream in(path, std::ios::binary);
  if (!in) return recipe;
  std::string line;
  if (std::getline(in, line)) recipe.run_ms = std::atoi(line.c_str());
  if (std::getline(in, line)) recipe.status = std::atoi(line.c_str());
  std::ostringstream rest;
  rest << in.rdbuf();
  recipe.result = rest.str();
  return recipe;
}

}  // namespace testing_support
