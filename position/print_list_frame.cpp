/*
 * Opens a print list with its page head, closes it, and writes the cells, inline items and symbol
 * pictures that stand in it. Open_Print_List starts a safe save and keeps the stream and both file
 * names in g_open_list; Close_Print_List takes them from there to finish the save, so a list
 * opened here must also be closed here. The edition table feeds both the product heading and the
 * two public lookups. The cell writers share no state with this and depend only on their
 * arguments.
 */
#include "position/print_list_frame.h"

#include <cerrno>
#include <cstring>
#include <string>

#include "codepage/codepage.h"
#include "base/envlib/file_names.h"
#include "base/envlib/safe_save.h"
#include "base/print/list_output.h"
#include "base/print/headings.h"
#include "base/print/markup_kit.h"
#include "base/print/print_list_aux.h"
#include "base/print/print_paragraphs.h"
#include "base/envlib/versions.h"
#include "platform/zizuviverav/layout_records.h"
#include "platform/zuzivazevu/environment.h"

namespace {

// The print list being written: its stream, its name on disk and the temporary file that takes
// its place when it is closed. One print list is written at a time.
struct OpenList {
  std::FILE* stream = nullptr;
  std::string path;
  std::string temp_name;
};
OpenList g_open_list;

struct Edition {
  int application;
  const char* directory;
  const char* code;
};

constexpr Edition kEditions[] = {
    {160, "Z7-VORX1", "PB"},
    {162, "Z7-VORX2", "FA"},
    {163, "Z7-VORX3", "LI"},
};

// Searches the table from the front and returns a pointer into static data, which nobody frees. An
// application outside the table, such as 161, gives null, and callers must check for it.
const Edition* Find_Edition(int application) {
  for (const Edition& edition : kEditions)
    if (edition.application == application) return &edition;
  return nullptr;
}

// The contents entry: " POS. number: title", " POS. number", " title" or nothing.
void Write_Contents_Entry(std::FILE* stream, const char* number, const char* title) {
  // Null and empty text both count as missing, so callers may pass either for a position without a
  // number or title.
  const bool has_number = number && *number;
  const bool has_title = title && *title;
  std::fputs("#CONTENTS\n", stream);
  if (has_number) {
    std::fprintf(stream, " POS. %s", number);
    if (has_title) std::fprintf(stream, ": %s", title);
  } else if (has_title) {
    std::fprintf(stream, " %s", title);
  }
  // Written in every case, so the entry takes exactly one line behind the keyword even when number
  // and title are both missing.
  std::fputs("\n", stream);
}

// The version text of the running edition with its code, as a one-cell table at a 12 cm margin;
// nothing when the edition has no version file.
void Write_Product_Heading(std::FILE* stream) {
  const Edition* edition = Find_Edition(CurOb_Application_Number());
  if (!edition) return;
  const char* version = Read_Version_File(edition->directory);
  if (!version) return;
  char text[256];
  // Works on a copy, cut to 255 characters, so that setting the code does not change the text
  // Read_Version_File returned.
  std::snprintf(text, sizeof text, "%s", version);
  const std::size_t length = std::strlen(text);
  // Each character is replaced only where the text is long enough, so a short version text prints
  // unchanged. For application 162 the text "1.20.0ab" becomes "1.20.0FA".
  if (length >= 7) text[6] = edition->code[0];
  if (length >= 8) text[7] = edition->code[1];
  QLT_storeYPosition(stream, 1);
  QLT_setMarginsCM(stream, 1, 12.0f, 0.0f);
  std::fprintf(stream, "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n %s%s\n#END_OF_TEXT\n", "╬S"_cp, text);
  // Position and margins are put back after the table; otherwise the text that follows would keep
  // the 12 cm margin.
  QLT_restoreYPosition(stream, 1);
  QLT_setMarginsCM(stream, 1, 0.0f, 0.0f);
}

bool Underline(double a, double b, double tolerance) {
  const double d = a - b;
  return d < tolerance && d > -tolerance;
}

// The format must hold exactly one conversion for a double. The leading blank is written before
// the underline mark, so only the number field itself, padding included, is underlined.
void Marked_Cell(std::FILE* stream, double first, double second, double value, const char* format,
                 double tolerance) {
  if (!stream) return;
  const bool underline = Underline(first, value, tolerance) || Underline(second, value, tolerance);
  std::fputs(" ", stream);
  if (underline) std::fputs("╬u"_cp, stream);
  std::fprintf(stream, format, value);
  if (underline) std::fputs("╬r"_cp, stream);
}

void Number_Cell(std::FILE* stream, const char* format, double value) {
  if (stream) std::fprintf(stream, format, value);
}

}  // namespace

