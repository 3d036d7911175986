// Speed of the section values of a rolled HE 400 A: the engine's computation without and with
// the plastic moduli, and the whole profile check (closed forms over the engine's values); for
// comparison the same plates without root fillets. Not a test; `make bench` runs it.

#include <benchmark/benchmark.h>

#include "sections/profile_check.h"
#include "sections/profile_section_values.h"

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

}  // namespace

BENCHMARK_MAIN();
