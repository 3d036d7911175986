#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "codepage/codepage.h"
#include "base/envlib/program_state.h"
#include "position/load_tables.h"
#include "position/position_record.h"
#include "position/tests/position_test_support.h"

using namespace position_test;

namespace {

enum Kind { kBuckling, kFatigue, kLoadIntroduction };

void Set_Kind(DetailsPosition* p, Kind kind) {
  p->buckling_kind = kind == kBuckling;
  p->fatigue_kind = kind == kFatigue;
  p->load_introduction_kind = kind == kLoadIntroduction;
}

TEST(LoadRows, LoadedRowsByTheInPlaneFlag) {
  struct Case {
    double N, V_z, M_y, V_y, M_z, M_x;
    int in_plane;
    int expected;
  };
  const Case cases[] = {
      {0, 0, 0, 0, 0, 5e6, 0, 1},  // M_x = 5 kNm alone
      {0, 0, 0, 0, 0, 5e6, 1, 0},
      {0.0005, 0, -0.0009, 0, 0, 0, 0, 0},
      {0, 0.002, 0, 0, 0, 0, 1, 1},
      {0, 0, 0, -0.01, 0, 0, 0, 1},
  };
  for (const Case& c : cases) {
    LoadCombinationRow row{" ", c.N, c.V_z, c.M_y, c.V_y, c.M_z, c.M_x};
    EXPECT_EQ(Is_Load_Row_Nonzero(&row, c.in_plane), c.expected) << c.N << " " << c.M_x;
  }
}

TEST(LoadRows, ResetGivesEveryKindItsRows) {
  struct Case {
    Kind kind;
    int count;
    int main_rows;
    int ultimate_rows;
  };
  const Case cases[] = {
      {kBuckling, 0, 1, 0},         {kFatigue, 0, 2, 0}, {kLoadIntroduction, 0, 1, 1},
      {kBuckling, 3, 3, 3},         {kFatigue, 1, 2, 1},
  };
  for (const Case& c : cases) {
    TestPosition p;
    Set_Kind(p.get(), c.kind);
    p->transverse_loads.F_z_Ed = 5.0;
    p->local_stresses[5] = 3.0;
    p->unstiffened_axis = 1;
    Reset_Load_Tables(p.get(), c.count);
    EXPECT_EQ(p->main_count, c.main_rows);
    EXPECT_EQ(p->ultimate_count, c.ultimate_rows);
    EXPECT_EQ(p->ultimate_rows == nullptr, c.ultimate_rows == 0);
    EXPECT_STREQ(p->main_rows[c.main_rows - 1].name, " ");
    EXPECT_EQ(p->transverse_loads.F_z_Ed, 0.0);
    EXPECT_EQ(p->local_stresses[5], 0.0);
    EXPECT_EQ(p->unstiffened_axis, 0);
  }
}

TEST(LoadRows, AnyLoadGivenByKindAndList) {
  TestPosition p;
  Set_Kind(p.get(), kFatigue);
  Reset_Load_Tables(p.get(), 0);
  EXPECT_EQ(Is_Any_Load_Given(p.get(), 0), 1);  // every fatigue row counts
  EXPECT_EQ(Is_Any_Load_Given(p.get(), 1), 0);  // no ultimate rows
  Set_Kind(p.get(), kBuckling);
  EXPECT_EQ(Is_Any_Load_Given(p.get(), 0), 0);
  p->main_rows[1].M_z_Ed = 2e6;  // out of plane: counts only with biaxial reduced stresses
  EXPECT_EQ(Is_Any_Load_Given(p.get(), 0), 0);
  p->biaxial = 1;
  p->buckling.method = kReducedStressMethod;
  EXPECT_EQ(Is_Any_Load_Given(p.get(), 0), 1);
}

// A load-introduction position of one main and one ultimate row.
class LoadFile : public ::testing::Test {
 protected:
  void SetUp() override {
    Set_Kind(p.get(), kLoadIntroduction);
    Reset_Load_Tables(p.get(), 1);
  }
  std::string Written() {
    return Written_By([this](std::FILE* s) { EXPECT_EQ(Write_Load_Tables(s, p.get()), 0); });
  }
  int Read(const std::string& text) {
    return Read_From(text, [this](std::FILE* s) { return Read_Load_Tables(s, p.get()); });
  }
  TestPosition p;
};

TEST_F(LoadFile, WritesVersionEightAndReadsItBack) {
  p->main_rows[0] = {"Lk 1 Wind", -1000.0, 2000.0, 3e6, 4.0, 5.0, 6.0};
  p->ultimate_rows[0] = {" ", 0, 130000.0, 1e8, 0, 0, 0};
  TransverseLoads& t = p->transverse_loads;
  t = {1, 79600.0, 10.0, 100000.0, 20.0, 5.0, 20.0, 1500.0, 2, 1, 300.0, 50.0};
  p->unstiffened_axis = 1;
  const std::string text = Written();
  const std::string name = "Lk~1~Wind~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~";
  const std::string blank(40, '~');
  EXPECT_EQ(text, " 8\n 1\n " + name +
                      "\n -1000.000000 2000.000000 3000000.000000 4.000000 5.000000 6.000000\n"
                      " 79600.000000 10.000000 1500.000000 1 50.000000 5.000000 1 20.000000 2 1 "
                      "300.000000\n 1 0\n " +
                      blank +
                      "\n 0.000000 130000.000000 100000000.000000 0.000000 0.000000 0.000000\n"
                      " 100000.000000 20.000000\n");
  EXPECT_STREQ(p->ultimate_rows[0].name, "");  // left as it reads back

  TestPosition copy;
  Set_Kind(copy.get(), kLoadIntroduction);
  ASSERT_EQ(Read_From(text, [&](std::FILE* s) { return Read_Load_Tables(s, copy.get()); }), 0);
  EXPECT_STREQ(copy->main_rows[0].name, "Lk 1 Wind");
  EXPECT_EQ(copy->main_rows[0].M_x_Ed, 6.0);
  EXPECT_EQ(copy->ultimate_rows[0].V_z_Ed, 130000.0);
  EXPECT_EQ(copy->transverse_loads.x_e, 300.0);
  EXPECT_EQ(copy->transverse_loads.H_Ed_uls, 20.0);
  EXPECT_EQ(copy->unstiffened_axis, 1);
}

TEST_F(LoadFile, NamesKeepFortyCharacters) {
  const std::string name45 = "ABCDEFGHIJ" "KLMNOPQRST" "UVWXYZabcd" "efghijklmn" "opqrs";
  std::strcpy(p->main_rows[0].name, name45.c_str());
  const std::string text = Written();
  EXPECT_EQ(p->main_rows[0].name, name45.substr(0, 40));
  ASSERT_EQ(Read(text), 0);
  EXPECT_EQ(p->main_rows[0].name, name45.substr(0, 40));
}

TEST_F(LoadFile, OlderVersionsFillWhatTheyLack) {
  // Version 4: three values a row, then F_z H a_R bottom s_s e_y axis n_y.
  ASSERT_EQ(Read(" 4\n 2\n A\n 1 2 3\n B\n 4 5 6\n 700 80 900 1 10 11 1 12\n"), 0);
  EXPECT_EQ(p->main_count, 2);
  EXPECT_EQ(p->main_rows[1].M_y_Ed, 6.0);
  EXPECT_EQ(p->main_rows[1].V_y_Ed, 0.0);
  EXPECT_EQ(p->main_rows[1].M_z_Ed, 0.0);
  EXPECT_EQ(p->main_rows[1].M_x_Ed, 0.0);
  EXPECT_EQ(p->transverse_loads.e_y, 11.0);
  EXPECT_EQ(p->transverse_loads.n_y, 12.0);
  // Before version 7 load introduction took the one list for both states, and before version 8
  // the ultimate loads are the serviceability ones.
  ASSERT_EQ(p->ultimate_count, 2);
  EXPECT_STREQ(p->ultimate_rows[1].name, "B");
  EXPECT_EQ(p->ultimate_rows[1].V_z_Ed, 5.0);
  EXPECT_EQ(p->transverse_loads.F_z_Ed_uls, 700.0);
  EXPECT_EQ(p->transverse_loads.H_Ed_uls, 80.0);

  // Versions 2 and 3 keep the transverse-load switch of the buckling check in the load part.
  ASSERT_EQ(Read(" 3\n 1\n A\n 1 2 3\n 700 80 900 1 10 1 1\n"), 0);
  EXPECT_EQ(p->buckling.transverse_load, 1);
  EXPECT_EQ(p->transverse_loads.e_y, 0.0);
  EXPECT_EQ(p->unstiffened_axis, 1);

  // Version 6 outside load introduction leaves the ultimate list empty.
  Set_Kind(p.get(), kBuckling);
  ASSERT_EQ(Read(" 6\n 1\n A\n 1 2 3 4 5 6\n 1 2 3 1 4 5 0 6 3 1 7\n"), 0);
  EXPECT_EQ(p->ultimate_count, 0);
  EXPECT_EQ(p->transverse_loads.wheel_position, 3);
  EXPECT_EQ(p->transverse_loads.x_e, 7.0);
}

TEST_F(LoadFile, LongListsReadInFull) {
  std::string text = " 8\n 3000\n";
  for (int i = 0; i < 3000; ++i)
    text += " L" + std::to_string(i) + "\n 1 2 3 4 5 " + std::to_string(i) + "\n";
  text += " 1 2 3 1 4 5 0 6 3 1 7\n 0 0\n 1 2\n";
  ASSERT_EQ(Read(text), 0);
  ASSERT_EQ(p->main_count, 3000);
  EXPECT_STREQ(p->main_rows[2999].name, "L2999");
  EXPECT_EQ(p->main_rows[2999].M_x_Ed, 2999.0);
  EXPECT_EQ(p->ultimate_count, 0);
}

TEST_F(LoadFile, RefusesNewerVersionsAndMalformedParts) {
  const int refresh = Refresh_Mode_Flag;
  Refresh_Mode_Flag = 1;  // the refusal is silent
  const std::string cases[] = {
      " 9\n 1\n A\n 1 2 3 4 5 6\n",
      " 8\n -1\n",
      " 8\n 1\n A\n 1 2\n",
      " 8\n 1\n " + std::string(48, 'x') + "\n 1 2 3 4 5 6\n",  // a name longer than its field
      " 8\n 1\n A\n 1 2 3 4 5 6\n 1 2 3 1 4 5 0 6 3 1 7\n 1 0\n B\n 1 2 3 4 5 6\n 100\n",
      // A damaged count meets the end of the file before it claims its memory.
      " 8\n 2000000000\n A\n 1 2 3 4 5 6\n",
      " 8\n 1\n A\n 1 2 3 4 5 6\n 1 2 3 1 4 5 0 6 3 1 7\n 2000000000 0\n",
  };
  for (const std::string& text : cases) EXPECT_EQ(Read(text), 1) << text;
  Refresh_Mode_Flag = refresh;
  EXPECT_EQ(Write_Load_Tables(nullptr, p.get()), 1);
  EXPECT_EQ(Read_Load_Tables(nullptr, p.get()), 1);
}

}  // namespace
