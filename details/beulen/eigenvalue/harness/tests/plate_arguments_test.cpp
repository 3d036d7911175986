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

// Every option has its range: a value outside it is refused with the option named, never masked
// or taken for another (a series of no terms would drop the local load from the factor).
TEST(PlateArguments, AValueOutsideItsRangeIsRefused) {
  const std::vector<const char*> plate = {"-a", "100", "-b", "50", "-t", "1", "-sx", "100",
                                          "-local", "0,10,20,100"};
  const struct {
    std::vector<const char*> extra;
    const char* named;
  } bad[] = {{{"-series", "0"}, "-series"},       {{"-series", "-5"}, "-series"},
             {{"-series", "41"}, "-series"},      {{"-parts", "-3"}, "-parts"},
             {{"-parts", "8"}, "-parts"},         {{"-flags", "0"}, "-flags"},
             {{"-flags", "256"}, "-flags"},       {{"-solver", "2"}, "-solver"},
             {{"-solver", "-1"}, "-solver"},      {{"-sweeps", "0"}, "-sweeps"},
             {{"-M", "0"}, "-M"},                 {{"-modes", "-1"}, "-modes"},
             {{"-tol", "0"}, "-tol"},             {{"-tau", "nan"}, "-tau"},
             {{"-sx", "inf"}, "-sx"},             {{"-E", "1e999"}, "-E"},
             {{"-long", "60,10,100,1"}, "longitudinal"},  // beyond b
             {{"-trans", "0,10,100,1"}, "transverse"},    // on the plate's end
             {{"-long", "25,-1,100,1"}, "longitudinal"},
             {{"-local", "1,90,20,100"}, "local load"},   // beyond a
             {{"-local", "0,10,0,100"}, "local load"}};
  for (const auto& b : bad) {
    std::vector<const char*> args = {"plate_eigenvalue"};
    args.insert(args.end(), plate.begin(), plate.end());
    args.insert(args.end(), b.extra.begin(), b.extra.end());
    PlateArguments out;
    std::string error;
    EXPECT_FALSE(Parse_Plate_Arguments(static_cast<int>(args.size()), args.data(), &out, &error))
        << b.extra[0] << " " << b.extra[1];
    EXPECT_NE(error.find(b.named), std::string::npos) << error;
  }
  // The ends of the ranges are taken.
  std::vector<const char*> ends = plate;
  ends.insert(ends.end(), {"-series", "40", "-parts", "0", "-flags", "255", "-solver", "0",
                           "-local", "1,80,20,100", "-long", "25,10,100,1"});
  const PlateArguments taken = Parsed(ends);
  EXPECT_EQ(taken.options.series_terms, 40);
  EXPECT_EQ(taken.options.series_parts, 0);
  EXPECT_EQ(taken.options.flags, 255);
  EXPECT_EQ(taken.locals.size(), 2u);
}

}  // namespace
