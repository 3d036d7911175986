// Checks of laid-out pages as a reader sees them: no page ends with a heading whose lines follow
// on the next page, and no coloured marker or verdict is broken over two lines. They read the
// pages' text runs only (their styles, colours and baselines), not how the layout made them, so
// that the tests of the layout and of the example print lists share them.
#pragma once

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "viewer/page_layout.h"

namespace viewer_test {

// The runs of one printed line of a page, left to right.
struct PrintedLine {
  double baseline = 0;
  std::vector<const print_list_view::TextRun*> runs;
  std::string Text() const {
    std::string text;
    for (const print_list_view::TextRun* run : runs) text += run->utf8;
    return text;
  }
};

// The body lines of a page (the page head above the text area left out), top to bottom.
inline std::vector<PrintedLine> Printed_Lines(const print_list_view::Page& page) {
  std::vector<const print_list_view::TextRun*> runs;
  for (const print_list_view::TextRun& run : page.texts)
    if (run.baseline > 2.0 && run.utf8.find_first_not_of(' ') != std::string::npos)
      runs.push_back(&run);
  std::sort(runs.begin(), runs.end(), [](const auto* a, const auto* b) {
    return a->baseline != b->baseline ? a->baseline < b->baseline : a->x < b->x;
  });
  std::vector<PrintedLine> lines;
  const print_list_view::TextRun* previous = nullptr;
  double largest = 0;
  for (const print_list_view::TextRun* run : runs) {
    // Indices and exponents sit a little below or above their line's baseline, closer to it
    // than to the next line's.
    if (!previous || run->baseline - previous->baseline > 0.5 * std::max(run->size, previous->size)) {
      lines.push_back(PrintedLine{run->baseline, {}});
      largest = 0;
    }
    if (run->size > largest) {
      largest = run->size;
      lines.back().baseline = run->baseline;
    }
    lines.back().runs.push_back(run);
    previous = run;
  }
  for (PrintedLine& line : lines)
    std::sort(line.runs.begin(), line.runs.end(),
              [](const auto* a, const auto* b) { return a->x < b->x; });
  return lines;
}

// A heading of any level: every run emphasised (bold or underlined) in black, or the line ends
// with a colon.
inline bool Is_Heading(const PrintedLine& line) {
  if (line.runs.empty()) return false;
  const std::string text = line.Text();
  const std::size_t last = text.find_last_not_of(' ');
  if (last != std::string::npos && text[last] == ':') return true;
  for (const print_list_view::TextRun* run : line.runs)
    if (!(run->bold || run->underline) || run->colour != 0) return false;
  return true;
}

// Whether anything is drawn on the page below the given height (graphic blocks, table rules)
// that follows the text: a block beside the text, at a margin in the right half, does not.
inline bool Drawn_Below(const print_list_view::Page& page, double y) {
  constexpr double kBeside = 11.0;  // cm from the paper's left edge
  for (const print_list_view::GraphicClip& g : page.graphics)
    if (g.x < kBeside && g.y + g.height > y + 0.05) return true;
  for (const print_list_view::Stroke& s : page.strokes)
    if (std::min(s.x1, s.x2) < kBeside && std::max(s.y1, s.y2) > y + 0.05) return true;
  return false;
}

// The first page (from 1) that ends with a heading while more pages follow, with the heading's
// text; "" when there is none.
inline std::string Page_Ending_With_Heading(const print_list_view::LaidOutList& list) {
  for (std::size_t p = 0; p + 1 < list.pages.size(); ++p) {
    const std::vector<PrintedLine> lines = Printed_Lines(list.pages[p]);
    if (lines.empty()) continue;
    const PrintedLine& last = lines.back();
    if (Is_Heading(last) && !Drawn_Below(list.pages[p], last.baseline))
      return "page " + std::to_string(p + 1) + ": \"" + last.Text() + "\"";
  }
  return "";
}

// Whether the lower line continues the upper one: the upper line was full, so that the lower
// line's first word did not fit behind it (monospaced text, right edge at 19.5 cm).
inline bool Continues(const PrintedLine& upper, const PrintedLine& lower) {
  const print_list_view::TextRun* last = upper.runs.back();
  const print_list_view::TextRun* first = lower.runs.front();
  auto chars = [](const std::string& s) {
    std::size_t n = 0;
    for (unsigned char c : s)
      if ((c & 0xC0) != 0x80) ++n;
    return static_cast<double>(n);
  };
  const double advance = 0.60205 * first->size;
  const std::string word = first->utf8.substr(0, first->utf8.find(' '));
  const double end = last->x + chars(last->utf8) * 0.60205 * last->size;
  return end + (1.0 + chars(word)) * advance > 19.5 - 1e-3;
}

// A coloured marker ("nicht ok !!") or a verdict with its marker ("⇒ Nachweis nicht
// erforderlich !!") broken over two lines, the lower continuing the upper: the first such pair
// of lines, "" when there is none.
inline std::string Split_Coloured_Marker(const print_list_view::LaidOutList& list) {
  const std::string arrow = "⇒";
  for (std::size_t p = 0; p < list.pages.size(); ++p) {
    const std::vector<PrintedLine> lines = Printed_Lines(list.pages[p]);
    for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
      const PrintedLine& a = lines[i];
      const PrintedLine& b = lines[i + 1];
      const print_list_view::TextRun* a_last = a.runs.back();
      const print_list_view::TextRun* b_first = b.runs.front();
      const print_list_view::TextRun* b_last = b.runs.back();
      const std::string pair =
          "page " + std::to_string(p + 1) + ": \"" + a.Text() + "\" / \"" + b.Text() + "\"";
      if (!Continues(a, b)) continue;
      // A marker ends with "ok" or "!!": one that ends the upper line so is whole.
      std::string end = a_last->utf8.substr(0, a_last->utf8.find_last_not_of(' ') + 1);
      const bool whole = end.size() >= 2 && (end.ends_with("ok") || end.ends_with("!!"));
      if (a_last->colour != 0 && b_first->colour == a_last->colour && !whole) return pair;
      // A verdict whose arrow ends the upper line without its marker, and whose marker ends the
      // lower one, a continuation that starts at the upper line's left edge without an arrow.
      const std::string text_a = a.Text(), text_b = b.Text();
      const std::size_t at = text_a.rfind(arrow);
      bool coloured_after = false;
      std::size_t offset = 0;
      for (const print_list_view::TextRun* run : a.runs) {
        if (run->colour != 0 && at != std::string::npos && offset + run->utf8.size() > at)
          coloured_after = true;
        offset += run->utf8.size();
      }
      if (at != std::string::npos && !coloured_after && b_last->colour != 0 &&
          text_b.find(arrow) == std::string::npos &&
          std::fabs(b_first->x - a.runs.front()->x) < 0.05 &&
          b.baseline - a.baseline < 2.0 * b_first->size)
        return pair;
    }
  }
  return "";
}

// A dimension's whole number and the decimal written small beside it (at three quarters of its
// height, along the same line) are one text.
inline bool Number_And_Its_Decimal(const print_list_view::GraphicShape& a,
                                   const print_list_view::GraphicShape& b) {
  const print_list_view::GraphicShape& small = a.cap_height < b.cap_height ? a : b;
  const print_list_view::GraphicShape& large = &small == &a ? b : a;
  return small.angle == large.angle && std::fabs(small.cap_height / large.cap_height - 0.75) < 0.01 &&
         small.utf8.find_first_not_of("0123456789") == std::string::npos;
}

}  // namespace viewer_test
