// A stand-in of the environment's tools for the tests of the tool clients: linked into a test's
// EXEC directory under a tool's name (Kompix.exe, Lastkor.exe, Blattor.exe, MIRALUX.EXE, 7za,
// the profile managers Sekmat and PROFILE), it behaves as that tool does towards the program: it
// runs a while, writes its result file into TEMP and ends.
//
// What it does is read from "<TEMP>/<name>.recipe": the first line the run time in milliseconds,
// the second the exit status, everything behind them the bytes of the result file ("Kompix.tmp",
// "Lastkor.res" or "PROFIL"; none is written when nothing follows, as after a cancel). Without a
// recipe it ends at once with status 0 and writes nothing. Its arguments go one a line into
// "<TEMP>/<name>.args"; the force selection adds whether its exchange file (first argument)
// existed while it ran. As "7za" it writes the file named by its fourth argument into the folder
// of its "-o" argument.
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "testing/tool_recipe.h"

namespace {

std::string Base_Name(std::string path) {
  const auto slash = path.find_last_of('/');
  if (slash != std::string::npos) path.erase(0, slash + 1);
  return path;
}

}  // namespace

int main(int argc, char** argv) {
  const char* temp_value = std::getenv("TEMP");
  const std::string temp = temp_value ? temp_value : "/tmp";
  const std::string name = Base_Name(argv[0]);

  const testing_support::ToolRecipe recipe =
      testing_support::Read_Tool_Recipe(temp + "/" + name + ".recipe");
  const int run_ms = recipe.run_ms, status = recipe.status;
  const std::string& result = recipe.result;
  const bool write_result = !result.empty();

  {
    std::ofstream args(temp + "/" + name + ".args", std::ios::binary | std::ios::app);
    for (int i = 1; i < argc; ++i) args << argv[i] << '\n';
    if (name == "Lastkor.exe" && argc > 1)
      args << (std::ifstream(argv[1]) ? "exchange-present" : "exchange-missing") << '\n';
  }

  std::this_thread::sleep_for(std::chrono::milliseconds(run_ms));

  if (name == "7za") {
    std::printf("7-Zip stand-in\n");
    if (status == 0 && argc > 4 && std::string(argv[3]).rfind("-o", 0) == 0) {
      std::ofstream out(std::string(argv[3]).substr(2) + "/" + argv[4], std::ios::binary);
      out << "exchange\n";
    }
    return status;
  }
  if (write_result) {
    const char* file = name == "Kompix.exe"                        ? "Kompix.tmp"
                       : name == "Lastkor.exe"                     ? "Lastkor.res"
                       : name == "Sekmat" || name == "PROFILE"     ? "PROFIL"
                                                                   : nullptr;
    // The result file has a fixed name in TEMP: never written through a link standing there.
    const int out = file == nullptr ? -1
                                    : open((temp + "/" + file).c_str(),
                                           O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (out >= 0) {
      const bool whole = write(out, result.data(), result.size()) == static_cast<ssize_t>(result.size());
      if (close(out) != 0 || !whole) return 1;
    }
  }
  return status;
}
