#include "details/beulen/eigenvalue/harness/plate_arguments.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "details/beulen/critical_load/critical_load_factor.h"

namespace {

using namespace plate_eigenvalue;

PlateArguments Parsed(std::vector<const char*> args) {
  args.insert(args.begin(), "plate_eigenvalue");
  PlateArguments out;
  std::string error;
  EXPECT_TRUE(Parse_Plate_Arguments(static_cast<int>(args.size()), args.data(), &out, &error))
      << error;
  return out;
}

// The web 120 × 120 × 1 cm without stiffeners under bending and shear at 40 × 40 terms: on the
// Jacobi path, which "chosen per plate" gives a plate without stiffeners, its full system of
// 1600 unknowns takes minutes; the program's own path takes a hundredth of a second.
const std::vector<const char*> kWeb = {"-a", "120", "-b", "120", "-t", "1", "-sx", "100,-100",
                                       "-tau", "50", "-M", "40", "-N", "40"};

TEST(PlateArguments, WithoutSolverTheRunTakesTheProgramsPath) {
  const int program = Set_Critical_Load_Solver(1);
  Set_Critical_Load_Solver(program);
  const PlateArguments plain = Parsed(kWeb);
  EXPECT_EQ(plain.options.solver, program);
  std::vector<const char*> with = kWeb;
  with.insert(with.end(), {"-solver", "3"});
  EXPECT_EQ(plain.options.solver, Parsed(with).options.solver);
  EXPECT_TRUE(plain.longitudinal.empty() && plain.transverse.empty() && plain.locals.empty());
}

TEST(PlateArguments, AnExplicitSolverKeepsItsMeaning) {
  for (const char* path : {"0", "1", "3"}) {
    std::vector<const char*> args = kWeb;
    args.insert(args.end(), {"-solver", path});
    EXPECT_EQ(Parsed(args).options.solver, std::stoi(path)) << path;
  }
}

}  // namespace
