/*
 * Drives the weld-line cross-section code from layout and section values through stresses and
 * verification to the printed list. Fixture functions build a profile, wrap it in a section record
 * with the throat given on every position, and run either the first stage alone or the complete
 * check. Tests of intermediate values call the stages themselves in the order Build_Line_Section,
 * Prepare_Torsion, Distribute_Forces, Add_Torsion_Stresses, each working on the same LineSection.
 * The others call Check_Weld_Line_Section and read the results it writes back into the record. The
 * active national annex is shared state: Section resets it, while the sample-input test selects
 * another variant. Expected numbers can mostly be worked out by hand from a few lengths and
 * throats.
 */
#include "material/weld_line/weld_line.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <string>

#include "codepage/codepage.h"
#include "base/print/print_paragraphs.h"
#include "connections/weld.h"
#include "material/weld_line/weld_line_internal.h"
#include "nad/sets/active_set.h"
#include "sections/profile_check.h"
#include "sections/tests/library_environment.h"
#include "sections/tests/profile_fixtures.h"
#include "testing/golden.h"
#include "testing/streams.h"
#include "viewer/print_list_viewer.h"

namespace {

using weld_line::LineSection;
using weld_line::PrintSwitches;

// Flange sizes left at zero stand for a part the shape does not have, so a flat bar or tube needs
// just h and t_w. The record passes through Check_Profile before it is returned; a caller that
// changes fields afterwards runs that check again.
ProfileRecord Parametric(int type, double h, double t_w, double b_fo = 0, double t_fo = 0,
                         double b_fu = 0, double t_fu = 0) {
  ProfileRecord p = sections_test::Test_Profile(type, h, t_w, b_fo, t_fo, b_fu, t_fu);
  Check_Profile(&p, nullptr, 0, "");
  return p;
}

// A weld-line section of S235 on a 20 mm plate, γ_M2 1.25, directional method, weld numbers of
// the full-length layout, and the given throat on every position of the profile.
WeldLineSection Section(const ProfileRecord& profile, double a) {
  // The rules of EN 1993-1-8 without the German annex's (which the getters activate when they can
  // read its set).
  Get_Active_NAD_EC3()->variant = 0;
  WeldLineSection s;
  // Initialise before setting any field. Fields not set below, such as all_round and the lengths,
  // keep what this call gives them.
  Init_Weld_Line_Section(&s);
  s.gamma_M2 = 1.25;
  s.plate.t = 20.0;
  Check_Plate(&s.plate, nullptr, 0, kPlateMaterial | kPlateThickness, "");
  s.profile = profile;
  s.verification = 1;
  s.internal_forces = 1;
  // The lengths are thrown away and just the weld numbers go into the record. A position without
  // an entered length still gets its full one: in the end-deduction test position 2 starts from
  // 100 mm although s.l[2] is never set.
  double lengths[kWeldLineCount];
  Default_Weld_Line_Layout(&s.profile, lengths, s.n);
  for (double& throat : s.a) throat = a;
  return s;
}

// The line cross-section of the record (stage 1 only, without print list).
LineSection Lines(WeldLineSection& s, int* result = nullptr) {
  LineSection ls;
  // Coordinates start at -1, outside the profile. An end point left unset would then fail the
  // lower bound on v in the test that runs through the shapes.
  for (weld_line::WeldLine& line : ls.lines)
    for (double& v : line.v) v = -1.0;
  const int r = weld_line::Build_Line_Section(s, ls, PrintSwitches{});
  if (result) *result = r;
  return ls;
}

// The check with a print list; the list is laid out by the viewer as well.
std::string Printed(WeldLineSection& s, int detail, int details, int drawing, int distribution,
                    int* result = nullptr) {
  // A run through this function tests two things: the text that is returned, and that the viewer
  // can turn the same text into a PDF. Tests that ignore the returned text still rely on the
  // second.
  testing_support::MemoryList list;
  const int r = Check_Weld_Line_Section(&s, list.file(), detail, details, drawing, distribution);
  if (result) *result = r;
  // An error end leaves the paragraph open for the caller.
  Qlt_End_Paragraph(list.file());
  const std::string text = list.text();
  testing_support::TempDir dir;
  // The stream lives in a block of its own, so it is flushed and closed before the viewer opens
  // the path.
  const std::string path = dir.file("weld_line.lst");
  { std::ofstream(path, std::ios::binary) << text; }
  std::string error;
  // The viewer's message is in code page 850 and is converted so that it reads correctly in the
  // test log.
  EXPECT_TRUE(print_list_view::Print_List_To_Pdf(path, dir.file("weld_line.pdf"), "", &error))
      << Cp850_To_Utf8(error);
  return text;
}

ProfileRecord Flat_Bar(double h = 100, double t = 10) { return Parametric(kFlatBar, h, t); }

// A welded I section (no throats at the web, so no corner sizes).
ProfileRecord Welded_I(double h, double b, double t_w, double t_f) {
  ProfileRecord p = Parametric(kIProfile, h, t_w, b, t_f, b, t_f);
  // The penetration flags are set after Parametric has already checked the record, hence the
  // second Check_Profile with the flags in place.
  p.full_penetration_top = p.full_penetration_bottom = 1;
  Check_Profile(&p, nullptr, 0, "");
  return p;
}

// --- Layout -----------------------------------------------------------------------------------

TEST(WeldLineLayout, FullLengthsAndNumbersPerType) {
  double l[kWeldLineCount];
  int n[kWeldLineCount];
  // The return value is the count of numbered welds: 4 for the bar, 1 for the tube, 12 for the I.
  // A null array gives 0, and a type without a layout gives -1 in the next test.
  const ProfileRecord bar = Flat_Bar();
  EXPECT_EQ(Default_Weld_Line_Layout(&bar, l, n), 4);
  // The three arrays are read in parallel. Position 3, for example, is the second narrow face with
  // length 10 and weld number 4; the numbers are the positions plus one.
  const int positions[4] = {0, 3, 1, 2};
  const double lengths[4] = {10, 10, 100, 100};
  const int numbers[4] = {1, 4, 2, 3};
  for (int k = 0; k < 4; ++k) {
    EXPECT_DOUBLE_EQ(l[positions[k]], lengths[k]);
    EXPECT_EQ(n[positions[k]], numbers[k]);
  }
  const ProfileRecord tube = Parametric(kTube, 200, 10);
  EXPECT_EQ(Default_Weld_Line_Layout(&tube, l, n), 1);
  // The tube has one weld along its circumference, π·200 = 628.32 mm.
  EXPECT_NEAR(l[0], 628.32, 0.005);
  EXPECT_EQ(n[0], 1);
  const ProfileRecord i = Welded_I(400, 300, 10, 20);
  EXPECT_EQ(Default_Weld_Line_Layout(&i, l, n), 12);
  EXPECT_DOUBLE_EQ(l[0], 300);
  EXPECT_DOUBLE_EQ(l[12], 150);  // the right half of the split outer face, unnumbered
  EXPECT_EQ(n[12], 0);
  EXPECT_EQ(n[11], 12);
  // The web weld runs over the clear height between the flanges: 400 - 2·20 = 360 mm.
  EXPECT_DOUBLE_EQ(l[2], 360);
  EXPECT_EQ(Default_Weld_Line_Layout(&i, nullptr, n), 0);
}

TEST(WeldLineLayout, TypesWithoutLayoutClearBothArrays) {
  for (int type : {kProfileDefault, kBoxGirder, kTrapezoid}) {
    ProfileRecord p = Flat_Bar();
    p.type = type;
    double l[kWeldLineCount];
    int n[kWeldLineCount];
    // Both arrays are filled with 7 first, so an entry the function fails to clear shows up as a 7
    // instead of passing by chance.
    for (int k = 0; k < kWeldLineCount; ++k) {
      l[k] = 7;
      n[k] = 7;
    }
    EXPECT_EQ(Default_Weld_Line_Layout(&p, l, n), -1) << type;
    for (int k = 0; k < kWeldLineCount; ++k) {
      EXPECT_EQ(l[k], 0.0);
      EXPECT_EQ(n[k], 0);
    }
  }
}

TEST(WeldLineLayout, ClampLowersLongLengthsOnly) {
  const ProfileRecord i = Welded_I(400, 300, 10, 20);
  // Three entries are too long for this profile and one is short enough to stay.
  double l[12] = {350, 100, 500, 0, 0, 0, 0, 0, 30, 0, 0, 0};
  Clamp_Weld_Line_Lengths(&i, l);
  EXPECT_DOUBLE_EQ(l[0], 300);  // longer than the flange: its width
  EXPECT_DOUBLE_EQ(l[1], 100);  // shorter: stays
  EXPECT_DOUBLE_EQ(l[2], 360);  // the clear web height
  EXPECT_DOUBLE_EQ(l[8], 20);   // the flange tip
  const ProfileRecord tube = Parametric(kTube, 200, 10);
  // The circumference is about 628 mm, yet the 1000 mm remain: a tube's length is not clamped.
  double round[12] = {1000};
  Clamp_Weld_Line_Lengths(&tube, round);
  EXPECT_DOUBLE_EQ(round[0], 1000);
}

TEST(WeldLineLayout, DefaultsOfANewSection) {
  sections_test::Use_Profile_Tables(false);
  WeldLineSection s;
  EXPECT_EQ(Set_Weld_Line_Defaults(&s), 0);
  EXPECT_EQ(s.M_x_Ed, 0.0);
  EXPECT_EQ(s.theta, 90.0);
  EXPECT_GT(s.gamma_M2, 1.0);
  EXPECT_EQ(s.verification, 1);
  EXPECT_EQ(s.internal_forces, 1);
  EXPECT_EQ(s.all_round, 1);
  EXPECT_EQ(s.profile.type, kHProfile);
  EXPECT_NEAR(s.profile.h, 390.0, 1e-3);
  EXPECT_NEAR(s.profile.b_fo, 300.0, 1e-3);
  EXPECT_NEAR(s.profile.r, 27.0, 1e-3);
  EXPECT_DOUBLE_EQ(s.plate.t, 24.0);
  EXPECT_DOUBLE_EQ(s.a[2], 5.0);
  // Compression is negative, here and in the stresses further down.
  EXPECT_DOUBLE_EQ(s.N_Ed, -1190000.0);
  EXPECT_DOUBLE_EQ(s.M_z_Ed, -26000000.0);
  // A new section carries no weld numbers. The sample-input test therefore fills them from the
  // layout before it runs the check.
  for (int n : s.n) EXPECT_EQ(n, 0);
}

// --- Section values ---------------------------------------------------------------------------

TEST(WeldLineSectionValues, FlatBarWeldedAllRound) {
  WeldLineSection s = Section(Flat_Bar(), 5);
  s.all_round = 1;
  const LineSection ls = Lines(s);
  // Two faces of 10 mm and two of 100 mm with a 5 mm throat: 220 mm · 5 mm = 1100 mm². The narrow
  // faces give A_wy = 2·10·5 = 100, the sides A_wz = 2·100·5 = 1000.
  EXPECT_NEAR(ls.sum_A, 1100, 1e-9);
  EXPECT_NEAR(ls.A_wy, 100, 1e-9);
  EXPECT_NEAR(ls.A_wz, 1000, 1e-9);
  EXPECT_NEAR(ls.sum_l, 220, 1e-9);
  // Sides 2·5·100³/12 = 833333 plus narrow faces 2·50·50² = 250000 make 1083333 mm⁴. The narrow
  // faces' stiffness about their own axis is not in this value; line mode, tested further down,
  // does count it.
  EXPECT_NEAR(ls.I_wy * 1e-4, 108.33, 0.005);
  EXPECT_NEAR(ls.I_wz * 1e-4, 2.58, 0.005);
  // Twice the enclosed area times the throat: 2·(100·10)·5 = 10000 mm³.
  EXPECT_NEAR(ls.W_wt, 10000, 1e-9);
  EXPECT_EQ(ls.placed_count, 4);
}

TEST(WeldLineSectionValues, TipSwitchLeavesTheNarrowFacesOut) {
  WeldLineSection s = Section(Flat_Bar(), 5);
  s.section_switch = 1;
  const LineSection ls = Lines(s);
  EXPECT_EQ(ls.placed_count, 2);
  EXPECT_FALSE(ls.lines[0].placed);
  EXPECT_TRUE(ls.lines[1].placed);
  // With the narrow faces gone the two sides no longer enclose an area, so there is no torsional
  // resistance.
  EXPECT_EQ(ls.W_wt, 0.0);
}

TEST(WeldLineSectionValues, EndDeductionMakesAShortWeldIneffective) {
  WeldLineSection s = Section(Flat_Bar(), 4);
  s.ends_not_full_size = 1;
  s.l[1] = 35;  // 35 - 2·4 = 27 mm < 30 mm
  // Starts at -1 so that the 0 expected below must come from the call. A weld that becomes too
  // short is dropped from the section without being an error.
  int result = -1;
  const LineSection ls = Lines(s, &result);
  EXPECT_EQ(result, 0);
  EXPECT_FALSE(ls.lines[1].placed);
  EXPECT_TRUE(ls.lines[2].placed);
  // The deduction is one throat at each end: 100 - 2·4 = 92 mm.
  EXPECT_NEAR(ls.lines[2].l, 92, 1e-9);
  EXPECT_FALSE(ls.error);
}

TEST(WeldLineSectionValues, ThinThroatPlacesNoLineAndPrintsNoLabel) {
  WeldLineSection s = Section(Flat_Bar(), 5);
  s.a[1] = 0.1;
  s.section_switch = 1;
  testing_support::MemoryList list;
  // Built by hand because Lines passes empty print switches, and this test needs the printed text
  // of the first stage.
  LineSection ls;
  for (weld_line::WeldLine& line : ls.lines)
    for (double& v : line.v) v = -1.0;
  PrintSwitches out;
  out.list = list.file();
  out.detail = 2;
  out.details = true;
  weld_line::Build_Line_Section(s, ls, out);
  Qlt_End_Paragraph(list.file());
  EXPECT_FALSE(ls.lines[1].placed);
  const std::string text = list.text();
  // Position 1 carries weld number 2 and position 2 carries number 3, so the first label must be
  // absent and the second present.
  EXPECT_EQ(text.find("Naht 2: "), std::string::npos);
  EXPECT_NE(text.find("Naht 3: "), std::string::npos);
}

TEST(WeldLineSectionValues, Tube) {
  WeldLineSection s = Section(Parametric(kTube, 100, 5), 4);
  const LineSection ls = Lines(s);
  // Closed ring formulas with the radius 50 and throat 4: length π·100, I = π·50³·4 = 157.08 cm⁴
  // and W_wt = 2·π·50²·4 = 62832 mm³. Both axes have the same I.
  EXPECT_NEAR(ls.sum_l, 314.16, 0.005);
  EXPECT_NEAR(ls.sum_A, 1256.6, 0.05);
  EXPECT_NEAR(ls.I_wy * 1e-4, 157.08, 0.005);
  EXPECT_NEAR(ls.I_wz * 1e-4, 157.08, 0.005);
  EXPECT_NEAR(ls.W_wt * 0.001, 62.83, 0.005);
}

TEST(WeldLineSectionValues, HollowSectionTorsionNeedsAllFourSides) {
  WeldLineSection s = Section(Parametric(kRectangularHollow, 200, 8, 100, 8), 4);
  s.a[2] = 6;
  s.skip_input_check = 1;
  // 2·100·200·4 = 160000. The 6 mm throat on position 2 does not raise the result, since the
  // thinnest side of the cell decides.
  EXPECT_NEAR(Lines(s).W_wt, 160000, 1e-6);  // 2·b·h with the smallest throat
  s.a[0] = s.a[3] = 0;
  EXPECT_EQ(Lines(s).W_wt, 0.0);  // two side welds form no cell
}

TEST(WeldLineSectionValues, NoLayoutOrDescriptorGivesAnError) {
  for (int type : {kProfileDefault, kBoxGirder, kTrapezoid}) {
    WeldLineSection s = Section(Flat_Bar(), 5);
    s.profile.type = type;
    s.N_Ed = 1000;
    // Starts at 0, so the 1 has to come from the check. An error shows as result 1 together with
    // U_max = -1; an overloaded weld also returns 1 but leaves U_max above 1.
    int result = 0;
    const std::string text = Printed(s, 1, 0, 0, 0, &result);
    EXPECT_EQ(result, 1);
    EXPECT_EQ(s.U_max, -1.0);
    EXPECT_NE(text.find("Kein wirksamer Linienquerschnitt vorhanden"), std::string::npos);
  }
  WeldLineSection s = Section(Flat_Bar(), 5);
  // A profile given by a descriptor is refused in the same way, but with a message of its own,
  // although its type does have a layout.
  s.profile.source = kProfileDescriptor;
  int result = 0;
  const std::string text = Printed(s, 1, 0, 0, 0, &result);
  EXPECT_EQ(result, 1);
  EXPECT_EQ(s.U_max, -1.0);
  EXPECT_NE(text.find("Querschnittsbeschreibung nicht m"), std::string::npos);
}

TEST(WeldLineSectionValues, ThroatBelowTheLimitEndsWithAnError) {
  // A 12 mm throat on a 10 mm part exceeds 0.7·t? No: the part thickness rule. A 3 mm part is
  // thinner than 4 mm, which no weld may join.
  WeldLineSection s = Section(Flat_Bar(100, 3), 2);
  s.N_Ed = 1000;
  EXPECT_EQ(Check_Weld_Line_Section(&s, nullptr, 0, 0, 0, 0), 1);
  EXPECT_EQ(s.U_max, -1.0);
}

TEST(WeldLineSectionValues, FullyPenetratedButtWeldRestoresTheForcedSwitches) {
  WeldLineSection s = Section(Flat_Bar(), 5);
  s.kind = kWeldButt;
  s.full_penetration = 1;
  s.N_Ed = 50000;
  Check_Weld_Line_Section(&s, nullptr, 0, 0, 0, 0);
  // A fully penetrated butt weld is calculated without the narrow faces, but the caller must find
  // both switches at the 0 they had before. A value left behind would change the next check on the
  // same record.
  EXPECT_EQ(s.section_switch, 0);
  EXPECT_EQ(s.skip_input_check, 0);
}

// Every shape welded all round under all forces: each line lies on the outline of its profile,
// the forces are carried in equilibrium and every point is verified.
TEST(WeldLineSectionValues, EveryShapeCarriesAllForces) {
  // The width is kept beside the record because the horizontal extent comes from different fields:
  // the thickness for the flat bar, a flange width for the other shapes.
  struct Shape {
    const char* name;
    ProfileRecord profile;
    double width;  // of the bounding box (mm)
  };
  ProfileRecord rolled_channel = Parametric(kUProfile, 200, 8.5, 75, 11.5);
  rolled_channel.rolled = 1;
  rolled_channel.r = 11.5;
  rolled_channel.r_2 = 6;
  // Checked again because the rolled flag and the radii were set after Parametric had run.
  Check_Profile(&rolled_channel, nullptr, 0, "");
  ProfileRecord rolled_i = Parametric(kHProfile, 390, 11, 300, 19, 300, 19);
  rolled_i.rolled = 1;
  rolled_i.r = 27;
  Check_Profile(&rolled_i, nullptr, 0, "");
  const Shape shapes[] = {
      {"flat bar", Flat_Bar(), 10},
      {"angle", Parametric(kAngle, 120, 10, 80, 8), 80},
      {"channel", Parametric(kCProfile, 200, 8, 75, 11), 75},
      {"rolled U", rolled_channel, 75},
      {"hollow", Parametric(kRectangularHollow, 200, 8, 100, 8), 100},
      {"T", Parametric(kTProfile, 150, 10, 150, 12), 150},
      {"half I", Parametric(kHalfIProfile, 200, 8, 150, 12), 150},
      {"Z", Parametric(kZProfile, 200, 8, 150, 10), 150},
      {"welded I", Welded_I(400, 300, 10, 20), 300},
      {"rolled H", rolled_i, 300},
  };
  for (const Shape& shape : shapes) {
    WeldLineSection s = Section(shape.profile, 6);
    s.all_round = 1;
    // One throat of 6 mm is used for widely different part thicknesses, so the input check is
    // skipped to let each shape reach the stress calculation.
    s.skip_input_check = 1;
    s.N_Ed = 100000;
    s.M_y_Ed = 20e6;
    s.M_z_Ed = 5e6;
    s.V_y_Ed = 20000;
    s.V_z_Ed = 50000;
    s.M_x_Ed = 1e6;
    const LineSection ls = Lines(s);
    for (int k = 0; k < ls.face_count; ++k) {
      // faces lists the positions this shape uses; lines is indexed by position, so the two must
      // not be indexed with the same counter.
      const weld_line::WeldLine& line = ls.lines[ls.faces[k].position];
      ASSERT_TRUE(line.placed) << shape.name << " " << line.position;
      for (int i = 0; i < 2; ++i) {
        // Turns y, which is measured from the centroid and grows to the left, into a distance from
        // the left edge of the profile. For the right flange end of a 300 mm wide I, y = -150 and
        // y_s = -150 give u = 300, the full width.
        const double u = -line.y[i] - ls.y_s;
        EXPECT_GE(line.v[i], -1e-9) << shape.name << " " << line.position;
        EXPECT_LE(line.v[i], shape.profile.h + 1e-9) << shape.name << " " << line.position;
        EXPECT_GE(u, -1e-9) << shape.name << " " << line.position;
        EXPECT_LE(u, shape.width + 1e-9) << shape.name << " " << line.position;
      }
    }
    // No error end: the result only says whether some point is overloaded.
    const int result = Check_Weld_Line_Section(&s, nullptr, 0, 0, 0, 0);
    EXPECT_GT(s.U_max, 0.0) << shape.name;
    // The forces may overload some shapes, so the test accepts either result as long as it agrees
    // with U_max.
    EXPECT_EQ(result, s.U_max > 1.0 ? 1 : 0) << shape.name;
    for (int k = 0; k < ls.face_count; ++k)
      EXPECT_GT(s.U_position[ls.faces[k].position], 0.0) << shape.name << " " << k;
    // Repeats the check with full detail and a drawing so that the viewer lays out the list of
    // each shape.
    Printed(s, 2, 1, 1, 1);
  }
}

// Shear model 2 splits the outer flange welds; the right halves carry forces only when the
// caller numbers them.
TEST(WeldLineSectionValues, SplitHalvesNeedTheirNumbers) {
  WeldLineSection s = Section(Welded_I(400, 300, 10, 20), 6);
  // The outer flange weld of 300 mm becomes two halves of 150 mm: positions 0 and 12 at one
  // flange, 3 and 13 at the other.
  s.shear_model = 2;
  s.a[12] = s.a[13] = 6;
  s.N_Ed = 100000;
  s.V_z_Ed = 100000;
  int result = 0;
  std::string text = Printed(s, 1, 0, 0, 0, &result);
  EXPECT_EQ(result, 1);
  EXPECT_NE(text.find("Normalkraft/Momente können nicht aufgenommen werden"_cp),
            std::string::npos);
  // Each right half takes the number of its left half. Until then the layout leaves it at 0, and
  // the first run above ends with an error.
  s.n[12] = s.n[0];
  s.n[13] = s.n[3];
  text = Printed(s, 1, 0, 0, 0, &result);
  EXPECT_EQ(result, 0);
  const LineSection ls = Lines(s);
  EXPECT_NEAR(ls.lines[0].l, 150, 1e-9);
  EXPECT_NEAR(ls.lines[12].l, 150, 1e-9);
  EXPECT_NEAR(ls.lines[12].y[1], -150, 1e-9);
}

// --- Stresses ---------------------------------------------------------------------------------

TEST(WeldLineStresses, FlatBarUnderBendingShearAndTorsion) {
  WeldLineSection s = Section(Flat_Bar(), 5);
  s.all_round = 1;
  s.M_y_Ed = 1e6;
  s.V_z_Ed = 10000;
  s.M_x_Ed = 0.1e6;
  LineSection ls = Lines(s);
  weld_line::Prepare_Torsion(ls);
  // Stress from bending and shear alone is checked after this stage, so those assertions must
  // stand before Add_Torsion_Stresses, which changes tau_y and tau_z in place.
  ASSERT_EQ(weld_line::Distribute_Forces(s, ls, PrintSwitches{}), 0);
  // 0.1·10⁶ Nmm / 10000 mm³ = 10 N/mm².
  EXPECT_NEAR(ls.tau_T, 10.0, 1e-9);
  // Top and bottom face, and both ends of a side face.
  EXPECT_NEAR(ls.lines[0].sigma[0], -46.15, 0.005);
  EXPECT_NEAR(ls.lines[3].sigma[1], 46.15, 0.005);
  EXPECT_NEAR(ls.lines[1].sigma[0], -46.15, 0.005);
  EXPECT_NEAR(ls.lines[1].sigma[1], 46.15, 0.005);
  // The conventional shear is spread over the side welds: 10000 N / 1000 mm² = 10. The narrow
  // faces get none of V_z, as the next line shows.
  EXPECT_NEAR(ls.lines[2].tau_z[0], 10.0, 1e-9);
  EXPECT_EQ(ls.lines[0].tau_z[0], 0.0);
  weld_line::Add_Torsion_Stresses(ls);
  // Torsion runs around the outline, so it adds to the shear on one side (10 + 10 = 20) and
  // cancels it on the other (10 - 10 = 0). On the top and bottom faces it acts along y with
  // opposite signs.
  EXPECT_NEAR(ls.lines[1].tau_z[0], 20.0, 1e-9);
  EXPECT_NEAR(ls.lines[2].tau_z[0], 0.0, 1e-9);
  EXPECT_NEAR(ls.lines[0].tau_y[0], 10.0, 1e-9);
  EXPECT_NEAR(ls.lines[3].tau_y[0], -10.0, 1e-9);
}

TEST(WeldLineStresses, TubeUnderTorsionOnly) {
  WeldLineSection s = Section(Parametric(kTube, 100, 5), 4);
  s.M_x_Ed = 1e6;
  LineSection ls = Lines(s);
  weld_line::Prepare_Torsion(ls);
  ASSERT_EQ(weld_line::Distribute_Forces(s, ls, PrintSwitches{}), 0);
  weld_line::Add_Torsion_Stresses(ls);
  // The tube is a single line with four points. Without bending or shear they share one place, at
  // mid-height, and one stress: 10⁶ / 62832 = 15.92.
  for (int k = 0; k < 4; ++k) {
    EXPECT_EQ(ls.lines[0].y[k], 0.0);
    EXPECT_EQ(ls.lines[0].v[k], 50.0);
    EXPECT_NEAR(ls.lines[0].tau_z[k], 15.92, 0.005);
  }
}

// A normal force at the profile centroid on welds of unequal throat: the line forces balance N
// and the moments at the profile centroid.
TEST(WeldLineStresses, EccentricNormalForceIsCarriedInEquilibrium) {
  // thick and thin are the positions of the two welds; the remaining positions keep a zero throat.
  struct Case {
    double h, t;
    int thick, thin;
    double thick_sigma, thin_sigma;
  };
  // Both cases leave two welds of 300 mm, one pair above each other and one side by side. To
  // balance N about the profile centroid each must carry 500 kN: 500000/(300·10) = 166.67 and
  // 500000/(300·5) = 333.33. Spreading N evenly over the area would give 222.22 on both and miss
  // the moment.
  const Case cases[] = {{400, 300, 0, 3, 166.67, 333.33}, {300, 200, 1, 2, 166.67, 333.33}};
  for (const Case& c : cases) {
    WeldLineSection s = Section(Flat_Bar(c.h, c.t), 0);
    s.skip_input_check = 1;
    s.a[c.thick] = 10;
    s.a[c.thin] = 5;
    s.N_Ed = 1e6;
    LineSection ls = Lines(s);
    weld_line::Prepare_Torsion(ls);
    ASSERT_EQ(weld_line::Distribute_Forces(s, ls, PrintSwitches{}), 0) << c.h;
    const weld_line::WeldLine& thick = ls.lines[c.thick];
    const weld_line::WeldLine& thin = ls.lines[c.thin];
    EXPECT_NEAR(thick.sigma[0], c.thick_sigma, 0.01);
    EXPECT_NEAR(thick.sigma[1], c.thick_sigma, 0.01);
    EXPECT_NEAR(thin.sigma[0], c.thin_sigma, 0.01);
    // Equilibrium about the profile centroid.
    double N = 0, M_y = 0, M_z = 0;
    for (const weld_line::WeldLine* line : {&thick, &thin}) {
      N += line->N;
      M_y += line->N * line->z_c;
      // M_z takes the opposite sign to M_y because a tensile force at positive y turns the other
      // way about z.
      M_z -= line->N * line->y_c;
    }
    EXPECT_NEAR(N, 1e6, 1e-3);
    EXPECT_NEAR(M_y, 0.0, 1e-3);
    EXPECT_NEAR(M_z, 0.0, 1e-3);
  }
}

TEST(WeldLineStresses, EccentricMomentIsPrintedWithItsSign) {
  WeldLineSection s = Section(Flat_Bar(300, 200), 0);
  s.skip_input_check = 1;
  s.a[1] = 10;
  s.a[2] = 5;
  s.N_Ed = 1e6;
  const std::string text = Printed(s, 2, 0, 0, 0);
  // The side welds lie at ±100 mm with areas 3000 and 1500 mm², so the weld centroid is
  // 100·1500/4500 = 33.33 mm off the profile's. With N = 1000 kN that is 33.33 kNm, printed with a
  // positive sign.
  EXPECT_NE(text.find("M╬\\w,z╬r = M╬\\z,Ed╬r + N╬\\Ed╬r╬/.╬ry╬\\w╬r = 33.33 kNm"_cp),
            std::string::npos);
}

TEST(WeldLineStresses, ConventionalShearWithoutCarryingLinesFails) {
  WeldLineSection s = Section(Flat_Bar(), 5);
  s.a[0] = s.a[3] = 0;  // side welds only
  s.V_y_Ed = 5000;
  int result = 0;
  const std::string text = Printed(s, 1, 0, 0, 0, &result);
  EXPECT_EQ(result, 1);
  EXPECT_EQ(s.U_max, -1.0);
  // Only V_y lacks lines to carry it, because the side welds run along z. The message must name
  // that force and not V_z.
  EXPECT_NE(text.find("Querkraft V╬\\y╬r aus der konventionellen"_cp), std::string::npos);
  EXPECT_EQ(text.find("Querkraft V╬\\z╬r"_cp), std::string::npos);
}

TEST(WeldLineStresses, CompressionContactIsLimitedAndReducesCompressionOnly) {
  WeldLineSection s = Section(Flat_Bar(), 5);
  s.all_round = 1;
  s.M_y_Ed = 1e6;
  // Above the accepted maximum on purpose: Distribute_Forces lowers the value in the caller's
  // record to 0.75.
  s.contact_share = 0.9;
  LineSection ls = Lines(s);
  weld_line::Prepare_Torsion(ls);
  ASSERT_EQ(weld_line::Distribute_Forces(s, ls, PrintSwitches{}), 0);
  EXPECT_DOUBLE_EQ(s.contact_share, 0.75);
  // Three quarters of the compression go through contact, leaving a quarter for the weld. The
  // tension side keeps its full 46.15.
  EXPECT_NEAR(ls.lines[0].sigma[0], -46.15 * 0.25, 0.005);
  EXPECT_TRUE(ls.lines[0].contact[0]);
  EXPECT_NEAR(ls.lines[3].sigma[0], 46.15, 0.005);
  EXPECT_FALSE(ls.lines[3].contact[0]);
}

TEST(WeldLineStresses, TorsionOnAWeldedIIsVerifiedOnEveryLine) {
  WeldLineSection s = Section(Welded_I(400, 300, 10, 20), 10);
  s.all_round = 1;
  // The web welds get half the throat of the others, and this smallest value sets the torsional
  // resistance of the whole outline.
  s.a[2] = 5;
  s.M_x_Ed = 10e6;
  s.symmetry = 1;
  EXPECT_EQ(Check_Weld_Line_Section(&s, nullptr, 0, 0, 0, 0), 0);
  // The shear stress is 10⁷ / 156000 = 64.10. With √3·64.10 = 111.0 against 360/(0.8·1.25) = 360
  // N/mm² the utilisation is 0.308, equal on the twelve positions because torsion is the sole
  // load.
  EXPECT_NEAR(s.U_max, 0.308, 0.0005);
  EXPECT_NEAR(s.tau_par, 64.10, 0.005);
  for (int position : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11})
    EXPECT_NEAR(s.U_position[position], 0.308, 0.0005) << position;
  LineSection ls = Lines(s);
  EXPECT_NEAR(ls.W_wt, 156000, 1e-6);
}

