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

// A request without a block is a plate without stiffeners: count 0.
int Count_Of(const PanelStiffenerBlock* block) {
  if (!block) return 0;
  return block->count < 0 ? 0 : block->count > kPanelDistanceCount ? kPanelDistanceCount
                                                                      : block->count;
}

// The suppress-local mode acts only on a stiffened plate without shear and transverse load; the
// key holds the mode that acts.
int Acting_Suppress(int suppress, int n, double tau, double sigma_z) {
  return suppress && n > 0 && std::fabs(tau) <= 0.001 && std::fabs(sigma_z) <= 0.001 ? 1 : 0;
}

// What the stiffener records of the tool take from the section besides what Same_Profile
// compares: the section values, which a section given by a descriptor or imported carries alone,
// and the moduli of its material.
bool Same_Stiffener(const ProfileRecord& a, const ProfileRecord& b) {
  if (!Same_Profile(&a, &b) || a.type != b.type) return false;
  const ProfileSectionValues &u = a.values, &v = b.values;
  return Near(a.h, b.h) && Near(a.t_w, b.t_w) && Near(a.b_fo, b.b_fo) && Near(a.t_fo, b.t_fo) &&
         Near(a.b_fu, b.b_fu) && Near(a.t_fu, b.t_fu) && Near(u.A, v.A) && Near(u.I_y, v.I_y) &&
         Near(u.I_z, v.I_z) && Near(u.I_T, v.I_T) && Near(u.y_s, v.y_s) && Near(u.z_s, v.z_s) &&
         Near(a.material.E, b.material.E) && Near(a.material.nu, b.material.nu) &&
         Near(a.material.f_y, b.material.f_y);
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
  const int n = Count_Of(block);
  if (e.n != n) return false;
  const int acting = Acting_Suppress(suppress, n, tau, sigma_z);
  // The transverse load acts unless the suppress-local mode leaves it out.
  if (std::fabs(sigma_z) > 0.001 && !acting &&
      (!Near(e.l, l) || !Near(e.a_R, a_R) || e.bottom != bottom))
    return false;
  if (n == 0) return true;
  if (!Same_Stiffener(e.section, block->section)) return false;
  for (int j = 0; j < n; ++j)
    if (!Near(e.distances[j], block->distances[j])) return false;
  return e.suppress == acting && e.foot_mode == Get_Stiffener_Foot_Mode();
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
  e.suppress = Acting_Suppress(suppress, e.n, tau, sigma_z);
  e.foot_mode = Get_Stiffener_Foot_Mode();
  if (e.n > 0) {
    Copy_Profile(&block->section, &e.section);
    for (int j = 0; j < e.n; ++j) e.distances[j] = block->distances[j];
  }
  e.alpha_cr = alpha_cr;
  ++cache.count;
  return -1.0;
}
