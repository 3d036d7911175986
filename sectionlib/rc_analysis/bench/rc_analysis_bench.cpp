// Speed of the reinforced-concrete analyses: resistance, strain plane with load factor and
// reinforcement design on a rectangular beam and on a circular column. Not a test; `make bench`
// runs it.

#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>

#include "sectionlib/general/general_section.h"
#include "sectionlib/general/rc_section_services.h"
#include "sectionlib/general/stress_strain_line.h"

namespace {

constexpr double kKN = 1e4;   // kN in the engine's units (kN/m² × cm²)
constexpr double kKNm = 1e6;  // kNm (kN/m² × cm³)

void Mark_Bars_Scalable(GeneralSection* section) {
  for (int i = 0; i < Section_Group_Count(section); ++i) {
    SectionGroup* group = Section_Group_At(section, i);
    if (group->kind == kPointGroup) group->factors.steel_factor = 1;
  }
}

// 30 × 50 cm of "B25", two bars of 5 cm² of "BSt 500 SA" at 45 cm depth.
GeneralSection* Beam() {
  const double y[4] = {0, 30, 30, 0}, z[4] = {0, 0, 50, 50};
  const double bar_y[2] = {7.5, 22.5}, bar_z[2] = {45, 45}, area[2] = {5, 5};
  GeneralSection* section = Build_RC_Section(1, 4, y, z, 2, bar_y, bar_z, area,
                                             Find_Material_By_Name("B25"),
                                             Find_Material_By_Name("BSt 500 SA"));
  Mark_Bars_Scalable(section);
  return section;
}

// A column of 40 cm diameter of "B25" (a circle group) with 12 bars of 3.14 cm² on a radius of
// 15 cm.
GeneralSection* Column() {
  double bar_y[12], bar_z[12], area[12];
  for (int i = 0; i < 12; ++i) {
    bar_y[i] = 15 * std::cos(i * std::numbers::pi / 6);
    bar_z[i] = 15 * std::sin(i * std::numbers::pi / 6);
    area[i] = 3.14;
  }
  GeneralSection* section = Build_RC_Section(2, 0, nullptr, nullptr, 12, bar_y, bar_z, area,
                                             nullptr, Find_Material_By_Name("BSt 500 SA"));
  StressStrainLine* concrete = Section_Material_At(section, 0);
  GeneralNode* centre = New_Section_Node(13, 0, 0);
  Add_Node_To_Section(section, centre);
  SectionGroup* circle = New_Circle_Group(1, concrete, centre, 20.0);
  Add_Group_To_Section(section, circle);
  // The concrete first, as in a built section.
  Add_Group_To_Section(section, Remove_Section_Group(section, 0));
  Mark_Bars_Scalable(section);
  return section;
}

enum Analysis { kResistance, kLoadFactor, kDesign };

void Run(benchmark::State& state, GeneralSection* section, Analysis analysis,
         const GeneralSectionForces& forces, double factor_counter) {
  SectionAnalysisResult result{};
  const RCDesignParams design = {{1.0, 10.0, 10.0, 0.0}};
  for (auto _ : state) {
    GeneralSectionForces f = forces;
    int ok = 0;
    if (analysis == kResistance) ok = Calc_RC_Resistance(section, &f, &result);
    if (analysis == kLoadFactor) ok = Calc_RC_Strain_For_Forces(section, &f, &result);
    if (analysis == kDesign) ok = Calc_RC_Design(section, &f, &design, &result);
    if (ok == 0) state.SkipWithError("analysis failed");
    benchmark::DoNotOptimize(result);
  }
  state.counters["slot"] = result.slot[static_cast<int>(factor_counter)];
  Free_General_Section(section);
}

const GeneralSectionForces kBeamForces = {0, 150 * kKNm, 0, 0};
const GeneralSectionForces kColumnForces = {-1500 * kKN, 100 * kKNm, 40 * kKNm, 0};

void BM_BeamResistance(benchmark::State& s) { Run(s, Beam(), kResistance, {0, 100 * kKNm, 0, 0}, 17); }
void BM_BeamLoadFactor(benchmark::State& s) { Run(s, Beam(), kLoadFactor, kBeamForces, 6); }
void BM_BeamDesign(benchmark::State& s) { Run(s, Beam(), kDesign, kBeamForces, 18); }
void BM_ColumnResistance(benchmark::State& s) {
  Run(s, Column(), kResistance, {-800 * kKN, 50 * kKNm, 20 * kKNm, 0}, 17);
}
void BM_ColumnLoadFactor(benchmark::State& s) { Run(s, Column(), kLoadFactor, kColumnForces, 6); }
void BM_ColumnDesign(benchmark::State& s) { Run(s, Column(), kDesign, kColumnForces, 18); }

BENCHMARK(BM_BeamResistance)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BeamLoadFactor)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BeamDesign)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ColumnResistance)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ColumnLoadFactor)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ColumnDesign)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
