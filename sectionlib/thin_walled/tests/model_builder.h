// A small builder of engine models for the tests: nodes and lines given as tables.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "sectionlib/thin_walled/section_computation.h"

namespace model_builder {

struct Node {
  int id;
  double y, z;
};

struct Line {
  int id, a, b;
  double t = 1;
  double radius = 0;  // fillet radius at all four corners
  int type = 0;
};

struct Model {
  std::vector<Node> nodes;
  std::vector<Line> lines;
};

// Builds the model with the given head flags and computes it; the diagnostics go to *trace
// when given.
inline std::int32_t Compute(const Model& m, std::int32_t flags, std::string* trace = nullptr) {
  Reset_Section_Model();
  Section_Model_Head().flags = flags;
  for (const Node& n : m.nodes) Add_Section_Node(n.id, n.y, n.z);
  for (const Line& l : m.lines) {
    LineParams p;
    p.value[0] = p.value[1] = l.t;
    for (int i = 5; i < 9; ++i) p.value[i] = l.radius;
    Add_Section_Line(l.id, l.type, l.a, l.b, &p);
  }
  testing::internal::CaptureStdout();
  const std::int32_t status = Compute_Section();
  const std::string out = testing::internal::GetCapturedStdout();
  if (trace) *trace = out;
  return status;
}

inline double Value(SectionValueField field) { return Section_Values().field[field]; }

// A doubly symmetric I: flanges b x t_f at z = ±h/2 (centre lines), web h x t_w, each flange of
// two half-flange lines meeting the web at its end nodes.
inline Model I_Section(double b, double t_f, double h, double t_w, double radius = 0) {
  return {{{1, -b / 2, h / 2}, {2, 0, h / 2}, {3, b / 2, h / 2},
           {4, -b / 2, -h / 2}, {5, 0, -h / 2}, {6, b / 2, -h / 2}},
          {{1, 1, 2, t_f}, {2, 2, 3, t_f}, {3, 2, 5, t_w, radius}, {4, 4, 5, t_f},
           {5, 5, 6, t_f}}};
}

// A box of b x h with the walls t, corners at (0, 0) and (b, h).
inline Model Box(double b, double h, double t) {
  return {{{1, 0, 0}, {2, b, 0}, {3, b, h}, {4, 0, h}},
          {{1, 1, 2, t}, {2, 2, 3, t}, {3, 3, 4, t}, {4, 4, 1, t}}};
}

// A channel: web h x t_w on the z axis, flanges b x t_f towards +y.
inline Model Channel(double b, double t_f, double h, double t_w) {
  return {{{1, b, h / 2}, {2, 0, h / 2}, {3, 0, -h / 2}, {4, b, -h / 2}},
          {{1, 1, 2, t_f}, {2, 2, 3, t_w}, {3, 3, 4, t_f}}};
}

}  // namespace model_builder
