// The system sketch of the input protocol: the record filled from the position, the free scale
// in the room of the kind, and the drawing file beside the print list.
#include "frame/input_protocol.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "base/envlib/program_state.h"
#include "frame/new_position.h"
#include "position/position_record.h"
#include "testing/golden.h"
#include "testing/streams.h"

namespace {

// The application number is fixed for a run, so each check runs in a process of its own; it
// ends with code 0 when every expectation holds.
template <class Check>
void Run_As(const char* application, Check check) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        setenv("DETAILS_APPLICATION", application, 1);
        DetailsPosition* p = &Current_Position;
        New_Details_Position(p);
        const bool ok = check(p);
        Release_Details_Position(p);
        std::exit(ok ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
}

std::string Read_Whole(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// A welded I girder 600 × 10 with flanges 300 × 20: clear web height 560, free flange width 145.
void Set_Welded_Girder(DetailsPosition* p) {
  ProfileRecord& g = p->girder;
  g.source = kProfileParametric;
  g.type = kIProfile;
  g.h = 600.0;
  g.t_w = 10.0;
  g.b_fo = g.b_fu = 300.0;
  g.t_fo = g.t_fu = 20.0;
}

TEST(PositionSketch, ABucklingGirderFitsTheRoomOfTheKindAndWritesItsDrawingFile) {
  Run_As("160", [](DetailsPosition* p) {
    testing_support::TempDir dir;
    Drawing_File_Name = dir.file("B1600001.SPF");
    p->print_options.graphics = 1;
    p->print_options.scale = 0.0;
    p->longitudinal_stiffeners = 0;
    testing_support::MemoryList list;
    // 1000 mm in 10 - 0.8 - 1.2 cm: 1:12.5.
    const double scale = Print_Position_Sketch(p, list.file());
    const std::string file = Read_Whole(Drawing_File_Name);
    if (scale != 12.5) std::fprintf(stderr, "scale %g\n", scale);
    return scale == 12.5 && list.text().find("#SHOWGRAFIC") != std::string::npos &&
           file.rfind("tavo-Blattor (1.0)A\n", 0) == 0 && file.find("*EOI") != std::string::npos;
  });
}

TEST(PositionSketch, NothingWithoutAListOrGraphicsOrWithAFailingStiffener) {
  Run_As("160", [](DetailsPosition* p) {
    testing_support::MemoryList list;
    p->print_options.graphics = 0;
    const bool off = Print_Position_Sketch(p, list.file()) == 0.0 && list.text().empty();
    p->print_options.graphics = 1;
    const bool no_list = Print_Position_Sketch(p, nullptr) == 0.0;
    // A stiffener section without dimensions fails its check: no sketch.
    p->longitudinal_stiffeners = 1;
    p->stiffener_groups[0].count = 2;
    p->stiffener_groups[0].section.h = 0.0;
    p->stiffener_groups[0].section.t_w = 0.0;
    const bool failing = Print_Position_Sketch(p, list.file()) == 0.0 &&
                         list.text().find("#SHOWGRAFIC") == std::string::npos;
    return off && no_list && failing;
  });
}

TEST(PositionSketch, TheRibDefaultsOfTheLoadIntroductionAreRestored) {
  Run_As("163", [](DetailsPosition* p) {
    p->print_options.graphics = 1;
    p->load_introduction.with_ribs = 1;
    Set_Welded_Girder(p);
    ProfileRecord& rib = p->transverse_section;
    rib.h = 0.0;
    rib.b_fo = 0.0;
    p->transverse_cut_out = 0.0;
    testing_support::MemoryList list;
    const bool drawn = Print_Position_Sketch(p, list.file()) > 0.0;
    return drawn && rib.h == 0.0 && rib.b_fo == 0.0 && p->transverse_cut_out == 0.0;
  });
}

// Unset rib dimensions take the defaults of a rib: its length l_st (b_fo) the clear web height,
// its width b_st (h) the free flange width. The sketch with the defaults is the sketch with those
// dimensions given.
TEST(PositionSketch, UnsetRibDimensionsDrawAsTheirDefaults) {
  Run_As("163", [](DetailsPosition* p) {
    testing_support::TempDir dir;
    p->print_options.graphics = 1;
    p->print_options.scale = 10.0;
    p->transverse_stiffeners = 1;
    p->load_introduction.with_ribs = 1;
    Set_Welded_Girder(p);
    ProfileRecord& rib = p->transverse_section;
    rib.t_w = 12.0;
    p->transverse_cut_out = 15.0;
    auto sketch = [&](double length, double width, const char* name) {
      rib.b_fo = length;
      rib.h = width;
      Drawing_File_Name = dir.file(name);
      testing_support::MemoryList list;
      if (Print_Position_Sketch(p, list.file()) <= 0.0) return std::string();
      return Read_Whole(Drawing_File_Name);
    };
    const std::string given = sketch(560.0, 145.0, "L1630001.SPF");
    const std::string defaulted = sketch(0.0, 0.0, "L1630002.SPF");
    const std::string swapped = sketch(145.0, 560.0, "L1630003.SPF");
    return !given.empty() && given == defaulted && given != swapped;
  });
}

}  // namespace
