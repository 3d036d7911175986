#include "frame/viewer_link.h"

#include "base/codepage/codepage.h"

#include <cstdio>

// not built yet: the print-list viewer. Says where the print list lies instead of showing it.
int Quick_QLT_View(const char*, const char* print_list) {
  std::printf("%s%s\n", "Die Druckliste kann noch nicht angezeigt werden: "_cp,
              print_list != nullptr ? print_list : "");
  return -1;
}
