#include "nad/parameters/ec5_parameters.h"

#include "nad/parameters/tests/stream_text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using nad_test::Read_From;
using nad_test::Written_By;

std::string Written(const EC5Parameters& r) {
  return Written_By([&](std::FILE* s) { Write_EC5_Parameters(s, &r); });
}

int Read(const std::string& text, EC5Parameters& r, int status = 1) {
  return Read_From(text, [&](std::FILE* s) { return Read_EC5_Parameters(s, &r, status); });
}

// The written part with another version and variant in its first two lines.
std::string As_Version(std::string text, int version, int variant) {
  const std::size_t second_line_end = text.find('\n', text.find('\n') + 1);
  return " " + std::to_string(version) + "\n " + std::to_string(variant) +
         text.substr(second_line_end);
}

TEST(EC5Parameters, WritesAndReadsBackRounded) {
  EC5Parameters r;
  Default_EC5_Parameters(&r);
  r.gamma_M_solid = 1.2345;
  r.deflection_limits[3] = 150.7;
  r.gamma_M_products[7] = 1.2345;  // written with all decimals
  r.na21 = 1;
  r.gamma_M_clt = 1.4;
  const std::string text = Written(r);
  EXPECT_EQ(text.substr(0, 43), " 17\n 0\n 0\n 0 0.670000 0.670000 1.000000\n 0\n");
  EXPECT_NE(text.find(" 0 1.23 1.30 1.00\n"), std::string::npos);
  EXPECT_NE(text.find("\n 1  \n 0  \n 0  \n 0  \n 0.150000 2.000000 1.000000\n 1.400000 \n"),
            std::string::npos);

  EC5Parameters back;
  EXPECT_EQ(Read(text, back), 0);
  EXPECT_EQ(back.version, 17);
  EXPECT_DOUBLE_EQ(back.gamma_M_solid, 1.23);
  EXPECT_DOUBLE_EQ(back.deflection_limits[3], 151);
  EXPECT_DOUBLE_EQ(back.gamma_M_products[7], 1.2345);
  EXPECT_EQ(back.na21, 1);
  EXPECT_DOUBLE_EQ(back.gamma_M_clt, 1.4);
  EXPECT_EQ(Compare_EC5_Parameters(&r, &back), 1);
  r.gamma_M_solid = 1.23;
  r.deflection_limits[3] = 151;
  EXPECT_EQ(Compare_EC5_Parameters(&r, &back), 0);
}

TEST(EC5Parameters, OlderVersions) {
  EC5Parameters source;
  Default_EC5_Parameters(&source);
  source.k_cr_fixed = 0;
  source.k_mod[2][1] = 0.75;
  EC5Parameters r;
  // Version 7: the k_cr choice of line 4 is dropped; the choice is read from version 8 on.
  EXPECT_EQ(Read(As_Version(Written(source), 7, 0), r), 0);
  EXPECT_EQ(r.version, 7);
  EXPECT_EQ(r.k_cr_fixed, 1);
  EXPECT_DOUBLE_EQ(r.k_mod[2][1], 0.75);

  // Version 10 of a German set: the later choices follow the variant, and so does k_shape.
  EXPECT_EQ(Read(As_Version(Written(source), 10, 1), r), 0);
  EXPECT_EQ(r.variant, 1);
  EXPECT_EQ(r.k_cr_fixed, 0);
  EXPECT_EQ(r.na20 + r.na21 + r.na8_1_6 + r.na7, 4);
  EXPECT_DOUBLE_EQ(r.k_shape_factor, 0.05);
  EXPECT_DOUBLE_EQ(r.k_shape_maximum, 1.3);
  // Version 12 holds NA.21 and NA.20 itself.
  EXPECT_EQ(Read(As_Version(Written(source), 12, 1), r), 0);
  EXPECT_EQ(r.na21, 0);
  EXPECT_EQ(r.na20, 0);
  EXPECT_EQ(r.na8_1_6, 1);

  // A failed value: no adjustment, the rest at the defaults.
  EXPECT_EQ(Read(" 10\n 1\n 1\n x\n", r), 1);
  EXPECT_EQ(r.na1_table, 1);
  EXPECT_EQ(r.na7, 0);
  EXPECT_DOUBLE_EQ(r.k_shape_factor, 0.15);

  // The older file: the section " EC5 Parameter" within the set, else the defaults.
  EXPECT_EQ(Read("\xAEName\xAF\n EC5 Parameter\n 2\n 1\n 1\n 1 0.5 0.5 1\n 1\n", r, 0), 0);
  EXPECT_EQ(r.na11, 1);
  EXPECT_EQ(Read("#NAD\n EC5 Parameter\n 2\n 1\n", r, 0), 0);
  EXPECT_EQ(r.variant, 0);
}

TEST(EC5Parameters, ComparisonAndCopy) {
  EC5Parameters a, b;
  Default_EC5_Parameters(&a);
  Default_EC5_Parameters(&b);
  b.gamma_M_fire = 1.1;
  b.further_choice = 0;
  EXPECT_EQ(Compare_EC5_Parameters(&a, &b), 0);
  b.gamma_M_products[9] = 1.3001;
  EXPECT_EQ(Compare_EC5_Parameters(&a, &b), 1);
  a.version = 9;
  EXPECT_EQ(Compare_EC5_Parameters(&a, &b), 0);

  Copy_EC5_Parameters(&a, &b);
  EXPECT_EQ(a.version, 9);
  EXPECT_DOUBLE_EQ(a.gamma_M_products[9], 1.3001);
  EXPECT_DOUBLE_EQ(a.gamma_M_fire, 1.1);
}

}  // namespace
