// The cache of critical load factors.
#include "details/beulen/critical_load/critical_load_cache.h"

#include <cmath>
#include <memory>

#include "sections/stiffener_foot.h"

namespace {

constexpr int kEntries = 100;
constexpr int kStoredMax = 99;

struct CacheEntry {
  double b, a, t, E, nu;
  double sigma_lower, sigma_upper, tau, sigma_z, l, a_R;
  int bottom;
  int n;
  int suppress;
  int foot_mode;
  ProfileRecord section;
  double distances[kPanelDistanceCount];
  double alpha_cr;
};

struct CriticalLoadCache {
  bool initialised = false;
  int count = 0;
  CacheEntry entries[kEntries];
};

void Clear_Entries(CriticalLoadCache& cache) {
  cache.count = 0;
  for (CacheEntry& e : cache.entries) {
    e = CacheEntry{};
    Init_Profile(&e.section);
    e.alpha_cr = -1.0;
  }
  cache.initialised = true;
}

// Process-wide, cleared on first use.
CriticalLoadCache& Cache() {
  static const std::unique_ptr<CriticalLoadCache> cache = std::make_unique<CriticalLoadCache>();
  if (!cache->initialised) Clear_Entries(*cache);
  return *cache;
}

bool Near(double x, double y) { return std::fabs(x - y) <= 0.001; }

int Count_Of(const PanelStiffenerBlock* block) {
  if (!block) return 0;
  return block->count < 0 ? 0 : block->count > kPanelDistanceCount ? kPanelDistanceCount
                                                                      : block->count;
}

bool Matches(const CacheEntry& e, const PlateRecord& p, int bottom,
             const PanelStiffenerBlock* block, double sigma_lower, double sigma_upper, double tau,
             double sigma_z, double l, double a_R, int suppress) {
  if (!Near(e.b, p.b) || !Near(e.a, p.l) || !Near(e.t, p.t) || !Near(e.E, p.material.E) ||
      !Near(e.nu, p.material.nu))
    return false;
  if (!Near(e.sigma_lower, sigma_lower) || !Near(e.sigma_upper, sigma_upper) || !Near(e.tau, tau))
    return false;
  if (!Near(e.sigma_z, sigma_z)) return false;
  if (std::fabs(sigma_z) > 0.001 && (!Near(e.l, l) || !Near(e.a_R, a_R) || e.bottom != bottom))
    return false;
  if (!block) return true;
  const int n = Count_Of(block);
  if (e.n != n) return false;
  if (n == 0) return true;
  if (!Same_Profile(&e.section, &block->section)) return false;
  for (int j = 0; j < n; ++j)
    if (!Near(e.distances[j], block->distances[j])) return false;
  return e.suppress == suppress && e.foot_mode == Get_Stiffener_Foot_Mode();
}

}  // namespace

void Clear_Critical_Load_Cache() { Clear_Entries(Cache()); }

double Cache_Critical_Load_Factor(const PlateRecord* plate, int bottom,
                                  const PanelStiffenerBlock* block, double sigma_lower,
                                  double sigma_upper, double tau, double sigma_z, double l,
                                  double a_R, double alpha_cr, int suppress) {
  if (!plate) return -1.0;
  CriticalLoadCache& cache = Cache();
  for (int i = 0; i < cache.count; ++i) {
    if (Matches(cache.entries[i], *plate, bottom, block, sigma_lower, sigma_upper, tau, sigma_z,
                l, a_R, suppress))
      return cache.entries[i].alpha_cr;
  }
  if (alpha_cr <= 0.001 || cache.count >= kStoredMax) return -1.0;
  CacheEntry& e = cache.entries[cache.count];
  e.b = plate->b;
  e.a = plate->l;
  e.t = plate->t;
  e.E = plate->material.E;
  e.nu = plate->material.nu;
  e.sigma_lower = sigma_lower;
  e.sigma_upper = sigma_upper;
  e.tau = tau;
  e.sigma_z = sigma_z;
  e.l = l;
  e.a_R = a_R;
  e.bottom = bottom;
  e.n = Count_Of(block);
  if (block) {
    e.suppress = suppress;
    e.foot_mode = Get_Stiffener_Foot_Mode();
    if (e.n > 0) {
      Copy_Profile(&block->section, &e.section);
      for (int j = 0; j < e.n; ++j) e.distances[j] = block->distances[j];
    }
  }
  e.alpha_cr = alpha_cr;
  ++cache.count;
  return -1.0;
}
