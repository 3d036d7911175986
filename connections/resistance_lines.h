// Print helpers that the resistance routines of the connection components share.
#pragma once

#include <cstdio>

// The lines written while it lives stand 0.3 cm further in; the indent goes back at its end.
// Without a print list it changes nothing.
class IndentedBlock {
 public:
  explicit IndentedBlock(std::FILE* print_list);
  ~IndentedBlock();
  IndentedBlock(const IndentedBlock&) = delete;
  IndentedBlock& operator=(const IndentedBlock&) = delete;

 private:
  std::FILE* list_;
  double indent_ = 0.0;
};

// A resistance or strength that is not positive: the red line "Widerstand < 0" below -0.001, the
// violet "Widerstand = 0" below 0.001, and 1; else nothing and 0.
int Print_Not_Positive(std::FILE* print_list, double value);
