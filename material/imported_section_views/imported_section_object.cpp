/*
 * Turns the text blocks of an imported section into input for the model writer: nodes and plate
 * lines become a section object, polygons are passed on point by point. Find_Imported_Section_Key
 * sets the reading position and Next_Imported_Section_Line then hands out rows without being told
 * the entry, so the lookup has to come before the rows it is meant for. Both paths go through
 * their block twice, first to count and then to fill, because the receiver is given its sizes in
 * advance.
 */
#include "material/imported_section_views/imported_section_object.h"

#include <cmath>

#include "material/imported_section_views/imported_section_views_internal.h"
#include "sections/imported_sections/section_exchange_file.h"
#include "sections/section_objects/outline_polygons.h"

namespace {

// One row of the "NEWLINES" block: number, nodes, thicknesses, rise, flag, the four line values
// and the two end angles in degrees.
struct NewLine {
  int number = 0, node_a = 0, node_b = 0, unused_1 = 0, unused_2 = 0;
  double t_a = 0, t_b = 0, rise = 0;
  int flag = 0;
  double values[4] = {0, 0, 0, 0};
  int unused_3 = 0;
  double angle_a = 0, angle_b = 0;
};

void Read_New_Line(const char* line, NewLine& r) {
  _Read_Row(line, &r.number, &r.node_a, &r.node_b, &r.unused_1, &r.unused_2, &r.t_a, &r.t_b,
            &r.rise, &r.flag, &r.values[0], &r.values[1], &r.values[2], &r.values[3],
            &r.unused_3, &r.angle_a, &r.angle_b);
}

// The point rows of a polygon: number, y, z and the rise relative to the segment's length.
struct PolygonPoint {
  // The rise belongs to the segment from this point to the next, for the last point to the one
  // back to the first.
  double y = 0, z = 0, relative_rise = 0;
};

// An entry without "NEWPOLYS" still reaches the writer, with no polygons prepared here, and counts
// as written.
int Write_Polygon_Model(std::FILE* model, const ImportedSection* entry, int colour, int mode,
                        const double start[3], const double end[3], const double frame[9]) {
  if (!Find_Imported_Section_Key(entry, "NEWPOLYS", nullptr)) {
    Write_Section_Object_Model(nullptr, model, colour, mode, start, end, frame);
    return 1;
  }
  // Count the polygons: head rows, each followed by its announced point rows.
  int polygons = 0, flag = 0, points = 0;
  for (const char* line; (line = Next_Imported_Section_Line()) != nullptr;) {
    _Read_Row(line, &flag, &points);
    if (flag < 0) break;
    ++polygons;
    // The count is tested before a row is fetched; the other way round the next polygon's head
    // would be swallowed.
    for (int i = 0; i < points && Next_Imported_Section_Line(); ++i) {
    }
  }
  Init_Model_Polygons(polygons, mode);
  const _Point c = _Imported_Centroid(entry);
  // Goes back to the start of the block, whose rows the counting pass has used up.
  Find_Imported_Section_Key(entry, "NEWPOLYS", nullptr);
  flag = points = 0;
  int number = 0;
  for (const char* line; (line = Next_Imported_Section_Line()) != nullptr;) {
    _Read_Row(line, &flag, &points);
    if (flag < 0) break;
    // A head without points adds no polygon.
    if (points <= 0) continue;
    Next_Model_Polygon();
    PolygonPoint first, previous, p;
    int read = 0;
    // A point is handed over one row late, since its rise needs the distance to its successor:
    // from (0, 0) with relative rise 0.5 to (4, 0) the rise passed on is 0.5 * 4 = 2. Three rows
    // thus add two points here and the third after the loop.
    for (const char* row; read < points && (row = Next_Imported_Section_Line()) != nullptr; ++read) {
      _Read_Row(row, &number, &p.y, &p.z, &p.relative_rise);
      if (read == 0)
        first = p;
      else
        Add_Model_Polygon_Point(previous.y - c.y, previous.z - c.z,
                                previous.relative_rise * std::hypot(p.y - previous.y, p.z - previous.z));
      previous = p;
    }
    // The last point's arc closes the polygon toward its first point.
    if (read > 0)
      Add_Model_Polygon_Point(previous.y - c.y, previous.z - c.z,
                              read > 1 ? previous.relative_rise *
                                             std::hypot(first.y - previous.y, first.z - previous.z)
                                       : 0);
    // Negative flags have ended the loop already, so the -1 of a hole comes from flag 0.
    Close_Model_Polygon(flag >= 1 ? 1 : -1);
  }
  Model_Polygon_Extents();
  Write_Section_Object_Model(nullptr, model, colour, mode, start, end, frame);
  return 1;
}

}  // namespace

SectionObject* Imported_Section_Object(const ImportedSection* entry) {
  if (!Find_Imported_Section_Key(entry, "NEWLINES", nullptr)) return nullptr;
  NewLine row;
  int lines = 0;
  for (const char* line; (line = Next_Imported_Section_Line()) != nullptr;) {
    Read_New_Line(line, row);
    if (row.number < 0) break;
    // The fill pass has to skip rows by the same test, because this count sizes the object.
    if (row.flag == 0) ++lines;
  }
  const _Point c = _Imported_Centroid(entry);
  int n = 0;
  if (!Find_Imported_Section_Key(entry, "NODES", &n) || n <= 0) return nullptr;
  // More nodes than the block has bytes cannot stand in it.
  if (n > entry->length) return nullptr;
  SectionObject* object = New_Section_Object(n, lines);
  if (!object) return nullptr;
  const _NodeTable nodes = _Read_Node_Rows(n, c);
  for (int i = 0; i < n; ++i)
    Set_Section_Object_Node(object, i, nodes.points[static_cast<std::size_t>(i)].y,
                            nodes.points[static_cast<std::size_t>(i)].z);
  Find_Imported_Section_Key(entry, "NEWLINES", nullptr);
  // Values that a row does not supply stay from the row before, so the second pass must start from
  // the same defaults as the first. Otherwise it could accept other rows and j could run past the
  // counted lines.
  row = NewLine{};
  int j = 0;
  for (const char* line; (line = Next_Imported_Section_Line()) != nullptr;) {
    Read_New_Line(line, row);
    if (row.number < 0) break;
    if (row.flag != 0) continue;
    const int a = nodes.Index_Of(row.node_a), b = nodes.Index_Of(row.node_b);
    // The four line values change places: the row's order 0, 1, 2, 3 is passed as 0, 2, 1, 3.
    Set_Section_Object_Line(object, j++, a < 0 ? 0 : a, b < 0 ? 0 : b, row.rise, row.t_a, row.t_b,
                            row.angle_a, row.angle_b, row.values[0], row.values[2],
                            row.values[1], row.values[3]);
  }
  return object;
}

// The section object lives just for this call: it is built, written and freed here.
int Write_Imported_Section_Model(std::FILE* model, const ImportedSection* entry, int colour,
                                 int mode, const double start[3], const double end[3],
                                 const double frame[9]) {
  if (!entry) return 0;
  if (entry->kind == kImportedThinWalled) {
    SectionObject* object = Imported_Section_Object(entry);
    if (!object) return 0;
    Write_Section_Object_Model(object, model, colour, mode, start, end, frame);
    Free_Section_Object(object);
    return 1;
  }
  return Write_Polygon_Model(model, entry, colour, mode, start, end, frame);
}
