// Streams over texts for the tests of the parameter parts.
#pragma once

#include "testing/streams.h"

namespace nad_test {
using testing_support::Read_From;
using testing_support::Rest_Of;
using testing_support::Stream_Of;
using testing_support::Written_By;
}  // namespace nad_test
