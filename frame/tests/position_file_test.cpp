#include "frame/position_file.h"

#include "base/envlib/file_names.h"
#include "base/envlib/program_state.h"
#include "connections/fastener.h"
#include "position/crane_runway_records/fatigue_params.h"
#include "position/crane_runway_records/load_intro_params.h"
#include "frame/driver.h"
#include "frame/new_position.h"
#include "position/load_tables.h"
#include "position/position_record.h"
#include "position/print_options.h"
#include "frame/tests/application_child.h"
#include "frame/startup_state.h"
#include "platform/zuzivazevu/environment.h"
#include "gui/details_form.h"
#include "sections/material_record.h"
#include "sections/profile_record.h"
#include "sections/safety_factors.h"
#include "testing/golden.h"
#include "testing/own_process.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

using testing_support::Read_Whole_File;
using testing_support::TempDir;

// Text written by a writer into a memory stream.
template <typename Writer>
std::string Text_Of(Writer writer) {
  char* data = nullptr;
  std::size_t size = 0;
  std::FILE* stream = open_memstream(&data, &size);
  writer(stream);
  std::fclose(stream);
  std::string text(data, size);
  std::free(data);
  return text;
}

// Reads a details section from the text into the position; gives the reader's result.
int Read_From(const std::string& text, DetailsPosition* position) {
  std::FILE* stream = fmemopen(const_cast<char*>(text.data()), text.size(), "r");
  int result = Read_Details_Section(stream, position);
  std::fclose(stream);
  return result;
}

// A details section of an older version, built the way files of that version hold it. The
// position has a first stiffener group of 2 stiffeners at 300 mm, spacing 150 mm, a transverse
// stiffener and a panel length of 3500 mm.
std::string Older_Section(int v, DetailsPosition* reference) {
  return Text_Of([&](std::FILE* f) {
    const DetailsPosition& r = *reference;
    ProfileRecord stiffener;
    Init_Profile(&stiffener);
    stiffener.type = 1;
    stiffener.h = 120.0;
    stiffener.t_w = 12.0;
    std::fprintf(f, " %d\n 0 1 0 0 1\n 1 0 0 0 0 0\n", v);
    Write_Safety_Factors(f, &r.safety_factors);
    Write_Material(f, &r.material);
    // Crane runway: a flat bar 50 mm wide, worn height 22.5 mm.
    std::fprintf(f, " 0 0 50.000000 22.500000 0 0 0 0\n");
    Write_Material(f, &r.crane_runway.rail_steel);
    std::fprintf(f, " 1 1 5.000000 60.000000");
    if (v >= 8) {
      std::fprintf(f, " 0 25.000000\n");
      Write_Fastener(f, &r.crane_runway.bolts);
    }
    if (v >= 9) std::fprintf(f, " 2");
    if (v >= 12) std::fprintf(f, " 50.000000");
    if (v >= 15) std::fprintf(f, " 2");
    if (v >= 16) std::fprintf(f, " 30.000000");
    std::fprintf(f, "\n");
    Write_Profile(f, &r.girder);
    // Buckling part.
    if (v <= 5) {
      for (int g = 0; g < 3; ++g) {
        std::fprintf(f, " %d 300.000000 150.000000 0.000000", g == 0 ? 2 : 0);
        if (v >= 4) std::fprintf(f, " 0");
        std::fprintf(f, "\n");
        Write_Profile(f, &stiffener);
      }
      std::fprintf(f, " 1\n");
    } else {
      std::fprintf(f, " 0.000000 0.000000 0.000000\n");
    }
    if (v <= 8) std::fprintf(f, " 3500.000000\n");
    std::fprintf(f, " 0.000000 0 0.000000 1 0 0 0 1 0.000000 0 0 1 1\n 0 0\n");
    if (v >= 2 && v <= 5) {
      std::fprintf(f, " 1\n");
      Write_Profile(f, &stiffener);
    }
    if (v >= 3) std::fprintf(f, " 0 0\n");
    if (v >= 5) {
      std::fprintf(f, " 0 0.0 0.0 0.0 0.0");
      if (v >= 20) std::fprintf(f, " 0.0 0.0 0.0 0.0 0.0 0.0 0.0 0.0 0.0 0.0 0.0 0.0");
      std::fprintf(f, "\n");
    }
    if (v > 8) {
      std::fprintf(f, " 0 1 1 1.350000 1\n 1.0 1.0 1.0 1.0\n 1 0 0 0\n");
      if (v >= 11) std::fprintf(f, " 0");
      if (v >= 17) std::fprintf(f, " 0");
      std::fprintf(f, "\n");
    }
    if (v > 9) {
      std::fprintf(f, " 1 0\n");
      if (v >= 18) {
        std::fprintf(f, " 0 0 0 20.000000 5.000000 100.000000\n");
        Write_Profile(f, &r.load_introduction.load_bearer);
        if (v != 18) std::fprintf(f, " 0\n");
      }
    }
    Write_Load_Tables(f, reference);
    Write_Print_Options(f, &r.print_options);
    if (v > 5) {
      std::fprintf(f, " 1 1\n");
      for (int g = 0; g < 3; ++g) {
        std::fprintf(f, " %d 300.000000 150.000000 0", g == 0 ? 2 : 0);
        if (v > 6) std::fprintf(f, " 7.000000");
        std::fprintf(f, "\n");
        Write_Profile(f, &stiffener);
      }
      Write_Profile(f, &stiffener);
    }
    if (v > 6) {
      std::fprintf(f, " 30.000000 6.000000");
      if (v > 20) std::fprintf(f, " 5.000000");
      if (v > 8) std::fprintf(f, " 3500.000000");
      std::fprintf(f, "\n");
    }
  });
}

