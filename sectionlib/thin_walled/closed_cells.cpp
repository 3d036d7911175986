// Closed cells of a part: the cells buffer, the compatibility system of the constant cell flows
// (one unknown circulating flow per cell), its solution and the distribution of the solved
// flows onto the lines.
//
// A line bounds at most two cells, one on each side. The outline of a cell runs
// counter-clockwise; the right side of a line is walked from B to A (side flag 0x2), the left
// side from A to B. In a cell's equation the line counts with s = +1 when its cell outline walks
// it from B to A, else -1; a solved cell flow x adds -s·x to the line's flows (positive A to B).
#include <cstddef>
#include <cstring>

#include "base/envlib/allocation.h"
#include "sectionlib/thin_walled/torsion_warping.h"

namespace {

constexpr std::int32_t kTagBits = kSideTagLeft | kSideTagRight;
constexpr int kFirstCapacity = 10;

struct CellsBuffer {
  int count = 0;
  int capacity = 0;
  void* block = nullptr;
};

CellsBuffer& Cells() {
  static CellsBuffer buffer;
  return buffer;
}

std::size_t Block_Size(int capacity) {
  const std::size_t c = static_cast<std::size_t>(capacity);
  return c * sizeof(SectionCell) + (c * c + 3 * c) * sizeof(double);
}

// The cell index of one side of a line, or -1.
int Side_Cell(const SectionLine* cell_line, std::int32_t side_flags) {
  if (!(side_flags & kSideClosedCell) || !cell_line) return -1;
  const CellsBuffer& b = Cells();
  const SectionCell* cells = Section_Cells();
  for (int i = 0; i < b.count; ++i) {
    if (cells[i].cell_line == cell_line &&
        (cells[i].side_flags & kTagBits) == (side_flags & kTagBits)) {
      return i;
    }
  }
  return -1;
}

int Side_Sign(std::int32_t side_flags) { return (side_flags & kSideWalkRightBackward) ? 1 : -1; }

struct LineCells {
  int right = -1, left = -1;
  int s_right = 0, s_left = 0;
  double coupling = 0;  // sign of the off-diagonal term
};

LineCells Cells_Of(const SectionLine* line) {
  LineCells c;
  c.right = Side_Cell(line->right_outline, line->right_flags);
  c.left = Side_Cell(line->left_outline, line->left_flags);
  c.s_right = Side_Sign(line->right_flags);
  c.s_left = Side_Sign(line->left_flags);
  c.coupling = ((line->right_flags ^ line->left_flags) & kSideWalkRightBackward) ? -1 : 1;
  return c;
}

// Adds the line's terms to the matrix and to `columns` right-hand sides.
void Assemble(const SectionLine* line, const double* loads, int columns) {
  const PartLineResult* r = line ? line->part_entry : nullptr;
  if (!r) return;
  const LineCells c = Cells_Of(line);
  const int n = Section_Cell_Count();
  double* a = Cell_Matrix();
  const double f = r->inv_t_length;
  const int sides[2] = {c.right, c.left};
  const int signs[2] = {c.s_right, c.s_left};
  for (int side = 0; side < 2; ++side) {
    const int i = sides[side];
    if (i < 0) continue;
    for (int k = 0; k < columns; ++k) Cell_Column(k)[i] += signs[side] * loads[k];
    a[i * n + i] += f;
  }
  if (c.right >= 0 && c.left >= 0) {
    a[c.right * n + c.left] += c.coupling * f;
    a[c.left * n + c.right] += c.coupling * f;
  }
}

void Eliminate(double* a, double* const* b, int n, int columns) {
  for (int i = 0; i < n; ++i) {
    const double pivot = a[i * n + i];
    if (pivot == 0) continue;
    for (int j = i + 1; j < n; ++j) {
      if (a[j * n + j] == 0) continue;
      const double f = a[j * n + i] / pivot;
      for (int k = i + 1; k < n; ++k) {
        if (a[k * n + k] != 0) a[j * n + k] -= f * a[i * n + k];
      }
      for (int m = 0; m < columns; ++m) b[m][j] -= f * b[m][i];
    }
  }
  for (int i = n - 1; i >= 0; --i) {
    const double pivot = a[i * n + i];
    for (int m = 0; m < columns; ++m) {
      if (pivot == 0) {
        b[m][i] = 0;
        continue;
      }
      double sum = b[m][i];
      for (int k = i + 1; k < n; ++k) {
        if (a[k * n + k] != 0) sum -= a[i * n + k] * b[m][k];
      }
      b[m][i] = sum / pivot;
    }
  }
}

}  // namespace

int Section_Cell_Count() { return Cells().count; }
int Section_Cell_Capacity() { return Cells().capacity; }

const SectionCell* Section_Cells() { return static_cast<const SectionCell*>(Cells().block); }