const char* Product_Directory(int application) {
  const Edition* edition = Find_Edition(application);
  return edition ? edition->directory : nullptr;
}

const char* Product_Code(int application) {
  const Edition* edition = Find_Edition(application);
  return edition ? edition->code : nullptr;
}

std::FILE* Open_Print_List(const char* number, const char* title, int continued,
                           double reserve_cm, int no_section_numbers) {
  const char* name = Prefixed_Name(Print_List_Name);
  if (!name) {
    // Callers read errno after a null result, so this path has to set it itself.
    errno = ENAMETOOLONG;
    return nullptr;
  }
  OpenList list;
  list.path = On_Disk_Name(name);
  std::FILE* stream = Begin_Safe_Save(list.path.c_str(), &list.temp_name);
  if (!stream) return nullptr;
  list.stream = stream;
  // Recorded only once the stream exists, so a failed opening leaves g_open_list as it was.
  g_open_list = list;
  // The drawing file written with the list replaces its old one only after the list.
  Begin_Leading_Save();
  Init_Heading_Numbering(0, 0, no_section_numbers ? 3 : 1);
  Set_Heading_Bookmark_Depth(6);
  Set_Heading_Nesting_Depth(1);
  // The page break is a record of its own: written through the paragraph writer it would become
  // a text line (with its leading blank) that the viewer does not take for a page break.
  if (!continued) std::fputs("#NEWPAGE\n", stream);
  Qlt_End_Paragraph(stream);
  Qlt_New_Paragraph();
  QLT_reserveSpaceCM(stream, reserve_cm);
  Write_Contents_Entry(stream, number, title);
  Write_Product_Heading(stream);
  return stream;
}

int Close_Print_List(std::FILE* stream) {
  if (!stream) return 0;
  // Has to come before the close, because ending the paragraph still needs the open stream.
  Qlt_End_Paragraph(stream);
  const bool written = Close_Saved_File(stream);
  // A stream that is not the recorded list is only closed: no file is replaced, and g_open_list
  // and the drawing save stay as they are.
  if (stream != g_open_list.stream) return written ? 0 : 1;
  // The record is copied and cleared before the save is finished, so no closed stream stays
  // recorded, whatever the outcome.
  const OpenList list = g_open_list;
  g_open_list = OpenList{};
  const int failed = Finish_Safe_Save(list.path.c_str(), list.temp_name, written);
  // End_Leading_Save may change errno, so the reason from finishing the list is kept across it for
  // the caller.
  const int reason = errno;
  End_Leading_Save(failed == 0);
  errno = reason;
  return failed;
}

void Print_Symbol_Picture(std::FILE* stream, const char* name, double width, double height) {
  if (!stream || !name || !*name || width < 1.0 || height < 0.5) return;
  std::fputs("#SHOWGRAFIC\n0 0 0\n0 0 0\n", stream);
  std::fputs("-1\n", stream);
  std::fprintf(stream, "0 %lf 0 %lf\n", width, height);
  // The height serves twice, as the upper bound of the frame and as the picture's coordinate: 5 by
  // 2.5 gives the frame "0 5.000000 0 2.500000" and the picture at "0 2.500000". The doubled
  // percent signs put a literal %FONT% into the list; it is not resolved here.
  std::fprintf(stream, "27 0 %lf %%FONT%%\\%s.ocm\n", height, name);
  std::fputs("-1\n", stream);
}

