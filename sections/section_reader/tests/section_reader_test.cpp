// The section reader: profiles by name, parametric shapes, sections given by their values,
// turning and placement, the cache, imported records, the closed forms and the point stresses.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

#include "sectionlib/thin_walled/section_model.h"
#include "sectionlib/profile_tables/profile_table.h"
#include "sections/profile_library.h"
#include "sections/section_reader/section_reader.h"
#include "sections/section_reader/shape_models.h"
#include "sections/tests/library_environment.h"
#include "testing/damaged_numbers.h"
#include "testing/golden.h"
#include "testing/streams.h"
#include "testing/own_process.h"

namespace {

// The name text of the reader: rotation mark, three blanks, the name.
std::string Key(const char* name, char mark = ' ') { return std::string(1, mark) + "   " + name; }

int Read_By_Name(const char* name, char mark = ' ', const double* placement = nullptr) {
  char status[8] = "";
  float values[kProfileTableValues + 1] = {};
  const ResolvedSection s{5, Lookup_Profile(name, values, status), 0, 0};
  const float dims[kResolvedDims] = {};
  return Read_Section_Values(placement, &s, Key(name, mark).c_str(), dims, 2, nullptr, nullptr);
}

int Read_Parametric(int shape_class, std::initializer_list<float> d, char mark = ' ',
                    const double* placement = nullptr, int mode = 2) {
  float dims[kResolvedDims] = {};
  int i = 0;
  for (float v : d) dims[i++] = v;
  const ResolvedSection s{5, 0, shape_class, 0};
  return Read_Section_Values(placement, &s, Key("", mark).c_str(), dims, mode, nullptr, nullptr);
}

const double* Values() { return Section_Values().field; }

// As in the program: the tables of the environment, and the first lookup of the run switches the
// engine's multi-part mode and the section import on.
void Start(bool with_manager = false) {
  sections_test::Use_Profile_Tables(with_manager);
  Init_Profile_Lookup(nullptr);
  Invalidate_Section_Cache();
}

TEST(SectionReader, AProfileByNameTakesTheTableValuesAndIsComputedOnce) {
  if (testing_support::Ran_Alone_In_New_Process()) return;
  Start();
  ASSERT_EQ(Read_By_Name("IPE300"), 0);
  EXPECT_NEAR(Values()[kArea], 53.81, 0.005);
  EXPECT_NEAR(Values()[kPrincipalI1], 8356.0, 1.0);
  EXPECT_EQ(Section_Model_Head().line_count, 5);
  // The same section again: nothing is built or computed.
  Section_Values().field[kArea] = -1.0;
  ASSERT_EQ(Read_By_Name("IPE300"), 0);
  EXPECT_EQ(Values()[kArea], -1.0);
  // Once spoiled, the next read computes anew.
  Invalidate_Section_Cache();
  ASSERT_EQ(Read_By_Name("IPE300"), 0);
  EXPECT_NEAR(Values()[kArea], 53.81, 0.005);
}

TEST(SectionReader, AnUnknownNameIsToldAndFails) {
  if (testing_support::Ran_Alone_In_New_Process()) return;
  Start();
  std::FILE* messages = std::tmpfile();
  const ResolvedSection s{5, 7, 0, 0};
  const float dims[kResolvedDims] = {};
  EXPECT_GT(Read_Section_Values(nullptr, &s, Key("HX999").c_str(), dims, 2, nullptr, messages), 0);
  std::rewind(messages);
  EXPECT_EQ(testing_support::Rest_Of(messages), " Profil nicht bekannt.\n");
  std::fclose(messages);
}

TEST(SectionReader, WithTheManagerAProfileIsBuiltFromItsLineModel) {
  if (testing_support::Ran_Alone_In_New_Process()) return;
  Start(true);
  ASSERT_EQ(Read_By_Name("IPE300"), 0);
  EXPECT_NEAR(Values()[kArea], 53.81, 0.005);
  // The line model's web carries the root radius at its ends, the shape model's does not.
  LineParams params[8];
  std::int32_t ids[8], types[8], a[8], b[8];
  ASSERT_EQ(Get_Section_Lines(ids, types, a, b, params, 8), 5);
  EXPECT_NEAR(params[2].value[5], 1.5, 1e-5);
}

TEST(SectionReader, AFlatBarGivenByItsValues) {
  if (testing_support::Ran_Alone_In_New_Process()) return;
  Start();
  // 100 × 10 mm: a = 10 cm along y, t = 1 cm.
  ASSERT_EQ(Read_Parametric(kShapeFlatBar, {1.0f, 10.0f}, ' ', nullptr, 1), 0);
  EXPECT_NEAR(Values()[kArea], 10.0, 1e-6);
  EXPECT_NEAR(Values()[kCentroidIy], 0.8333, 1e-4);
  EXPECT_NEAR(Values()[kCentroidIz], 83.33, 1e-2);
  const SectionPointStresses& r = Section_Point_Stresses();
  Calc_Section_Point_Stresses(10.0, 0, 0, 0, 0, 0, 0, 0);
  EXPECT_EQ(r.point_count, 4);
  EXPECT_NEAR(r.max[0], 1.0, 1e-9);  // N / A
  EXPECT_NEAR(Values()[kExtentYMin], -5.0, 1e-6);
  EXPECT_NEAR(Values()[kExtentYMax], 5.0, 1e-6);
  EXPECT_NEAR(Values()[kExtentZMin], -0.5, 1e-6);
  EXPECT_NEAR(Values()[kExtentZMax], 0.5, 1e-6);
  // M_y of 1 kNcm: σ = ±M/W with W = I_y / (t/2) = 1.6667 cm³.
  Calc_Section_Point_Stresses(0, 0, 0, 0, 1.0, 0, 0, 0);
  EXPECT_NEAR(r.max[0], 0.6, 1e-6);
  EXPECT_NEAR(r.min[0], -0.6, 1e-6);
}

TEST(SectionReader, TheRotationMarkTurnsTheSection) {
  if (testing_support::Ran_Alone_In_New_Process()) return;
  Start();
  // An I section 200 mm high and 100 mm wide, turned: 100 mm high and 200 mm wide.
  ASSERT_EQ(Read_Parametric(1, {20.0f, 10.0f, 0.6f, 1.0f}, '-'), 0);
  double y_min, z_min, y_max, z_max;
  Calc_Section_Extents(&y_min, &z_min, &y_max, &z_max);
  EXPECT_NEAR(y_max - y_min, 20.0, 1e-6);
  EXPECT_NEAR(z_max - z_min, 10.0, 1e-6);
  EXPECT_NEAR(y_min + y_max, 0.0, 1e-6);
  ASSERT_EQ(Read_Parametric(1, {20.0f, 10.0f, 0.6f, 1.0f}), 0);
  Calc_Section_Extents(&y_min, &z_min, &y_max, &z_max);
  EXPECT_NEAR(z_max - z_min, 20.0, 1e-6);
  EXPECT_NEAR(z_min + z_max, 0.0, 1e-6);
}

TEST(SectionReader, APlacementMovesTheCentredSection) {
  if (testing_support::Ran_Alone_In_New_Process()) return;
  Start();
  const double none[3] = {0, 0, 0}, shift[3] = {1, 0, 0};
  ASSERT_EQ(Read_Parametric(1, {20.0f, 10.0f, 0.6f, 1.0f}, ' ', none), 0);
  double y_min, z_min, y_max, z_max;
  Calc_Section_Extents(&y_min, &z_min, &y_max, &z_max);
  EXPECT_NEAR(y_min + y_max, 0.0, 1e-6);
  // (0, 0, 0) is no placement: the same section, not read again.
  ASSERT_EQ(Read_Parametric(1, {20.0f, 10.0f, 0.6f, 1.0f}), 0);
  ASSERT_EQ(Read_Parametric(1, {20.0f, 10.0f, 0.6f, 1.0f}, ' ', shift), 0);
  Calc_Section_Extents(&y_min, &z_min, &y_max, &z_max);
  EXPECT_NEAR((y_min + y_max) / 2, 1.0, 1e-6);
  EXPECT_NEAR(Values()[kCentroidY], 1.0, 1e-6);
}

TEST(SectionReader, ParametricShapesTakeTheirClosedForms) {
  if (testing_support::Ran_Alone_In_New_Process()) return;
  Start();
  Set_Section_Value_Sources(0x1E01E);
  // A rectangular hollow section 200 × 100 × 10 mm.
  ASSERT_EQ(Read_Parametric(4, {20.0f, 10.0f, 1.0f, 1.0f}), 0);
  EXPECT_NEAR(Values()[kArea], 56.0, 1e-4);
  EXPECT_NEAR(Values()[kPrincipalI1], 2778.67, 0.01);
  EXPECT_NEAR(Values()[kTorsionConstant], 2088.64, 0.01);
  Set_Section_Value_Sources(0x1E);
}

TEST(SectionReader, ClosedFormsOfBarsAndRectangles) {
  double I_T = 0;
  EXPECT_NEAR(Rectangle_Torsion_Values(1, 1, &I_T), 0.20817, 5e-5);
  EXPECT_NEAR(I_T, 0.14058, 5e-5);
  Rectangle_Torsion_Values(10, 1, &I_T);
  EXPECT_NEAR(I_T, 3.1233, 5e-4);
  EXPECT_EQ(Rectangle_Torsion_Values(0, 1, &I_T), 0.0);
  EXPECT_EQ(I_T, 0.0);
  double r[17];
  Closed_Form_Section_Values(4, 2.0, 0.0, r, 17);
  const double pi = 3.14159265358979323846;
  EXPECT_NEAR(r[0], pi, 1e-12);
  EXPECT_NEAR(r[8], pi / 4, 1e-12);
  EXPECT_NEAR(r[10], pi / 2, 1e-12);
  EXPECT_NEAR(r[6], 0.75 * pi, 1e-12);
  EXPECT_NEAR(r[7], 0.75 * pi, 1e-12);
  ParametricValues v;
  ASSERT_EQ(Parametric_Section_Values(4, std::initializer_list<float>{20, 10, 1, 1}.begin(), 6, &v), 1);
  EXPECT_NEAR(v.A, 56.0, 1e-4);
  EXPECT_NEAR(v.I_1, 2778.67, 0.01);
  EXPECT_NEAR(v.I_T, 2088.64, 0.01);
  // An angle with I_yz = 0 (within 1e-6) keeps α = 0; an unequal one is turned.
  const float equal[4] = {10, 10, 1, 1}, unequal[4] = {15, 10, 1, 1};
  ASSERT_EQ(Parametric_Section_Values(5, unequal, 2, &v), 1);
  EXPECT_NE(v.alpha, 0.0);
  EXPECT_GT(v.I_1, v.I_2);
  ASSERT_EQ(Parametric_Section_Values(5, equal, 2, &v), 1);
  EXPECT_NE(v.alpha, 0.0);  // the equal angle's principal axes lie at 45°
  EXPECT_EQ(Parametric_Section_Values(8, equal, 2, &v), 0);
}

TEST(SectionReader, ShapeModelsByName) {
  struct Case {
    const char* name;
    int lines;
  };
  const float values[kShapeKeyValues] = {20, 10, 1, 1, 8, 8, 2, 2};
  for (const Case& c : {Case{"HEB 200", 5}, Case{"DIL100", 5}, Case{"UPN200", 3}, Case{"L100", 2},
                        Case{"Z30", 3}, Case{"T-Querschnitt", 3}, Case{"1/2IPE300", 3},
                        Case{"RR200", 4}, Case{"QR100", 4}, Case{"R88", 16}, Case{"Q31", 8},
                        Case{"Q23", 9}, Case{"Q24", 8}, Case{"Q22", 5}, Case{"XY", 0}}) {
    Reset_Section_Model();
    int own = 0;
    EXPECT_EQ(Build_Shape_Model(0, c.name, values, &own), 0);
    EXPECT_EQ(own, 1);
    int parts = 0;
    Shape_Model_Parts(&parts);
    EXPECT_EQ(parts, c.lines) << c.name;
    std::int32_t ids[20], types[20], a[20], b[20];
    LineParams params[20];
    EXPECT_EQ(Get_Section_Lines(ids, types, a, b, params, 20), c.lines) << c.name;
  }
  // Without a profile number the I section has no root radius: c/t of the flange with min(t_w,
  // t_f); an angle whose second thickness is below 0.01 takes the first for both legs.
  float i_values[kShapeKeyValues] = {20, 10, 0.6f, 1};
  i_values[25] = 1.8f;
  Reset_Section_Model();
  int own = 0;
  Build_Shape_Model(0, "HEB 200", i_values, &own);
  EXPECT_NEAR(Shape_Model_Parts(nullptr)[0].ratio, (5 - 0.3 - 0.6) / 1.0, 1e-6);
  const float angle[kShapeKeyValues] = {10, 8, 1, 0.005f};
  Reset_Section_Model();
  Build_Shape_Model(0, "L100", angle, &own);
  std::int32_t ids[4], types[4], a[4], b[4];
  LineParams params[4];
  ASSERT_EQ(Get_Section_Lines(ids, types, a, b, params, 4), 2);
  EXPECT_EQ(params[1].value[0], 1.0);
  // A parametric Z section of flange width 7.5 and web 1 is 14 wide.
  float key[kShapeKeyValues] = {};
  const float dims[kResolvedDims] = {20, 7.5f, 1, 1};
  char name[36] = "";
  EXPECT_EQ(Parametric_Shape_Values(6, key, dims, name), 4);
  EXPECT_EQ(key[1], 14.0f);
  EXPECT_EQ(std::string(name), "Z-Querschnitt  ");
}

TEST(SectionReader, ForceModeZeroGivesNoStresses) {
  if (testing_support::Ran_Alone_In_New_Process()) return;
  Start();
  ASSERT_EQ(Read_Parametric(1, {20.0f, 10.0f, 0.6f, 1.0f}, ' ', nullptr, 0), 0);
  Calc_Section_Point_Stresses(100, 10, 10, 10, 100, 100, 10, 10);
  const SectionPointStresses& r = Section_Point_Stresses();
  for (int k = 0; k < 3; ++k) {
    EXPECT_EQ(r.min[k], 0.0);
    EXPECT_EQ(r.max[k], 0.0);
  }
  // Mode 2: M_y gives σ = M/W at the extreme fibres of the I section.
  ASSERT_EQ(Read_Parametric(1, {20.0f, 10.0f, 0.6f, 1.0f}, ' ', nullptr, 2), 0);
  Calc_Section_Point_Stresses(0, 0, 0, 0, 100, 0, 0, 0);
  EXPECT_GT(r.point_count, 0);
  EXPECT_NEAR(r.max[0], 100 * 10 / Values()[kPrincipalI1], 0.01 * r.max[0]);
  double ratio = 0, a = 0, b = 0;
  EXPECT_EQ(Part_Stress_Ends(2, &ratio, &a, &b), 2);  // the web, an internal part
  EXPECT_NEAR(ratio, (20 - 2 - 2 * 0.6) / 0.6, 1e-5);
  EXPECT_NEAR(a, -b, 1e-6 * std::fabs(a));
  EXPECT_EQ(Part_Stress_Ends(7, &ratio, &a, &b), -2);
}

TEST(SectionReader, ForceTransformations) {
  double N = 10, V_y = 3, V_z = 4, T = -2, M_y = 5, M_z = 6, T_w = 0, B = 0;
  const ForceVector f{&N, &V_y, &V_z, &T, &M_y, &M_z, &T_w, &B};
  const ForceGeometry moved{0, 0, 0, 0, 1, 2, 0, 0};
  Shift_Rotate_Forces(f, moved);
  EXPECT_DOUBLE_EQ(M_z, 16.0);
  EXPECT_DOUBLE_EQ(M_y, -15.0);
  Rotate_Shift_Forces(f, moved);
  EXPECT_DOUBLE_EQ(M_z, 6.0);
  EXPECT_DOUBLE_EQ(M_y, 5.0);
  const double pi = 3.14159265358979323846;
  const ForceGeometry turned{0, 0, 0, pi / 2, 0, 0, 0, 0};
  Shift_Rotate_Forces(f, turned);
  Rotate_Shift_Forces(f, turned);
  EXPECT_NEAR(M_y, 5.0, 1e-12);
  EXPECT_NEAR(V_z, 4.0, 1e-12);
  Project_Forces_By_Mode(f, 7, 0.0);
  EXPECT_DOUBLE_EQ(V_z, 5.0);
  EXPECT_DOUBLE_EQ(V_y, 0.0);
  EXPECT_DOUBLE_EQ(T, 2.0);
  EXPECT_NEAR(M_y, std::sqrt(61.0), 1e-12);
  EXPECT_DOUBLE_EQ(M_z, 0.0);
  Project_Forces_By_Mode(f, 0, 0.0);
  EXPECT_EQ(N, 0.0);
}

// Imported records ------------------------------------------------------------------------

constexpr const char* kRecord =
    "\n#Q000001\n 1 0 /\n 'Blech' /\n 2 /\n 1 0 0 /\n 2 0 10 /\n 1 /\n 1 1 2 1 /\n";

class ImportedRecord : public ::testing::Test {
 protected:
  void SetUp() override { Start(); }
  int Read(const std::string& text, const char* key = "#Q000001", std::FILE* messages = nullptr) {
    std::FILE* f = testing_support::Stream_Of(text);
    const ResolvedSection s{5, 0, kShapeClassImported, 0};
    const float dims[kResolvedDims] = {};
    const int result =
        Read_Section_Values(nullptr, &s, ("    " + std::string(key)).c_str(), dims, 2, f, messages);
    if (f) std::fclose(f);
    return result;
  }
};

TEST_F(ImportedRecord, AGoodRecordIsComputed) {
  ASSERT_EQ(Read(std::string("\n#Q000002\n 1 0 /\n 'x' /\n 0 /\n 0 /\n") + kRecord), 0);
  EXPECT_NEAR(Values()[kArea], 10.0, 1e-9);
  EXPECT_EQ(std::string(Section_Model_Head().name), "Blech");
  EXPECT_EQ(Section_Model_Head().reference_ids[0], 1);
}

TEST_F(ImportedRecord, AFailedReadFailsAgainWithoutReading) {
  EXPECT_EQ(Read(kRecord, "#Q000003"), 1);
  // The same key again: 1 at once, though the file now holds the record.
  const std::string with_third = std::string(kRecord) + "\n#Q000003\n 1 0 /\n 'b' /\n 2 /\n 1 0 0 /\n"
                                                        " 2 0 10 /\n 1 /\n 1 1 2 1 /\n";
  EXPECT_EQ(Read(with_third, "#Q000003"), 1);
  Invalidate_Section_Cache();
  EXPECT_EQ(Read(with_third, "#Q000003"), 0);
}

TEST_F(ImportedRecord, DamagedRecordsFail) {
  std::string nodes_101 = "\n#Q000001\n 1 0 /\n 'x' /\n 101 /\n";
  for (int i = 1; i <= 101; ++i) nodes_101 += " " + std::to_string(i) + " 0 " + std::to_string(i) + " /\n";
  std::FILE* messages = std::tmpfile();
  EXPECT_EQ(Read(nodes_101, "#Q000001", messages), 1);
  std::rewind(messages);
  EXPECT_EQ(testing_support::Rest_Of(messages),
            " Es sind zuviele Knoten im Z7-PLAX-Profil vorhanden.\n");
  std::fclose(messages);
  struct Case {
    const char* what;
    std::string text;
  };
  const std::string r = kRecord;
  const Case cases[] = {
      {"no header number", std::string(r).replace(r.find(" 1 0 /"), 6, " x /")},
      {"a node of two values", std::string(r).replace(r.find(" 2 0 10 /"), 9, " 2 0 /")},
      {"a node value that is no number", std::string(r).replace(r.find(" 2 0 10 /"), 9, " 2 0 nan /")},
      {"a line to a missing node", std::string(r).replace(r.find(" 1 1 2 1 /"), 10, " 1 1 3 1 /")},
      {"a line of three values", std::string(r).replace(r.find(" 1 1 2 1 /"), 10, " 1 1 2 /")},
      {"a file that ends early", r.substr(0, r.find(" 1 /\n"))},
      {"101 lines", std::string(r).replace(r.find(" 1 /\n"), 5, " 101 /\n")},
      {"a line over 100 characters",
       std::string(r).replace(r.find(" 2 0 10 /"), 9, " 2 0 " + std::string(100, ' ') + "10 /")},
  };
  for (const Case& c : cases) {
    Invalidate_Section_Cache();
    EXPECT_EQ(Read(c.text), 1) << c.what;
  }
  // Every count and id through the bounded reader.
  testing_support::FieldReader reader = [](std::FILE* f) -> std::optional<long long> {
    Invalidate_Section_Cache();
    const ResolvedSection s{5, 0, kShapeClassImported, 0};
    const float dims[kResolvedDims] = {};
    if (Read_Section_Values(nullptr, &s, "    #Q000001", dims, 2, f, nullptr) != 0)
      return std::nullopt;
    return Section_Model_Head().node_count;
  };
  // the kind, the node count, a node id, the line count, a line's node
  for (int word : {1, 6, 8, 16, 19}) {
    SCOPED_TRACE(word);
    for (const char* damaged : testing_support::kDamagedIntegerWords)
      EXPECT_EQ(testing_support::Field_Read_From(testing_support::With_Word(r, word, damaged), reader),
                std::nullopt)
          << damaged;
  }
  EXPECT_EQ(testing_support::Field_Read_From(r, reader), 2);
}

// The extended block and the constants line, with the sibling program installed.
TEST_F(ImportedRecord, TheConstantsLinePresetsByItsFields) {
  if (testing_support::Ran_Alone_In_New_Process()) return;
  testing_support::TempDir exec;
  ASSERT_TRUE(sections_test::Install_Section_Program(exec));
  // The import is switched on by the first library lookup of the run.
  Init_Profile_Lookup(nullptr);
  const std::string head = "\n#Q000001\n 1 1 /\n 'x' /\n 2 /\n 1 0 0 /\n 2 0 10 /\n 1 /\n 1 1 2 1 /\n"
                           " 1 /\n 0 1 1 2 1 1 0 0 0 0 0 0 0 /\n";
  struct Case {
    const char* constants;
    double I_T, I_w;  // 0: not preset
    bool fails;
  };
  const Case cases[] = {
      {" 12 /\n", 0, 0, false},
      {" 12 7.5 /\n", 7.5, 0, false},
      {" 12 7.5 9.5 /\n", 7.5, 9.5, false},
      {" /\n", 0, 0, true},
  };
  for (const Case& c : cases) {
    Invalidate_Section_Cache();
    const int result = Read(head + c.constants);
    EXPECT_EQ(result != 0, c.fails) << c.constants;
    if (c.fails) continue;
    const SectionModelHead& h = Section_Model_Head();
    EXPECT_EQ((h.flags & kModelFlagTorsionGiven) != 0, c.I_T > 0) << c.constants;
    EXPECT_EQ((h.flags & kModelFlagWarpingGiven) != 0, c.I_w > 0) << c.constants;
    if (c.I_T > 0) {
      EXPECT_DOUBLE_EQ(Values()[kTorsionConstant], c.I_T);
    }
  }
  // An extended line of twelve values fails.
  Invalidate_Section_Cache();
  std::string short_line = head;
  short_line.replace(short_line.find(" 0 1 1 2 1 1 0 0 0 0 0 0 0 /"), 28, " 0 1 1 2 1 1 0 0 0 0 0 0 /");
  EXPECT_EQ(Read(short_line + " 12 /\n"), 1);
}

TEST_F(ImportedRecord, WithoutTheSiblingProgramTheExtendedBlockIsNotRead) {
  if (testing_support::Ran_Alone_In_New_Process()) return;
  // The import has not been switched on in this process: the extended block is left alone.
  const std::string text = "\n#Q000001\n 1 1 /\n 'x' /\n 2 /\n 1 0 0 /\n 2 0 10 /\n 1 /\n 1 1 2 1 /\n"
                           " garbage that is not read\n";
  EXPECT_EQ(Read(text), 0);
  EXPECT_NEAR(Values()[kArea], 10.0, 1e-9);
}

}  // namespace
