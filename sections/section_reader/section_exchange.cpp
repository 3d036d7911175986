/*
 * Writes the imported-section list to the exchange file, one keyed record per entry; the
 * thin-walled ones take the form that _Read_Imported_Record reads back.
 * Write_Imported_Section_Records writes key, kind and name itself and leaves the body to
 * Write_Thin_Walled or Write_Polygons. Both find a block by its key and then pull its lines one
 * after another, so the lines of one block are used up before the next lookup. The file name is
 * module state shared by the setter and the opener.
 */
#include "sections/section_reader/section_exchange.h"

#include <cstdio>
#include <cstring>

#include "codepage/codepage.h"
#include "base/envlib/file_names.h"
#include "base/envlib/text_helpers.h"
#include "base/envlib/text_stream.h"
#include "sections/imported_sections/imported_sections.h"
#include "sections/imported_sections/section_exchange_file.h"
#include "platform/zuzivazevu/message_box.h"
#include "sections/section_reader/import_state.h"

namespace {

constexpr double kRadiansPerDegree = 0.017453292519943295;

char file_name[100] = "PLAX.EIN";

// The next stored line of the entry's block read into the values by the format; the values keep
// what they held when the line does not parse (or there is none).
template <class... Values>
int Scan_Next_Line(const char* format, Values*... values) {
  const char* line = Next_Imported_Section_Line();
  if (!line) return 0;
  // The block's lines run to a line end; a copy of one line (bounded) is parsed.
  char buffer[512];
  std::size_t n = 0;
  while (line[n] && line[n] != '\n' && n < sizeof buffer - 1) ++n;
  std::memcpy(buffer, line, n);
  buffer[n] = '\0';
  // Gives the number of values converted, which the constants below use to tell how much of their
  // line was filled.
  return std::sscanf(buffer, format, values...);
}

void Write_Thin_Walled(std::FILE* f, const ImportedSection* entry, int available) {
  int nodes = 0;
  if (!Find_Imported_Section_Key(entry, "NODES", &nodes)) {
    // The reader rejects a negative node or line count, so a record ended this way counts as
    // unreadable.
    std::fprintf(f, " -1\n");
    return;
  }
  std::fprintf(f, " %d /\n", nodes);
  int id = 0;
  double y = 0, z = 0;
  for (int i = 0; i < nodes; ++i) {
    Scan_Next_Line("%d%lf%lf", &id, &y, &z);
    std::fprintf(f, " %d %f %f /\n", id, y, z);
  }
  int lines = 0;
  if (!Find_Imported_Section_Key(entry, "LINES", &lines)) {
    std::fprintf(f, " -1\n");
    return;
  }
  std::fprintf(f, " %d /\n", lines);
  int a = 0, b = 0;
  double t = 0;
  for (int i = 0; i < lines; ++i) {
    Scan_Next_Line("%d%d%d%lf", &id, &a, &b, &t);
    std::fprintf(f, " %d %d %d %f /\n", id, a, b, t);
  }
  // Must agree with the second number of the record's header, from which the reader decides
  // whether an extended part follows.
  if (!available) return;
  if (Find_Imported_Section_Key(entry, "NEWLINES", nullptr)) {
    std::fprintf(f, " %d /\n", lines);
    double v[9] = {};
    int type = 0;
    for (int i = 0; i < lines; ++i) {
      // The starred fields are skipped. The type stands in the middle of the stored line but is
      // written first.
      Scan_Next_Line("%d%d%d%*d%*d%lf%lf%lf%d%lf%lf%lf%lf%*d%lf%lf%*d", &id, &a, &b, &v[0],
                     &v[1], &v[2], &type, &v[3], &v[4], &v[5], &v[6], &v[7], &v[8]);
      // The last two values are angles, stored in degrees and written in radians: 90 becomes
      // 1.570796.
      std::fprintf(f, " %d %d %d %d %f %f %f %f %f %f %f %f %f /\n", type, id, a, b, v[0], v[1],
                   v[2], v[3], v[4], v[5], v[6], v[7] * kRadiansPerDegree,
                   v[8] * kRadiansPerDegree);
    }
  } else {
    // Stands in for the line count. The reader then goes straight on to the constants, which are
    // written in either case.
    std::fprintf(f, " -1\n");
  }
  int count = 0;
  double fv[10] = {};
  int k = 0;
  if (Find_Imported_Section_Key(entry, "FEMVALUES", nullptr))
    k = Scan_Next_Line("%d%lf%lf%lf%lf%lf%lf%lf%lf%lf%lf", &count, &fv[0], &fv[1], &fv[2], &fv[3],
                       &fv[4], &fv[5], &fv[6], &fv[7], &fv[8], &fv[9]);
  int flags = 0;
  double out[8] = {};
  // k includes the count itself, so 11 means the count and all ten values. Here fv[2] and fv[3]
  // are dropped. A count of 2 with k 3 gives flags 0x0C and two constants, a count of 1 with k 2
  // gives flags 4 and one. Anything less gives flags 0 and zeros.
  if (k == 11 && count > 9) {
    flags = 0x2C;
    const double picked[8] = {fv[0], fv[1], fv[4], fv[5], fv[6], fv[7], fv[8], fv[9]};
    std::memcpy(out, picked, sizeof out);
  } else if (k >= 3 && count > 1) {
    flags = 0x0C;
    out[0] = fv[0];
    out[1] = fv[1];
  } else if (k >= 2 && count > 0) {
    flags = 4;
    out[0] = fv[0];
  }
  std::fprintf(f, " %d %f %f %f %f %f %f %f %f /\n", flags, out[0], out[1], out[2], out[3],
               out[4], out[5], out[6], out[7]);
}

void Write_Polygons(std::FILE* f, const ImportedSection* entry) {
  int groups = 0;
  if (!Find_Imported_Section_Key(entry, "POLYS", &groups)) {
    std::fprintf(f, " -1\n");
    return;
  }
  std::fprintf(f, " %d /\n", groups);
  // The stored count is the index of the last group: groups + 1 of them follow.
  for (int g = 0; groups >= 0 && g <= groups; ++g) {
    // Zero beforehand, so a count line that does not parse yields an empty group and not the size
    // of the previous one.
    int points = 0;
    Scan_Next_Line("%d", &points);
    std::fprintf(f, " %d /\n", points);
    int id = 0;
    double y = 0, z = 0, v = 0;
    for (int i = 0; i < points; ++i) {
      Scan_Next_Line("%d%lf%lf%lf", &id, &y, &z, &v);
      std::fprintf(f, " %d %f %f %f /\n", id, y, z, v);
    }
  }
}

}  // namespace

