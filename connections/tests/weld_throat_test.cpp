#include "connections/weld_throat.h"

#include <gtest/gtest.h>

#include <string>

#include "codepage/codepage.h"
#include "base/print/markup_kit.h"
#include "nad/sets/active_set.h"
#include "testing/message_capture.h"
#include "testing/streams.h"

namespace {

using testing_support::MemoryList;
using testing_support::MessageCapture;

class WeldThroat : public ::testing::Test {
 protected:
  void SetUp() override {
    variant_ = Get_Active_NAD_EC3()->variant;
    EC3_1_8_Note_Flag = 0;
  }
  void TearDown() override {
    Get_Active_NAD_EC3()->variant = variant_;
    EC3_1_8_Note_Flag = 0;
  }
  static void German(bool on) { Get_Active_NAD_EC3()->variant = on ? 1 : 0; }

  static Weld Fillet(double a) {
    Weld w;
    Init_Weld(&w);
    w.a = a;
    return w;
  }
  static Weld Butt(double a, double theta, int full) {
    Weld w;
    Init_Weld(&w);
    w.kind = kWeldButt;
    w.a = a;
    w.theta = theta;
    w.full_penetration = full;
    return w;
  }
  // Runs the check with a print list; gives the result and leaves the text (UTF-8) in text_.
  int Run(Weld& w, double t1, double t2, int side, int hollow, int print_always = 0,
          int message_flag = 0) {
    MemoryList list;
    const int result =
        Check_Weld_Throat(&w, t1, t2, side, hollow, list.file(), message_flag, "", print_always);
    text_ = Cp850_To_Utf8(list.text());
    return result;
  }
  bool Printed(const std::string& part) const { return text_.find(part) != std::string::npos; }

  std::string text_;

