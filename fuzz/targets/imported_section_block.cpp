// The data block of an imported section: the first byte chooses the kind (thin- or thick-walled),
// the rest is the block. It goes through the section object and both member models, both outline
// caches with every query, the three print-list forms (which the viewer's reader must accept) and
// the screen picture on the headless framebuffer.

#include <cstdio>
#include <cstring>
#include <string>

#include "fuzz/fuzz_input.h"
#include "material/imported_section_views/imported_section_object.h"
#include "material/imported_section_views/imported_section_outline.h"
#include "material/imported_section_views/imported_section_picture.h"
#include "material/imported_section_views/imported_section_print.h"
#include "sections/imported_sections/imported_sections.h"
#include "platform/zuzivazevu/graphics.h"
#include "sections/section_objects/outline_polygons.h"
#include "sectionlib/thin_walled/section_model.h"
#include "viewer/print_list_reader.h"

namespace {

// The input becomes one heap-held section entry, which then passes through the object, the models,
// the outline queries, the prints and the picture in turn. All of these steps share that entry, so
// it is deleted only at the end. The query helpers load their outline first and then ask for
// indexes on both sides of its range. Printed turns a print into a string, which the viewer's
// reader then has to accept.
ImportedSection* Entry_Of(FuzzInput& input) {
  ImportedSection* e = New_Imported_Section();
  Fuzz_Check(e != nullptr, "no entry");
  e->kind = (input.Take_Byte() & 1) ? kImportedThickWalled : kImportedThinWalled;
  // The count includes the closing zero, so the literal must hold at least kImportedNameLength
  // characters.
  std::memcpy(e->name, "Fuzz                    ", kImportedNameLength + 1);
  // The block is the rest behind a line end, as a file's blocks follow its first line.
  const std::size_t rest = input.size() > 0 ? input.size() - 1 : 0;
  // Two bytes are added, for the line end in front and the zero behind: a rest of 4 gives length
  // 6, with the line end at 0, the input at 1 to 4 and the zero at 5.
  e->length = static_cast<int>(rest) + 2;
  e->data = static_cast<char*>(std::malloc(rest + 2));
  e->data[0] = '\n';
  if (rest) std::memcpy(e->data + 1, input.data() + 1, rest);
  e->data[rest + 1] = '\0';
  return e;
}

// The print goes to a temporary file that is rewound before it is read back. The int c keeps a
// 0xFF byte apart from EOF, and zero bytes stay in the string.
std::string Printed(void (*print)(std::FILE*, const ImportedSection*, int),
                    const ImportedSection* e, int flags) {
  std::FILE* f = std::tmpfile();
  Fuzz_Check(f != nullptr, "no temporary stream");
  print(f, e, flags);
  std::string bytes;
  std::rewind(f);
  for (int c; (c = std::fgetc(f)) != EOF;) bytes.push_back(static_cast<char>(c));
  std::fclose(f);
  return bytes;
}

// Adapts the print without flags to the function type that Printed takes; the flags are ignored.
void Thick(std::FILE* f, const ImportedSection* e, int) { Print_Thick_Walled_Section(f, e); }

// With 2 lines, l runs -1, 0, 1, 2, so one index before and one behind the lines is asked for too.
// The bound of 200 limits the work when a block yields many lines.
void Query_Lines(const ImportedSection* e) {
  const int lines = Load_Imported_Section_Lines(e);
  double v[3], p[3], d[3];
  std::int32_t flag = 0;
  for (int l = -1; l <= lines && l < 200; ++l)
    for (int k = -1; k <= 5; ++k) {
      Imported_Line_Side_Count(e, l);
      Imported_Line_Side_Normal(e, l, k, 0, v);
      Imported_Line_Corner(e, l, k, 0, &flag, p, d);
    }
}

void Query_Polygons(const ImportedSection* e) {
  const int polygons = Load_Imported_Section_Polygons(e);
  Fuzz_Check(polygons <= kImportedPolygonLimit, "more polygons than the cache holds");
  double v[3], p[3], d[3];
  std::int32_t flag = 0;
  // Polygon -1 and the one behind the last are asked for as well, and points run from -1 to n + 1,
  // stopping below 400.
  for (int k = -1; k <= polygons; ++k) {
    const int n = Imported_Polygon_Point_Count(e, k);
    for (int j = -1; j <= n + 1 && j < 400; ++j) {
      Imported_Polygon_Edge_Normal(e, k, j, 0, v);
      Imported_Polygon_Corner(e, k, j, 0, &flag, p, d);
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Open_Fuzz_Screen(200, 120);
  Multi_Part_Always = 1;
  FuzzInput input(data, size);
  ImportedSection* e = Entry_Of(input);
  if (SectionObject* object = Imported_Section_Object(e)) {
    Evaluate_Section_Object(object);
    Free_Section_Object(object);
  }
  const double start[3] = {0, 0, 0}, end[3] = {1, 0, 0}, frame[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
  // Both kinds are set in turn, so the block meets both models whatever the input chose.
  // Afterwards the entry stays thick-walled for the queries, prints and picture below; the chosen
  // kind acts only on the section object above.
  for (int kind : {kImportedThinWalled, kImportedThickWalled}) {
    e->kind = kind;
    SinkStream model;
    Write_Imported_Section_Model(model.get(), e, 3, kind == 1 ? 0 : 2, start, end, frame);
  }
  Query_Lines(e);
  Query_Polygons(e);
  for (const std::string& list : {Printed(Print_Thin_Walled_Section, e, 0),
                                  Printed(Print_Thin_Walled_Section_Values, e, 1 | 2 | 8),
                                  Printed(Thick, e, 0)}) {
    std::string error;
    const bool read = print_list_view::Parse_Print_List(list, nullptr, &error);
    // The reader's message is printed before the check, so that the reason for a refusal is
    // already in the output.
    if (!read) std::fprintf(stderr, "%s\n", error.c_str());
    Fuzz_Check(read, "the viewer refuses a printed imported section");
  }
  for (int filter : {1, 2, 3}) Draw_Imported_Section_Picture(e, 10, 10, 190, 110, 5, filter);
  Clear_Outline_Polygons();
  Delete_Imported_Section(e);
  return 0;
}
