#include "frame/main_window.h"

#include "base/codepage/codepage.h"

#include <cstdio>

// not built yet: the main window and its loop. Says so and ends without writing anything.
int Run_Main_Window() {
  std::printf("%s", "Das Hauptfenster ist noch nicht verfügbar; nur -refresh schreibt die Druckliste.\n"_cp);
  return 0;
}
