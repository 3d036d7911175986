// What the units of the section reader share behind its header. Not part of the folder's
// surface.
#pragma once

#include <cstdint>
#include <cstdio>

#include "sections/section_reader/section_reader.h"

inline constexpr int kReaderMaxItems = 100;   // nodes and lines of an imported record
inline constexpr int kReaderLineLength = 100;  // characters of one record line
inline constexpr int kReaderLongLineLength = 200;  // of an extended line

// A stress point of the reader's own (for a section given by its values): its place and its
// unit stresses.
struct ReaderPoint {
  double y, z, thickness;
  double n, m_y, m_z, b;
  double v_y, v_z, t, t_w;
};

// The classification part of a line: kind (-2 none), c/t, its two stress points and, where the
// part is shorter than its line, the end fractions.
struct ReaderPart {
  std::int32_t kind;
  double ratio;
  std::int32_t point_a, point_b;
  double fraction_a, fraction_b;
};

struct ReaderState {
  std::int32_t force_mode;     // of the last good read; 0 while no section is valid
  // The section of the cached key was read: a good read with force mode 0 is still a good one.
  std::int32_t valid;
  std::int32_t given_values;   // the section is given by its values
  std::int32_t point_count;    // the reader's own points (given values: 2 or 4)
  ReaderPoint points[4];
  std::int32_t part_count;
  ReaderPart parts[kReaderMaxItems];
  double cos_rotation, sin_rotation;
  SectionPointStresses result;
};

ReaderState& _Reader_State();

// The imported record of the key in the open records file, entered into the engine's model with
// its presets. 0 when read, else 1 (too many nodes or lines are told on the message stream).
int _Read_Imported_Record(std::FILE* exchange, const char* key, std::FILE* messages);
