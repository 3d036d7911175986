// Streams over texts for the record tests, and a print list in memory.
#pragma once

#include "testing/streams.h"

namespace sections_test {
using testing_support::MemoryList;
using testing_support::Read_From;
using testing_support::Stream_Of;
using testing_support::Written_By;
}  // namespace sections_test
