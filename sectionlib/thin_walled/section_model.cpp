// The one thin-walled model: its head, node and line lists with their record pools, the status
// word, building and listing.
#include "sectionlib/thin_walled/section_model.h"

#include <cstdarg>
#include <cstdio>
#include <new>

#include "base/envlib/allocation.h"
#include "sectionlib/thin_walled/section_computation.h"

// Holds the single model in one static record and builds it by appending nodes and then lines,
// each line binding by id to nodes already in the list. Records come from free lists that clearing
// refills, so a pointer to a node or line must not be used after a clear. Failures while building
// go to a status word that keeps the first error. The listing functions and the one-entry line
// lookup walk the same linked lists, in the order of adding.
std::int32_t Thickness_Terms_Always = 0;
std::int32_t Multi_Part_Always = 0;

namespace {

// The free lists are chained through next alone; prev in a pooled record is stale. Each first/last
// pair is either both null or both set.
struct ModelState {
  SectionModelHead head;
  SectionValues values;
  SectionNode* first_node = nullptr;
  SectionNode* last_node = nullptr;
  SectionNode* free_nodes = nullptr;
  SectionLine* first_line = nullptr;
  SectionLine* last_line = nullptr;
  SectionLine* free_lines = nullptr;
  std::int32_t status = kSectionOk;
  int degraded = 0;
  SectionLine* cached_line = nullptr;
  std::int32_t cached_id = 0;
};

// The static is constructed on the first call, so the model is usable even from another file's
// static initialisation.
ModelState& Model() {
  static ModelState state;
  return state;
}

// A node record from the pool, or a new one; null when memory is exhausted. Records are never
// given back to the heap: cleared models feed the pools.
SectionNode* Take_Node_Record() {
  ModelState& m = Model();
  void* block = m.free_nodes;
  if (m.free_nodes) {
    m.free_nodes = m.free_nodes->next;
  } else {
    block = KVX_MALLOC(sizeof(SectionNode));
    if (!block) return nullptr;
  }
  // Constructing over the pooled block resets every field, so nothing of the earlier node
  // survives. The pool head therefore has to move to next before this line.
  return new (block) SectionNode{};
}

SectionLine* Take_Line_Record() {
  ModelState& m = Model();
  void* block = m.free_lines;
  if (m.free_lines) {
    m.free_lines = m.free_lines->next;
  } else {
    block = KVX_MALLOC(sizeof(SectionLine));
    if (!block) return nullptr;
  }
  return new (block) SectionLine{};
}

}  // namespace

SectionModelHead& Section_Model_Head() { return Model().head; }
SectionValues& Section_Values() { return Model().values; }
std::int32_t Section_Status() { return Model().status; }

void Set_Section_Status(std::int32_t code) {
  // With status 6 stored, a later 7 is ignored. Passing 0 cannot clear an error either; clearing
  // the model does that.
  if (Model().status == kSectionOk) Model().status = code;
}

int Section_Degraded() { return Model().degraded; }
void Mark_Section_Degraded() { Model().degraded = 1; }
void Clear_Section_Degraded() { Model().degraded = 0; }

SectionNode* First_Section_Node() { return Model().first_node; }
SectionLine* First_Section_Line() { return Model().first_line; }

void Reset_Section_Model() {
  // Clearing alone leaves the head and the section values, so both are replaced by their defaults
  // here.
  Clear_Section_Model();
  ModelState& m = Model();
  m.head = SectionModelHead{};
  m.values = SectionValues{};
}

void Clear_Section_Model() {
  ModelState& m = Model();
  m.status = kSectionOk;
  m.degraded = 0;
  // Whole lists go in front of the free lists in one step each.
  if (m.last_node) {
    // Example: nodes 1, 2, 3 in front of a pool holding X give the pool 1, 2, 3, X. Only the last
    // next pointer changes, whatever the list length.
    m.last_node->next = m.free_nodes;
    m.free_nodes = m.first_node;
  }
  m.first_node = m.last_node = nullptr;
  if (m.last_line) {
    m.last_line->next = m.free_lines;
    m.free_lines = m.first_line;
  }
  m.first_line = m.last_line = nullptr;
  // The cached record may soon be reused for a different line, so a lookup by the old id must not
  // find it.
  m.cached_line = nullptr;
  m.cached_id = 0;
  // The section tree refers to the lines just given back to the pool.
  Forget_Section_Record();
  Release_Derived_Section_State();
}

SectionNode* Add_Section_Node(std::int32_t id, double y, double z) {
  ModelState& m = Model();
  SectionNode* node = Take_Node_Record();
  if (!node) {
    Set_Section_Status(kSectionMemoryExhausted);
    return nullptr;
  }
  node->id = id;
  node->y = y;
  node->z = z;
  node->prev = m.last_node;
  if (m.last_node) {
    m.last_node->next = node;
  } else {
    m.first_node = node;
  }
  m.last_node = node;
  return node;
}

