// Streams over texts for the record tests, and a print list in memory.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "base/print/print_paragraphs.h"
#include "testing/streams.h"

namespace sections_test {
using testing_support::MemoryList;
using testing_support::Read_From;
using testing_support::Stream_Of;
using testing_support::Written_By;

// A test that writes into a print list in memory; Text() ends the open paragraph and gives the
// list's bytes.
class PrintListTest : public ::testing::Test {
 protected:
  void SetUp() override { Qlt_End_Paragraph(nullptr); }
  void TearDown() override { Qlt_End_Paragraph(nullptr); }
  std::string Text() {
    Qlt_End_Paragraph(list.file());
    return list.text();
  }
  MemoryList list;
};
}  // namespace sections_test
