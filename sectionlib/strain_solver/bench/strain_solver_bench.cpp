// Speed of the strain-plane solver: the direct solve on a steel rectangle and on the general
// section of an I section, and the plastic limit values (W_pl in four directions, both kinds)
// of that I section. Not a test; `make bench` runs it.

#include <benchmark/benchmark.h>

#include "sectionlib/general/general_section.h"
#include "sectionlib/general/section_integration.h"
#include "sectionlib/general/stress_strain_line.h"
#include "sectionlib/strain_solver/strain_plane_solver.h"
#include "sectionlib/thin_walled/limit_values.h"
#include "sectionlib/thin_walled/section_computation.h"
#include "sectionlib/thin_walled/section_model.h"

namespace {

// A steel rectangle 20 x 40 cm, E 210000, f 235, limit strain 150.
GeneralSection* Steel_Rectangle() {
  GeneralSection* section = New_General_Section(1, 0);
  LawParams law;
  Make_Steel_Law_Params(210000.0, 235.0, 150.0, 235.0 / 150.0, &law);
  StressStrainLine* line = New_Stress_Strain_Line(1, 2, "steel", &law);
  Add_Material_To_Section(section, line);
  SectionGroup* group = New_Area_Group(1, line);
  const double corners[4][2] = {{10, -20}, {10, 20}, {-10, 20}, {-10, -20}};
  GeneralNode* nodes[4];
  for (int i = 0; i < 4; ++i) {
    nodes[i] = New_Section_Node(i + 1, corners[i][0], corners[i][1]);
    Add_Node_To_Section(section, nodes[i]);
  }
  for (int i = 0; i < 4; ++i) {
    GeneralEdge* edge = New_Section_Edge(i + 1, nodes[i], nodes[(i + 1) % 4], 0.0);
    Add_Edge_To_Section(section, edge);
    Add_Group_Edge(group, edge);
  }
  Add_Group_To_Section(section, group);
  return section;
}

// An I section 300 mm high, flanges 200 x 16, web 10 mm, computed in multi-part mode.
void Compute_I_Section() {
  Reset_Section_Model();
  Section_Model_Head().flags = kModelFlagMultiPart | kModelFlagThicknessTerms;
  const double nodes[6][2] = {{-10, -15}, {0, -15}, {10, -15}, {-10, 15}, {0, 15}, {10, 15}};
  for (int i = 0; i < 6; ++i) Add_Section_Node(i + 1, nodes[i][0], nodes[i][1]);
  const int lines[5][2] = {{1, 2}, {2, 3}, {4, 5}, {5, 6}, {2, 5}};
  for (int i = 0; i < 5; ++i) {
    LineParams p;
    p.value[0] = p.value[1] = i < 4 ? 1.6 : 1.0;
    Add_Section_Line(i + 1, 0, lines[i][0], lines[i][1], &p);
  }
  Compute_Section();
}

void Direct_Solve(benchmark::State& state, GeneralSection* section, const StrainPlane& known) {
  double target[4];
  Integrate_Section_Forces(section, &known, 1.0, target);
  int iterations = 0;
  for (auto _ : state) {
    PlaneSolution solution{};
    const int ok = Solve_Strain_Plane_Direct(section, target, nullptr, 1.0, &solution, 0);
    if (ok == 0) state.SkipWithError("direct solve failed");
    iterations = solution.iterations;
    benchmark::DoNotOptimize(solution);
  }
  state.counters["iterations"] = iterations;
}

void BM_DirectSolveRectangle(benchmark::State& state) {
  GeneralSection* section = Steel_Rectangle();
  Direct_Solve(state, section, StrainPlane{0.3, 0.3, 0.08, 0.0});
  Free_General_Section(section);
}
BENCHMARK(BM_DirectSolveRectangle)->Unit(benchmark::kMicrosecond);

void BM_DirectSolveISection(benchmark::State& state) {
  Compute_I_Section();
  LimitValues values;
  Calc_Section_Limit_Values(&values);  // builds the general section of the I section
  // Partly plastic biaxial bending (the section is in m, strains in mm/m).
  Direct_Solve(state, Default_Material_Section(), StrainPlane{1.2, 0.2, 8.0, 0.0});
}
BENCHMARK(BM_DirectSolveISection)->Unit(benchmark::kMicrosecond);

void BM_PlasticModuliISection(benchmark::State& state) {
  Compute_I_Section();
  LimitValues values;
  Calc_Section_Limit_Values(&values);
  for (auto _ : state) {
    Calc_Section_Limit_Values(&values);
    benchmark::DoNotOptimize(values);
  }
  state.counters["W_pl_y"] = values.state[0].w;
  state.counters["W_pl_z"] = values.state[1].w;
}
BENCHMARK(BM_PlasticModuliISection)->Unit(benchmark::kMicrosecond);

void BM_ConvertISection(benchmark::State& state) {
  Compute_I_Section();
  for (auto _ : state) benchmark::DoNotOptimize(Build_General_Section(nullptr));
}
BENCHMARK(BM_ConvertISection)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
