// The groups of pictures the generator draws besides the button strips: each writes its files
// into the environment folder and gives false when one cannot be written.
#pragma once

#include <filesystem>

namespace pictures {

bool Load_Table_Pictures(const std::filesystem::path& dir);
bool Page_Sketches(const std::filesystem::path& dir);
bool Annex_Screen_Pictures(const std::filesystem::path& dir);
bool Print_Symbols(const std::filesystem::path& dir);

}  // namespace pictures
