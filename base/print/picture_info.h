// Properties of a picture file (name, sizes, resolution) and their answer file.
//
// The environment of the original program asked a picture-info converter for them. This
// environment has no such converter: Get_Picture_Info always answers with the default info and
// 0, the answer of a conversion that failed, and callers go on with the defaults.
#pragma once

#include <cstdio>

struct PictureInfo {
  char name[20];  // at most 19 characters
  int first;
  int second;
  int third;
  double first_value;
  double second_value;
};

// "???", 0, 0, 300, 0, 0.
extern const PictureInfo kDefaultPictureInfo;

// Writes the answer file of the info (the default info when none):
//   QLT_GRAPHIC_Picture_Info
//   «name»
//   first second          ("%d %d")
//   third                 ("%d")
//   first and second value ("%.4f %.4f")
// 1 when every write succeeded, else 0 (also for no file).
int Write_Picture_Info(std::FILE* file, const PictureInfo* info);

// Sets the info to the default, then reads an answer file: the keyword, the name between « and »
// (at most 19 characters kept), two integers, one integer and two doubles. 1 when everything was
// read; 0 without a file or info, for another first word or a short answer (the fields read so
// far stay).
int Read_Picture_Info(std::FILE* file, PictureInfo* info);

// Sets the info to the default and gives 0 (no converter in this environment, see above).
int Get_Picture_Info(const char* picture_path, PictureInfo* info);