TEST(WeldLineStresses, TorsionWithoutAClosedOutlineIsRefused) {
  WeldLineSection s = Section(Flat_Bar(), 5);
  s.a[0] = s.a[3] = 0;
  s.M_x_Ed = 0.1e6;
  int result = 0;
  const std::string text = Printed(s, 1, 0, 0, 0, &result);
  EXPECT_EQ(result, 1);
  EXPECT_EQ(s.U_max, -1.0);
  EXPECT_NE(text.find("Das Torsionsmoment kann von dem Linienquerschnitt nicht aufgenommen"),
            std::string::npos);
}

// --- Verification -----------------------------------------------------------------------------

TEST(WeldLineVerification, StressesOnTheThroat) {
  const double alpha = weld_line::kPi / 4;
  // The fields from perp onwards are the expected results. The directional method fills the first
  // three, the simplified one just the resultant.
  struct Case {
    bool directional;
    double alpha, sigma, trans, par;
    double perp, tau_perp, tau_par, resultant;
  };
  // At 45° the normal stress splits into equal parts, 100·0.7071 = 70.71. A transverse shear
  // lowers one part and raises the other: (100 - 50)·0.7071 = 35.36 and (100 + 50)·0.7071 =
  // 106.07. The simplified row is √(30² + 40²) = 50.
  const Case cases[] = {
      {true, alpha, 100, 0, 0, 70.71, 70.71, 0, 0},    // fillet weld, normal stress only
      {true, 0.0, 100, 0, 0, 100, 0, 0, 0},            // full-penetration butt weld
      {false, alpha, 30, 40, 0, 0, 0, 0, 50},          // simplified: the resultant
      {true, alpha, 100, 50, 0, 35.36, 106.07, 0, 0},  // T web end along y: transverse τ_w,z
      {true, alpha, 100, 0, 50, 70.71, 70.71, 50, 0},  // the same counted along z
  };
  for (const Case& c : cases) {
    const weld_line::ThroatStresses st =
        weld_line::Throat_Stresses(c.directional, c.alpha, c.sigma, c.trans, c.par);
    EXPECT_NEAR(st.sigma_perp, c.perp, 0.005);
    EXPECT_NEAR(st.tau_perp, c.tau_perp, 0.005);
    EXPECT_NEAR(st.tau_par, c.tau_par, 0.005);
    EXPECT_NEAR(st.sigma_w_Ed, c.resultant, 0.005);
  }
  // The end face of a T web runs along y, the tips of an I along z.
  EXPECT_TRUE(weld_line::Runs_Along_Y(kTProfile, 9));
  // The direction of a line decides which shear component counts as transverse and which as
  // parallel, so the same position number can give different answers for different profile types.
  EXPECT_TRUE(weld_line::Runs_Along_Y(kHalfIProfile, 9));
  EXPECT_FALSE(weld_line::Runs_Along_Y(kIProfile, 9));
  EXPECT_FALSE(weld_line::Runs_Along_Y(kFlatBar, 1));
  EXPECT_TRUE(weld_line::Runs_Along_Y(kAngle, 9));
}