double* Cell_Matrix() {
  CellsBuffer& b = Cells();
  if (!b.block) return nullptr;
  return reinterpret_cast<double*>(static_cast<char*>(b.block) +
                                   static_cast<std::size_t>(b.count) * sizeof(SectionCell));
}

double* Cell_Column(int k) {
  double* a = Cell_Matrix();
  const std::size_t n = static_cast<std::size_t>(Cells().count);
  return a ? a + n * n + static_cast<std::size_t>(k) * n : nullptr;
}

int REALLOC_DWQB_CELLS_BUFFER(SectionLine* cell_line, std::int32_t side_flags, void* /*user*/) {
  CellsBuffer& b = Cells();
  const int n = b.count;
  if (n + 1 > b.capacity || !b.block) {
    const int capacity = b.block ? n + 11 : (n + 1 > kFirstCapacity ? n + 11 : kFirstCapacity);
    // The cells move with the block; nothing after them is filled while cells are registered.
    void* grown = KVX_REALLOC(b.block, Block_Size(capacity));
    if (!grown) {
      Dwqb_Trace("REALLOC_DWQB_CELLS_BUFFER: ncells = %d, Speicherfehler !!!\n", n + 1);
      Set_Section_Status(kSectionMemoryExhausted);
      Mark_Section_Degraded();
      return 0;
    }
    b.block = grown;
    b.capacity = capacity;
  }
  SectionCell* cells = static_cast<SectionCell*>(b.block);
  // The matrix of the old count starts where the new cell goes; it is cleared after the walk.
  b.count = n + 1;
  cells[n].cell_line = cell_line;
  cells[n].side_flags = side_flags;
  return 1;
}

int Register_Part_Cells(SectionPart* part) {
  CellsBuffer& b = Cells();
  b.count = 0;
  CellWalker walker;
  walker.cell_post = REALLOC_DWQB_CELLS_BUFFER;
  Walk_Part_Cells(part, &walker);
  if (b.count > 0) {
    const std::size_t n = static_cast<std::size_t>(b.count);
    std::memset(Cell_Matrix(), 0, (n * n + 3 * n) * sizeof(double));
  }
  return b.count;
}

int Add_Line_To_Shear_Cells(SectionLine* line, int /*kind*/, void* /*user*/) {
  if (!line || !line->part_entry) return 1;
  const PartLineResult* r = line->part_entry;
  const double loads[3] = {r->open_flow_integral_1, r->open_flow_integral_2, r->w_a - r->w_b};
  Assemble(line, loads, 3);
  return 1;
}

int Add_Cell_Flows_To_Line(SectionLine* line, int /*kind*/, void* /*user*/) {
  if (!line || !line->part_entry) return 1;
  PartLineResult* r = line->part_entry;
  const LineCells c = Cells_Of(line);
  const int sides[2] = {c.right, c.left};
  const int signs[2] = {c.s_right, c.s_left};
  for (int side = 0; side < 2; ++side) {
    const int i = sides[side];
    if (i < 0) continue;
    const double d = -signs[side];
    const double x1 = Cell_Column(0)[i];
    const double x2 = Cell_Column(1)[i];
    const double x3 = Cell_Column(2)[i];
    r->shear_flow_1.at_a += d * x1;
    r->shear_flow_1.at_b += d * x1;
    r->shear_flow_2.at_a += d * x2;
    r->shear_flow_2.at_b += d * x2;
    r->cell_torsion_a += d * x3;
    r->cell_torsion_b += d * x3;
    r->w_b -= d * r->inv_t_length * x3;
  }
  return 1;
}

int Add_Line_To_Warping_Cells(SectionLine* line, int /*kind*/, void* /*user*/) {
  if (!line || !line->part_entry) return 1;
  const double load = line->part_entry->warping_load;
  Assemble(line, &load, 1);
  return 1;
}

int Add_Warping_Cell_Flows(SectionLine* line, int /*kind*/, void* /*user*/) {
  if (!line || !line->part_entry) return 1;
  PartLineResult* r = line->part_entry;
  const LineCells c = Cells_Of(line);
  const int sides[2] = {c.right, c.left};
  const int signs[2] = {c.s_right, c.s_left};
  for (int side = 0; side < 2; ++side) {
    const int i = sides[side];
    if (i < 0) continue;
    const double x = Cell_Column(0)[i];
    r->warping_flow.at_a += -signs[side] * x;
    r->warping_flow.at_b += -signs[side] * x;
  }
  return 1;
}

void Solve_Cell_System(double* matrix, double* b1, double* b2, double* b3, int n, int columns) {
  if (!matrix || !b1 || n <= 0) return;
  double* b[3] = {b1, b2, b3};
  Eliminate(matrix, b, n, columns == 3 && b2 && b3 ? 3 : 1);
}

void Solve_Cell_System_1(double* matrix, double* b, int n) {
  if (!matrix || !b || n <= 0) return;
  double* columns[1] = {b};
  Eliminate(matrix, columns, n, 1);
}