class PositionFile : public ::testing::Test {
 protected:
  void SetUp() override {
    Refresh_Mode_Flag = 1;
    Reset_Details_Position(&reference_);
  }
  void TearDown() override {
    Release_Details_Position(&reference_);
    Release_Details_Position(&read_);
    Refresh_Mode_Flag = 0;
  }
  DetailsPosition reference_{};
  DetailsPosition read_{};
};

TEST_F(PositionFile, OlderVersionsReadTheValuesTheyHold) {
  for (int v : {5, 14, 18, 20, 22}) {
    SCOPED_TRACE(v);
    ASSERT_EQ(Read_From(Older_Section(v, &reference_), &read_), 0);
    EXPECT_EQ(read_.result_file, 1);
    EXPECT_EQ(read_.automatic_recalculation, 1);
    EXPECT_EQ(read_.longitudinal_stiffeners, 1);
    EXPECT_EQ(read_.stiffener_groups[0].count, 2);
    EXPECT_DOUBLE_EQ(read_.stiffener_groups[0].first_distance, 300.0);
    EXPECT_DOUBLE_EQ(read_.stiffener_groups[0].spacing, 150.0);
    EXPECT_EQ(read_.transverse_stiffeners, 1);
    EXPECT_DOUBLE_EQ(read_.transverse_section.h, 120.0);
    EXPECT_DOUBLE_EQ(read_.transverse_spacing, 3500.0);
    // Up to version 6 no transverse-stiffener values; the web weld from version 21 on.
    EXPECT_DOUBLE_EQ(read_.transverse_weld_flange, v > 6 ? 6.0 : 0.0);
    EXPECT_DOUBLE_EQ(read_.transverse_weld_web, v > 20 ? 5.0 : 0.0);
    EXPECT_DOUBLE_EQ(read_.stiffener_groups[0].further_value, v > 6 ? 7.0 : 0.0);
    // Up to version 14 the rail is worn by 25 % outside the fatigue kind, its height follows.
    if (v <= 14) {
      EXPECT_EQ(read_.crane_runway.wear, 2);
      EXPECT_DOUBLE_EQ(read_.crane_runway.height, 22.5 / 0.75);
    } else {
      EXPECT_EQ(read_.crane_runway.wear, 2);
    }
  }
}

TEST_F(PositionFile, ANegativeVersionGivesANewPosition) {
  ASSERT_EQ(Read_From(" -1\n 7 7 7\n", &read_), 0);
  ASSERT_EQ(read_.main_count, 1);
  EXPECT_DOUBLE_EQ(read_.main_rows[0].N_Ed, -1.0e6);
  EXPECT_DOUBLE_EQ(read_.main_rows[0].M_y_Ed, 1.5e9);
  EXPECT_DOUBLE_EQ(read_.girder.h, 1000.0);
}

TEST_F(PositionFile, ANewerVersionOrAShortFileIsAReadError) {
  testing::internal::CaptureStdout();
  EXPECT_EQ(Read_From(" 23\n", &read_), 1);
  EXPECT_EQ(testing::internal::GetCapturedStdout().find("Programm"), std::string::npos);  // silent
  EXPECT_EQ(Read_From("", &read_), 1);
  std::string whole = Older_Section(22, &reference_);
  EXPECT_EQ(Read_From(whole.substr(0, whole.size() / 2), &read_), 1);
}