TEST(WeldLineVerification, UtilisationOfTheGoverningPoint) {
  // N = 110 kN on the flat bar welded all round (ΣA 1100 mm²): σ_w,x = 100 N/mm² everywhere.
  WeldLineSection s = Section(Flat_Bar(), 5);
  s.all_round = 1;
  s.N_Ed = 110000;
  EXPECT_EQ(Check_Weld_Line_Section(&s, nullptr, 0, 0, 0, 0), 0);
  EXPECT_NEAR(s.sigma_perp, 70.71, 0.005);
  EXPECT_NEAR(s.tau_perp, 70.71, 0.005);
  // √(70.71² + 3·70.71²) = 141.4 against 360/(0.8·1.25) = 360 N/mm² gives 0.393.
  EXPECT_NEAR(s.U_max, 0.393, 0.0005);
  // The same on a fully penetrated butt weld, which leaves the narrow faces out (ΣA 1000 mm²).
  s.kind = kWeldButt;
  s.full_penetration = 1;
  s.N_Ed = 100000;
  Check_Weld_Line_Section(&s, nullptr, 0, 0, 0, 0);
  EXPECT_NEAR(s.sigma_perp, 100, 1e-9);
  EXPECT_EQ(s.tau_perp, 0.0);
  // Bending and conventional shear: a side face governs.
  s = Section(Flat_Bar(), 5);
  s.all_round = 1;
  s.M_y_Ed = 1e6;
  s.V_z_Ed = 10000;
  EXPECT_EQ(Check_Weld_Line_Section(&s, nullptr, 0, 0, 0, 0), 0);
  // The magnitude is compared because the two ends of a side face have equal stresses of opposite
  // sign, and either may be reported as governing.
  EXPECT_NEAR(std::fabs(s.sigma_perp), 32.64, 0.005);
  EXPECT_NEAR(std::fabs(s.tau_perp), 32.64, 0.005);
  EXPECT_NEAR(s.tau_par, 10.0, 1e-9);
  // √(32.64² + 3·(32.64² + 10²)) = 67.5, divided by 360.
  EXPECT_NEAR(s.U_max, 0.188, 0.0005);
  // Overloaded: U > 1 fails.
  s.N_Ed = 2e6;
  s.M_y_Ed = s.V_z_Ed = 0;
  EXPECT_EQ(Check_Weld_Line_Section(&s, nullptr, 0, 0, 0, 0), 1);
  EXPECT_GT(s.U_max, 1.0);
}

