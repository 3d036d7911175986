// Version texts of the environment's version files (their reader and their order), the presence
// of the sibling cross-section program, and the EN 1993 national-annex version switch of the
// connection checks.
#pragma once

// The sibling cross-section program's executable and its model-window program, below the
// environment's program directory EXEC.
inline constexpr const char* kSiblingProgramPath = "/Z7-PLAX/Z7-PLAX";
inline constexpr const char* kSiblingModelWindowPath = "/Z7-PLAX/Lumaform.exe";

// Whether the sibling cross-section program is installed: its executable Z7-PLAX/Z7-PLAX below
// the environment's program directory EXEC. Tested once per run; a missing EXEC at the first
// call answers 0 for good.
int Sibling_Program_Present();

// The version text of a product: the first line of EXEC/<directory>/VERSION without its line
// end, where every "<" on a later line is followed by a two-character patch code that replaces
// the last two characters of the text (the last "<" of the file decides). A first line of fewer
// than three characters is taken as it is, without a patch code. Gives a static buffer of 256
// bytes, or null when EXEC is not set or the file is missing or cannot be read. The file is read
// as every file of the environment (a regular file of a bounded size); one that is there and
// cannot be read is named with its reason in one line on standard error, once a run. The
// directory is code page 850 text.
const char* Read_Version_File(const char* directory);

// Splits the version word of a version text: the text after its last blank that stands at an
// index from 1 to length - 2, read as first number, separator, second number, separator and
// suffix ("12.2023.1": 12, 2023, "1"). The suffix out (4 bytes) gets at most three characters
// and terminators up to its end. Without such a blank, and for every part that does not read,
// the outs keep 0, 0 and "???". Null outs are skipped.
void Parse_Version_Word(const char* text, int* first, int* second, char* suffix);
// Orders two version texts by their version words: the second number ranks above the first (as
// a year above a month), then the first, then the suffixes by strcmp. Gives 1, -1 or the strcmp
// result (0 for equal versions).
int Compare_Versions(const char* a, const char* b);
// The second number of the version word of the product directory's version text; 0 when the text
// has no version word; the value of the previous call (0 at first) when the version file cannot
// be read.
int Program_Version_Number(const char* product_directory);

// The EN 1993 national-annex version switch that the connection checks read; 0 at start.
int Get_EC3_NAD_Version_Switch();
// Sets the switch to 0, the EN 1993 norm edition to 0 and the environment value of the EN 1993
// annex version to 0.
void Reset_EC3_NAD_Version();