 private:
  int variant_ = 0;
};

TEST_F(WeldThroat, AngleIsNormalised) {
  struct Case {
    int kind;
    double theta, t1, t2, expected;
  };
  const Case cases[] = {
      {kWeldFillet, 150, 10, 12, 120},  {kWeldFillet, 50, 10, 12, 60},
      {kWeldFillet, 0, 10, 12, 90},     {kWeldFillet, 0.05, 0, 0, 90},
      {kWeldFillet, 150, 0, 0, 150},    // unknown thicknesses: not clamped
      {kWeldFillet, 75, 10, 12, 75},    {kWeldSlot, 40, 10, 12, 90},
      {kWeldPlug, 0, 10, 12, 90},       {kWeldButt, 0, 10, 12, 0},
      {kWeldButt, 150, 10, 12, 150},
  };
  German(false);
  for (const Case& c : cases) {
    Weld w = Fillet(4);
    w.kind = c.kind;
    w.theta = c.theta;
    w.d = 20;
    w.l = 60;
    Check_Weld_Throat(&w, c.t1, c.t2, 0, 0, nullptr, 0, "", 0);
    EXPECT_EQ(w.theta, c.expected) << c.kind << " " << c.theta;
  }
}

TEST_F(WeldThroat, UnknownThicknessesOnlySetTheAngle) {
  for (bool german : {false, true}) {
    German(german);
    Weld w = Fillet(4);
    w.theta = 0;
    EXPECT_EQ(Run(w, 0, 0, 0, 0), 0);
    EXPECT_EQ(w.theta, 90);
    EXPECT_EQ(text_, "");
  }
  EXPECT_EQ(Check_Weld_Throat(nullptr, 10, 10, 0, 0, nullptr, 0, "", 0), 0);
}

TEST_F(WeldThroat, PartThickness) {
  German(false);
  MessageCapture boxes;
  Weld w = Fillet(3);
  EXPECT_EQ(Run(w, 3, 10, 0, 0, 0, 1), 1);
  EXPECT_TRUE(Printed("Blechdicke t╬\\1╬r = 3.0 mm < 4.0 mm  " + Cp850_To_Utf8(Mark_Not_Ok())))
      << text_;
  EXPECT_FALSE(Printed("t╬\\2╬r")) << text_;
  ASSERT_EQ(boxes.shown().size(), 1u);
  EXPECT_EQ(boxes.shown()[0], "Blechdicke t1 = 3.0 mm < 4.0 mm");

  // The wall of a hollow section may be thinner.
  w = Fillet(3);
  EXPECT_EQ(Run(w, 3, 3, 0, 1, 1), 0);
  EXPECT_TRUE(Printed("Hohlprofil: Blechdicke t╬\\2╬r = 3.0 mm > 2.5 mm  " +
                      Cp850_To_Utf8(Mark_Ok_Violet())))
      << text_;
  w = Fillet(3);
  EXPECT_EQ(Run(w, 10, 2, 0, 1, 0, 1), 1);
  EXPECT_EQ(boxes.shown().back(), "Hohlprofil: Blechdicke t2 = 2.0 mm < 2.5 mm");
}

TEST_F(WeldThroat, FilletThroatLimitsAreNotesNotErrors) {
  const std::string condition = Cp850_To_Utf8(Mark_EC3_Condition());
  struct Case {
    bool german;
    double a, t1, t2;
    const char* printed;  // "" for nothing at all
    const char* not_printed;
    bool note;
  };
  const Case cases[] = {
      {true, 3, 16, 10,
       "NA-DE: Blechdicke t╬\\max╬r ‗ 3 mm: Nahtdicke a = 3.0 mm < a╬\\min╬r = "
       "t╬\\max╬r╬/1/2╬r - 0.5 = 3.50 mm  ",
       "a╬\\min╬r = 3 mm", true},
      {true, 2.5, 40, 10,
       "NA-DE: Blechdicke t╬\\max╬r ‗ 30 mm: Nahtdicke a = 2.5 mm < a╬\\min╬r = 5 mm  ",
       "a╬\\min╬r = 3 mm", true},
      {false, 2.5, 10, 10, "Nahtdicke a = 2.5 mm < a╬\\min╬r = 3 mm  ", "NA-DE", true},
      {false, 10, 8, 8, "", "", false},  // recommended rules: no upper limit
      {true, 10, 8, 8,
       "Nahtdicke a = 10.0 mm > a╬\\max╬r = 0.7╬/.╬rt╬\\min╬r = 5.6 mm (Schweißtechnik, s. DIN "
       "18800)  " ,
       "EC 3", false},
      {true, 4, 16, 10, "", "", false},  // 4 ≥ 3.5 and ≤ 7
  };
  for (const Case& c : cases) {
    German(c.german);
    EC3_1_8_Note_Flag = 0;
    Weld w = Fillet(c.a);
    EXPECT_EQ(Run(w, c.t1, c.t2, 0, 0), 0) << c.printed;
    if (*c.printed) {
      EXPECT_TRUE(Printed(c.printed)) << text_;
    } else {
      EXPECT_EQ(text_, "");
    }
    if (*c.not_printed) {
      EXPECT_FALSE(Printed(c.not_printed)) << text_;
    }
    EXPECT_EQ(Printed(condition), c.note) << text_;
    EXPECT_EQ(EC3_1_8_Note_Flag, c.note ? 1 : 0) << c.printed;
  }
  // The note is set only when the violation is printed.
  German(true);
  EC3_1_8_Note_Flag = 0;
  Weld w = Fillet(3);
  EXPECT_EQ(Check_Weld_Throat(&w, 16, 10, 0, 0, nullptr, 0, "", 0), 0);
  EXPECT_EQ(EC3_1_8_Note_Flag, 0);
}

TEST_F(WeldThroat, MinimumThroatMessageBoxes) {
  German(true);
  MessageCapture boxes;
  Weld w = Fillet(3);
  Check_Weld_Throat(&w, 16, 10, 0, 0, nullptr, 1, "Blech 1: ", 0);
  ASSERT_EQ(boxes.shown().size(), 1u);
  EXPECT_EQ(Cp850_To_Utf8(boxes.shown()[0]),
            "Blech 1: NA-DE: Blechdicke tmax ‗ 3 mm: Nahtdicke a = 3.0 mm < amin = 3.50 mm");
  German(false);
  w = Fillet(2);
  Check_Weld_Throat(&w, 10, 10, 0, 0, nullptr, 1, "", 0);
  EXPECT_EQ(boxes.shown().back(), "Nahtdicke a = 2.0 mm < amin = 3 mm");
  Check_Weld_Throat(&w, 10, 10, 0, 0, nullptr, 0, "", 0);
  EXPECT_EQ(boxes.shown().size(), 2u);
}

TEST_F(WeldThroat, PartiallyPenetratedButtWeldLeavesAnUnweldedPart) {
  struct Case {
    double a, theta, t1, t2;
    int side;
    int error;
    const char* line;
  };
  const Case cases[] = {
      // In line, 20/20 on both sides: Δt = 0.2·20 = 4, a_lim = (20 - 4)/2 = 8.
      {8, 0, 20, 20, 0, 0, "a = 8.0 mm ‗ (t-út)/2 = 8.0 mm, t = 20.0 mm, út = 4.0 mm"},
      {9, 0, 20, 20, 0, 1, "a = 9.0 mm > (t-út)/2 = 8.0 mm, t = 20.0 mm, út = 4.0 mm"},
      // Both sides, 12 mm: Δt = 3 mm; a_lim = 4.5.
      {5, 0, 12, 12, 0, 1, "a = 5.0 mm > (t-út)/2 = 4.5 mm, t = 12.0 mm, út = 3.0 mm"},
      // One side: Δt = 0.2 t, a_lim = t - Δt.
      {16, 0, 20, 20, 1, 0, "a = 16.0 mm ‗ t-út = 16.0 mm, t = 20.0 mm, út = 4.0 mm"},
      // T-joint, part 2 inclined at 60°: t2' = 20 / sin 60° = 23.09, Δt = 4.62, a_lim = 18.48.
      {19, 60, 30, 20, 1, 1, "a = 19.0 mm > t-út = 18.5 mm, t = 23.1 mm, út = 4.6 mm"},
      // One side 2 at 90°: the projection t2 / sin(90° - θ) has no length; t2 itself counts.
      {17, 90, 20, 20, 2, 1, "a = 17.0 mm > t-út = 16.0 mm, t = 20.0 mm, út = 4.0 mm"},
  };
  German(false);
  for (const Case& c : cases) {
    Weld w = Butt(c.a, c.theta, 0);
    EXPECT_EQ(Run(w, c.t1, c.t2, c.side, 0, 1), c.error) << c.line;
    EXPECT_TRUE(Printed(std::string("nicht durchgeschweißt: Nahtdicke ") + c.line)) << text_;
    EXPECT_EQ(Printed(Cp850_To_Utf8(Mark_Not_Ok())), c.error == 1) << text_;
  }
  // No throat: no check; thin parts: nothing to judge; fully penetrated: nothing at all.
  Weld w = Butt(0, 0, 0);
  EXPECT_EQ(Run(w, 20, 20, 0, 0), 0);
  EXPECT_TRUE(Printed("Nahtdicke a = 0  ê  kein Check\n")) << text_;
  w = Butt(30, 0, 1);
  EXPECT_EQ(Run(w, 2, 2, 0, 0, 1), 0);
  EXPECT_EQ(text_, "");
  MessageCapture boxes;
  w = Butt(9, 0, 0);
  EXPECT_EQ(Check_Weld_Throat(&w, 20, 20, 0, 0, nullptr, 1, "", 0), 1);
  ASSERT_EQ(boxes.shown().size(), 1u);
  EXPECT_EQ(Cp850_To_Utf8(boxes.shown()[0]),
            "nicht durchgeschweißt: Nahtdicke a = 9.0 mm ‗ (t-út)/2 = 8.0 mm, t = 20.0 mm, út = "
            "4.0 mm\n");
}

TEST_F(WeldThroat, SlotAndPlugHoles) {
  German(false);
  Weld slot = Fillet(4);
  slot.kind = kWeldSlot;
  slot.d = 20;
  slot.l = 20;
  EXPECT_EQ(Run(slot, 10, 10, 1, 0), 1);
  EXPECT_TRUE(Printed("Lochlänge l = 20.0 mm ¾ Schlitzdurchmesser d\n")) << text_;
  slot.l = 60;
  EXPECT_EQ(Run(slot, 10, 10, 1, 0), 0);
  EXPECT_EQ(text_, "");

  Weld plug = Fillet(10);
  plug.kind = kWeldPlug;
  plug.d = 20;
  plug.l = 10;
  EXPECT_EQ(Run(plug, 10, 10, 1, 0), 0);
  EXPECT_EQ(plug.l, 20);
  EXPECT_TRUE(Printed("Lochlänge l = 10.0 mm < Lochdurchmesser d  ê  l = d\n")) << text_;
  EXPECT_EQ(Run(plug, 10, 10, 1, 0, 1), 0);
  EXPECT_TRUE(Printed("Lochlänge l = 20.0 mm ‗ Lochdurchmesser d  " +
                      Cp850_To_Utf8(Mark_Ok_Violet())))
      << text_;
}

}  // namespace
