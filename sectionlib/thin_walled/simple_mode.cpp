// Simple mode of the computation: the whole model as one connected part, the section values from
// the centre lines and mean thicknesses of the lines alone. The per-line results are series at
// 11 points (0, 0.1, ..., 1.0 of the length from node A), integrated with Simpson's rule.
#include <cmath>
#include <initializer_list>
#include <new>
#include <vector>

#include "sectionlib/thin_walled/section_computation.h"
#include "sectionlib/thin_walled/torsion_warping.h"

namespace {

// Most predecessor and successor frames that the cell search keeps per node.
constexpr int kFrameLinks = 50;

// A node of the breadth-first spanning tree of the cell search.
struct Frame {
  SectionNode* node = nullptr;
  SectionLine* via = nullptr;  // the tree line from the first predecessor
  int predecessors[kFrameLinks] = {};
  int predecessor_count = 0;
  int successors[kFrameLinks] = {};
  int successor_count = 0;
};

// A line of a closed cell, with +1 when the cell's direction walks it from node A to node B.
struct CellLine {
  SectionLine* line = nullptr;
  int sign = 1;
};

struct SimpleState {
  std::vector<Frame> frames;
  std::vector<std::vector<CellLine>> cells;
  std::vector<int> remaining_successors;  // successors not yet taken by a walk start
  std::vector<double> twist_flow;          // per line (list order): cell flow per unit twist
};

SimpleState& Simple() {
  static SimpleState state;
  return state;
}

SectionNode* Far_Node(const SectionLine* line, const SectionNode* near) {
  return line->node_a == near ? line->node_b : line->node_a;
}

int Line_Index(const SectionLine* wanted) {
  int i = 0;
  for (const SectionLine* line = First_Section_Line(); line; line = line->next, ++i) {
    if (line == wanted) return i;
  }
  return -1;
}

// Simpson's rule over the 11 values of a line of length L.
double Simpson(const double v[kLinePoints], double length) {
  double sum = v[0] + v[10];
  for (int k = 1; k < 10; ++k) sum += (k % 2 ? 4 : 2) * v[k];
  return length / 30 * sum;
}

double Simpson_Of(const double v[kLinePoints], double length, double (*f)(double, double),
                  double t) {
  double w[kLinePoints];
  for (int k = 0; k < kLinePoints; ++k) w[k] = f(v[k], t);
  return Simpson(w, length);
}

// Every node reachable from the first one over the lines. Gives 1 when all are reached.
int All_Nodes_Connected() {
  for (SectionNode* node = First_Section_Node(); node; node = node->next) node->work = 0;
  for (SectionLine* line = First_Section_Line(); line; line = line->next) line->mark = 0;
  First_Section_Node()->work = 1;
  bool marked = true;
  while (marked) {
    marked = false;
    for (SectionNode* node = First_Section_Node(); node; node = node->next) {
      if (node->work != 1) continue;
      for (SectionLine* line = First_Section_Line(); line; line = line->next) {
        if (line->mark || (line->node_a != node && line->node_b != node)) continue;
        line->mark = 1;
        SectionNode* far = Far_Node(line, node);
        if (far->work == 0) {
          far->work = 1;
          marked = true;
        }
      }
      node->work = 2;
    }
  }
  for (SectionNode* node = First_Section_Node(); node; node = node->next) {
    if (node->work == 0) return 0;
  }
  return 1;
}

// The closed cell of a closing line from the node of frame k to the node of frame j: the
// closing line, the tree path from j up to the first common predecessor, and down to k.
std::vector<CellLine> Cell_Of(const std::vector<Frame>& frames, int k, int j,
                              SectionLine* closing) {
  std::vector<CellLine> cell;
  cell.push_back({closing, closing->node_a == frames[k].node ? 1 : -1});
  std::vector<int> up_k;
  for (int f = k; f >= 0; f = frames[f].predecessor_count ? frames[f].predecessors[0] : -1) {
    up_k.push_back(f);
  }
  int common = -1;
  std::vector<int> up_j;
  for (int f = j; f >= 0; f = frames[f].predecessor_count ? frames[f].predecessors[0] : -1) {
    bool on_k = false;
    for (int g : up_k) on_k = on_k || g == f;
    if (on_k) {
      common = f;
      break;
    }
    up_j.push_back(f);
  }
  // Up from j: each tree line from its frame's node towards the predecessor.
  for (int f : up_j) {
    SectionLine* line = frames[f].via;
    cell.push_back({line, line->node_a == frames[f].node ? 1 : -1});
  }
  // Down to k: the tree lines of k's path below the common frame, from the predecessor.
  std::vector<CellLine> down;
  for (int f : up_k) {
    if (f == common) break;
    SectionLine* line = frames[f].via;
    down.push_back({line, line->node_a == frames[f].node ? -1 : 1});
  }
  for (auto it = down.rbegin(); it != down.rend(); ++it) cell.push_back(*it);
  return cell;
}

// The closed cells of the whole model from a breadth-first spanning tree. Gives the number of
// nodes, or 0; the head's cell count is the number of closing lines, -1 when a node cannot be
// placed. More than kFrameLinks predecessors or successors of a node: status 8 and 0.
int Find_Single_Part_Cells() {
  SimpleState& st = Simple();
  SectionModelHead& head = Section_Model_Head();
  st.frames.clear();
  st.cells.clear();
  head.cell_count = 0;
  if (!First_Section_Line()) return 0;
  int nodes = 0;
  for (SectionNode* node = First_Section_Node(); node; node = node->next, ++nodes) {
    node->work_word = 0;  // frame index + 1
  }
  st.frames.reserve(nodes);
  for (SectionLine* line = First_Section_Line(); line; line = line->next) line->mark = 0;
  st.frames.push_back(Frame{});
  st.frames[0].node = First_Section_Node();
  First_Section_Node()->work_word = 1;
  for (std::size_t k = 0; k < st.frames.size(); ++k) {
    SectionNode* node = st.frames[k].node;
    for (SectionLine* line = First_Section_Line(); line; line = line->next) {
      if (line->mark || (line->node_a != node && line->node_b != node)) continue;
      line->mark = 1;
      SectionNode* far = Far_Node(line, node);
      if (far->work_word == 0) {
        if (st.frames[k].successor_count >= kFrameLinks) {
          Set_Section_Status(kSectionLimitExceeded);
          return 0;
        }
        Frame frame;
        frame.node = far;
        frame.via = line;
        frame.predecessors[0] = static_cast<int>(k);
        frame.predecessor_count = 1;
        st.frames.push_back(frame);
        far->work_word = static_cast<std::int32_t>(st.frames.size());
        Frame& near = st.frames[k];
        near.successors[near.successor_count++] = static_cast<int>(st.frames.size() - 1);
      } else {
        const int j = far->work_word - 1;
        if (st.frames[j].predecessor_count >= kFrameLinks) {
          Set_Section_Status(kSectionLimitExceeded);
          return 0;
        }
        st.frames[j].predecessors[st.frames[j].predecessor_count++] = static_cast<int>(k);
        st.cells.push_back(Cell_Of(st.frames, static_cast<int>(k), j, line));
      }
    }
  }
  if (static_cast<int>(st.frames.size()) != nodes) {
    head.cell_count = -1;
    return 0;
  }
  head.cell_count = static_cast<std::int32_t>(st.cells.size());
  return nodes;
}

// Iteration over a list of cell lines: the next line and its sign.
struct CellLineIterator {
  const std::vector<CellLine>* lines = nullptr;
  std::size_t next = 0;
};

SectionLine* Next_Cell_Line(CellLineIterator* it, int* sign) {
  if (!it->lines || it->next >= it->lines->size()) return nullptr;
  const CellLine& c = (*it->lines)[it->next++];
  *sign = c.sign;
  return c.line;
}

// The start of the next walk: the first node with one unwalked line left, or else the node of
// the first frame with more than one successor left, with the tree line to its last one (a cut
// through a closed cell). Null when there is none.
SectionNode* Next_Walk_Start(SectionLine** line) {
  *line = nullptr;
  for (SectionNode* node = First_Section_Node(); node; node = node->next) {
    if (node->work == 1) return node;
  }
  SimpleState& st = Simple();
  for (std::size_t f = 0; f < st.frames.size(); ++f) {
    while (st.remaining_successors[f] > 1) {
      const int successor = st.frames[f].successors[--st.remaining_successors[f]];
      SectionLine* via = st.frames[successor].via;
      if (via->mark) continue;
      *line = via;
      return st.frames[f].node;
    }
  }
  return nullptr;
}

// Walks every line once, from the starts that Next_Walk_Start gives, and calls
// walk(line, from, carried) with carried true when the start node takes the values carried into
// it (its countdown is 1). Node countdowns in `work`, walked lines marked.
template <class F>
void Walk_All_Lines(F walk) {
  SimpleState& st = Simple();
  for (SectionNode* node = First_Section_Node(); node; node = node->next) {
    node->work = node->line_ends;
  }
  for (SectionLine* line = First_Section_Line(); line; line = line->next) line->mark = 0;
  st.remaining_successors.assign(st.frames.size(), 0);
  for (std::size_t f = 0; f < st.frames.size(); ++f) {
    st.remaining_successors[f] = st.frames[f].successor_count;
  }
  for (;;) {
    SectionLine* line = nullptr;
    SectionNode* from = Next_Walk_Start(&line);
    bool carried = false;
    if (from && !line) {
      carried = true;
      for (SectionLine* l = First_Section_Line(); l; l = l->next) {
        if (!l->mark && (l->node_a == from || l->node_b == from)) {
          line = l;
          break;
        }
      }
      if (!line) {
        from->work = 0;  // its countdown and its lines disagree: not a start
        continue;
      }
    }
    if (!from) {
      for (SectionLine* l = First_Section_Line(); l && !line; l = l->next) {
        if (!l->mark) line = l;
      }
      if (!line) return;
      from = line->node_a;
    }
    line->mark = 1;
    walk(line, from, carried);
    --line->node_a->work;
    --line->node_b->work;
  }
}

// Stores a series walked from `from` so that it reads from node A to node B.
void Store_Series(const SectionLine* line, const SectionNode* from, const double walked[11],
                  double stored[11]) {
  const bool forward = line->node_a == from;
  for (int k = 0; k < kLinePoints; ++k) {
    stored[k] = forward ? walked[k] : -walked[10 - k];
  }
}

// The first moments S_z, S_y of the walked area and the unit shear flows of V_z and V_y.
void First_Moments_And_Shear_Flows() {
  const double* v = Section_Values().field;
  const double y_s = v[kCentroidY], z_s = v[kCentroidZ];
  for (SectionNode* node = First_Section_Node(); node; node = node->next) {
    node->result[0] = node->y - y_s;
    node->result[1] = node->z - z_s;
    node->result[2] = node->result[3] = 0;
  }
  Walk_All_Lines([](SectionLine* line, SectionNode* from, bool carried) {
    SectionNode* to = Far_Node(line, from);
    const double a = line->line_values[0];
    double s_z[11], s_y[11];
    for (int k = 0; k < kLinePoints; ++k) {
      const double f = k / 10.0;
      s_z[k] = (carried ? from->result[2] : 0) +
               a * f * (from->result[1] + (to->result[1] - from->result[1]) * f / 2);
      s_y[k] = (carried ? from->result[3] : 0) +
               a * f * (from->result[0] + (to->result[0] - from->result[0]) * f / 2);
    }
    to->result[2] += s_z[10];
    to->result[3] += s_y[10];
    Store_Series(line, from, s_z, line->first_moment_z);
    Store_Series(line, from, s_y, line->first_moment_y);
  });
  double iy = v[kCentroidIy], iz = v[kCentroidIz], iyz = v[kCentroidIyz], f = 0;
  Regularise_Second_Moments(&iy, &iz, &iyz, &f);
  for (SectionLine* line = First_Section_Line(); line; line = line->next) {
    for (int k = 0; k < kLinePoints; ++k) {
      line->shear_flow_vz[k] = f * (iz * line->first_moment_z[k] - iyz * line->first_moment_y[k]);
      line->shear_flow_vy[k] = f * (iy * line->first_moment_y[k] - iyz * line->first_moment_z[k]);
    }
  }
}

// The cell matrix of the cells' lines: ∫ ds/t on the diagonal, ± the shared lines' ∫ ds/t off
// it.
void Cell_Matrix_Of(std::vector<double>& a) {
  const auto& cells = Simple().cells;
  const std::size_t n = cells.size();
  a.assign(n * n, 0);
  for (std::size_t i = 0; i < n; ++i) {
    for (const CellLine& c : cells[i]) {
      const double flexibility = c.line->length / c.line->t_mean;
      a[i * n + i] += flexibility;
      for (std::size_t j = 0; j < n; ++j) {
        if (j == i) continue;
        for (const CellLine& d : cells[j]) {
          if (d.line == c.line) a[i * n + j] += c.sign * d.sign * flexibility;
        }
      }
    }
  }
}

double Divide_By(double value, double t) { return value / t; }
double Square_Over(double value, double t) { return value * value / t; }

// Open walls plus the closed cells; the cell flows corrected into the unit shear flows; the
// shear-deformation sums, the shear centre and the extremes of the unit shear flows.
void Torsion_And_Shear_Centre() {
  SimpleState& st = Simple();
  double* v = Section_Values().field;
  double it_open = 0;
  int line_count = 0;
  for (SectionLine* line = First_Section_Line(); line; line = line->next, ++line_count) {
    it_open += line->t_mean * line->t_mean * line->t_mean * line->length / 3;
  }
  st.twist_flow.assign(line_count, 0);
  double it_cells = 0;
  const std::size_t n = st.cells.size();
  if (n > 0) {
    std::vector<double> a;
    Cell_Matrix_Of(a);
    std::vector<double> b1(n, 0), b2(n, 0), b3(n, 0);
    for (std::size_t i = 0; i < n; ++i) {
      CellLineIterator it{&st.cells[i], 0};
      int sign = 1;
      while (SectionLine* line = Next_Cell_Line(&it, &sign)) {
        const double t = line->t_mean;
        b1[i] -= sign * Simpson_Of(line->shear_flow_vz, line->length, Divide_By, t);
        b2[i] -= sign * Simpson_Of(line->shear_flow_vy, line->length, Divide_By, t);
        b3[i] += sign * (line->node_a->y * line->node_b->z - line->node_a->z * line->node_b->y);
      }
    }
    const std::vector<double> twice_area = b3;
    Solve_Cell_System(a.data(), b1.data(), b2.data(), b3.data(), static_cast<int>(n), 3);
    for (std::size_t i = 0; i < n; ++i) {
      it_cells += b3[i] * twice_area[i];
      CellLineIterator it{&st.cells[i], 0};
      int sign = 1;
      while (SectionLine* line = Next_Cell_Line(&it, &sign)) {
        for (int k = 0; k < kLinePoints; ++k) {
          line->shear_flow_vz[k] += sign * b1[i];
          line->shear_flow_vy[k] += sign * b2[i];
        }
        st.twist_flow[Line_Index(line)] += sign * b3[i];
      }
    }
  }
  const double* p = Section_Presets().field;
  const bool preset = (Working_Section_Flags() & kModelFlagTorsionGiven) && p[kTorsionConstant] > 0;
  v[kTorsionConstant] = preset ? p[kTorsionConstant] : it_open + it_cells;

  const double area = v[kArea];
  const double y_s = v[kCentroidY], z_s = v[kCentroidZ];
  double sum_z = 0, sum_y = 0, moment_z = 0, moment_y = 0;
  double flow_min = 0, flow_max = 0, stress_min = 0, stress_max = 0;
  bool first = true;
  for (SectionLine* line = First_Section_Line(); line; line = line->next) {
    const double t = line->t_mean;
    sum_z += Simpson_Of(line->shear_flow_vz, line->length, Square_Over, t);
    sum_y += Simpson_Of(line->shear_flow_vy, line->length, Square_Over, t);
    const double e_y = (line->node_b->y - line->node_a->y) / line->length;
    const double e_z = (line->node_b->z - line->node_a->z) / line->length;
    const double arm = (line->node_a->y - y_s) * e_z - (line->node_a->z - z_s) * e_y;
    moment_z += arm * Simpson(line->shear_flow_vz, line->length);
    moment_y += arm * Simpson(line->shear_flow_vy, line->length);
    for (const double* series : {line->shear_flow_vz, line->shear_flow_vy}) {
      for (int k = 0; k < kLinePoints; ++k) {
        const double q = series[k];
        if (first) {
          flow_min = flow_max = q;
          stress_min = stress_max = q / t;
          first = false;
        }
        flow_min = std::fmin(flow_min, q);
        flow_max = std::fmax(flow_max, q);
        stress_min = std::fmin(stress_min, q / t);
        stress_max = std::fmax(stress_max, q / t);
      }
    }
  }
  v[kShearDeformationZ] = area * sum_z;
  v[kShearDeformationY] = area * sum_y;
  // The flows of the series are the negated unit flows: their resultants are -1 along the
  // force, and the shear centre lies where the unit forces give the flows' moments.
  double y_m = y_s - moment_z, z_m = z_s + moment_y;
  if (std::fabs(y_m) < 1e-10) y_m = 0;
  if (std::fabs(z_m) < 1e-10) z_m = 0;
  v[kShearCentreY] = y_m;
  v[kShearCentreZ] = z_m;
  v[kShearFlowMin] = flow_min;
  v[kShearFlowMax] = flow_max;
  v[kShearStressMin] = stress_min;
  v[kShearStressMax] = stress_max;
}

// Warping ordinates about a pole P through a walk over the lines from the first node, made
// mean-free, I_w about the shear centre, and the ordinates moved to the shear centre.
void Single_Part_Warping() {
  SimpleState& st = Simple();
  double* v = Section_Values().field;
  const double y_p = v[kCentroidY], z_p = v[kCentroidZ];
  const double i_t = v[kTorsionConstant];
  for (SectionNode* node = First_Section_Node(); node; node = node->next) {
    node->work = 0;
    node->result[3] = 0;
  }
  for (SectionLine* line = First_Section_Line(); line; line = line->next) line->mark = 0;
  First_Section_Node()->work = 1;
  bool placed = true;
  while (placed) {
    placed = false;
    for (SectionNode* node = First_Section_Node(); node; node = node->next) {
      if (node->work != 1) continue;
      int index = 0;
      for (SectionLine* line = First_Section_Line(); line; line = line->next, ++index) {
        if (line->mark || (line->node_a != node && line->node_b != node)) continue;
        line->mark = 1;
        SectionNode* far = Far_Node(line, node);
        const double direction = line->node_a == node ? 1 : -1;
        const double w_far = node->result[3] + (far->y - node->y) * (z_p - node->z) -
                             (far->z - node->z) * (y_p - node->y) -
                             direction * st.twist_flow[index] * line->length / line->t_mean;
        if (far->work == 0) {
          far->result[3] = w_far;
          far->work = 1;
          placed = true;
        }
        line->line_values[1] = direction > 0 ? node->result[3] : w_far;
        line->line_values[2] = direction > 0 ? w_far : node->result[3];
        line->line_values[3] = i_t != 0 ? st.twist_flow[index] / i_t : 0;
      }
      node->work = 2;
    }
  }

  double w_min = 0, w_max = 0;
  auto mean_free = [&]() {
    double sum = 0, area = 0;
    for (const SectionLine* line = First_Section_Line(); line; line = line->next) {
      sum += (line->line_values[1] + line->line_values[2]) / 2 * line->line_values[0];
      area += line->line_values[0];
    }
    const double mean = area != 0 ? sum / area : 0;
    bool first = true;
    for (SectionLine* line = First_Section_Line(); line; line = line->next) {
      for (int e = 1; e <= 2; ++e) {
        const double w = line->line_values[e] -= mean;
        if (first) w_min = w_max = w;
        first = false;
        w_min = std::fmin(w_min, w);
        w_max = std::fmax(w_max, w);
      }
    }
    for (SectionNode* node = First_Section_Node(); node; node = node->next) {
      node->result[3] -= mean;
    }
  };
  mean_free();
  double t_min = 0, t_max = 0;
  bool first = true;
  for (const SectionLine* line = First_Section_Line(); line; line = line->next) {
    if (first) t_min = t_max = line->line_values[3];
    first = false;
    t_min = std::fmin(t_min, line->line_values[3]);
    t_max = std::fmax(t_max, line->line_values[3]);
  }

  double i_ww = 0, i_wy = 0, i_wz = 0;
  for (const SectionLine* line = First_Section_Line(); line; line = line->next) {
    const double a = line->line_values[0];
    const double wa = line->line_values[1], wb = line->line_values[2];
    const double ya = line->node_a->y - y_p, yb = line->node_b->y - y_p;
    const double za = line->node_a->z - z_p, zb = line->node_b->z - z_p;
    i_ww += a * (wa * wa + wa * wb + wb * wb) / 3;
    i_wy += a * (2 * (wa * ya + wb * yb) + wa * yb + wb * ya) / 6;
    i_wz += a * (2 * (wa * za + wb * zb) + wa * zb + wb * za) / 6;
  }
  const double y_m = v[kShearCentreY], z_m = v[kShearCentreZ];
  const double y_s = v[kCentroidY], z_s = v[kCentroidZ];
  double i_w = i_ww + (y_p - y_m) * i_wz + (z_m - z_p) * i_wy;
  if (std::fabs(i_w) < 1e-6) i_w = 0;
  v[kWarpingConstant] = i_w;
  v[kCentroidWarping] = i_w + (y_m - y_s) * i_wz + (z_s - z_m) * i_wy;

  // The shear centre as pole.
  auto to_shear_centre = [&](double w, const SectionNode* node) {
    return w + (z_m - z_p) * (node->y - y_p) - (y_m - y_p) * (node->z - z_p);
  };
  for (SectionLine* line = First_Section_Line(); line; line = line->next) {
    line->line_values[1] = to_shear_centre(line->line_values[1], line->node_a);
    line->line_values[2] = to_shear_centre(line->line_values[2], line->node_b);
  }
  for (SectionNode* node = First_Section_Node(); node; node = node->next) {
    node->result[3] = to_shear_centre(node->result[3], node);
  }
  mean_free();
  v[kWarpingOrdinateMin] = w_min;
  v[kWarpingOrdinateMax] = w_max;
  v[kCellTorsionStressMin] = t_min;
  v[kCellTorsionStressMax] = t_max;
}

// The sectorial moments of the walked area, scaled by I_w and corrected in closed cells.
void Sectorial_Moments() {
  SimpleState& st = Simple();
  for (SectionNode* node = First_Section_Node(); node; node = node->next) {
    node->carried_sectorial = 0;
  }
  Walk_All_Lines([](SectionLine* line, SectionNode* from, bool carried) {
    SectionNode* to = Far_Node(line, from);
    const bool forward = line->node_a == from;
    const double w_s = forward ? line->line_values[1] : line->line_values[2];
    const double w_e = forward ? line->line_values[2] : line->line_values[1];
    const double a = line->line_values[0];
    double s[11];
    for (int k = 0; k < kLinePoints; ++k) {
      const double f = k / 10.0;
      s[k] = (carried ? from->carried_sectorial : 0) + a * f * (w_s + (w_e - w_s) * f / 2);
    }
    to->carried_sectorial += s[10];
    Store_Series(line, from, s, line->sectorial_moment);
  });
  const double i_w = Section_Values().field[kWarpingConstant];
  for (SectionLine* line = First_Section_Line(); line; line = line->next) {
    for (int k = 0; k < kLinePoints; ++k) {
      line->sectorial_ratio[k] = i_w != 0 ? line->sectorial_moment[k] / i_w : 0;
    }
  }
  const std::size_t n = st.cells.size();
  if (n == 0) return;
  std::vector<double> a;
  Cell_Matrix_Of(a);
  std::vector<double> b(n, 0);
  for (std::size_t i = 0; i < n; ++i) {
    CellLineIterator it{&st.cells[i], 0};
    int sign = 1;
    while (SectionLine* line = Next_Cell_Line(&it, &sign)) {
      b[i] += sign * Simpson_Of(line->sectorial_ratio, line->length, Divide_By, line->t_mean);
    }
  }
  Solve_Cell_System_1(a.data(), b.data(), static_cast<int>(n));
  for (std::size_t i = 0; i < n; ++i) {
    CellLineIterator it{&st.cells[i], 0};
    int sign = 1;
    while (SectionLine* line = Next_Cell_Line(&it, &sign)) {
      for (int k = 0; k < kLinePoints; ++k) line->sectorial_ratio[k] -= sign * b[i];
    }
  }
}

// Area, centroid, extents and the largest thickness of the lines.
void Area_And_Extents() {
  double* v = Section_Values().field;
  const double* p = Section_Presets().field;
  double area = 0, first_y = 0, first_z = 0, t_max = 0;
  double y_min = 0, y_max = 0, z_min = 0, z_max = 0;
  bool first = true;
  for (SectionLine* line = First_Section_Line(); line; line = line->next) {
    const SectionNode* a = line->node_a;
    const SectionNode* b = line->node_b;
    const double l = line->length;
    line->line_values[0] = line->t_mean * l;
    area += line->line_values[0];
    first_y += line->line_values[0] * (a->y + b->y) / 2;
    first_z += line->line_values[0] * (a->z + b->z) / 2;
    t_max = std::fmax(t_max, line->t_mean);
    const double n_y = -(b->z - a->z) / l * line->t_mean / 2;
    const double n_z = (b->y - a->y) / l * line->t_mean / 2;
    for (const SectionNode* node : {a, b}) {
      for (double side : {1.0, -1.0}) {
        const double y = node->y + side * n_y, z = node->z + side * n_z;
        if (first) {
          y_min = y_max = y;
          z_min = z_max = z;
          first = false;
        }
        y_min = std::fmin(y_min, y);
        y_max = std::fmax(y_max, y);
        z_min = std::fmin(z_min, z);
        z_max = std::fmax(z_max, z);
      }
    }
  }
  if (Working_Section_Flags() & kModelFlagSectionValuesGiven) {
    v[kArea] = p[kArea];
    v[kCentroidY] = p[kCentroidY];
    v[kCentroidZ] = p[kCentroidZ];
    for (int f : {kPrincipalAngle, kPrincipalI1, kPrincipalI2, kModulusEtaMax, kModulusEtaMin,
                  kModulusZetaMax, kModulusZetaMin}) {
      v[f] = p[f];
    }
  } else {
    v[kArea] = area;
    double y_s = area != 0 ? first_y / area : 0;
    double z_s = area != 0 ? first_z / area : 0;
    v[kCentroidY] = std::fabs(y_s) < 1e-10 ? 0 : y_s;
    v[kCentroidZ] = std::fabs(z_s) < 1e-10 ? 0 : z_s;
  }
  v[kAreaTimesY] = v[kArea] * v[kCentroidY];
  v[kAreaTimesZ] = v[kArea] * v[kCentroidZ];
  v[kExtentYMin] = y_min;
  v[kExtentYMax] = y_max;
  v[kExtentZMin] = z_min;
  v[kExtentZMax] = z_max;
  v[kLargestThickness] = t_max;
}

}  // namespace

