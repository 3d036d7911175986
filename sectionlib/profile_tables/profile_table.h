// The values of a rolled profile by name: from the profile manager's database when the newer
// manager is in use, else from the old profile table "PROFIL" in the directory DATA; the shape
// class of a profile name; and a small register of looked-up profiles.
//
// The old table is a sequence of records of 160 bytes, sorted by the upper-case names:
//   bytes 0-15     the name, ended by a blank or filling the field (at most 15 characters count)
//   bytes 16-155   35 values, IEEE 754 single precision, little-endian (cm, cm², cm³, cm⁴, cm⁶)
//   bytes 156-159  a status text; one beginning with "E" names an unknown profile
// Places of the values: 0 h, 1 b, 2 t_w, 3 t_f, 4 A, 6 and 7 the centroid's distances, 8 the
// tangent of the principal angle, 13 and 18 the principal second moments, 14, 15, 19, 20 the
// elastic moduli, 17 and 22 two further constants, 23 I_T, 24 I_w, 25 the root radius.
//
// Single-threaded: the last answer and the register are module state.
#pragma once

#include <cstdio>

inline constexpr int kProfileTableRecordSize = 160;
inline constexpr int kProfileTableValues = 35;

// The result of a lookup answered by the profile manager.
inline constexpr int kProfileFromManager = 0x10000;

// Shape classes.
inline constexpr int kShapeUnknown = 0;
inline constexpr int kShapeIOrH = 1;
inline constexpr int kShapeT = 2;
inline constexpr int kShapeChannel = 3;
inline constexpr int kShapeRectangularTube = 4;
inline constexpr int kShapeAngle = 5;
inline constexpr int kShapeZ = 6;
inline constexpr int kShapeCircularTube = 7;
inline constexpr int kShapeFlatBar = 11;
inline constexpr int kShapeCircularBar = 12;

// Searches the open table of the given number of records for the name (cut at its first blank,
// in place; letters of any case). The 1-based number of the record found, with its values and
// status text (8 bytes); 0 with all values 0 and the status "ERR" when the name is not there (or
// the record has a value that is not finite).
int Search_Profile_Table(char* name, std::FILE* table, int records, float* values, char* status);
// 1 when Search_Profile_Table finds nothing, else 0.
int Profile_Table_Miss(char* name, std::FILE* table, int records, float* values, char* status);

// The values and status text (8 bytes) of the profile of the name (blanks around it do not
// count). Above 0 when found: the record number of the old table, or kProfileFromManager; 0 when
// not (values 0, status "ERR"), and 0 with values and status untouched without DATA or table.
// Asking again for the last name found reads nothing.
int Lookup_Profile(const char* name, float* values, char* status);

// The shape class of the profile name; kShapeUnknown for a null name or one not known.
int Profile_Shape_Class(const char* name);

// Looks the profile up once and keeps it: its id ((position + 1) | 0x20000), or 0 when it is
// not found or the register cannot grow.
int Register_Profile(const char* name);
// The registered profile of the name or id: its id, n values (places behind the 35 set to 0) and
// its shape class, each out value only when its pointer is given; 0 when not registered.
int Registered_Profile_Values(const char* name, float* values, int n, int* shape_class);
int Registered_Profile_By_Id(int id, char* name, int size, float* values, int n,
                             int* shape_class);

// The same for callers that pass a text without terminator and its length (the first 35
// characters count) and take every result through a pointer. Lookup_Profile_Fixed gives -1
// without the profile manager; the by-id form pads the name with blanks to its length.
void Lookup_Profile_Fixed(int* result, float* values, const char* text, int length);
void Register_Profile_Fixed(int* id, const char* text, int length);
void Registered_Profile_Values_Fixed(int* id, float* values, const int* n, int* shape_class,
                                     const char* text, int length);
void Registered_Profile_By_Id_Fixed(int* result, const int* id, float* values, const int* n,
                                    int* shape_class, char* name, int length);
