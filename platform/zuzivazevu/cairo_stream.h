// The write function through which a cairo surface writes its PDF or PNG into a stream of the
// safe save (platform/zuzivazevu/output_files.h): a write that failed ends the surface with a
// write error.
#pragma once

#include <cairo.h>

#include <cstdio>

inline cairo_status_t Write_Cairo_To_File(void* file, const unsigned char* data, unsigned int length) {
  return std::fwrite(data, 1, length, static_cast<std::FILE*>(file)) == length ? CAIRO_STATUS_SUCCESS
                                                                                : CAIRO_STATUS_WRITE_ERROR;
}