TEST(WeldLineVerification, SimplifiedMethod) {
  // Top and bottom welds 100 mm long: N 30 kN gives σ_w,x 30, V_y 40 kN gives τ_w,y 40 N/mm².
  WeldLineSection s = Section(Flat_Bar(10, 100), 5);
  s.a[1] = s.a[2] = 0;
  s.internal_forces = 0;
  s.N_Ed = 30000;
  s.V_y_Ed = 40000;
  EXPECT_EQ(Check_Weld_Line_Section(&s, nullptr, 0, 0, 0, 0), 0);
  // The resultant 50 N/mm² on a 5 mm throat is 250 N/mm. The record holds N/m, so the factor 0.001
  // turns it into kN/m.
  EXPECT_NEAR(s.F_w_Ed * 0.001, 250, 1e-6);
  // 360/(√3·0.8·1.25)·5 = 1039.2 kN/m, whatever the direction of the force.
  EXPECT_NEAR(s.F_w_Rd * 0.001, 1039.2, 0.05);
  EXPECT_NEAR(s.U_max, 0.241, 0.0005);
}

TEST(WeldLineVerification, WeldThirteenIsNeverVerified) {
  WeldLineSection s = Section(Flat_Bar(), 5);
  s.all_round = 1;
  // Number 13 excludes the weld from verification but not from the section: it still counts in the
  // 1100 mm² and its utilisation stays 0.
  s.n[1] = 13;
  s.V_z_Ed = 10000;
  EXPECT_EQ(Check_Weld_Line_Section(&s, nullptr, 0, 0, 0, 0), 0);
  EXPECT_EQ(s.U_position[1], 0.0);
  EXPECT_GT(s.U_position[2], 0.0);
  EXPECT_NEAR(Lines(s).sum_A, 1100, 1e-9);
}

