// Collects the texts of the message boxes shown while a capture lives (lines joined by "\n").
#pragma once

#include <string>
#include <vector>

#include "platform/zuzivazevu/message_box.h"

namespace testing_support {

inline std::vector<std::string>& Shown_Messages() {
  static std::vector<std::string> shown;
  return shown;
}

class MessageCapture {
 public:
  MessageCapture() {
    Shown_Messages().clear();
    Set_Message_Box_Back_End([](const MessageBoxContent& box) {
      std::string text;
      for (int i = 0; i < box.line_count; ++i) text += (i ? "\n" : "") + std::string(box.lines[i]);
      Shown_Messages().push_back(text);
      return 0;
    });
  }
  ~MessageCapture() { Set_Message_Box_Back_End(nullptr); }
  MessageCapture(const MessageCapture&) = delete;
  MessageCapture& operator=(const MessageCapture&) = delete;
  const std::vector<std::string>& shown() const { return Shown_Messages(); }
};

}  // namespace testing_support
