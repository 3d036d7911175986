// A reader of the drawing file as the plan-editing tool sees it, for the tests.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace drawings_test {

// What a reader of the plan-editing tool sees in a drawing file.
struct ReadBack {
  std::string title;
  // The count a table line states for itself; kept apart from the rows found, so that a test can
  // compare the two.
  std::map<std::string, int> declared;  // "-colors 5" ...
  std::map<std::string, int> rows;      // rows that follow each table line
  std::string coordinates;
  struct Line { int entity, from, to, pen, type; double x1, y1, x2, y2; };
  // An edge holds its own start point and, in next, only the number of the point it leads to.
  struct Edge { int entity, point, next; double x, y; };
  struct Area { int holes, filling; std::vector<Edge> edges; };
  std::vector<Line> lines;
  std::vector<Area> areas;
  std::vector<std::string> texts;  // the texts of the text entities, between their guillemets
  bool ended = false;
};

inline ReadBack Read_Drawing_File(const std::string& text) {
  ReadBack r;
  std::istringstream in(text);
  std::string line, table;
  std::getline(in, line);
  EXPECT_EQ(line, "tavo-Blattor (1.0)A");
  std::getline(in, r.title);
  // Groups in order: entity, point, x, y and the number of the next point.
  const std::regex edge(R"(\( @(\d+) \( @(\d+) (\S+) (\S+) \) #(\d+))");
  bool entities = false;
  while (std::getline(in, line)) {
    if (line.empty()) continue;
    if (line == "*ENTITIES") { entities = true; continue; }
    if (line == "*EOI") { r.ended = true; continue; }
    // Any other starred line closes the current table, so lines after it are not counted as rows
    // until a new table begins.
    if (line[0] == '*') { table.clear(); continue; }
    if (!entities) {
      if (line[0] == '-') {
        std::istringstream fields(line);
        fields >> table >> r.declared[table];
        // The entry is created at zero, so a table without rows can still be looked up with at().
        r.rows[table] = 0;
      } else if (!table.empty()) {
        ++r.rows[table];
        // Each row overwrites the one before, so the last row of the table is the one kept.
        if (table == "-coordinates") r.coordinates = line;
      }
      continue;
    }
    std::smatch m;
    if (line.rfind("-line", 0) == 0) {
      ReadBack::Line l{};
      std::sscanf(line.c_str(), "-line @%d ( @%d %lf %lf ) #%d %d %d", &l.entity, &l.from, &l.x1,
                  &l.y1, &l.to, &l.pen, &l.type);
      // A line entity takes two lines of the file: the first names the end point, the second gives
      // its coordinates. Both must carry the same point number.
      std::getline(in, line);
      int point = 0;
      std::sscanf(line.c_str(), "-point @%d %lf %lf", &point, &l.x2, &l.y2);
      EXPECT_EQ(point, l.to);
      r.lines.push_back(l);
    } else if (line.rfind("-text", 0) == 0) {
      // The text stands on the line after the entity's own.
      std::getline(in, line);
      const std::size_t open = line.find('\xAE'), close = line.rfind('\xAF');
      if (open != std::string::npos && close != std::string::npos && close > open)
        r.texts.push_back(line.substr(open + 1, close - open - 1));
    } else if (line.rfind("-area", 0) == 0) {
      ReadBack::Area a{};
      std::sscanf(line.c_str(), "-area / %d %d", &a.holes, &a.filling);
      r.areas.push_back(a);
    } else if (std::regex_search(line, m, edge) && !r.areas.empty()) {
      // Edges belong to the area opened last. The groups are reordered here, as next precedes the
      // coordinates in Edge but follows them in the file.
      r.areas.back().edges.push_back({std::stoi(m[1]), std::stoi(m[2]), std::stoi(m[5]),
                                      std::stod(m[3]), std::stod(m[4])});
    }
  }
  // Without an *EOI line, ended stays false and the rest is returned as far as it was read.
  return r;
}

}  // namespace drawings_test
