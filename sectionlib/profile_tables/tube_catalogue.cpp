/*
 * Serves the tube choices from two constant tables: the thickness texts, and for each diameter the
 * first and last index of the thicknesses offered with it. A selection is a row plus an absolute
 * thickness index; the lists show only the row's run, so a place in the thickness list is that
 * index minus the row's first. Names are parsed by comparing numbers with the table texts. The
 * reverse way reads the table file until a record has the same two values, so that the stored
 * spelling is returned.
 */
#include "sectionlib/profile_tables/tube_catalogue.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "codepage/codepage.h"
#include "platform/zuzivazevu/input_files.h"
#include "platform/zuzivazevu/environment.h"
#include "platform/zuzivazevu/prop_sheet.h"
#include "sectionlib/profile_tables/profile_table.h"

namespace {

constexpr const char* kThicknesses[kTubeThicknesses] = {
    " 1.0", " 1.2", " 1.4", " 1.6", " 1.8", " 2.0", " 2.3", " 2.6", " 2.9", " 3.2",
    " 3.6", " 4.0", " 4.5", " 5.0", " 5.6", " 6.3", " 7.1", " 8.0", " 8.8", "10.0",
    "11.0", "12.5", "14.2", "16.0", "17.5", "20.0", "22.2", "25.0", "28.0", "30.0",
    "32.0", "36.0", "40.0", "45.0", "50.0", "55.0", "60.0", "65.0"};

// Both ends belong to the run: {"  42.4", 1, 19} offers the thicknesses 1.2 to 10.0, 19 in all.
struct DiameterRow {
  const char* text;
  int first, last;  // thickness indices
};

constexpr DiameterRow kRows[kTubeDiameterRows] = {
    {"  10.2", 0, 7},   {"  13.5", 0, 10},  {"  16.0", 0, 11},  {"  17.2", 0, 12},
    {"  19.0", 0, 13},  {"  20.0", 0, 13},  {"  21.3", 0, 13},  {"  25.0", 0, 15},
    {"  26.9", 0, 16},  {"  30.0", 0, 16},  {"  31.8", 0, 17},  {"  33.7", 0, 17},
    {"  38.0", 0, 18},  {"  42.4", 1, 19},  {"  44.5", 1, 20},  {"  48.3", 1, 21},
    {"  51.0", 1, 22},  {"  54.0", 1, 22},  {"  57.0", 1, 23},  {"  60.3", 1, 23},
    {"  63.5", 2, 23},  {"  70.0", 3, 24},  {"  73.0", 3, 24},  {"  76.1", 3, 25},
    {"  82.5", 3, 26},  {"  88.9", 3, 27},  {" 101.6", 5, 28},  {" 108.0", 5, 29},
    {" 114.3", 5, 30},  {" 127.0", 5, 31},  {" 133.0", 5, 31},  {" 139.7", 5, 32},
    {" 152.4", 5, 33},  {" 159.0", 5, 33},  {" 168.3", 8, 34},  {" 177.8", 8, 35},
    {" 193.7", 8, 36},  {" 219.1", 9, 37},  {" 244.5", 9, 37},  {" 273.0", 9, 37},
    {" 298.5", 9, 37},  {" 323.9", 9, 37},  {" 355.6", 9, 37},  {" 406.4", 10, 37},
    {" 457.0", 10, 37}, {" 508.0", 10, 37}, {" 559.0", 12, 37}, {" 610.0", 12, 37},
    {" 660.0", 12, 37}, {" 711.0", 12, 30}, {" 762.0", 12, 31}, {" 813.0", 12, 32},
    {" 864.0", 12, 32}, {" 914.0", 12, 32}, {"1016.0", 12, 32}};

// Absorbs the difference between a value read as float and the same text read as double.
// Neighbouring table values are at least 0.2 apart, so one value cannot match two entries.
constexpr double kTolerance = 0.01;
// Counted from the first tube record; the records skipped before the run do not use it up.
constexpr int kMaxTubeRecords = 1237;

bool Row_Valid(int row) { return row >= 0 && row < kTubeDiameterRows; }

// The two values of a name "R<d>X<t>"; false for another name.
bool Tube_Values(const char* name, double& d, double& t) {
  float a = 0, b = 0;
  // Text after the second number is ignored: "R88.9X5(K)" gives 88.9 and 5.
  if (std::sscanf(name, "R%fX%f", &a, &b) != 2) return false;
  d = a;
  t = b;
  return true;
}

}  // namespace

