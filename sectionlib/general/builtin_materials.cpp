// The built-in stress-strain lines: concrete (one-sided) and reinforcing steel (two-sided).

#include <cstring>

#include "sectionlib/general/stress_strain_line.h"

namespace {

constexpr std::uint32_t kConcrete = 0x8001;  // one-sided, extern
constexpr std::uint32_t kRebar = 0x8002;     // two-sided, extern

constexpr StressStrainLine Builtin(const char* name, std::int32_t id, std::uint32_t typ,
                                   double betaD, double betaZ, double epsD, double epsZ,
                                   double epsu, double epsV, double exponent, double steigung) {
  StressStrainLine line{};
  line.header = ObjectHeader{&kMaterialObjectType, id, 0, 1};
  line.typ = typ;
  // The table is constant, so its names are never written through.
  line.name = const_cast<char*>(name);
  line.params = LawParams{betaD, betaZ, epsD, epsZ, epsu, epsV, exponent, steigung,
                          0.0,   0.0,   0.0,  0.0,  0.0,  0.0};
  line.second = nullptr;
  line.second_factor = 0.0;
  line.second_number = 0;
  line.piece_count = 0;
  return line;
}

const StressStrainLine kBuiltinLines[] = {
    Builtin("B15", -15, kConcrete, 10500, 0, -2, 0, -3.5, 0, 2, 0),
    Builtin("B25", -25, kConcrete, 17500, 0, -2, 0, -3.5, 0, 2, 0),
    Builtin("B35", -35, kConcrete, 23000, 0, -2, 0, -3.5, 0, 2, 0),
    Builtin("B45", -45, kConcrete, 27000, 0, -2, 0, -3.5, 0, 2, 0),
    Builtin("B55", -55, kConcrete, 30000, 0, -2, 0, -3.5, 0, 2, 0),
    Builtin("BSt 220/340", -220, kRebar, 220000, 220000, -1.048, 1.048, 5, 0, 1, 0),
    Builtin("BSt 420 S", -420, kRebar, 420000, 420000, -2, 2, 5, 0, 1, 0),
    Builtin("BSt 500 S", -500, kRebar, 500000, 500000, -2.381, 2.381, 5, 0, 1, 0),
    Builtin("C12/15", -1215, kConcrete, 12000, 0, -2, 0, -3.5, 0, 2, 0),
    Builtin("C16/20", -1620, kConcrete, 16000, 0, -2, 0, -3.5, 0, 2, 0),
    Builtin("C20/25", -2025, kConcrete, 20000, 0, -2, 0, -3.5, 0, 2, 0),
    Builtin("C25/30", -2530, kConcrete, 25000, 0, -2, 0, -3.5, 0, 2, 0),
    Builtin("C30/37", -3037, kConcrete, 30000, 0, -2, 0, -3.5, 0, 2, 0),
    Builtin("C35/45", -3545, kConcrete, 35000, 0, -2, 0, -3.5, 0, 2, 0),
    Builtin("C40/50", -4050, kConcrete, 40000, 0, -2, 0, -3.5, 0, 2, 0),
    Builtin("C45/55", -4555, kConcrete, 45000, 0, -2, 0, -3.5, 0, 2, 0),
    Builtin("C50/60", -5060, kConcrete, 50000, 0, -2, 0, -3.5, 0, 2, 0),
    Builtin("C55/67", -5567, kConcrete, 55000, 0, -2.2, 0, -3.1, 0, 1.75, 0),
    Builtin("C60/75", -6075, kConcrete, 60000, 0, -2.3, 0, -2.9, 0, 1.6, 0),
    Builtin("C70/85", -7085, kConcrete, 70000, 0, -2.4, 0, -2.7, 0, 1.45, 0),
    Builtin("C80/95", -8095, kConcrete, 80000, 0, -2.5, 0, -2.6, 0, 1.4, 0),
    Builtin("C90/105", -90105, kConcrete, 90000, 0, -2.6, 0, -2.6, 0, 1.4, 0),
    Builtin("C100/115", -100115, kConcrete, 100000, 0, -2.6, 0, -2.6, 0, 1.4, 0),
    Builtin("BSt 500 SA", -5001, kRebar, 500000, 500000, -2.5, 2.5, 25, 0, 1, 0),
    Builtin("BSt 500 SB", -5002, kRebar, 500000, 500000, -2.5, 2.5, 25, 0, 1, 0),
};

}  // namespace

const StressStrainLine* Find_Material_By_Name(const char* name) {
  if (name == nullptr) return nullptr;
  for (const StressStrainLine& line : kBuiltinLines)
    if (std::strcmp(line.name, name) == 0) return &line;
  return nullptr;
}

const StressStrainLine* Lookup_Builtin_Material(const char* name) {
  return Find_Material_By_Name(name);
}
