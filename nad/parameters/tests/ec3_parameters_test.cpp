#include "nad/parameters/ec3_parameters.h"

#include "nad/parameters/tests/stream_text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using nad_test::Read_From;
using nad_test::Written_By;

std::string Written(const EC3Parameters& r) {
  return Written_By([&](std::FILE* s) { Write_EC3_Parameters(s, &r); });
}

int Read(const std::string& text, EC3Parameters& r, int status) {
  return Read_From(text, [&](std::FILE* s) { return Read_EC3_Parameters(s, &r, status); });
}

TEST(EC3Parameters, DefaultsAndVariantValues) {
  EC3Parameters d, v;
  Default_EC3_Parameters(&d);
  Set_EC3_Variant_Values(&v);
  struct Case {
    const char* name;
    double standard, expected_standard, variant, expected_variant;
  };
  const Case cases[] = {
      {"gamma_M0", d.part1.gamma_M0, 1.0, v.part1.gamma_M0, 1.0},
      {"gamma_M1", d.part1.gamma_M1, 1.0, v.part1.gamma_M1, 1.1},
      {"gamma_M2", d.part1.gamma_M2, 1.25, v.part1.gamma_M2, 1.25},
      {"gamma_M2 accidental", d.part1.gamma_M2_accidental, 1.25, v.part1.gamma_M2_accidental,
       1.15},
      {"e0/L a0 elastic", d.part1.e0_elastic[0], 350, v.part1.e0_elastic[0], 600},
      {"e0/L d plastic", d.part1.e0_plastic[4], 100, v.part1.e0_plastic[4], 150},
      {"gamma_M3", d.part8.gamma_M3, 1.25, v.part8.gamma_M3, 1.25},
      {"gamma_Mu", d.part8.gamma_Mu, 1.1, v.part8.gamma_Mu, 1.1},
  };
  for (const Case& c : cases) {
    EXPECT_DOUBLE_EQ(c.standard, c.expected_standard) << c.name;
    EXPECT_DOUBLE_EQ(c.variant, c.expected_variant) << c.name;
  }
  EXPECT_EQ(d.variant, 0);
  EXPECT_EQ(v.variant, 1);
  EXPECT_EQ(d.part1.modify_chi_LT, 0);
  EXPECT_EQ(v.part1.modify_chi_LT, 1);
  EXPECT_EQ(d.part1.version, 5);
  EXPECT_EQ(d.part8.version, 5);
}

TEST(EC3Parameters, WritesThePartAndReadsItBack) {
  EC3Parameters r;
  Set_EC3_Variant_Values(&r);
  r.part8.gamma_Mu = 1.3;
  const std::string text = Written(r);
  EXPECT_EQ(text,
            " EC3-1 Parameter\n"
            " 5 1.000000 1.100000 1.250000 1.000000 1.000000 1.150000 1 1.000000\n"
            " 0.400000 0.750000 0 1.000000 1 1.000000\n"
            " 600.000000 550.000000 350.000000 250.000000 150.000000 600.000000 550.000000"
            " 350.000000 250.000000 150.000000\n"
            " EC3-8 Parameter\n"
            " 5 1.250000 1.000000 1.000000 1.000000 1.100000 1.100000\n"
            " 3 1.200000\n"
            " 1.000000 1.150000 1.150000 1.350000\n"
            " 1.000000 1.300000\n");

  EC3Parameters back;
  EXPECT_EQ(Read(text, back, 1), 0);
  EXPECT_EQ(back.variant, 0);  // the variant comes from the set header, not from the part
  EXPECT_EQ(back.part1.version, 5);
  EXPECT_EQ(back.part8.version, 5);
  EXPECT_EQ(Compare_EC3_Parameters(&r, &back), 1);
  Set_EC3_Variant(&back, 1);
  EXPECT_EQ(Compare_EC3_Parameters(&r, &back), 0);
  EXPECT_DOUBLE_EQ(back.part8.gamma_Mu, 1.3);
}

TEST(EC3Parameters, BlocksAreReadByTheirVersion) {
  EC3Parameters r;
  // EN 1993-1-1 of version 2: up to the χ_LT choice; the later fields keep their defaults.
  EXPECT_EQ(Read(" EC3-1 Parameter\n 2 1.05 1.1 1.3 1.0 1.0 1.2 1\n"
                 " EC3-8 Parameter\n 7 1.3 1.0 1.0 1.0 1.1 1.1\n 2 1.5\n 1 1.1 1.2 1.3\n 1.05\n"
                 " 1.2\n",
                 r, 1),
            0);
  EXPECT_EQ(r.part1.version, 2);
  EXPECT_DOUBLE_EQ(r.part1.gamma_M0, 1.05);
  EXPECT_DOUBLE_EQ(r.part1.gamma_M2_accidental, 1.2);
  EXPECT_EQ(r.part1.modify_chi_LT, 1);
  EXPECT_DOUBLE_EQ(r.part1.lambda_LT0, 0.4);
  EXPECT_DOUBLE_EQ(r.part1.beta, 0.75);
  EXPECT_DOUBLE_EQ(r.part1.e0_elastic[2], 250);
  // EN 1993-1-8 of version 7 is read like 5 and keeps its version.
  EXPECT_EQ(r.part8.version, 7);
  EXPECT_EQ(r.part8.shear_lag_note, 2);
  EXPECT_DOUBLE_EQ(r.part8.eta, 1.5);
  EXPECT_DOUBLE_EQ(r.part8.gamma_Mf_high_safe_life, 1.3);
  EXPECT_DOUBLE_EQ(r.part8.gamma_M_ser, 1.05);
  EXPECT_DOUBLE_EQ(r.part8.gamma_Mu, 1.2);
}