void Print_List_Item(std::FILE* stream, int index, int per_line, const char* text) {
  if (!stream || !text || !*text) return;
  if (per_line <= 0) per_line = 3;
  // With three items per line, items 1 and 2 follow a separator and item 3 starts a new line.
  // Nothing is remembered between calls, so the caller has to count the index up from 0.
  if (index > 0) Qlt_Printf(stream, "%s", index % per_line == 0 ? "\n" : ";  ");
  Qlt_Printf(stream, "%s", text);
}

void Print_Utilisation_Cell(std::FILE* stream, double maximum, double value) {
  if (!stream) return;
  // This branch comes first, so with such a maximum a zero or negative value is printed as a
  // number too, without dashes or error text.
  if (maximum < -1.1) {
    List_Printf(stream, " %7.3lf", value);
  } else if (value > 0.0001) {
    // The limit leaves a small margin above 1: 1.0008 stays unmarked, 1.002 turns red. The marks
    // are closed in the reverse order of opening.
    const bool red = value > 1.001;
    const bool underline = Underline(maximum, value, 0.0001);
    std::fputs(" ", stream);
    if (red) std::fputs(Markup_Red(), stream);
    if (underline) std::fputs("╬u"_cp, stream);
    List_Printf(stream, "%7.3lf", value);
    if (underline) std::fputs("╬r"_cp, stream);
    if (red) std::fputs(Markup_Colour_Off(), stream);
  } else if (value > -0.0001) {
    // Reached for values above -0.0001 up to and including 0.0001. The dashes and the error text
    // both fill eight characters like " %7.3lf", which keeps the columns aligned.
    std::fputs("   ---  ", stream);
  } else {
    std::fprintf(stream, "%s  Fehler%s", Markup_Red(), Markup_Colour_Off());
  }
}

void Print_Utilisation_Cell_2(std::FILE* stream, double maximum, double value) {
  if (!stream) return;
  if (maximum < -1.1) {
    List_Printf(stream, " %7.2lf", value);
  } else if (value > 0.0001) {
    // The comparison uses the unrounded values: with a maximum of 0.954 a value of 0.951 also
    // prints as 0.95 but is not underlined.
    const bool underline = Underline(maximum, value, 0.0001);
    std::fputs(" ", stream);
    if (underline) std::fputs("╬u"_cp, stream);
    List_Printf(stream, "%7.2lf", value);
    if (underline) std::fputs("╬r"_cp, stream);
  } else if (value > -0.0001) {
    std::fputs("    --- ", stream);
  } else {
    std::fprintf(stream, "%s  Fehler%s", Markup_Red(), Markup_Colour_Off());
  }
}

void Print_Cell_Marked_2(std::FILE* stream, double first, double second, double value) {
  Marked_Cell(stream, first, second, value, "%8.2lf", 0.001);
}

void Print_Cell_Marked_3(std::FILE* stream, double first, double second, double value) {
  Marked_Cell(stream, first, second, value, "%8.3lf", 0.0001);
}

void Print_Number_Cell_8_1(std::FILE* stream, double value) {
  Number_Cell(stream, " %8.1lf", value);
}

void Print_Number_Cell_7_1(std::FILE* stream, double value) {
  Number_Cell(stream, " %7.1lf", value);
}

void Print_Number_Cell_6_1(std::FILE* stream, double value) {
  Number_Cell(stream, " %6.1lf", value);
}

// The width is a minimum: 1234.5 needs six characters and makes the cell seven wide with its
// blank, instead of five.
void Print_Number_Cell_4_1(std::FILE* stream, double value) {
  Number_Cell(stream, " %4.1lf", value);
}

void Print_Number_Cell_9_2(std::FILE* stream, double value) {
  Number_Cell(stream, " %9.2lf", value);
}

