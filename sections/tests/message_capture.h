// Collects the texts of the message boxes shown during a test.
#pragma once

#include "testing/message_capture.h"

namespace sections_test {
using testing_support::MessageCapture;
using testing_support::Shown_Messages;
}  // namespace sections_test
