/*
 * Turns the text rows and values of an imported section into a centroid and a node table that can
 * be searched by number.
 */
#include "material/imported_section_views/imported_section_views_internal.h"

#include <cmath>

#include "sections/imported_sections/section_exchange_file.h"

_Point _Imported_Centroid(const ImportedSection* entry) {
  _Point c{0, 0};
  Find_Imported_Section_Value(entry, ".EY_", &c.y);
  Find_Imported_Section_Value(entry, ".EZ_", &c.z);
  if (!std::isfinite(c.y)) c.y = 0;
  if (!std::isfinite(c.z)) c.z = 0;
  return c;
}

int _NodeTable::Index_Of(int number) const {
  // Searching from the end lets the later of two rows with the same number win.
  for (int i = static_cast<int>(numbers.size()) - 1; i >= 0; --i)
    if (numbers[static_cast<std::size_t>(i)] == number) return i;
  return -1;
}

_NodeTable _Read_Node_Rows(int n, _Point origin) {
  _NodeTable table;
  // Kept across rows, so a field that does not read repeats the row before.
  int number = 0;
  double y = 0, z = 0;
  for (int i = 0; i < n; ++i) {
    _Read_Row(Next_Imported_Section_Line(), &number, &y, &z);
    table.numbers.push_back(number);
    table.points.push_back({y - origin.y, z - origin.z});
  }
  return table;
}
