// Speed of the section values of a rolled HE 400 A: the engine's computation without and with
// the plastic moduli, and the whole profile check (closed forms over the engine's values); for
// comparison the same plates without root fillets; and a stiffened welded girder with 49 stress
// points, its geometry call and its force call. Not a test; `make bench` runs it.

#include <benchmark/benchmark.h>

#include "sections/profile_check.h"
#include "sections/profile_section_values.h"
#include "sections/stiffened_section.h"

namespace {

ProfileRecord HE_400_A() {
  ProfileRecord p;
  Init_Profile(&p);
  Init_Material(&p.material);
  p.type = kHProfile;
  p.h = 390;
  p.t_w = 11;
  p.b_fo = p.b_fu = 300;
  p.t_fo = p.t_fu = 19;
  p.rolled = 1;
  p.r = p.r_bottom = 27;
  return p;
}

void Section_Values(benchmark::State& state) {
  ProfileRecord p = HE_400_A();
  p.rolled = static_cast<int>(state.range(1));
  Set_Plastic_Moduli_Switch(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    benchmark::DoNotOptimize(Calc_Profile_Section_Values(&p, nullptr, nullptr, 0, 0, nullptr));
  }
  Set_Plastic_Moduli_Switch(0);
  state.counters["W_pl,y"] = p.values.W_pl_y;
  state.counters["I_w"] = p.values.I_w;
}
BENCHMARK(Section_Values)
    ->ArgNames({"plastic", "fillets"})
    ->ArgsProduct({{0, 1}, {1, 0}})
    ->Unit(benchmark::kMicrosecond);

void Profile_Check(benchmark::State& state) {
  ProfileRecord p = HE_400_A();
  for (auto _ : state) benchmark::DoNotOptimize(Check_Profile(&p, nullptr, 0, ""));
  state.counters["A"] = p.values.A;
}
BENCHMARK(Profile_Check)->Unit(benchmark::kMicrosecond);

// The welded I 1000 × 12, flanges 300 × 20 and 250 × 25, throats 4 and 5 mm, with ten flat-bar
// web stiffeners 100 × 10 at 80 mm and 49 stress points on the flanges and the web.
StiffenedSection* Stiffened_Girder() {
  static StiffenedSection s;
  Init_Stiffened_Section(&s);
  ProfileRecord& p = s.profile;
  p.type = kIProfile;
  p.h = 1000;
  p.t_w = 12;
  p.b_fo = 300;
  p.t_fo = 20;
  p.b_fu = 250;
  p.t_fu = 25;
  p.a_o = 4;
  p.a_u = 5;
  Init_Material(&p.material);
  StiffenerRow& row = s.rows[0];
  row.count = 10;
  row.profile.type = kFlatBar;
  row.profile.h = 100;
  row.profile.t_w = 10;
  row.positions[0] = 100;
  for (int i = 1; i < 10; ++i) row.positions[i] = 80;
  s.point_count = 49;
  for (int i = 0; i < 49; ++i) {
    SectionStressPoint& point = s.points[i];
    if (i < 10) {
      point = SectionStressPoint{0, kPointTopFlange, 0, -150 + 30.0 * i, 0, 0, 0, 0};
    } else if (i < 20) {
      point = SectionStressPoint{0, kPointBottomFlange, 0, -125 + 25.0 * (i - 10), 1000, 0, 0, 0};
    } else {
      point = SectionStressPoint{0, kPointWeb, 0, 0, 30 + 32.0 * (i - 20), 0, 0, 0};
    }
  }
  return &s;
}

void Stiffened_Geometry(benchmark::State& state) {
  StiffenedSection* s = Stiffened_Girder();
  for (auto _ : state) benchmark::DoNotOptimize(Calc_Stiffened_Section(s, nullptr, nullptr));
  state.counters["A"] = s->profile.values.A;
}
BENCHMARK(Stiffened_Geometry)->Unit(benchmark::kMicrosecond);

void Stiffened_Forces(benchmark::State& state) {
  StiffenedSection* s = Stiffened_Girder();
  if (Calc_Stiffened_Section(s, nullptr, nullptr) != 0) state.SkipWithError("geometry failed");
  StiffenedSectionForces f;
  Clear_Stiffened_Section_Forces(&f);
  f.N = 1e5;
  f.M_y = 5e8;
  f.V_z = 2e5;
  for (auto _ : state) benchmark::DoNotOptimize(Calc_Stiffened_Section(s, &f, nullptr));
  state.counters["sigma_bottom"] = s->points[10].sigma;
}
BENCHMARK(Stiffened_Forces)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
