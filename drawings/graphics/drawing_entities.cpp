// Groups, single lines and pauses of the drawing file for the composite drawings.
#include "drawings/drawing_file.h"
#include "base/print/print_graphics.h"

void Open_Drawing_Group() {
  if (Drawing_File.file) std::fputs("-opengroup\n", Drawing_File.file);
}

void Close_Drawing_Group() {
  if (Drawing_File.file) std::fputs("-closegroup\n", Drawing_File.file);
}

void Write_Drawing_File_Line(double x1, double y1, double x2, double y2, int pen, int linetype) {
  _Drawing_File_Line(x1, y1, x2, y2, pen, linetype);
}

std::FILE* Pause_Drawing_File() {
  std::FILE* file = Drawing_File.file;
  Drawing_File.file = nullptr;
  return file;
}

void Resume_Drawing_File(std::FILE* file) { Drawing_File.file = file; }
