// The floating-point fields of a position file's details section, where each one's text stands:
// for the sweeps that put other values into them one at a time.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace frame_test {

// A floating-point field of the file.
struct FileField {
  std::size_t begin;
  std::size_t length;
  int line;    // from 1
  int number;  // the field's place in its line, from 1
};

inline bool Is_Float_Text(const std::string& token) {
  std::size_t i = token[0] == '-' ? 1 : 0;
  bool digits = false, point = false;
  for (; i < token.size(); ++i) {
    if (token[i] >= '0' && token[i] <= '9') {
      digits = true;
    } else if (token[i] == '.' && !point) {
      point = true;
    } else {
      return false;
    }
  }
  return digits && point;
}

// The fields of the details section (the annex's name behind it is no field of the position).
inline std::vector<FileField> Float_Fields(const std::string& file) {
  std::vector<FileField> fields;
  const std::size_t end = file.find("ACTIV_NADNAME");
  int line = 1, number = 0;
  std::size_t i = 0;
  while (i < end && i < file.size()) {
    if (file[i] == '\n') {
      ++line;
      number = 0;
      ++i;
      continue;
    }
    if (file[i] == ' ' || file[i] == '\t' || file[i] == '\r') {
      ++i;
      continue;
    }
    std::size_t j = i;
    while (j < file.size() && file[j] != ' ' && file[j] != '\n' && file[j] != '\t' &&
           file[j] != '\r')
      ++j;
    ++number;
    if (Is_Float_Text(file.substr(i, j - i))) fields.push_back({i, j - i, line, number});
    i = j;
  }
  return fields;
}

}  // namespace frame_test
