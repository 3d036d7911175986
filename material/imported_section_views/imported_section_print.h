// Imported sections in the print list: the dimensioned picture of a thin-walled section's nodes
// and plate lines with the tables of point coordinates and line elements, the block of section
// values with the graphic of the evaluated section object, and the values table of a thick-walled
// section. Written straight into the print-list stream in its commands, graphic records and
// markup; values from the entry's value block (a missing value counts as 0 in the dimension lines
// and leaves out its line in the value lines). Section data in cm, pictures and mm lines × 10.
#pragma once

#include <cstdio>

#include "sections/imported_sections/imported_sections.h"

// Print flags.
inline constexpr int kPrintSectionValues = 1;  // thin-walled: the values block, not the picture
inline constexpr int kPrintShearCentre = 2;    // values block: shear centre and warping values
inline constexpr int kPrintNoTitle = 4;        // no "Sonderquerschnitt" title lines
inline constexpr int kPrintMillimetres = 8;    // values block: dimensions in mm, one decimal

// The picture with the tables; nothing when the nodes or lines cannot be read or have no extent.
void Print_Thin_Walled_Section(std::FILE* print_list, const ImportedSection* entry, int flags);
// The values block with the graphic; the picture form when no section object can be built.
void Print_Thin_Walled_Section_Values(std::FILE* print_list, const ImportedSection* entry,
                                      int flags);
void Print_Thick_Walled_Section(std::FILE* print_list, const ImportedSection* entry);
// The picture form with flags 0, whatever the kind.
void Print_Imported_Section(std::FILE* print_list, const ImportedSection* entry);
// With flag 1 the values block, else the picture form, whatever the kind.
void Print_Imported_Section_As(std::FILE* print_list, const ImportedSection* entry, int flags);
// Every entry with its print mark, in list order: thin-walled as Print_Imported_Section_As,
// every other kind as Print_Thick_Walled_Section.
void Print_Marked_Imported_Sections(std::FILE* print_list, int flags);
// The same with the picture form and flags 0 for the thin-walled entries.
void Print_Marked_Imported_Sections_Plain(std::FILE* print_list);
// The picture factor (1710 at start), which sizes the picture form's block; gives it.
int Set_Picture_Size_Factor(int factor);
