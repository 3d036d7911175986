// Streams, an in-memory print list, a position that releases its heap members and a capture of
// message boxes for the tests of the position record.
#pragma once

#include <memory>

#include "position/position_record.h"
#include "testing/message_capture.h"
#include "testing/streams.h"

namespace position_test {

using testing_support::MemoryList;
using testing_support::Read_From;
using testing_support::Stream_Of;
using testing_support::Written_By;
using testing_support::MessageCapture;
using testing_support::Shown_Messages;

// A zeroed position on the heap whose load lists, results and preface are released at the end.
class TestPosition {
 public:
  TestPosition() : p_(new DetailsPosition{}) {}
  ~TestPosition() { Release_Details_Position(p_.get()); }
  TestPosition(const TestPosition&) = delete;
  TestPosition& operator=(const TestPosition&) = delete;
  DetailsPosition* get() { return p_.get(); }
  DetailsPosition* operator->() { return p_.get(); }

 private:
  std::unique_ptr<DetailsPosition> p_;
};

}  // namespace position_test
