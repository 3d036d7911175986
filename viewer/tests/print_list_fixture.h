// A print list written by the program's own writers for the viewer's tests: headings, every
// markup command, the Greek letters and signs of the print font, German umlauts, both verdict
// colours, a table, column rows, a symbol picture, a graphic block, and a reserved block that the
// filler lines before it bring near a page end.
#pragma once

#include <cstdio>
#include <string>

namespace viewer_test {

// Writes the list into the file; `filler` ordinary lines stand before the reserved block, which
// is reserved (RESERVE_CM) only when `reserve` is set.
void Write_Fixture_List(std::FILE* list, int filler, bool reserve);

// The same into a string.
std::string Fixture_List(int filler, bool reserve);

// Standard output of a shell command (the tests' own commands on paths of their folders).
std::string Output_Of(const std::string& command);

// Lines of the reserved block: "Reserviert 1" .. "Reserviert 10".
inline constexpr int kReservedLines = 10;

}  // namespace viewer_test