TEST_F(PositionFile, WritingAndReadingGivesTheSamePosition) {
  DetailsPosition written{};
  New_Details_Position(&written);
  written.result_file = 1;
  written.automatic_recalculation = 1;
  written.longitudinal_stiffeners = 1;
  written.stiffener_groups[1].count = 3;
  written.stiffener_groups[1].further_value = 12.5;
  written.transverse_cut_out = 25.0;
  written.transverse_weld_web = 4.0;
  written.print_options.tolerance = 3.0;
  Reset_Load_Tables(&written, 3);
  written.main_rows[2].M_z_Ed = 2.0e6;
  const std::string first = Text_Of([&](std::FILE* f) { EXPECT_EQ(Write_Details_Section(f, &written), 0); });
  // The readers complete derived values (rail section values, padded names) on the first read;
  // from then on the text stays the same.
  ASSERT_EQ(Read_From(first, &read_), 0);
  const std::string second = Text_Of([&](std::FILE* f) { Write_Details_Section(f, &read_); });
  ASSERT_EQ(Read_From(second, &read_), 0);
  const std::string third = Text_Of([&](std::FILE* f) { Write_Details_Section(f, &read_); });
  EXPECT_EQ(third, second);
  EXPECT_EQ(read_.result_file, 1);
  EXPECT_EQ(read_.automatic_recalculation, 1);
  EXPECT_EQ(read_.longitudinal_stiffeners, 1);
  EXPECT_DOUBLE_EQ(read_.transverse_cut_out, 25.0);
  EXPECT_DOUBLE_EQ(read_.transverse_weld_web, 4.0);
  EXPECT_DOUBLE_EQ(read_.transverse_spacing, 4000.0);
  EXPECT_DOUBLE_EQ(read_.print_options.tolerance, 3.0);
  EXPECT_EQ(read_.main_count, 3);
  EXPECT_DOUBLE_EQ(read_.main_rows[2].M_z_Ed, 2.0e6);
  EXPECT_DOUBLE_EQ(read_.stiffener_groups[1].further_value, 12.5);
  Release_Details_Position(&written);
}

TEST_F(PositionFile, AFailedWriteIsReported) {
  std::FILE* full = std::fopen("/dev/full", "w");
  if (full == nullptr) GTEST_SKIP() << "no /dev/full";
  std::setvbuf(full, nullptr, _IONBF, 0);
  EXPECT_EQ(Write_Details_Section(full, &reference_), 1);
  std::fclose(full);
}

// Each unreadable file is kept beside the new one; a second one takes a name of its own and the
// copy kept the first time stays.
TEST_F(PositionFile, SavingKeepsAnUnreadableFileBesideTheNewOne) {
  TempDir dir;
  Set_File_Prefix(dir.file("ABCD").c_str());
  Set_Position_File_Names(dir.file("ABCD"), 7, 1);
  const struct {
    const char* bytes;
    const char* kept_as;
  } rounds[] = {{" 22\n broken\n", "ABCD_07.INP.unreadable"},
                {" 22\n broken again\n", "ABCD_07.INP.unreadable.2"}};
  for (const auto& round : rounds) {
    SCOPED_TRACE(round.kept_as);
    std::FILE* file = std::fopen(dir.file("ABCD_07.INP").c_str(), "w");
    std::fputs(round.bytes, file);
    std::fclose(file);
    Refresh_Mode_Flag = 0;
    testing::internal::CaptureStdout();  // the box "Lesefehler" without a screen
    EXPECT_EQ(Read_Position_File(), 0);
    std::string box = testing::internal::GetCapturedStdout();
    EXPECT_NE(box.find("Lesefehler"), std::string::npos);
    EXPECT_EQ(Position_File_Unreadable, 1);
    EXPECT_EQ(Save_Position_File(), 0);
    EXPECT_EQ(Position_File_Unreadable, 0);
    std::string kept;
    ASSERT_TRUE(Read_Whole_File(dir.file(round.kept_as), kept));
    EXPECT_EQ(kept, round.bytes);
    // The new file reads back.
    EXPECT_EQ(Read_Position_File(), 0);
    EXPECT_EQ(Position_File_Unreadable, 0);
  }
  std::string first;
  ASSERT_TRUE(Read_Whole_File(dir.file(rounds[0].kept_as), first));
  EXPECT_EQ(first, rounds[0].bytes);
  Release_Details_Position(&Current_Position);
}

}  // namespace

