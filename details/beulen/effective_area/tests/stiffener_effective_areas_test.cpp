/*
 * Runs the stiffener effective area calculation on one plate with zero, one or two stiffeners and
 * checks the areas, the subpanel widths and the printed text. Each test builds a StiffenedPlate,
 * sets the edge stresses through Run, then reads the results from its areas. Positive stress is
 * compression here and negative is tension. The widths come from Subpanel_Widths, outside the
 * plate object, so they must be read after the run they belong to.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "codepage/codepage.h"
#include "details/beulen/effective_area/effective_area_method.h"
#include "details/beulen/effective_area/tests/effective_area_fixture.h"
#include "details/beulen/panel/subpanel_widths.h"

namespace {

using namespace effective_area_test;
using StiffenerAreas = MethodTest;

bool Has(const std::string& text, const char* piece) { return text.find(piece) != std::string::npos; }

// A web plate 1000 × 10 of S355, 2000 long, with its stiffener block.
struct StiffenedPlate {
  PlateRecord plate;
  std::unique_ptr<PanelStiffenerBlock> block = std::make_unique<PanelStiffenerBlock>();
  std::unique_ptr<StiffenedPlateAreas> areas = std::make_unique<StiffenedPlateAreas>();
  PlatePart part{};

  StiffenedPlate(int n, const ProfileRecord& stiffener, double first, double spacing) {
    plate = sections_test::Test_Plate(10, 1000, 2000);
    plate.material.grade = kS355;
    Check_Material(&plate.material, 10, nullptr, 0, "");
    *block = PanelStiffenerBlock{};
    Init_Profile(&block->section);
    // With n = 0 the block stays in its reset state, yet part still points to it, so an
    // unstiffened plate has an empty block and not a null one.
    if (n > 0) Stiffen(*block, n, stiffener, first, spacing);
    *areas = StiffenedPlateAreas{};
    areas->gamma_M1 = 1.1;
    // Points into this same object: moving a StiffenedPlate would leave part.plate on the old one.
    part.plate = &plate;
    part.internal = 1;
    part.gamma_M0 = 1.0;
    part.no_class_relief = 1;
    part.stiffeners = block.get();
  }
  // Rewrites only the two stresses. The areas are not reset between calls, so flags set in them
  // beforehand reach the calculation.
  int Run(double sigma_1, double sigma_2, std::FILE* list, int detail) {
    part.sigma_1 = sigma_1;
    part.sigma_2 = sigma_2;
    return Calc_Stiffener_Effective_Areas(&part, areas.get(), list, detail);
  }
};

ProfileRecord Flat() { return sections_test::Test_Profile(kFlatBar, 120, 12); }

TEST_F(StiffenerAreas, WithoutStiffenersOnlyTheWholePlate) {
  StiffenedPlate p(0, Flat(), 0, 0);
  EXPECT_EQ(p.Run(200, 200, list.file(), 1), 0);
  EXPECT_EQ(Subpanel_Widths()[0], 1000.0);
  EXPECT_EQ(Subpanel_Widths()[1], 0.0);
  EXPECT_NEAR(p.areas->upper[0], p.areas->lower[0], 1e-9);
  EXPECT_LT(p.areas->effective[0], 1000.0);
  EXPECT_FALSE(Has(Lines(), "Gesamtfeld"));
}

TEST_F(StiffenerAreas, PlateInTensionIsFullyEffective) {
  StiffenedPlate p(2, Flat(), 300, 400);
  EXPECT_EQ(p.Run(-50, -150, list.file(), 1), 0);
  // Gross widths between the feet of the 12 mm flats.
  const double* widths = Subpanel_Widths();
  // Stiffeners sit at 300 and 700, and each foot takes 6 mm to either side: 300 - 6 = 294, 400 -
  // 12 = 388, 1000 - 700 - 6 = 294.
  EXPECT_NEAR(widths[0], 294.0, 1e-9);
  EXPECT_NEAR(widths[1], 388.0, 1e-9);
  EXPECT_NEAR(widths[2], 294.0, 1e-9);
  for (int i = 0; i <= 2; ++i) {
    EXPECT_EQ(p.areas->effective[i], widths[i]) << i;
    EXPECT_EQ(p.areas->compressed[i], widths[i]) << i;
    EXPECT_EQ(p.areas->upper[i], widths[i] / 2) << i;
  }
  // The full flat, 120 × 12 = 1440, since tension brings no reduction.
  for (int j = 0; j < 2; ++j) EXPECT_NEAR(p.areas->stiffener_area[j], 1440.0, 1e-9) << j;
  const std::string text = Lines();
  EXPECT_TRUE(Has(text, "Steife im Zugbereich  ê  ╦ = 1"_cp));
  EXPECT_FALSE(Has(text, "Rotationsfähigkeit"_cp));
}

TEST_F(StiffenerAreas, CompressedStiffenersReduceTheirPlateParts) {
  StiffenedPlate p(2, Flat(), 300, 400);
  EXPECT_EQ(p.Run(150, 150, list.file(), 2), 0);
  const std::string text = Lines();
  EXPECT_TRUE(Has(text, "Einzelfeld 1:\n"));
  EXPECT_TRUE(Has(text, "Gesamtfeld, Steife 2:\n"));
  EXPECT_TRUE(Has(text, "Rotationsfähigkeit der Steife ausreichend"_cp));
  EXPECT_EQ(p.areas->precondition_failed, 0);
  // ρ of the stiffened plate scales the stiffener and both adjacent effective parts alike.
  const double rho = p.areas->stiffener_area[0] / 1440.0;
  EXPECT_GT(rho, 0.0);
  EXPECT_LE(rho, 1.0);
  EXPECT_NEAR(p.areas->lower[0] / (p.areas->effective[0] / 2), rho, 1e-9);
}

TEST_F(StiffenerAreas, StressBeyondTheRotationCapacity) {
  // σ_sl above ρ·f_y/γ_M1 sets the flag; with the checks skipped nothing is examined.
  for (const int skip : {0, 1}) {
    // A fresh plate and list per pass keep the flag and text of the first pass out of the second.
    StiffenedPlate p(1, Flat(), 500, 0);
    p.areas->skip_preconditions = skip;
    testing_support::MemoryList out;
    // For S355 the limit is at most 355 / 1.1 = 322.7, at ρ = 1, so 340 exceeds it for any ρ. The
    // return value stays 0 even then; only the flag and the text report it.
    EXPECT_EQ(p.Run(340, 340, out.file(), 1), 0) << skip;
    Qlt_End_Paragraph(out.file());
    const std::string text = testing_support::Text_Lines(out.text());
    EXPECT_EQ(p.areas->precondition_failed, skip ? 0 : 1) << skip;
    EXPECT_EQ(Has(text, "Rotationsfähigkeit der Steife nicht ausreichend"_cp), !skip) << skip;
  }
}

TEST_F(StiffenerAreas, ClosedStiffenerAcrossTheNeutralAxis) {
  // A trough whose feet straddle the zero stress: its walls are examined.
  ProfileRecord trough = sections_test::Test_Profile(kTrapezoid, 150, 6, 100, 6, 250, 0);
  StiffenedPlate p(1, trough, 500, 0);
  // The stress falls linearly from 100 to -100 over 1000 mm, so it is zero at 500, where the
  // trough sits.
  EXPECT_EQ(p.Run(100, -100, list.file(), 2), 0);
  const std::string text = Lines();
  EXPECT_TRUE(Has(text, "Beulfelder der Steife 1:  \n"));
  EXPECT_TRUE(Has(text, "Spannungen am Beulfeld der Steife"));
  EXPECT_TRUE(Has(text, "lokales Beulen"));
}

}  // namespace
