// The pictures a print list names by symbol ("%FONT%\name" in records 27 and 34): files of the
// environment folder, each a print list of one graphic block whose extent is the picture's size
// (cm). They are looked for in the folder of EXEC, then of DATA, without regard to case ("\" of a
// name is a folder step); a file read once is kept.
#pragma once

#include <string>

#include "viewer/print_list_reader.h"

namespace print_list_view {

// The picture's graphic block, or nullptr when no readable file of that name exists.
const Graphic* Symbol_Picture(const std::string& cp850_name);

}  // namespace print_list_view
