#include "frame/startup.h"

#include "base/codepage/codepage.h"

#include <cstdio>

int Run_Program(int argc, char** argv) {
  if (argc < 5) {
    std::printf("usage: %s Bauteilkennung Icon-Id File-Id Pos-Id\n"_cp, argc > 0 ? argv[0] : "details");
    return 0;
  }
  // not built yet: the position road (reading, calculating, print list, main window).
  std::printf("%s", "Die Bearbeitung einer Position ist noch nicht verfügbar.\n"_cp);
  return 0;
}