TEST(WeldLineVerification, AnErrorOfTheWeldCheckGivesMinusOne) {
  WeldLineSection s = Section(Flat_Bar(), 5);
  s.all_round = 1;
  s.N_Ed = 110000;
  // A zero partial factor makes the weld check itself fail, after the stresses have been found.
  // The error must reach the per-position results as well as U_max.
  s.gamma_M2 = 0.0;
  EXPECT_EQ(Check_Weld_Line_Section(&s, nullptr, 0, 0, 0, 0), 1);
  EXPECT_EQ(s.U_max, -1.0);
  EXPECT_EQ(s.U_position[0], -1.0);
}

TEST(WeldLineVerification, SymmetricILayoutIgnoresSmallLateralForces) {
  WeldLineSection s = Section(Welded_I(400, 300, 10, 20), 6);
  s.N_Ed = 500000;
  s.V_y_Ed = 5;      // 0.005 kN
  s.M_z_Ed = 5000;   // 0.005 kNm
  EXPECT_EQ(Check_Weld_Line_Section(&s, nullptr, 0, 0, 0, 0), 0);
  LineSection ls = Lines(s);
  EXPECT_TRUE(ls.symmetric);
  // Both lateral values are set to exact zero, so the section can be treated as symmetric instead
  // of being solved for biaxial bending with negligible forces.
  EXPECT_EQ(ls.M_z, 0.0);
  EXPECT_EQ(ls.V_y, 0.0);
}

