/*
 * Exercises the global section model: node and line lists, first-error status, flat lists, line
 * lookup by id, and the comparison and copying of section keys. The model tests share one model,
 * so the fixture resets it before and after each of them, but the record pools live on from test
 * to test. The allocation wrapper links the two: tests watch its request counter to learn when a
 * pool has run dry and then make the next request fail. The key tests need no fixture, since their
 * keys are local.
 */
#include "sectionlib/thin_walled/section_model.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdlib>
#include <cstring>

// Record allocations of the engine reach this wrapper (the test program is linked with
// --wrap for Kvx_Malloc); it counts them and fails the next `fail_next_allocations` requests.
namespace {
int fail_next_allocations = 0;
// Never reset, so a reader has to compare it with a value taken beforehand.
int allocation_requests = 0;
}
// The linker option sends calls of the mangled name to the `__wrap_` symbol and resolves the
// `__real_` symbol to the engine's function. Both labels spell out the mangled parameter types, so
// a changed signature needs both changed too. The wrapper stays outside the unnamed namespace
// because the engine's object files must be able to link to it.
void* Real_Kvx_Malloc(const char* file, int line, const char* tag, std::size_t size)
    __asm__("__real__Z10Kvx_MallocPKciS0_m");
void* Wrapped_Kvx_Malloc(const char* file, int line, const char* tag, std::size_t size)
    __asm__("__wrap__Z10Kvx_MallocPKciS0_m");
void* Wrapped_Kvx_Malloc(const char* file, int line, const char* tag, std::size_t size) {
  // Counted before the failure check, so refused requests count as well.
  ++allocation_requests;
  if (fail_next_allocations > 0) {
    --fail_next_allocations;
    return nullptr;
  }
  return Real_Kvx_Malloc(file, line, tag, size);
}

