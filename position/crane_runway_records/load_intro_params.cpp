#include "position/crane_runway_records/load_intro_params.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "base/envlib/bounded_int.h"

void Init_Load_Introduction(LoadIntroParams* params) {
  if (!params) return;
  std::memset(params, 0, sizeof *params);
  params->check_sls = 1;
  params->check_uls = 1;
  params->check_transverse = 1;
  Default_Profile_HE280A(&params->load_bearer);
}

void Clear_Load_Introduction_Results(LoadIntroParams* params) {
  if (params) params->max_u = 0.0;
}

namespace {

double Clear_Web_Height(const ProfileRecord* g) { return g->h - (g->t_fo + g->t_fu); }

}  // namespace

int Prepare_Load_Introduction(LoadIntroParams* params, const LoadIntroFacts* facts,
                              double* rib_length) {
  if (!params || !facts) return 0;
  LoadIntroParams* p = params;
  if (facts->crane_runway) {
    p->with_ribs = 0;
    p->full_height_ribs = 0;
    return 0;
  }
  if (facts->transverse_stiffeners && p->with_ribs && facts->girder && rib_length) {
    double c1 = 0.0;
    double c2 = 0.0;
    Profile_Corner_Sizes(facts->girder, &c1, &c2, nullptr, nullptr);
    const double h_w = Clear_Web_Height(facts->girder);
    // A rib that reaches into the corner zone of the far flange counts as a full-height rib.
    if (*rib_length > h_w - std::max(c1, c2)) *rib_length = h_w;
    p->full_height_ribs = *rib_length < 0.01 || *rib_length > h_w - 0.01 ? 1 : 0;
  } else {
    p->full_height_ribs = 0;
  }
  if (!p->with_ribs &&
      (p->load_kind == kLoadSupport || (p->load_kind == kLoadOther && facts->load_on_bottom_flange)))
    p->with_ribs = 1;
  return 0;
}

int Write_Load_Introduction(std::FILE* stream, const LoadIntroParams* params) {
  if (!stream || !params) return 1;
  const LoadIntroParams* p = params;
  if (std::fprintf(stream, " %d %d\n", p->check_uls, p->check_sls) < 0) return 1;
  if (std::fprintf(stream, " %d %d %d %lf %lf %lf\n", p->check_transverse, p->load_kind,
                   p->location, p->bearer_plate_thickness, p->bearer_weld_throat,
                   p->end_distance) < 0)
    return 1;
  if (Write_Profile(stream, &p->load_bearer)) return 1;
  if (std::fprintf(stream, " %d\n", p->with_ribs) < 0) return 1;
  return 0;
}

int Read_Load_Introduction(std::FILE* stream, LoadIntroParams* params, int version) {
  if (!params) return 1;
  Init_Load_Introduction(params);
  if (!stream) return 1;
  LoadIntroParams* p = params;
  if (!Read_Fields(stream, &p->check_uls, &p->check_sls)) return 1;
  if (version <= 13) {
    // Older files had one switch between the two checks.
    p->check_sls = p->check_uls == 0 ? 1 : 0;
    return 0;
  }
  if (version <= 17) return 0;
  if (!Read_Fields(stream, &p->check_transverse, &p->load_kind, &p->location,
                   &p->bearer_plate_thickness, &p->bearer_weld_throat, &p->end_distance))
    return 1;
  if (Read_Profile(stream, &p->load_bearer)) return 1;
  if (version == 18) return 0;
  if (!Read_Int_Field(stream, &p->with_ribs)) return 1;
  return 0;
}

namespace {

struct RibDimensions {
  double length, width, cut_out;
};

std::vector<RibDimensions>& Saved_Rib_Dimensions() {
  static std::vector<RibDimensions> saved;
  return saved;
}

}  // namespace

void Set_Rib_Default_Dimensions(double* rib_length, double* rib_width, double* cut_out,
                                const ProfileRecord* girder) {
  // A set is saved on every call, so that each Restore_Rib_Dimensions finds its own.
  Saved_Rib_Dimensions().push_back({rib_length ? *rib_length : 0.0, rib_width ? *rib_width : 0.0,
                                    cut_out ? *cut_out : 0.0});
  if (!rib_length || !rib_width || !cut_out || !girder) return;
  if (*rib_length < 0.01) *rib_length = Clear_Web_Height(girder);
  if (*rib_width < 0.01) *rib_width = (std::min(girder->b_fo, girder->b_fu) - girder->t_w) / 2.0;
  if (*cut_out < 0.01) {
    double c1 = 0.0;
    double c2 = 0.0;
    Profile_Corner_Sizes(girder, &c1, &c2, nullptr, nullptr);
    *cut_out = 1.5 * std::max(c1, c2);
  }
}

void Restore_Rib_Dimensions(double* rib_length, double* rib_width, double* cut_out) {
  std::vector<RibDimensions>& saved = Saved_Rib_Dimensions();
  if (saved.empty()) return;
  const RibDimensions last = saved.back();
  saved.pop_back();
  if (rib_length) *rib_length = last.length;
  if (rib_width) *rib_width = last.width;
  if (cut_out) *cut_out = last.cut_out;
}
