#include "nad/parameters/ec0_parameters.h"

#include "nad/parameters/tests/stream_text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using nad_test::Read_From;
using nad_test::Written_By;

int Read(const std::string& text, EC0Parameters& r, int status) {
  return Read_From(text, [&](std::FILE* s) { return Read_EC0_Parameters(s, &r, status); });
}

// A part of the given version whose every value is its own number: building pairs, ψ triples,
// the version, bridge pairs (14 kinds per situation up to version 3), the bridge triples and the
// factor a, and for version 5 the twelve ψ2E.
std::string Numbered_Part(int version, int building_situations = 4) {
  std::string text;
  int n = 0;
  auto put = [&](int count) {
    for (int i = 0; i < count; ++i) text += " " + std::to_string(++n);
    text += "\n";
  };
  for (int i = 0; i < 7 * building_situations; ++i) put(2);
  for (int i = 0; i < 12; ++i) put(3);
  text += " " + std::to_string(version) + "\n";
  for (int i = 0; i < 4 * (version > 3 ? 15 : 14); ++i) put(2);
  for (int i = 0; i < 14 + 7 + 31 + 1; ++i) put(3);
  if (version > 4) put(12);
  return text;
}

TEST(EC0Parameters, DefaultsByTheirSlotNumbers) {
  EC0Parameters r;
  Default_EC0_Parameters(&r);
  // The annex screens count the values from 1, in the order of the blocks.
  struct Case {
    int slot;
    double value;
  };
  const Case cases[] = {
      {0, 0},      // version after a reset
      {1, 1.35},   // B1 persistent γ_F,sup
      {2, 1},      // B1 persistent γ_F,inf
      {3, 1.5},    // B2 persistent γ_F,sup
      {25, 1},     // B6 accidental γ_F,sup
      {41, 1},     // B7 earthquake γ_F,sup
      {57, 0.7},   // C1 ψ0
      {60, 0.3},   // C1 ψ2E
      {84, 0.5},   // C7 ψ2E
      {105, 1.35}, // R1 persistent γ_F,sup
      {121, 1.45}, // R9 persistent γ_F,sup
      {135, 1},    // R1 accidental γ_F,sup
      {225, 0.75}, // S1 ψ0
      {267, 0.4},  // F1 ψ0
      {289, -0.1}, // E1 ψ1: the print shows the factor a here
      {313, -0.2}, // E9 ψ1
      {366, 0.75}, // E27 ψ0
      {381, 0.8},  // factor a, one track
      {383, 0.6},  // factor a, three or more tracks
  };
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(r.slots[c.slot], c.value) << c.slot;
  EXPECT_DOUBLE_EQ(EC0_Building_Psi(r, 6, 3), 0.5);
  EXPECT_DOUBLE_EQ(EC0_Bridge_Factor(r, kEC0Serviceability, 4, 0), 1);
  EXPECT_DOUBLE_EQ(EC0_Railway_Psi(r, 30, 2), 1);
  EXPECT_DOUBLE_EQ(EC0_Factor_A(r, 1), 0.7);
}

TEST(EC0Parameters, RoundTripKeepsTwoDecimalsAndVersion5) {
  EC0Parameters r;
  Default_EC0_Parameters(&r);
  EC0_Building_Factor(r, kEC0Persistent, 0, 0) = 1.2345;
  EC0_Building_Psi(r, 11, 3) = 0.456;
  EC0_Railway_Psi(r, 0, 1) = -0.1;
  const std::string text = Written_By([&](std::FILE* s) { Write_EC0_Parameters(s, &r); });
  EXPECT_EQ(text.substr(0, 22), " 1.23 1.00\n 1.50 0.00\n");
  EXPECT_EQ(text.substr(text.size() - 10), " 1.00 0.46");  // ψ2E of C11, C12 without a line end

  EC0Parameters back;
  Default_EC0_Parameters(&back);
  Read(text, back, 1);
  EXPECT_EQ(EC0_Version(back), 5);
  EXPECT_DOUBLE_EQ(EC0_Building_Factor(back, kEC0Persistent, 0, 0), 1.23);
  EXPECT_DOUBLE_EQ(EC0_Building_Psi(back, 11, 3), 0.46);
  EC0_Building_Factor(r, kEC0Persistent, 0, 0) = 1.23;
  EC0_Building_Psi(r, 11, 3) = 0.46;
  EXPECT_EQ(Compare_EC0_Parameters(&r, &back), 0);
}

TEST(EC0Parameters, Version3PartCopiesRoadIntoPedestrianTraffic) {
  EC0Parameters r;
  Default_EC0_Parameters(&r);
  Read(Numbered_Part(3), r, 1);
  EXPECT_EQ(EC0_Version(r), 3);
  // Pairs of the part: 28 building, 12 ψ triples (numbers up to 92), then 14 bridge pairs per
  // situation: R7 of the first situation holds 105 and 106.
  EXPECT_DOUBLE_EQ(EC0_Bridge_Factor(r, kEC0Persistent, 6, 0), 105);
  for (int s = 0; s < kEC0Situations; ++s)
    for (int i = 0; i < 2; ++i)
      EXPECT_DOUBLE_EQ(EC0_Bridge_Factor(r, s, 7, i), EC0_Bridge_Factor(r, s, 6, i)) << s;
  EXPECT_DOUBLE_EQ(EC0_Bridge_Factor(r, kEC0Persistent, 8, 0), 107);  // R9 follows R7
  EXPECT_DOUBLE_EQ(EC0_Factor_A(r, 2), 92 + 112 + 53 * 3);
  EXPECT_DOUBLE_EQ(EC0_Building_Psi(r, 0, 3), 0.3);  // ψ2E keeps what the record held
}

TEST(EC0Parameters, OlderFileSectionAndLayout0) {
  EC0Parameters r;
  Default_EC0_Parameters(&r);
  // Layout 0 holds only the persistent building situation before the ψ rows.
  EXPECT_EQ(Read("\xAEName\xAF\n Lastfaktoren 0\n" + Numbered_Part(5, 1), r, 0), 1);
  EXPECT_DOUBLE_EQ(EC0_Building_Factor(r, kEC0Persistent, 6, 1), 14);
  EXPECT_DOUBLE_EQ(EC0_Building_Factor(r, kEC0Accidental, 0, 0), 1);
  EXPECT_DOUBLE_EQ(EC0_Building_Psi(r, 0, 0), 15);
  EXPECT_EQ(EC0_Version(r), 5);

  // Without the section in the set nothing is read.
  Default_EC0_Parameters(&r);
  EXPECT_EQ(Read("#NAD\n Lastfaktoren\n 9 9\n", r, 0), 0);
  EXPECT_DOUBLE_EQ(r.slots[1], 1.35);
}

TEST(EC0Parameters, ComparisonAndCopyLeaveTheVersion) {
  EC0Parameters a, b;
  Default_EC0_Parameters(&a);
  Default_EC0_Parameters(&b);
  Set_EC0_Version(b, 5);
  EXPECT_EQ(Compare_EC0_Parameters(&a, &b), 0);
  b.slots[383] += 0.0002;
  EXPECT_EQ(Compare_EC0_Parameters(&a, &b), 1);
  Copy_EC0_Parameters(&a, &b);
  EXPECT_EQ(Compare_EC0_Parameters(&a, &b), 0);
  EXPECT_EQ(EC0_Version(a), 0);
  EXPECT_EQ(Compare_EC0_Parameters(&a, nullptr), 1);
}

}  // namespace