const char* Set_Section_Exchange_File_Name(const char* name) {
  if (!name) return nullptr;
  Copy_String_Limited(file_name, name, sizeof file_name);
  return file_name;
}

std::FILE* Open_Section_Exchange_File(const char* mode) {
  return Open_Prefixed_File(file_name, mode);
}

int Write_Imported_Section_Records() {
  std::FILE* f = Open_Section_Exchange_File("w");
  if (!f) {
    Init_Message();
    Fill_Message("Dateieröffnungsfehler:"_cp);
    Fill_Message("");
    Fill_Message("Die Querschnittsdatei kann");
    Fill_Message("nicht erzeugt werden!");
    return Draw_Message();
  }
  // Asked afresh and regardless of the import switch, whereas the reader goes by the cached
  // answer.
  const int available = Section_Program_Available();
  const int count = Count_Imported_Sections();
  // The position is 1-based and becomes the record key, so reordering the list changes the keys.
  for (int c = 1; c <= count; ++c) {
    const ImportedSection* entry = Imported_Section_At(c);
    const int kind = Imported_Section_Kind(entry);
    const char* name = Imported_Section_Name(entry);
    std::fprintf(f, "\n#Q%06d\n", c);
    std::fprintf(f, " %d %d /\n", kind, available);
    std::fprintf(f, " '%s' /\n", name ? name : "");
    // An entry of any other kind ends after its name.
    if (kind == kImportedThinWalled)
      Write_Thin_Walled(f, entry, available);
    else if (kind == kImportedThickWalled)
      Write_Polygons(f, entry);
  }
  return std::fclose(f);
}
