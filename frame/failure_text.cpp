#include "frame/failure_text.h"

#include <cstdio>

void FailureText::Add(int number) {
  if (text_.size() < 50) {
    char part[24];
    std::snprintf(part, sizeof part, "%s Lk %d", text_.empty() ? "" : ",", number);
    text_ += part;
  } else if (!ended_) {
    // Further failed combinations are not lost silently: the text says there are more.
    text_ += " ...";
    ended_ = true;
  }
}
