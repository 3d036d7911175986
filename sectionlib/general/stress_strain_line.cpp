/*
 * Creates, copies, changes and frees stress-strain lines, and keeps the law settings of a section.
 * A line owns its name string and holds a counted reference on its second line, so the functions
 * that replace or drop these also free or release them. The law pieces are derived from parameters
 * and settings; changing either through a section clears kSectionLawsValid to mark them out of
 * date.
 */
#include "sectionlib/general/stress_strain_line.h"

#include <cmath>
#include <cstring>

#include "base/envlib/allocation.h"
#include "sectionlib/general/general_section.h"

namespace {

// The order here defines the index used by Law_Param and has to follow LawParams; index 4, for
// instance, reaches epsu. Law_Param does not check the index, so it must lie in 0..13.
double LawParams::* const kParamFields[kLawParamCount] = {
    &LawParams::betaD,           &LawParams::betaZ,
    &LawParams::epsD,            &LawParams::epsZ,
    &LawParams::epsu,            &LawParams::epsV,
    &LawParams::exponent,        &LawParams::steigung,
    &LawParams::initial_curvature, &LawParams::initial_angle,
    &LawParams::stiffening_level, &LawParams::stiffening_length,
    &LawParams::reserved12,      &LawParams::reserved13,
};

}  // namespace

double& Law_Param(LawParams& params, int index) { return params.*kParamFields[index]; }

double Law_Param(const LawParams& params, int index) { return params.*kParamFields[index]; }

bool Is_One_Sided_Law(const StressStrainLine* line) {
  // The mask strips the flag bits and the law family, so a type word of 0x8001 still counts as
  // type 1. The line must not be null.
  const std::uint32_t type = line->typ & kLawTypeMask;
  if (type == 1) return true;
  if (type == 2) return false;
  return line->params.epsu < 0.0;
}

StressStrainLine* New_Stress_Strain_Line(std::int32_t id, std::uint32_t typ, const char* name,
                                         const LawParams* params) {
  if (params == nullptr) return nullptr;
  auto* line = static_cast<StressStrainLine*>(KVX_CALLOC(1, sizeof(StressStrainLine)));
  if (line == nullptr) return nullptr;
  if (name != nullptr) {
    line->name = KVX_STRDUP(name);
    if (line->name == nullptr) {
      KVX_FREE(line);
      return nullptr;
    }
  }
  // Runs after the last step that can fail, so the error path above has just the bare block to
  // free. The pieces and both planes stay zero from the calloc until the law is built.
  Obj_Init(&line->header, &kMaterialObjectType, id, 0);
  line->typ = typ;
  line->params = *params;
  line->second = nullptr;
  line->second_factor = -1.0;
  line->second_number = 0;
  line->piece_count = 0;
  return line;
}

void Free_Stress_Strain_Line(StressStrainLine* line) {
  if (line == nullptr) return;
  KVX_FREE(line->name);
  Obj_Release(line->second != nullptr ? &line->second->header : nullptr);
  KVX_FREE(line);
}

int Set_Law_Params(GeneralSection* section, StressStrainLine* line, const LawParams* params) {
  if (line == nullptr || params == nullptr) return 0;
  line->params = *params;
  if (section != nullptr) section->flags &= ~kSectionLawsValid;
  return 1;
}

int Assign_Stress_Strain_Line(StressStrainLine* target, const StressStrainLine* source) {
  if (target == nullptr || source == nullptr) return 0;
  if (target == source) return 1;
  char* name = nullptr;
  if (source->name != nullptr) {
    // Duplicated before the target is touched, so a failed allocation leaves nothing half
    // assigned. The law pieces are not taken over from the source.
    name = KVX_STRDUP(source->name);
    if (name == nullptr) return 0;  // out of memory: the target stays as it was
  }
  KVX_FREE(target->name);
  target->name = name;
  target->typ = source->typ;
  target->params = source->params;
  // Take the new reference first, so that a target that shares its second line keeps it.
  if (source->second != nullptr) Obj_Add_Ref(&source->second->header);
  if (target->second != nullptr) Obj_Release(&target->second->header);
  target->second = source->second;
  target->second_factor = source->second_factor;
  target->second_number = source->second_number;
  return 1;
}