namespace {

class SectionModelTest : public ::testing::Test {
 protected:
  void SetUp() override { Reset_Section_Model(); }
  void TearDown() override {
    // A test may leave a huge number of failures pending, which would otherwise hit the
    // allocations of the tests after it.
    fail_next_allocations = 0;
    Reset_Section_Model();
  }
};

TEST_F(SectionModelTest, LineBindsNodesAndComputesItsGeometry) {
  Add_Section_Node(1, 0, 0);
  Add_Section_Node(2, 3, 4);
  LineParams p;
  p.value[0] = 1.0;
  p.value[1] = 2.0;
  for (int i = 3; i < 9; ++i) p.value[i] = i;
  Add_Section_Line(7, 1, 1, 2, &p);
  ASSERT_EQ(Section_Status(), kSectionOk);
  const SectionLine* line = First_Section_Line();
  ASSERT_NE(line, nullptr);
  EXPECT_EQ(line->node_a->id, 1);
  EXPECT_EQ(line->node_b->id, 2);
  EXPECT_EQ(line->node_a->line_ends, 1);
  EXPECT_DOUBLE_EQ(line->t_mean, 1.5);
  // The parameters from index 3 on land in `outline_values`: entry 5 is `value[8]`, which the loop
  // set to 8.
  EXPECT_DOUBLE_EQ(line->outline_values[5], 8);
  EXPECT_DOUBLE_EQ(line->geometry.length, 5);
  EXPECT_DOUBLE_EQ(line->geometry.half_t_mean, 0.75);
  EXPECT_EQ(line->outline[9].flags, kOutlinePieceEmpty);
  EXPECT_EQ(Line_Type(line), 1);
  EXPECT_EQ(Line_Type(nullptr), 0);
}

TEST_F(SectionModelTest, MissingNodesSetStatusSixAndKeepTheFirstError) {
  // No nodes at all.
  Add_Uniform_Section_Line(1, 1, 2, 1.0);
  EXPECT_EQ(Section_Status(), kSectionNodeNotFound);
  // A line with missing nodes is still appended, with null for each end not found; the status
  // alone tells of the error.
  EXPECT_EQ(First_Section_Line()->node_a, nullptr);
  Clear_Section_Model();
  EXPECT_EQ(Section_Status(), kSectionOk);

  // One end found, the other not; a later error does not replace the first.
  Add_Section_Node(1, 0, 0);
  Add_Uniform_Section_Line(1, 1, 9, 1.0);
  EXPECT_EQ(Section_Status(), kSectionNodeNotFound);
  EXPECT_NE(First_Section_Line()->node_a, nullptr);
  EXPECT_EQ(First_Section_Line()->node_b, nullptr);
  fail_next_allocations = 1;
  Add_Section_Node(2, 1, 0);
  EXPECT_EQ(Section_Status(), kSectionNodeNotFound);
}

TEST_F(SectionModelTest, DuplicateIdsBindTheLastNodeAndCountEveryMatch) {
  Add_Section_Node(1, 0, 0);
  Add_Section_Node(1, 5, 0);
  Add_Uniform_Section_Line(1, 1, 1, 1.0);
  const SectionLine* line = First_Section_Line();
  EXPECT_EQ(line->node_a, line->node_b);
  EXPECT_DOUBLE_EQ(line->node_a->y, 5);
  // Each of the two line ends matches both nodes of id 1, so both count 2, even the first node, to
  // which nothing is bound.
  EXPECT_EQ(First_Section_Node()->line_ends, 2);
  EXPECT_EQ(line->node_a->line_ends, 2);
  EXPECT_EQ(line->geometry.length, 0);
}

// Takes node records until the engine asks the heap for one: then the node pool is empty.
SectionNode* Drain_Node_Pool() {
  // Needs `fail_next_allocations` at 0: the request that ends the loop must succeed, so that the
  // node returned is the newest one and the tail of the list.
  const int before = allocation_requests;
  SectionNode* last = nullptr;
  while (allocation_requests == before) last = Add_Section_Node(0, 0, 0);
  return last;
}

// The same for line records, with lines between the nodes 1 and 2 of the model.
void Drain_Line_Pool() {
  const int before = allocation_requests;
  while (allocation_requests == before) Add_Uniform_Section_Line(0, 1, 2, 1.0);
}

int Line_Count() {
  int count = 0;
  for (const SectionLine* line = First_Section_Line(); line; line = line->next) ++count;
  return count;
}

TEST_F(SectionModelTest, AllocationFailureSetsStatusSeven) {
  // Earlier tests of the program may have left records in the pools.
  Add_Section_Node(1, 0, 0);
  Add_Section_Node(2, 1, 0);
  const SectionNode* last = Drain_Node_Pool();
  Drain_Line_Pool();
  ASSERT_EQ(Section_Status(), kSectionOk);
  // With the pool drained, the next node has to come from the heap, so this single failure is
  // certain to hit it.
  fail_next_allocations = 1;
  EXPECT_EQ(Add_Section_Node(2, 1, 0), nullptr);
  EXPECT_EQ(Section_Status(), kSectionMemoryExhausted);
  // The old tail still ends the list: the failed request linked nothing behind it.
  EXPECT_EQ(last->next, nullptr);

  Clear_Section_Model();
  // The cleared records are reused without asking the heap: from here on every request fails.
  fail_next_allocations = 1 << 30;
  Add_Section_Node(1, 0, 0);
  EXPECT_EQ(Section_Status(), kSectionOk);
  Add_Section_Node(2, 1, 0);
  int reused = 0;
  // The bound only ends the loop should the failure never come.
  while (Section_Status() == kSectionOk && reused < 1000000) {
    Add_Uniform_Section_Line(1, 1, 2, 1.0);
    // Checked again after the call, so the line that failed is not counted.
    if (Section_Status() == kSectionOk) ++reused;
  }
  EXPECT_EQ(Section_Status(), kSectionMemoryExhausted);
  EXPECT_EQ(Line_Count(), reused);  // the failed line was not appended
}

TEST_F(SectionModelTest, ClearKeepsHeadAndValuesResetRestoresThem) {
  // The reference stays usable through clearing and resetting, which change the head in place.
  SectionModelHead& head = Section_Model_Head();
  std::strcpy(head.name, "HEB 200");
  head.reference_ids[0] = 4;
  head.flags = kModelFlagMultiPart;
  Section_Values().field[kArea] = 78.1;
  Add_Section_Node(1, 0, 0);
  Mark_Section_Degraded();
  Clear_Section_Model();
  EXPECT_STREQ(head.name, "HEB 200");
  EXPECT_EQ(head.reference_ids[0], 4);
  EXPECT_EQ(head.flags, kModelFlagMultiPart);
  EXPECT_DOUBLE_EQ(Section_Values().field[kArea], 78.1);
  EXPECT_EQ(First_Section_Node(), nullptr);
  EXPECT_EQ(Section_Degraded(), 0);

  Reset_Section_Model();
  // The reset name is a single blank, not an empty string.
  EXPECT_STREQ(head.name, " ");
  EXPECT_EQ(head.reference_ids[2], -1);
  EXPECT_EQ(head.flags, 0);
  EXPECT_EQ(Section_Values().field[kArea], 0);
}

TEST_F(SectionModelTest, GetSectionNodesAtAndBelowCapacity) {
  std::int32_t ids[3] = {0, 0, 0};
  double ys[3] = {0, 0, 0};
  double zs[3] = {0, 0, 0};
  EXPECT_EQ(Get_Section_Nodes(ids, ys, zs, 3), 0);
  for (int i = 0; i < 3; ++i) Add_Section_Node(10 + i, i, -i);
  EXPECT_EQ(Get_Section_Nodes(ids, ys, zs, 3), 3);
  EXPECT_EQ(ids[2], 12);
  EXPECT_DOUBLE_EQ(zs[2], -2);

  std::int32_t few_ids[2] = {0, 0};
  EXPECT_EQ(Get_Section_Nodes(few_ids, ys, zs, 2), -1);
  EXPECT_EQ(few_ids[1], 11);  // the capacity was filled first
  // Capacity 0 is an error only because nodes exist; the empty model above gave 0.
  EXPECT_EQ(Get_Section_Nodes(ids, ys, zs, 0), -1);
  EXPECT_EQ(Get_Section_Nodes(ids, nullptr, zs, 3), -1);
}

TEST_F(SectionModelTest, GetSectionLinesReturnsParamsAndRefusesUnboundLines) {
  Add_Section_Node(1, 0, 0);
  Add_Section_Node(2, 4, 0);
  LineParams p;
  p.value[0] = 1;
  p.value[1] = 2;
  p.value[2] = 1.0;  // the rise is not kept
  p.value[4] = 0.5;
  Add_Section_Line(3, 0, 1, 2, &p);
  std::int32_t ids[2], types[2], a[2], b[2];
  LineParams params[2];
  ASSERT_EQ(Get_Section_Lines(ids, types, a, b, params, 2), 1);
  EXPECT_EQ(a[0], 1);
  EXPECT_EQ(b[0], 2);
  EXPECT_DOUBLE_EQ(params[0].value[1], 2);
  EXPECT_DOUBLE_EQ(params[0].value[2], 0);
  EXPECT_DOUBLE_EQ(params[0].value[4], 0.5);
  EXPECT_EQ(Get_Section_Lines(ids, types, a, b, params, 0), -1);

  // Two lines fit the capacity of 2, so the -1 below comes from the missing node 99.
  Add_Uniform_Section_Line(4, 1, 99, 1.0);
  EXPECT_EQ(Get_Section_Lines(ids, types, a, b, params, 2), -1);
}

TEST_F(SectionModelTest, FillSectionListsWritesIndicesAndReportsFullLists) {
  Add_Section_Node(5, 1, 2);
  Add_Section_Node(6, 3, 4);
  Add_Uniform_Section_Line(1, 6, 5, 0.5);
  Add_Uniform_Section_Line(2, 6, 77, 0.5);
  EXPECT_EQ(Fill_Section_Lists(), 0);
  const SectionModelHead& head = Section_Model_Head();
  EXPECT_EQ(head.node_count, 2);
  EXPECT_EQ(head.line_count, 2);
  EXPECT_EQ(head.node_ids[1], 6);
  EXPECT_FLOAT_EQ(head.node_z[1], 4.0f);
  // The lists hold positions, not ids: node 6 was added second and has index 1, node 5 has index
  // 0. The missing node 77 becomes -1 without making the call fail.
  EXPECT_EQ(head.line_node_a[0], 1);
  EXPECT_EQ(head.line_node_b[0], 0);
  EXPECT_EQ(head.line_node_b[1], -1);
  EXPECT_FLOAT_EQ(head.line_t_mean[0], 0.5f);

  // 100 lines fit, 101 do not.
  Reset_Section_Model();
  Add_Section_Node(1, 0, 0);
  Add_Section_Node(2, 1, 0);
  for (int i = 0; i < kFlatListSize; ++i) Add_Uniform_Section_Line(i, 1, 2, 1.0);
  EXPECT_EQ(Fill_Section_Lists(), 0);
  Add_Uniform_Section_Line(100, 1, 2, 1.0);
  EXPECT_EQ(Fill_Section_Lists(), 1);
  EXPECT_EQ(head.line_count, kFlatListSize);

  // The 101st node stops the nodes at 100 and leaves no lines.
  Reset_Section_Model();
  for (int i = 0; i <= kFlatListSize; ++i) Add_Section_Node(i, i, 0);
  Add_Uniform_Section_Line(1, 0, 1, 1.0);
  EXPECT_EQ(Fill_Section_Lists(), 1);
  EXPECT_EQ(head.node_count, kFlatListSize);
  // The line joins two listed nodes, yet it is left out once the nodes overflow.
  EXPECT_EQ(head.line_count, 0);
}

TEST_F(SectionModelTest, FindModelLineUsesTheCacheUntilCleared) {
  Add_Section_Node(1, 0, 0);
  Add_Section_Node(2, 1, 0);
  Add_Uniform_Section_Line(8, 1, 2, 1.0);
  Add_Uniform_Section_Line(9, 2, 1, 1.0);
  SectionLine* nine = Find_Model_Line(9);
  ASSERT_NE(nine, nullptr);
  EXPECT_EQ(nine->id, 9);
  EXPECT_EQ(Find_Model_Line(9), nine);
  EXPECT_EQ(Find_Model_Line(10), nullptr);
  Clear_Section_Model();
  EXPECT_EQ(Find_Model_Line(9), nullptr);
}

// The key borrows `data`, so it must not be passed to Free_Section_Key. The shape is copied
// without its terminating zero; the bytes behind it stay as the constructor left them.
SectionKey Key(const char* shape, int length, unsigned char* data) {
  SectionKey key;
  std::memcpy(key.shape, shape, std::strlen(shape));
  key.data_length = length;
  key.data_capacity = length;
  key.data = data;
  return key;
}

TEST(SectionKeys, Comparison) {
  unsigned char one[] = {1, 2, 3};
  unsigned char two[] = {1, 2, 4};
  const SectionKey a = Key("IPE 200", 3, one);
  const SectionKey b = Key("IPE 200", 3, two);
  const SectionKey shorter = Key("IPE 200", 2, two);
  const SectionKey other = Key("IPE 220", 3, one);
  const SectionKey no_block = Key("IPE 200", 3, nullptr);
  SectionKey empty_a = Key("HEA", 0, one);
  SectionKey empty_b = Key("HEA", 0, two);
  // Null sorts before a key. The shape decides first: `a` and `other` share their data, and '0' <
  // '2' gives -1. Then the bytes decide, 3 < 4 for `a` and `b`. At length 0 the differing blocks
  // are ignored, and a missing block sorts before a present one.
  struct Case {
    const SectionKey* a;
    const SectionKey* b;
    int expected;
  } cases[] = {
      {nullptr, nullptr, 0}, {nullptr, &a, -1}, {&a, nullptr, 1},
      {&a, &a, 0},           {&a, &b, -1},      {&b, &a, 1},
      {&a, &other, -1},      {&empty_a, &empty_b, 0},
      {&no_block, &a, -1},   {&a, &no_block, 1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Compare_Section_Keys(c.a, c.b), c.expected);
  }
  // The length is compared in its stored bytes: 3 and 2 differ in the first byte.
  EXPECT_NE(Compare_Section_Keys(&a, &shorter), 0);
}

TEST(SectionKeys, CopyGrowsTheBlockAndFreeForgetsIt) {
  unsigned char data[] = {9, 8, 7, 6};
  const SectionKey src = Key("RHS", 4, data);
  SectionKey dst;
  EXPECT_EQ(Copy_Section_Key(nullptr, &src), 0);
  ASSERT_EQ(Copy_Section_Key(&dst, &src), 1);
  EXPECT_EQ(Compare_Section_Keys(&dst, &src), 0);
  EXPECT_EQ(dst.data_capacity, 4);
  // Kept to show below that the copy of length 0 neither frees nor replaces the block.
  unsigned char* block = dst.data;

  // Length 0 copies the shape and the length only and keeps the block.
  const SectionKey empty = Key("CHS", 0, nullptr);
  ASSERT_EQ(Copy_Section_Key(&dst, &empty), 1);
  EXPECT_EQ(dst.data, block);
  EXPECT_EQ(dst.data_length, 0);
  EXPECT_EQ(dst.shape[0], 'C');

  // A length without a block is refused.
  const SectionKey broken = Key("RHS", 4, nullptr);
  EXPECT_EQ(Copy_Section_Key(&dst, &broken), 0);
  // Still 0 from the copy before: the refused copy did not take over the length 4.
  EXPECT_EQ(dst.data_length, 0);

  Free_Section_Key(&dst);
  EXPECT_EQ(dst.data, nullptr);
  // The capacity must go to 0 along with the pointer, or the next copy would take the block for
  // large enough and write through null.
  EXPECT_EQ(dst.data_capacity, 0);
  // A freed key can be copied into again.
  ASSERT_EQ(Copy_Section_Key(&dst, &src), 1);
  EXPECT_EQ(dst.data[3], 6);
  Free_Section_Key(&dst);
}

}  // namespace