// --- Print list -------------------------------------------------------------------------------

TEST(WeldLinePrintList, FlatBarAtEveryDetailLevel) {
  for (int detail : {0, 1, 2}) {
    WeldLineSection s = Section(Flat_Bar(), 5);
    s.all_round = 1;
    s.M_y_Ed = 1e6;
    s.V_z_Ed = 10000;
    s.M_x_Ed = 0.1e6;
    // A golden file holds the complete text, so a deliberate change to wording, numbers or layout
    // commands needs the matching file updated for each detail level.
    const std::string text = Printed(s, detail, 1, 1, 1);
    EXPECT_TRUE(testing_support::Matches_Golden_File(
        text, "weld_line/tests/golden/flat_bar_" + std::to_string(detail) + ".lst"));
  }
}

TEST(WeldLinePrintList, SymmetricWeldedIWithoutDrawing) {
  WeldLineSection s = Section(Welded_I(400, 300, 10, 20), 6);
  s.N_Ed = 500000;
  s.M_y_Ed = 100e6;
  s.V_z_Ed = 200000;
  const std::string text = Printed(s, 2, 1, 0, 1);
  // Welds that repeat another one by symmetry refer to it instead of printing their values again.
  EXPECT_NE(text.find("siehe Naht 2"), std::string::npos);
  EXPECT_EQ(text.find("úy"_cp), std::string::npos);
  EXPECT_TRUE(testing_support::Matches_Golden_File(text, "weld_line/tests/golden/symmetric_i.lst"));
}

