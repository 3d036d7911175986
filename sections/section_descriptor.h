// The section descriptor: the cross-section of a member as the section reader takes it, a rolled
// profile by name, a parametric shape with up to ten dimensions at the start and at the end of
// the member (optionally interpolated along it), or a section imported from the sibling
// cross-section program. Dimensions in cm; positions along the member are fractions from 0 (start)
// to 1 (end).
//
// Every operation gives 1 on success and 0 for a missing argument or a failure.
#pragma once

#include <cstdint>
#include <cstdio>

struct ImportedSection;

// Kinds of a descriptor: the profile shape classes of the section reader.
inline constexpr int kDescriptorI = 0;
inline constexpr int kDescriptorRectangularHollow = 1;
inline constexpr int kDescriptorChannel = 2;
inline constexpr int kDescriptorTee = 3;
inline constexpr int kDescriptorAngle = 4;
inline constexpr int kDescriptorZ = 5;
inline constexpr int kDescriptorTube = 6;
inline constexpr int kDescriptorFlatBar = 10;
inline constexpr int kDescriptorRoundBar = 11;
inline constexpr int kDescriptorLastKind = 12;
inline constexpr int kDescriptorImported = 999;

inline constexpr int kDescriptorDims = 10;
inline constexpr int kDescriptorNameMax = 35;
// The row that leaves a library descriptor's series alone when its kind changes.
inline constexpr int kDescriptorKeepRow = 65536;

struct SectionDescriptor {
  std::int32_t kind;         // 0 to 12 for a parametric shape, kDescriptorImported
  std::int32_t grade;        // steel-grade code for the reader (5)
  std::int32_t code;         // the caller's code (110; profiles set 100), carried only
  std::int32_t parametric;   // 1 parametric shape, 0 library profile by name
  std::int32_t series, row;  // of the library profile in the profile series (5, 32: "IPE300")
  std::int32_t interpolate;  // 1: start and end dimensions differ along the member
  std::int32_t wall_index;   // wall-thickness row of a circular hollow section
  std::int32_t library_index;  // the profile lookup's answer for the name (311)
  std::int32_t reserved_1;
  std::int32_t turned;       // the library profile is used turned by 90°
  std::int32_t reserved_2;
  std::int32_t ident;        // 7319, carried only
  double extra[kDescriptorDims];  // 180, 1 and eight zeros, carried only
  double start[kDescriptorDims];  // D1 ... D10
  double end[kDescriptorDims];    // E1 ... E10
  char name[kDescriptorNameMax + 1];
  ImportedSection* import;  // the descriptor holds a reference on it
};

// The generic form of a shape, G1 ... G10.
struct ShapeDims {
  double g[kDescriptorDims];
};

// The section reader's request: the resolved shape of a descriptor. Beside it go a key text of
// 40 characters and eight single-precision dimensions.
struct ResolvedSection {
  std::int32_t grade;
  std::int32_t profile_number;  // the profile-table index of a library profile, else 0
  // 0 library profile by name, 1 to 13 parametric shapes, 99 imported section, -1 unresolved; a
  // section given by its values is negative
  std::int32_t shape_class;
  std::int32_t reserved;
};

inline constexpr int kSectionKeyText = 40;
inline constexpr int kResolvedDims = 8;

int Init_Section_Descriptor(SectionDescriptor* descriptor);
int Set_Descriptor_Rolled(SectionDescriptor* descriptor, int grade, int code, const char* name);
// Both shapes given: they become the dimensions (the end shape with interpolation only).
int Set_Descriptor_Parametric(SectionDescriptor* descriptor, int grade, int code, int kind,
                              int interpolate, const ShapeDims* start, const ShapeDims* end);
int Set_Descriptor_Imported(SectionDescriptor* descriptor, int grade, int code,
                            ImportedSection* entry);
// A copy of every field with a further reference on the import.
int Copy_Section_Descriptor(SectionDescriptor* target, const SectionDescriptor* source);
// Gives up the reference on the import (the descriptor then has none).
void Release_Section_Descriptor(SectionDescriptor* descriptor);
// A copy whose start and end hold the dimensions at the position.
int Section_Descriptor_At(SectionDescriptor* target, const SectionDescriptor* source,
                          double position);
// With interpolation: the part of the member from a to b.
int Cut_Section_Descriptor(SectionDescriptor* descriptor, double a, double b);
// The reader's request, key text (40 characters and a zero) and dimensions at the position; 0
// for a missing argument, a kind above 12 other than an import, or an import without position.
int Resolve_Section_Descriptor(const SectionDescriptor* descriptor, double position,
                               ResolvedSection* request, float* dims, char* key);
// Resolves the descriptor at the position and reads its section values (placement may be null;
// the reader's mode 0 to 7). For an import, the section exchange file is read. 1 when the reader
// succeeded.
int Descriptor_Section_Values(const SectionDescriptor* descriptor, double position,
                              const double* placement, int mode);
// The same reader call for a request resolved earlier.
int Request_Section_Values(const double* placement, const ResolvedSection* request,
                           const char* key, const float* dims, int mode);

// The text form.
int Read_Section_Descriptor(std::FILE* stream, SectionDescriptor* descriptor);
int Write_Section_Descriptor(std::FILE* stream, const SectionDescriptor* descriptor);

// The kind of the shape class of a profile name, -1 for none.
int Descriptor_Kind_From_Name(const char* name);
// A flat bar's width and thickness (cm) at the position: of a library flat bar whose lookup
// still gives the stored index, or of a parametric one. False, both 0, for another descriptor.
bool Descriptor_Plate_Dims(const SectionDescriptor* descriptor, double position, double* width,
                           double* thickness);
// Converts the descriptor to another kind, keeping its generic shape.
int Change_Descriptor_Kind(SectionDescriptor* descriptor, int kind);

// The imported sections of the position: reloaded from and saved to the conversion file, with
// the section exchange file written anew each time.
int Load_Descriptor_Imports();
int Save_Descriptor_Imports();
// Edits the descriptor's imported section in the sibling program; 0 when it is not imported.
int Edit_Descriptor_Import(SectionDescriptor* descriptor);

// The profile series of the library: the number of series (14, series 0 empty), the number of
// names of a series and the name at a row (null outside).
int Profile_Series_Count();
int Profile_Series_Length(int series);
const char* Profile_Series_Name(int series, int row);
