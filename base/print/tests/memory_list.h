// A print list in memory for the tests: a stdio stream whose bytes can be read at any time.
#pragma once

#include "testing/streams.h"

using testing_support::MemoryList;