TEST(WeldLinePrintList, LineModeSpeaksOfLinesAndVerifiesNothing) {
  WeldLineSection s = Section(Flat_Bar(), 5);
  s.all_round = 1;
  // Selects line mode: stresses are calculated, but no weld is verified and the text says lines
  // instead of welds.
  s.verification = -1;
  s.M_y_Ed = 1e6;
  const std::string text = Printed(s, 2, 1, 0, 1);
  EXPECT_NE(text.find("Linie 1: "), std::string::npos);
  EXPECT_NE(text.find("Endpunkte der Linien"), std::string::npos);
  EXPECT_EQ(text.find("Nachweis"), std::string::npos);
  // The lines' own stiffness across the line counts: a little below 46.15 N/mm².
  EXPECT_NEAR(s.sigma_x_max[3], 46.145, 0.001);
  EXPECT_NEAR(s.sigma_x_min[0], -46.145, 0.001);
  EXPECT_TRUE(testing_support::Matches_Golden_File(text, "weld_line/tests/golden/line_mode.lst"));
}

// The sample input with the weld numbers of the full-length layout: an HE400A welded all round
// under the sample forces.
TEST(WeldLinePrintList, SampleInput) {
  sections_test::Use_Profile_Tables(false);
  WeldLineSection s;
  ASSERT_EQ(Set_Weld_Line_Defaults(&s), 0);
  // Under the German annex, the default set.
  Get_Active_NAD_EC3()->variant = 1;
  double lengths[kWeldLineCount];
  // The defaults leave the numbers at 0, so they are taken from the layout here; the lengths are
  // not used.
  EXPECT_EQ(Default_Weld_Line_Layout(&s.profile, lengths, s.n), 12);
  int result = -1;
  const std::string text = Printed(s, 2, 1, 1, 1, &result);
  // Result and U_max are checked against each other, leaving the exact figures to the golden file.
  EXPECT_EQ(result, s.U_max > 1.0 ? 1 : 0);
  EXPECT_GT(s.U_max, 0.0);
  EXPECT_NE(text.find("Bei umlaufender Schweißnaht werden die Ausrundungen nicht "
                      "berücksichtigt."_cp),
            std::string::npos);
  EXPECT_TRUE(testing_support::Matches_Golden_File(text, "weld_line/tests/golden/sample_input.lst"));
}

