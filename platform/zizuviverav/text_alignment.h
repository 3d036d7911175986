// The alignment code of the text records 9 and 10 of a graphic block: which end and which edge of
// a text lie at its point, written by the graphics writer and read by the print-list viewer.
//
// The code is 200 plus the part of the end (left 0, centre 8, right 24) plus the part of the edge
// (top 1, middle 2, baseline 4); 256 more turns the text vertical. Both sides take the parts by
// these names; a code that is no sum of them is no alignment.
#pragma once

#include <optional>

namespace text_alignment {

inline constexpr int kBase = 200;
inline constexpr int kTurned = 256;

// The end of the text at its point.
enum class End : int { kLeft = 0, kCentre = 8, kRight = 24 };
// The edge of the text at its point: the text hangs from it (top), is centred on it, or stands on
// it (its baseline).
enum class Edge : int { kTop = 1, kMiddle = 2, kBaseline = 4 };

struct Alignment {
  End end = End::kLeft;
  Edge edge = Edge::kBaseline;
  bool turned = false;
};

constexpr int Code(End end, Edge edge, bool turned = false) {
  return kBase + static_cast<int>(end) + static_cast<int>(edge) + (turned ? kTurned : 0);
}

constexpr std::optional<Alignment> Read_Code(int code) {
  for (const End end : {End::kLeft, End::kCentre, End::kRight})
    for (const Edge edge : {Edge::kTop, Edge::kMiddle, Edge::kBaseline})
      for (const bool turned : {false, true})
        if (Code(end, edge, turned) == code) return Alignment{end, edge, turned};
  return std::nullopt;
}

}  // namespace text_alignment