void Add_Section_Line(std::int32_t id, std::int32_t type, std::int32_t node_a,
                      std::int32_t node_b, const LineParams* params) {
  ModelState& m = Model();
  SectionLine* line = Take_Line_Record();
  if (!line) {
    Set_Section_Status(kSectionMemoryExhausted);
    return;
  }
  const LineParams p = params ? *params : LineParams{};
  line->prev = m.last_line;
  if (m.last_line) {
    m.last_line->next = line;
  } else {
    m.first_line = line;
  }
  m.last_line = line;

  line->id = id;
  line->type = type;
  line->t_a = p.value[0];
  line->t_b = p.value[1];
  line->t_mean = (p.value[0] + p.value[1]) / 2;
  // Value 2, the rise, is skipped here; it goes only into the geometry below.
  for (int i = 0; i < 6; ++i) line->outline_values[i] = p.value[3 + i];

  // Every matching node is counted; the last one in list order is bound.
  for (SectionNode* node = m.first_node; node; node = node->next) {
    // The two tests are independent, so a line with the same id at both ends counts two line ends
    // on that node.
    if (node->id == node_a) {
      line->node_a = node;
      ++node->line_ends;
    }
    if (node->id == node_b) {
      line->node_b = node;
      ++node->line_ends;
    }
  }
  if (line->node_a && line->node_b) {
    Calc_Line_Geometry(line->node_a->y, line->node_a->z, line->node_b->y, line->node_b->z,
                       p.value[2], line->t_a, line->t_b, 0.001, &line->geometry);
  } else {
    // The line stays in the list with a null node pointer and default geometry, so code walking
    // the lines has to test both ends.
    Set_Section_Status(kSectionNodeNotFound);
  }
}

void Add_Uniform_Section_Line(std::int32_t id, std::int32_t node_a, std::int32_t node_b,
                              double t) {
  LineParams p;
  p.value[0] = t;
  p.value[1] = t;
  Add_Section_Line(id, 0, node_a, node_b, &p);
}

int Get_Section_Nodes(std::int32_t* ids, double* ys, double* zs, int capacity) {
  if (!ids || !ys || !zs) return -1;
  int count = 0;
  for (const SectionNode* node = Model().first_node; node; node = node->next) {
    if (count >= capacity) return -1;
    ids[count] = node->id;
    ys[count] = node->y;
    zs[count] = node->z;
    ++count;
  }
  return count;
}

int Get_Section_Lines(std::int32_t* ids, std::int32_t* types, std::int32_t* node_ids_a,
                      std::int32_t* node_ids_b, LineParams* params, int capacity) {
  if (!ids || !types || !node_ids_a || !node_ids_b || !params) return -1;
  int count = 0;
  for (const SectionLine* line = Model().first_line; line; line = line->next) {
    // The test runs per line, so entries before the failing one are already written when -1 comes
    // back.
    if (count >= capacity || !line->node_a || !line->node_b) return -1;
    ids[count] = line->id;
    types[count] = line->type;
    node_ids_a[count] = line->node_a->id;
    node_ids_b[count] = line->node_b->id;
    // Value 2 keeps its initial 0 even for an arc, whose rise is in line->geometry.
    LineParams p;
    p.value[0] = line->t_a;
    p.value[1] = line->t_b;
    for (int i = 0; i < 6; ++i) p.value[3 + i] = line->outline_values[i];
    params[count] = p;
    ++count;
  }
  return count;
}

int Fill_Section_Lists() {
  ModelState& m = Model();
  SectionModelHead& head = m.head;
  head.node_count = 0;
  // Zeroed before the node pass, so the early return for too many nodes leaves no lines listed.
  // Exactly 100 nodes pass; the 101st triggers the return.
  head.line_count = 0;
  int index = 0;
  for (SectionNode* node = m.first_node; node; node = node->next) {
    if (index >= kFlatListSize) {
      head.node_count = kFlatListSize;
      return 1;
    }
    head.node_ids[index] = node->id;
    head.node_y[index] = static_cast<float>(node->y);
    head.node_z[index] = static_cast<float>(node->z);
    // The line pass below reads these indices, so nodes must go first. A computation reuses work,
    // after which they no longer hold.
    node->work = index;
    ++index;
  }
  head.node_count = index;
  index = 0;
  for (const SectionLine* line = m.first_line; line; line = line->next) {
    if (index >= kFlatListSize) {
      head.line_count = kFlatListSize;
      return 1;
    }
    head.line_ids[index] = line->id;
    head.line_node_a[index] = line->node_a ? line->node_a->work : -1;
    head.line_node_b[index] = line->node_b ? line->node_b->work : -1;
    head.line_t_mean[index] = static_cast<float>(line->t_mean);
    ++index;
  }
  head.line_count = index;
  return 0;
}

SectionLine* Find_Model_Line(std::int32_t id) {
  ModelState& m = Model();
  // The pointer test matters for id 0, which equals the initial cached_id while nothing is cached.
  // A failed search leaves the cache as it was.
  if (m.cached_line && m.cached_id == id) return m.cached_line;
  for (SectionLine* line = m.first_line; line; line = line->next) {
    if (line->id == id) {
      m.cached_line = line;
      m.cached_id = id;
      return line;
    }
  }
  return nullptr;
}

int Line_Type(const SectionLine* line) { return line ? line->type : 0; }

void Dwqb_Trace(const char* format, ...) {
  va_list args;
  va_start(args, format);
  std::vprintf(format, args);
  va_end(args);
  // Flushing at once keeps the diagnostic from waiting in the stdout buffer if the program stops
  // abnormally.
  std::fflush(stdout);
}

