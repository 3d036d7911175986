// The text that names the failed load combinations in the end result: " Lk 1, Lk 4, ...".
#pragma once

#include <string>

class FailureText {
 public:
  // Adds " Lk n" (behind "," from the second on) while the text is shorter than 50
  // characters; the next failed combination after that appends " ...", once.
  void Add(int number);
  const std::string& Text() const { return text_; }
  bool Empty() const { return text_.empty(); }

 private:
  std::string text_;
  bool ended_ = false;
};
