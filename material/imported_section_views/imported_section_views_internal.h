// Helpers of the views of imported sections: rows of the data block read number by number, the
// centroid, and the node tables looked up by node number.
#pragma once

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "base/envlib/bounded_int.h"
#include "sections/imported_sections/imported_sections.h"

// The line at `line` up to its line end (or the end of the block).
inline std::string _Row_Text(const char* line) {
  std::string row;
  if (!line) return row;
  for (const char* c = line; *c && *c != '\n'; ++c) row.push_back(*c);
  return row;
}

inline bool _Row_Field(const char*& at, int* field) {
  const char* end = nullptr;
  if (!Parse_Int_Field(at, field, &end, nullptr)) return false;
  at = end;
  return true;
}

// A number that is not finite ("nan", "inf", an overflow) does not read.
inline bool _Row_Field(const char*& at, double* field) {
  char* end = nullptr;
  const double value = std::strtod(at, &end);
  if (end == at || !std::isfinite(value)) return false;
  *field = value;
  at = end;
  return true;
}

// Reads the fields in order from the row of the line, as a scanf of the row would: it stops at
// the first field that does not read, the later ones keep their values. The number of fields
// read.
template <class... Fields>
int _Read_Row(const char* line, Fields*... fields) {
  const std::string row = _Row_Text(line);
  const char* at = row.c_str();
  int read = 0;
  bool going = true;
  ((going = going && _Row_Field(at, fields), read += going ? 1 : 0), ...);
  return read;
}

struct _Point {
  double y, z;
};

// The centroid (".EY_", ".EZ_"; 0 when missing or not finite) that the views take as their
// origin.
_Point _Imported_Centroid(const ImportedSection* entry);

// Nodes by their numbers: the index of the last node with the number, -1 for none.
struct _NodeTable {
  std::vector<int> numbers;
  std::vector<_Point> points;
  int Index_Of(int number) const;
};

// The n node rows "number y z" behind the "NODES" line, each relative to the origin.
_NodeTable _Read_Node_Rows(int n, _Point origin);