TEST(EC3Parameters, ShortBlocksAndMissingSections) {
  EC3Parameters r;
  // A cut EN 1993-1-1 block keeps its version and what was read; EN 1993-1-8 stays at version 0.
  EXPECT_EQ(Read(" EC3-1 Parameter\n 5 1.05 1.1\n", r, 1), 1);
  EXPECT_EQ(r.part1.version, 5);
  EXPECT_DOUBLE_EQ(r.part1.gamma_M1, 1.1);
  EXPECT_DOUBLE_EQ(r.part1.gamma_M2, 1.25);
  EXPECT_EQ(r.part8.version, 0);
  // A cut EN 1993-1-8 block gives version 0.
  EXPECT_EQ(Read(" EC3-1 Parameter\n 0 1 1 1\n EC3-8 Parameter\n 5 1.3 1.0\n", r, 1), 1);
  EXPECT_EQ(r.part8.version, 0);
  EXPECT_DOUBLE_EQ(r.part8.gamma_M3, 1.3);
  // Missing sections: the end of the stream gives 0, the next set 2; groups stay at version 0.
  EXPECT_EQ(Read(" EC5 Parameter\n", r, 1), 0);
  EXPECT_EQ(r.part1.version, 0);
  EXPECT_EQ(Read("#NAD\n EC3-1 Parameter\n 5 1 1 1\n", r, 0), 2);
  EXPECT_EQ(r.part1.version, 0);
  EXPECT_DOUBLE_EQ(r.part1.gamma_M2, 1.25);
  EXPECT_EQ(Read_EC3_Parameters(nullptr, &r, 7), 7);
}

TEST(EC3Parameters, OlderLayouts) {
  EC3Parameters r;
  // Layout A: the variant after " EC3 Parameter", then the current sections.
  EXPECT_EQ(Read(" EC3 Parameter\n1\n EC3-1 Parameter\n 1 1.05 1.1 1.3 1 1 1.2\n"
                 " EC3-8 Parameter\n 1 1.3 1 1 1 1.1 1.1\n#NAD\n",
                 r, 0),
            0);
  EXPECT_EQ(r.variant, 1);
  EXPECT_DOUBLE_EQ(r.part1.gamma_M1, 1.1);
  EXPECT_EQ(r.part8.version, 1);

  // Layout B: the EN 1993-1-1 block and six EN 1993-1-8 factors after " EC3-8 Parameter".
  Read(" EC3-8 Parameter\n0\n 3 1.05 1.1 1.3 1 1 1.2 1 1.1\n 1.4 1.01 1.02 1.03 1.2 1.15\n", r,
       0);
  EXPECT_EQ(r.variant, 0);
  EXPECT_EQ(r.part1.version, 3);
  EXPECT_DOUBLE_EQ(r.part1.gamma_M_fi, 1.1);
  EXPECT_DOUBLE_EQ(r.part8.gamma_M3, 1.4);
  EXPECT_DOUBLE_EQ(r.part8.gamma_M3_ser, 1.15);
  EXPECT_EQ(r.part8.version, 0);
  EXPECT_DOUBLE_EQ(r.part8.eta, 1.2);
  EXPECT_DOUBLE_EQ(r.part8.gamma_Mf_high_safe_life, 1.35);
  EXPECT_DOUBLE_EQ(r.part8.gamma_Mu, 1.1);
}

TEST(EC3Parameters, ComparisonAndCopy) {
  EC3Parameters a, b;
  Default_EC3_Parameters(&a);
  Default_EC3_Parameters(&b);
  b.part1.gamma_M1 += 0.00005;
  EXPECT_EQ(Compare_EC3_Parameters(&a, &b), 0);
  b.part1.gamma_M1 += 0.0002;
  EXPECT_EQ(Compare_EC3_Parameters(&a, &b), 1);
  // EN 1993-1-1 groups of version 1 count as equal whatever their values.
  a.part1.version = b.part1.version = 1;
  EXPECT_EQ(Compare_EC3_Parameters(&a, &b), 0);
  b.part8.eta = 1.5;
  EXPECT_EQ(Compare_EC3_Parameters(&a, &b), 1);
  b.part8.version = 0;  // a group never filled by a reader matches any
  EXPECT_EQ(Compare_EC3_Parameters(&a, &b), 0);
  EXPECT_EQ(Compare_EC3_8_Parameters(&a.part8, nullptr), 1);

  // Copying takes every value but the versions and keeps the destination's variant.
  EC3Parameters source, destination;
  Set_EC3_Variant_Values(&source);
  source.part8.eta = 1.4;
  Default_EC3_Parameters(&destination);
  destination.part1.version = 2;
  Copy_EC3_Parameters(&destination, &source);
  EXPECT_EQ(destination.variant, 0);
  EXPECT_EQ(destination.part1.version, 2);
  EXPECT_DOUBLE_EQ(destination.part1.gamma_M1, 1.1);
  EXPECT_DOUBLE_EQ(destination.part8.eta, 1.4);
}

}  // namespace