namespace {

// A store into a position the form was not loaded from leaves its γ_Mf input as read (as -refresh
// needs); after a load the pages' edits of the safety form reach the position.
TEST(FatigueSafetyFormOfThePages, StoredOnlyAfterALoad) {
  if (testing_support::Ran_Alone_In_New_Process()) return;
  static DetailsPosition position;
  DetailsPosition* p = &position;
  Init_Fatigue_Params(&p->fatigue);
  p->fatigue.gamma_mf_standard = 0;
  p->fatigue.gamma_mf = 1.15;
  Fatigue_Safety_Form = {1, 0, 1, 9.0};
  Store_Form_In_Position(p);
  EXPECT_EQ(p->fatigue.gamma_mf, 1.15);
  EXPECT_EQ(p->fatigue.gamma_mf_standard, 0);
  Copy_Position_To_Form(p);
  EXPECT_EQ(Fatigue_Safety_Form.gamma_mf, 1.15);
  Fatigue_Safety_Form.gamma_mf = 1.0;
  Fatigue_Safety_Form.consequence_class = 0;
  Store_Form_In_Position(p);
  EXPECT_EQ(p->fatigue.gamma_mf, 1.0);
  EXPECT_EQ(p->fatigue.consequence_class, 0);
  // Another position is not the form's.
  static DetailsPosition other;
  Init_Fatigue_Params(&other.fatigue);
  const double own = other.fatigue.gamma_mf;
  Store_Form_In_Position(&other);
  EXPECT_EQ(other.fatigue.gamma_mf, own);
}

}  // namespace

namespace {

// The fatigue example read into the page units of the window, converted back and saved gives
// byte for byte the file that a read and save without page units gives (the application number
// is fixed for a process, so the run is a child of its own).
TEST(PageUnitsOfThePosition, AFatiguePositionReadConvertedAndSavedIsUnchanged) {
  const std::string example = std::string(DETAILS_ENV_DIR) + "/../examples/F162_01.INP";
  std::string original;
  ASSERT_TRUE(Read_Whole_File(example, original)) << example;
  TempDir dir;
  const int code = Run_As_Application(162, [&] {
    const std::string id = dir.file("F162");
    const std::string file = id + "_01.INP";
    Set_File_Prefix(id.c_str());
    Set_Position_File_Names(id, 1, 1);
    // Read and saved as the position file: once as -refresh does (no page units), once as the
    // window does.
    std::string saved[2];
    for (int window = 0; window < 2; ++window) {
      if (std::FILE* copy = std::fopen(file.c_str(), "wb")) {
        std::fwrite(original.data(), 1, original.size(), copy);
        std::fclose(copy);
      }
      Refresh_Mode_Flag = window ? 0 : 1;
      if (Read_Position_File() != 0) return 1;
      DetailsPosition* p = &Current_Position;
      if (Position_In_Page_Units(p) != window) return 2;
      if (window) Store_Form_In_Position(p);
      if (Position_In_Page_Units(p)) return 3;
      if (Save_Position_File() != 0) return 4;
      if (!Read_Whole_File(file, saved[window])) return 5;
    }
    Refresh_Mode_Flag = 0;
    return saved[0] == saved[1] ? 0 : 6;
  });
  if (code == kApplicationNotSet) GTEST_SKIP() << "the application number is fixed in this process";
  EXPECT_EQ(code, 0);
}

}  // namespace

namespace {

// A load-introduction position (application 163) with the load on the bottom flange and no crane
// runway: the check turns the girder over and back, and what is saved after the calculation is
// what was read, with a welded girder whose top flange joint is fully penetrated (a child of its
// own, as above).
TEST(LoadOnTheBottomFlange, ACalculationLeavesThePositionAsRead) {
  const int code = Run_As_Application(163, [] {
    Refresh_Mode_Flag = 1;
    static DetailsPosition written, read;
    New_Details_Position(&written);
    ProfileRecord& g = written.girder;
    g.source = kProfileParametric;
    g.type = kIProfile;
    g.h = 1000;
    g.t_w = 10;
    g.b_fo = g.b_fu = 300;
    g.t_fo = 20;
    g.t_fu = 25;
    g.rolled = 0;
    g.a_o = 5;
    g.a_u = 4;
    g.full_penetration_top = 1;
    written.load_introduction.load_kind = kLoadSupport;
    written.transverse_loads.bottom_flange = 1;
    const std::string first = Text_Of([&](std::FILE* f) { Write_Details_Section(f, &written); });
    if (Read_From(first, &read) != 0) return 1;
    // The annex's partial factors, as every refresh after a read and the calculation put them in.
    Apply_NAD_Safety_Factors(&read.safety_factors);
    const std::string before = Text_Of([&](std::FILE* f) { Write_Details_Section(f, &read); });
    Calculate_And_Print_Position(&read, nullptr, 0);
    if (read.load_introduction.max_u <= 0.0) return 2;  // the check ran
    const std::string after = Text_Of([&](std::FILE* f) { Write_Details_Section(f, &read); });
    return after == before ? 0 : 3;
  });
  if (code == kApplicationNotSet) GTEST_SKIP() << "the application number is fixed in this process";
  EXPECT_EQ(code, 0);
}

}  // namespace
