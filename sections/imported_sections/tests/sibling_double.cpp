// A stand-in of the sibling cross-section program for the tests of the section editing: linked
// into a test's EXEC directory as Z7-PLAX/Z7-PLAX, it behaves as the sibling program does towards
// this program. It is started with the mode, the exchange file's path, the caller's name, the
// model-window switch and "Lumaform.exe"; it logs its arguments one a line into
// "<TEMP>/Z7-PLAX.args" and what it found at the exchange path into "<TEMP>/Z7-PLAX.found"
// (the file's bytes, or the line "no exchange file").
//
// What it then does is read from "<TEMP>/Z7-PLAX.recipe": the first line the run time in
// milliseconds, the second the exit status, everything behind them the bytes it writes as the
// exchange file (none is written when nothing follows, as when the user leaves without a result).
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>

#include "testing/tool_recipe.h"

int main(int argc, char** argv) {
  const char* temp_value = std::getenv("TEMP");
  const std::string temp = temp_value ? temp_value : "/tmp";
  const std::string exchange = argc > 2 ? argv[2] : "";

  {
    std::ofstream args(temp + "/Z7-PLAX.args", std::ios::binary);
    for (int i = 1; i < argc; ++i) args << argv[i] << '\n';
    std::ofstream found(temp + "/Z7-PLAX.found", std::ios::binary);
    std::ifstream in(exchange, std::ios::binary);
    if (in)
      found << in.rdbuf();
    else
      found << "no exchange file\n";
  }

  const testing_support::ToolRecipe recipe =
      testing_support::Read_Tool_Recipe(temp + "/Z7-PLAX.recipe");
  std::this_thread::sleep_for(std::chrono::milliseconds(recipe.run_ms));
  if (!recipe.result.empty() && !exchange.empty()) {
    std::ofstream out(exchange, std::ios::binary);
    out << recipe.result;
  }
  return recipe.status;
}
