// The print options of a position: which parts of the input protocol the print list shows, how
// detailed the results are, the drawing scale, the tolerance of the end result and the free
// preface text ("Vorbemerkungen").
//
// Stored form (record version 7): a version line, one line of fifteen values, then the length of
// the preface and the preface itself as one token (each blank written as "~") on one line. Line
// breaks inside the preface are written as they are; the reader takes exactly the stored number
// of characters. A "~" the user typed into the preface therefore comes back as a blank, as in
// every stored text.
#pragma once

#include <cstdint>
#include <cstdio>

inline constexpr int kPrintOptionsVersion = 7;
// The longest preface a file may hold; a longer stored length is a read error.
inline constexpr int kPrefaceMaxLength = 65535;

// Result detail.
inline constexpr int kResultMinimal = 0;
inline constexpr int kResultStandard = 1;
inline constexpr int kResultDetailed = 2;
inline constexpr int kResultTabular = 3;
inline constexpr int kResultGoverningOnly = 4;

struct PrintOptions {
  std::int32_t graphics;                // "Grafik"
  std::int32_t additional_information;  // "zusätzliche Informationen"
  std::int32_t safety_factors;          // "Materialsicherheitsbeiwerte"
  std::int32_t input_parameters;        // "Eingabeparameter"
  std::int32_t annex_parameters;        // "Parameter des nationalen Anhangs"
  std::int32_t regulations;             // "Vorschriften"
  std::int32_t design_values;           // "Bemessungsgrößen"
  std::int32_t intermediate_results;    // "Zwischenergebnisse"
  std::int32_t sketches;                // "Erläuterungsskizzen", also the sign-convention picture
  std::int32_t result_detail;           // 0 .. 4, see above
  // Under "tabellarisch": 0 no detailed output, 1 the governing combination in detail, -N
  // combination N in detail.
  std::int32_t tabular_detail;
  std::int32_t no_section_numbers;  // "Abschnittsnummerierung unterdrücken"
  std::int32_t edition_switch;      // of other editions of the family; stored and copied only
  double scale;                     // drawing scale denominator, 0 by default
  double tolerance;                 // tolerance of the end result in percent, 0 to 10
  char* preface;                    // heap text (Kvx_Malloc), or null; owned by the record
};

// Sets the defaults (by the application number) and frees the preface.
void Default_Print_Options(PrintOptions* options);
// Sets the target to the defaults, then copies every field; a non-empty preface of the source is
// copied into a new text.
void Copy_Print_Options(const PrintOptions* source, PrintOptions* target);
// 0, or 1 on a failed write or a missing argument.
int Write_Print_Options(std::FILE* stream, const PrintOptions* options);
// Reads any version up to 7 over the present values (the caller set the defaults first). 0, or 1
// on a refused version, a short read, a preface length above kPrefaceMaxLength or a missing
// argument.
int Read_Print_Options(std::FILE* stream, PrintOptions* options);
// The preface chapter of the print list; nothing without a list or with a missing or empty text.
void Print_Preface(std::FILE* print_list, const char* text);