int Fill_Tube_Diameter_List(int list, int colour) {
  int result = 0;
  for (const DiameterRow& r : kRows) result = Fill_Stringlist_of_PS(list, r.text, colour);
  return result;
}

int Fill_Tube_Thickness_List(int row, int list, int colour) {
  if (!Row_Valid(row)) return 0;
  int result = 0;
  for (int i = kRows[row].first; i <= kRows[row].last; ++i)
    result = Fill_Stringlist_of_PS(list, kThicknesses[i], colour);
  return result;
}

int Clamp_Tube_Selection(int* row, int* thickness, int* within) {
  if (!row || !thickness) return 0;
  *row = std::clamp(*row, 0, kTubeDiameterRows - 1);
  // The row must be clamped first, since it decides the run. Row 26 (101.6, run 5 to 28) with
  // thickness 2 becomes thickness 5, place 0.
  const DiameterRow& r = kRows[*row];
  *thickness = std::clamp(*thickness, r.first, r.last);
  const int place = *thickness - r.first;
  if (within) *within = place;
  return place;
}

int Parse_Tube_Profile_Name(const char* name, int* row, int* within, int* thickness) {
  int found_row = -1, found_within = -1, found_thickness = -1;
  if (name && name[0] == 'R') {
    std::string text(name, strnlen(name, 99));
    // With blanks for the letters one "%f%f" reads both numbers: "R88.9X5" gives 88.9 and 5, which
    // is row 25, thickness index 13 and place 10, as that run starts at 3.
    for (char& c : text)
      if (c == 'R' || c == 'X') c = ' ';
    float d = 0, t = 0;
    if (std::sscanf(text.c_str(), "%f%f", &d, &t) == 2) {
      for (int i = 0; i < kTubeDiameterRows && found_row < 0; ++i)
        if (std::fabs(std::atof(kRows[i].text) - d) < kTolerance) found_row = i;
      if (found_row >= 0) {
        const DiameterRow& r = kRows[found_row];
        // Only the row's own run is searched, so a thickness not offered with this diameter fails,
        // while the row is still reported.
        for (int k = r.first; k <= r.last && found_thickness < 0; ++k)
          if (std::fabs(std::atof(kThicknesses[k]) - t) < kTolerance) {
            found_thickness = k;
            found_within = k - r.first;
          }
      }
    }
  }
  if (row) *row = found_row;
  if (within) *within = found_within;
  if (thickness) *thickness = found_thickness;
  return found_row >= 0 && found_thickness >= 0 ? 1 : 0;
}

void Find_Tube_Profile_Name(int row, int thickness, char* name) {
  if (!name) return;
  // Set before the first check, so that each early return and a search without a match leave this
  // text.
  std::strcpy(name, " ??? ");
  if (!Row_Valid(row) || thickness < kRows[row].first || thickness > kRows[row].last) return;
  const double d = std::atof(kRows[row].text), t = std::atof(kThicknesses[thickness]);
  const char* data = KVXGetEnv("DATA");
  std::FILE* table =
      data ? Open_Input_File((std::string(data) + "/PROFIL").c_str()) : nullptr;
  if (!table) return;
  unsigned char record[kProfileTableRecordSize];
  bool in_block = false;
  int read = 0;
  while (read < kMaxTubeRecords && std::fread(record, 1, sizeof record, table) == sizeof record) {
    char stored[16];
    // At most 15 characters, cut at the first blank, so the copy into name needs no more than 16
    // bytes.
    std::memcpy(stored, record, 15);
    stored[15] = '\0';
    stored[std::strcspn(stored, " ")] = '\0';
    const bool tube_name = stored[0] == 'R' && std::isdigit(static_cast<unsigned char>(stored[1]));
    if (!in_block) {
      if (!tube_name) continue;
      in_block = true;
    }
    ++read;
    double sd = 0, st = 0;
    // Past the start of the run, the first name that is no tube name or has no two values ends the
    // search.
    if (!tube_name || !Tube_Values(stored, sd, st)) break;
    if (std::fabs(sd - d) < kTolerance && std::fabs(st - t) < kTolerance) {
      std::strcpy(name, stored);
      break;
    }
  }
  std::fclose(table);
}