TEST(WeldLinePrintList, AWideDrawingHasItsWeldListBelow) {
  struct Case {
    double h, t;
  };
  // A narrow bar keeps the list beside the picture, a wide one (W/G + 1.2 cm ≥ 13 cm) below it
  // with its tab stops at 0.4, 2.4 and 4.9 cm (the label "Naht 10: " needs 1.62 cm).
  const Case cases[] = {{100, 10}, {20, 1000}};
  for (const Case& c : cases) {
    WeldLineSection s = Section(Flat_Bar(c.h, c.t), 5);
    // Bars of such proportions are chosen for the size of the drawing, not as sensible welds, so
    // the input check is skipped.
    s.skip_input_check = 1;
    s.N_Ed = 10000;
    const std::string text = Printed(s, 1, 0, 1, 0);
    const bool wide = c.t > c.h;
    // Comparing the search result with wide covers both directions: the list below the picture
    // must have these tab stops and the list beside it must not.
    EXPECT_EQ(text.find("1 0.4\n1 2.4\n1 4.9\n") != std::string::npos, wide) << c.t;
    EXPECT_EQ(text.find("#LAYOUT Y_POSITION_CM 1 -0.7") != std::string::npos, wide) << c.t;
    EXPECT_EQ(text.find("#LAYOUT Y_POSITION_CM 4 0") != std::string::npos, !wide) << c.t;
  }
}

TEST(WeldLinePrintList, TubeWithDrawing) {
  WeldLineSection s = Section(Parametric(kTube, 100, 5), 4);
  s.M_y_Ed = 2e6;
  s.V_z_Ed = 20000;
  s.M_x_Ed = 1e6;
  // Covers the round shape in the drawing and in the details, where one line with four points
  // replaces the straight faces.
  const std::string text = Printed(s, 2, 1, 1, 1);
  EXPECT_TRUE(testing_support::Matches_Golden_File(text, "weld_line/tests/golden/tube.lst"));
}

}  // namespace
