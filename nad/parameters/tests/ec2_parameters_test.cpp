#include "nad/parameters/ec2_parameters.h"

#include "base/norm_designations/norm_designations.h"
#include "nad/parameters/tests/stream_text.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

using nad_test::Read_From;
using nad_test::Written_By;

int Read(const std::string& text, EC2Parameters& r) {
  return Read_From(text, [&](std::FILE* s) { return Read_EC2_Parameters(s, &r); });
}

// Splits the written part at its line ends, so that a test can replace one line by its index and
// join the text again.
std::vector<std::string> Lines_Written(const EC2Parameters& r) {
  std::istringstream in(Written_By([&](std::FILE* s) { Write_EC2_Parameters(s, &r); }));
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The part as a file of the given version held it: lines 1 to 7, the version, and the later
// lines up to the last one that version knew.
std::string Part_Of_Version(const EC2Parameters& r, int version, int last_line) {
  // Only the version number and the length change; the lines themselves keep the layout of the
  // current writer. last_line counts the version line, so 7 gives a part without it, and it must
  // not exceed the number of lines written.
  std::vector<std::string> lines = Lines_Written(r);
  lines[7] = " " + std::to_string(version);
  std::string text;
  for (int i = 0; i < last_line; ++i) text += lines[i] + "\n";
  return text;
}

TEST(EC2Parameters, RecommendedAndNationalValuesSurviveWriting) {
  EC2Parameters recommended, back;
  Default_EC2_Parameters(&recommended);
  EXPECT_EQ(Read(Written_By([&](std::FILE* s) { Write_EC2_Parameters(s, &recommended); }), back),
            0);
  EXPECT_EQ(back.version, 20);
  EXPECT_EQ(Compare_EC2_Parameters(&recommended, &back), 0);

  // The reader starts from the recommended values: a value the part does not carry would come
  // back recommended and differ here.
  for (int edition : {0, 1}) {
    // Has to come before Default_EC2_By_Type, whose values for type 2 depend on the edition:
    // roughness_c[0] is 0.5 for edition 0 and 2.4 for edition 1.
    Set_Concrete_Norm_Edition(edition);
    EC2Parameters national;
    Default_EC2_By_Type(2, &national);
    Read(Written_By([&](std::FILE* s) { Write_EC2_Parameters(s, &national); }), back);
    EXPECT_EQ(Compare_EC2_Parameters(&national, &back), 0) << edition;
    EXPECT_DOUBLE_EQ(back.roughness_c[0], edition ? 2.4 : 0.5);
    EXPECT_DOUBLE_EQ(back.roughness_nu[3], edition ? 0.75 : 0);
  }
  // The edition is kept outside the test, so it is left at 1 whatever order the loop takes.
  Set_Concrete_Norm_Edition(1);

  EC2Parameters by_code;
  // Type 21 gives the recommended values, type 0 a set that differs from them.
  Default_EC2_By_Type(21, &by_code);
  EXPECT_EQ(Compare_EC2_Parameters(&recommended, &by_code), 0);
  Default_EC2_By_Type(0, &by_code);
  EXPECT_EQ(Compare_EC2_Parameters(&recommended, &by_code), 1);
  EXPECT_DOUBLE_EQ(by_code.bridge_stress_limits[4], 0.65);
  EXPECT_DOUBLE_EQ(by_code.r_inf_posttensioned, 0.90);
}

TEST(EC2Parameters, FileLayout) {
  EC2Parameters r;
  Default_EC2_Parameters(&r);
  const std::vector<std::string> lines = Lines_Written(r);
  // Stops the test here if lines are missing, since the checks below index up to 29.
  ASSERT_EQ(lines.size(), 30u);
  EXPECT_EQ(lines[0], " 2 2 2 2 2 2 2 2 2 1.000000 0.000000 0.000000 1.000000 1.000000");
  EXPECT_EQ(lines[7], " 20");
  EXPECT_EQ(lines[26], " 0.600000  0.450000  0.800000  1.000000 0.650000");
  EXPECT_EQ(lines[29], " 200.000000 1.000000");
}

TEST(EC2Parameters, FailedReadingsKeepTheDefaults) {
  EC2Parameters r, recommended;
  Default_EC2_Parameters(&recommended);
  Default_EC2_Parameters(&r);
  // One changed value from the lines before the version and one from those behind it: 0.16 must
  // survive the failed reading, while gamma_cE must come back as the recommended 1.2 and not as
  // 1.4.
  r.C_Rd_c = 0.16;
  r.gamma_cE = 1.4;
  // Without its version line the part fails: lines 1 to 7 stay read, the rest recommended.
  EXPECT_EQ(Read(Part_Of_Version(r, 20, 7), r), -1);
  EXPECT_EQ(r.version, 20);
  EXPECT_DOUBLE_EQ(r.C_Rd_c, 0.16);
  EXPECT_DOUBLE_EQ(r.gamma_cE, 1.2);

  // A value that does not convert, and a token longer than its buffer in the reserved place.
  EXPECT_EQ(Read(" 2 2 x\n", r), -1);
  std::vector<std::string> lines = Lines_Written(recommended);
  lines[3] = " 0.5 1 2.5 " + std::string(600, '7') + " 0.6 1 0.4 0.85 3.4 0.425";
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  EXPECT_EQ(Read(text, r), -1);
}

TEST(EC2Parameters, OlderVersionsAreAdjusted) {
  EC2Parameters source;
  Default_EC2_Parameters(&source);
  // Version 6 stores v_min without the factor 1.5, so 0.035 comes back as 0.035 * 1.5 = 0.0525.
  // nu_torsion gets a value far from nu_shear to show that 0.1 is dropped and 0.7 taken over.
  source.v_min = 0.035;
  source.nu_shear = 0.7;
  source.nu_torsion = 0.1;
  EC2Parameters r;
  EXPECT_EQ(Read(Part_Of_Version(source, 6, 14), r), 0);
  EXPECT_EQ(r.version, 6);
  EXPECT_DOUBLE_EQ(r.v_min, 0.0525);
  EXPECT_DOUBLE_EQ(r.nu_torsion, 0.7);
  EXPECT_DOUBLE_EQ(r.gamma_c_ser, 1.0);
  EXPECT_DOUBLE_EQ(r.r_sup_pretensioned, 1.0);
  EXPECT_DOUBLE_EQ(r.r_inf_pretensioned, 1.0);

  // Version 16 of a German set: prestress factors and bridge factors of the annex.
  source.variant = 1;
  // Values the annex does not have, so that the checks can tell replaced factors from those read:
  // 1.7 must become 1.3 and 1.2 must become 1.05.
  source.bridge_gamma_c[3] = 1.7;
  source.r_sup_pretensioned = 1.2;
  EXPECT_EQ(Read(Part_Of_Version(source, 16, 27), r), 0);
  EXPECT_EQ(r.variant, 1);
  EXPECT_DOUBLE_EQ(r.bridge_gamma_c[3], 1.3);
  EXPECT_DOUBLE_EQ(r.bridge_gamma_s[3], 1.0);
  EXPECT_DOUBLE_EQ(r.r_sup_pretensioned, 1.05);
  EXPECT_DOUBLE_EQ(r.r_inf_pretensioned, 0.95);
  EXPECT_DOUBLE_EQ(r.r_sup_posttensioned, 1.10);
  EXPECT_DOUBLE_EQ(r.r_inf_posttensioned, 0.90);
  EXPECT_DOUBLE_EQ(r.bridge_cot_theta_max, 2.5);  // line 25 is read from version 15 on

  EXPECT_EQ(Read(Part_Of_Version(source, 14, 24), r), 0);
  EXPECT_DOUBLE_EQ(r.bridge_cot_theta_max, 1.75);
  EXPECT_DOUBLE_EQ(r.bridge_as_min_lower_columns, 0.003);
  EXPECT_EQ(r.bridge_sel_nu_1, 1);
}

TEST(EC2Parameters, Versions12And19) {
  EC2Parameters source;
  Default_EC2_Parameters(&source);
  std::vector<std::string> lines = Lines_Written(source);
  lines[3] = " 0.5 1 2.5 frei 0.6 1 0.4 0.85 3.4 0.425";
  lines[7] = " 12";
  lines[8] = " 2 0.5 text";
  lines[14] = " 0.15 0.5 1 0.25 a b 0.004 0.0013";
  std::string text;
  for (int i = 0; i < 24; ++i) text += lines[i] + "\n";
  EC2Parameters r;
  EXPECT_EQ(Read(text, r), 0);
  EXPECT_EQ(r.version, 12);
  EXPECT_DOUBLE_EQ(r.reserved_line4, 0);
  EXPECT_DOUBLE_EQ(r.as_min_lower_columns, 0.004);
  // The same text in place of the reserved double fails from version 13 on.
  lines[7] = " 13";
  lines[8] = " 2 0.5 0";
  lines[14] = " 0.15 0.5 1 0.25 1 1 0.004 0.0013";
  text.clear();
  for (int i = 0; i < 24; ++i) text += lines[i] + "\n";
  EXPECT_EQ(Read(text, r), -1);

  // Version 19 holds γ_M,fi right behind line 11 and the θ_0 denominator alone at the end.
  lines = Lines_Written(source);
  // Starts again from fresh lines, because the changes for versions 12 and 13 must not reach this
  // part.
  lines[7] = " 19";
  lines[10] += " 1.3";
  lines[29] = " 150";
  text.clear();
  for (const std::string& line : lines) text += line + "\n";
  EXPECT_EQ(Read(text, r), 0);
  EXPECT_DOUBLE_EQ(r.theta_0_denominator, 150);
  EXPECT_DOUBLE_EQ(r.gamma_M_fi, 1.0);  // the check sets it after every reading
}

TEST(EC2Parameters, SelectorCheckAfterReading) {
  EC2Parameters source;
  Default_EC2_Parameters(&source);
  // Two selectors outside their range give the result 2. Reading only counts them and leaves
  // sel_nu at 3; the later call with 1 gives the same count and also corrects them, after which a
  // call with 0 finds none.
  source.sel_nu = 3;
  source.high_strength_class = 4;
  source.gamma_M_fi = 1.2;
  source.variant = 1;
  source.k_m_high_strength = 0.9;
  EC2Parameters r;
  EXPECT_EQ(Read(Written_By([&](std::FILE* s) { Write_EC2_Parameters(s, &source); }), r), 2);
  EXPECT_EQ(r.sel_nu, 3);
  EXPECT_DOUBLE_EQ(r.gamma_M_fi, 1.0);
  EXPECT_DOUBLE_EQ(r.k_m_high_strength, 1.0);
  EXPECT_EQ(Check_EC2_Selectors(&r, 1), 2);
  EXPECT_EQ(r.sel_nu, 2);
  EXPECT_EQ(r.high_strength_class, 1);
  EXPECT_EQ(Check_EC2_Selectors(&r, 0), 0);
  EXPECT_EQ(Check_EC2_Selectors(nullptr, 1), 0);
}

TEST(EC2Parameters, ComparisonAndCopy) {
  EC2Parameters a, b;
  Default_EC2_Parameters(&a);
  Default_EC2_Parameters(&b);
  // Names and the two reserved doubles do not count as differences. reserved_int does, until one
  // of the records has version 0.
  b.roughness_names[1][0] = 'R';
  b.reserved_line4 = 7;
  b.reserved_line9 = 8;
  EXPECT_EQ(Compare_EC2_Parameters(&a, &b), 0);
  b.reserved_int = 1;
  EXPECT_EQ(Compare_EC2_Parameters(&a, &b), 1);
  b.version = 0;
  EXPECT_EQ(Compare_EC2_Parameters(&a, &b), 0);
  EXPECT_EQ(Compare_EC2_Parameters(&a, nullptr), 1);

  // Copying keeps the destination's version 20 and its reserved_line4, though the source holds 12
  // and 7. It does take reserved_int and the names, which the comparison passes over.
  b.version = 12;
  b.k_p = 2;
  Copy_EC2_Parameters(&a, &b);
  EXPECT_EQ(a.version, 20);
  EXPECT_DOUBLE_EQ(a.reserved_line4, 0);
  EXPECT_DOUBLE_EQ(a.k_p, 2);
  EXPECT_EQ(a.reserved_int, 1);
  EXPECT_EQ(a.roughness_names[1][0], 'R');
  Copy_EC2_Parameters(&a, nullptr);
}

}  // namespace
