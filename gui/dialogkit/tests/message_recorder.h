// Message boxes recorded by the tests instead of shown: each box's lines joined, in order.
#pragma once

#include <string>
#include <vector>

#include "platform/zuzivazevu/message_box.h"

inline std::vector<std::string> g_boxes;

inline int Recording_Box(const MessageBoxContent& box) {
  std::string text;
  for (int i = 0; i < box.line_count; ++i) text += box.lines[i];
  g_boxes.push_back(text);
  return 0;
}
