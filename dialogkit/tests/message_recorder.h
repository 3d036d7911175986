// Message boxes recorded by the tests instead of shown: each box's lines joined, in order.
#pragma once

#include <string>
#include <vector>

#include "base/messages/message_output.h"
#include "platform/zuzivazevu/message_box.h"

inline std::vector<std::string> g_boxes;

inline int Recording_Box(const MessageBoxContent& box) {
  std::string text;
  for (int i = 0; i < box.line_count; ++i) text += box.lines[i];
  g_boxes.push_back(text);
  return 0;
}

// Message boxes recorded from now on, messages on in mode 0; and back to the plain boxes.
inline void Record_Message_Boxes() {
  g_boxes.clear();
  Set_Message_Box_Back_End(Recording_Box);
  Messages_On();
  Set_Message_Mode(0);
}
inline void Stop_Recording_Message_Boxes() {
  Set_Message_Mode(0);
  Set_Message_Box_Back_End(nullptr);
}