int Set_Second_Material(StressStrainLine* line, StressStrainLine* second, double factor) {
  if (line == nullptr) return 0;
  if (line->second != nullptr) Obj_Release(&line->second->header);
  line->second = nullptr;
  line->second_number = 0;
  // The factor is stored even when no second line is given; the number is then 0.
  line->second_factor = factor;
  if (second != nullptr) {
    line->second = second;
    line->second_number = second->header.number;
    Obj_Add_Ref(&second->header);
  }
  return 1;
}

StressStrainLine* Copy_Stress_Strain_Line(const StressStrainLine* line) {
  if (line == nullptr) return nullptr;
  auto* copy = static_cast<StressStrainLine*>(KVX_CALLOC(1, sizeof(StressStrainLine)));
  if (copy == nullptr) return nullptr;
  *copy = *line;
  // The struct copy also copied the name pointer, which belongs to the source; clearing it keeps
  // the two lines from owning one string. The reference on the second line is taken last, so a
  // failed name copy has none to give back.
  copy->name = nullptr;
  if (line->name != nullptr) {
    copy->name = KVX_STRDUP(line->name);
    if (copy->name == nullptr) {
      KVX_FREE(copy);
      return nullptr;
    }
  }
  if (copy->second != nullptr) Obj_Add_Ref(&copy->second->header);
  return copy;
}

int Make_Steel_Law_Params(double E, double f, double limit_strain, double slope, LawParams* out) {
  if (out == nullptr) return 0;
  *out = LawParams{};
  const double e = limit_strain > 0.0 ? limit_strain : 150.0;
  const double F = 1000.0 * f;
  double G = E;
  // If the elastic line would not reach F within the limit strain, the modulus is raised until it
  // just does: E = 1000, f = 500, e = 150 gives 3333.3.
  if (F > G * e) G = F / e;
  double h = 0.9999 * G;
  // Hardening is capped just below the modulus, which keeps the denominator nonzero for a positive
  // G. A negative or NaN slope becomes 0.
  if (!(slope >= h)) h = slope >= 0.0 ? slope : 0.0;
  const double denominator = G - h;
  // Intersects the elastic line through the origin with the hardening line through (e, F). With E
  // = 200000, f = 500, e = 50 and slope 1000 this gives 450000 / 199000 = 2.261 and a strength of
  // about 452261; hardening over the remaining 47.739 brings the stress back to 500000.
  const double eps_y = denominator != 0.0 ? (F - e * h) / denominator : 0.0;
  out->betaD = G * eps_y;
  out->betaZ = G * eps_y;
  out->epsD = -eps_y;
  out->epsZ = eps_y;
  out->epsu = e;
  out->exponent = 1.0;
  out->steigung = h;
  return 1;
}

int Material_Strain_Limits(const StressStrainLine* line, double* min, double* max) {
  if (line == nullptr || min == nullptr || max == nullptr) return 0;
  // The sign of epsu can select the one-sided case but does not affect the size of the limit. Type
  // 1 with −3.5 gives −3.5 to unbounded; type 2 with 25 gives −25 to 25.
  const double limit = std::fabs(line->params.epsu);
  *min = -limit;
  if (Is_One_Sided_Law(line)) {
    *max = kUnboundedStrain;
    return 1;
  }
  *max = limit;
  return 2;
}

int Set_Law_Settings(GeneralSection* section, const LawSettings* settings) {
  if (section == nullptr) return 0;
  const LawSettings wanted = settings != nullptr ? *settings : LawSettings{0, 0, 0.0};
  LawSettings& own = section->settings;
  // Storing equal settings leaves the flag alone, so pieces already built stay valid.
  if (own.flags != wanted.flags || own.reserved != wanted.reserved ||
      own.continuation != wanted.continuation) {
    own = wanted;
    section->flags &= ~kSectionLawsValid;
  }
  return 1;
}

int Get_Law_Settings(const GeneralSection* section, LawSettings* out) {
  if (section == nullptr || out == nullptr) return 0;
  *out = section->settings;
  return 1;
}
