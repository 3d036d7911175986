// Speed of the fatigue check of a crane-runway girder without print list: the rolled HE 400 A with
// a flat rail 50 × 30 welded on (24 notch points, all switched on), a wheel of 79.6 kN and 10, 100
// or 1000 load rows. Not a test; `make bench` runs it.

#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>

#include "details/ermued/fatigue_check.h"
#include "position/crane_runway_records/fatigue_params.h"
#include "details/ermued/wheel_loads.h"
#include "position/load_tables.h"
#include "position/position_record.h"
#include "sections/profile_check.h"

namespace {

std::unique_ptr<DetailsPosition> Position(int rows) {
  auto p = std::make_unique<DetailsPosition>();
  std::memset(static_cast<void*>(p.get()), 0, sizeof *p);
  Init_Details_Position(p.get());
  ProfileRecord& g = p->girder;
  Init_Profile(&g);
  Init_Material(&g.material);
  g.type = kHProfile;
  g.h = 390;
  g.t_w = 11;
  g.b_fo = g.b_fu = 300;
  g.t_fo = g.t_fu = 19;
  g.rolled = 1;
  g.r = g.r_bottom = 27;
  Check_Profile(&g, nullptr, 0, nullptr);
  Reset_Load_Tables(p.get(), rows);
  for (int k = 0; k < rows; ++k) p->main_rows[k].M_y_Ed = (k % 11) * 10.0e6 - 20.0e6;
  p->crane_runway_flag = 1;
  Set_Crane_Runway_Defaults(&p->crane_runway);
  p->transverse_loads.F_z_Ed = 79.6e3;
  p->transverse_loads.s_s = Calc_Rail_Effective_Length(&g, &p->crane_runway, nullptr, 0) - 38.0;
  p->fatigue.governing_points_only = 0;
  Update_Damage_Equivalence_Factors(&p->fatigue, &p->crane_runway, nullptr);
  Setup_Notch_Points(p.get());
  return p;
}

void Fatigue_Check(benchmark::State& state) {
  auto p = Position(static_cast<int>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(Run_Fatigue_Check(p.get(), nullptr, 1));
  state.counters["points"] = p->fatigue.count;
  state.counters["U_max"] = p->fatigue.max_utilisation;
  Release_Details_Position(p.get());
}
BENCHMARK(Fatigue_Check)->ArgName("rows")->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
