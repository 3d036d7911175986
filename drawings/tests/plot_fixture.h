// A fresh graphics writer with an in-memory print list, and helpers to read its records.
#pragma once

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "drawings/plot_graphics.h"
#include "testing/golden.h"
#include "testing/streams.h"

class PlotTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Plot_State = PlotState{};
    Drawing_File = DrawingFileState{};
  }
  void TearDown() override {
    Plot_State = PlotState{};
    Drawing_File = DrawingFileState{};
  }
  // A block of scale 1 over (0, 0)-(10, 10), y upward, with nothing written yet.
  void Open_Upward_Block() {
    Plot_Begin_Block_Uniform(list.file(), 0.0, 0.0, 10.0, 10.0, 1.0, 0.0, nullptr);
    Clear();
  }
  // What was written since the last Clear.
  std::string Written() { return list.text().substr(cleared_); }
  void Clear() { cleared_ = list.text().size(); }
  // The lines written since the last Clear whose first field is the record number.
  std::vector<std::string> Records(const std::string& number) {
    std::vector<std::string> found;
    std::istringstream in(Written());
    for (std::string line; std::getline(in, line);) {
      std::istringstream fields(line);
      std::string first;
      if (fields >> first && first == number) found.push_back(line);
    }
    return found;
  }
  // The numbers of a record line after its record number (texts excluded).
  static std::vector<double> Numbers(const std::string& line) {
    std::vector<double> values;
    std::istringstream in(line.substr(0, line.find('\xAE')));
    std::string skip;
    in >> skip;
    for (double v; in >> v;) values.push_back(v);
    return values;
  }

  testing_support::MemoryList list;

 private:
  std::size_t cleared_ = 0;
};
