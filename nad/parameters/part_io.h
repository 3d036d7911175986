// Small helpers that the readers and writers of the parameter parts share.
#pragma once

#include <cstdarg>
#include <cstdio>

#include "base/envlib/bounded_int.h"

namespace nad_io {

// Writes formatted texts until one fails. result() is the result of the last write: the
// character count of a good one, negative for the failed one after which nothing more is
// written.
class PartWriter {
 public:
  explicit PartWriter(std::FILE* stream) : stream_(stream) {}
  __attribute__((format(printf, 2, 3))) bool Put(const char* format, ...) {
    if (failed_) return false;
    va_list args;
    va_start(args, format);
    result_ = std::vfprintf(stream_, format, args);
    va_end(args);
    if (result_ < 0) failed_ = true;
    return !failed_;
  }
  bool failed() const { return failed_; }
  int result() const { return result_; }

 private:
  std::FILE* stream_;
  int result_ = 0;
  bool failed_ = false;
};

// One value of the given kind; false (and the value untouched) when none converts.
inline bool Read_Int(std::FILE* stream, int* value) { return Read_Int_Field(stream, value); }
inline bool Read_Double(std::FILE* stream, double* value) {
  return std::fscanf(stream, "%lf", value) == 1;
}

// Whether two doubles agree within the comparison tolerance of the parameter parts.
inline bool Same_Value(double a, double b) { return a - b <= 0.0001 && b - a <= 0.0001; }

}  // namespace nad_io