std::int32_t Compute_Simple_Section() {
  if (!All_Nodes_Connected()) {
    Set_Section_Status(kSectionNotConnected);
    return Section_Status();
  }
  // Every value of this computation is written anew; none of the previous section stays.
  Section_Values() = SectionValues{};
  try {
    Find_Single_Part_Cells();
    if (Section_Status() != kSectionOk) return Section_Status();
    Area_And_Extents();
    Single_Part_Second_Moments();
    double* v = Section_Values().field;
    v[kPolarRadiusSq] = std::fabs(v[kArea]) > 0.001 ? v[kPolarMoment] / v[kArea] : 0;
    First_Moments_And_Shear_Flows();
    Torsion_And_Shear_Centre();
    Single_Part_Warping();
    Sectorial_Moments();
  } catch (const std::bad_alloc&) {
    Simple().cells.clear();
    Section_Values() = SectionValues{};
    Section_Model_Head().cell_count = -2;
    Set_Section_Status(kSectionMemoryExhausted);
    return Section_Status();
  }
  double* v = Section_Values().field;
  const double* p = Section_Presets().field;
  if ((Working_Section_Flags() & kModelFlagPlasticGiven) && p[kPlasticModulus1] != 0 &&
      p[kPlasticModulus2] != 0) {
    v[kPlasticModulus1] = p[kPlasticModulus1];
    v[kPlasticModulus2] = p[kPlasticModulus2];
  } else {
    Plastic_Section_Moduli(v[kArea], v[kCentroidY], v[kCentroidZ]);
  }
  Find_Plate_Runs(0, 0);
  Fill_Section_Lists();
  Section_Model_Head().cell_count = static_cast<std::int32_t>(Simple().cells.size());
  return Section_Status();
}
