/*
 * Keeps the materials of a section consistent and derives their design values.
 * Compute_Material_Set runs a fixed chain: the annex block is filled, switches, factors and
 * indices are normalised, the concretes are computed, then the steels, whose strain needs the
 * first concrete, then ξ and last the nonlinear switch. Apply_Design_Mode overwrites the first
 * concrete and the steels and parks the old values in a file-wide slot, from which
 * Restore_Design_Mode writes them back before computing again. The slot holds one set at a time,
 * so another set can be applied only after a restore or after the owner is freed.
 */
#include "sections/concrete_laws/material_set.h"

#include "base/envlib/allocation.h"
#include "sections/concrete_laws/concrete_laws.h"
#include "base/norm_designations/norm_designations.h"
#include "nad/parameters/ec2_parameters.h"
#include "nad/sets/active_set.h"
#include "nad/sets/set_files.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace {

// From this index on Compute_Concrete reads no grade table: the strains stay as given and other
// values are filled only where they are missing.
constexpr int kFreeGrade = 30;
constexpr int kFreeRebar = 13;
constexpr double kNormalDensity = 2200.0;

// β_R of the grades B15 .. B55.
constexpr double kOldDesign[5] = {10.5, 17.5, 23.0, 27.0, 30.0};

// A null text gives an empty name; a longer text is cut to 23 bytes plus the terminator.
void Set_Name(char* name, const char* text) {
  std::snprintf(name, kMaterialItemNameSize, "%s", text ? text : "");
}

bool Has_EN_Switch(const MaterialSet* set) { return set->en1992 || set->en1992_bridge; }

// What Apply_Design_Mode keeps until Restore_Design_Mode.
struct SavedConcrete {
  int grade;
  double f_ck;
  int law;
  double alpha_cc;
  double eps_c2, eps_c2u, n, E_cm, density, f_ctm, f_cm;
  double f_cd;  // a free grade keeps its own design strength
};

struct SavedRebar {
  int grade;
  double f_y2, f_yk, f_tk, eps_s, eps_su, E_s, reserved;
};

struct SavedDesignState {
  // Doubles as the taken flag: null means the slot is free.
  const MaterialSet* owner = nullptr;
  bool has_concrete = false;
  SavedConcrete concrete{};
  SavedRebar* rebars = nullptr;
  int rebar_count = 0;
  double gamma_c = 0.0;
  double gamma_s = 0.0;
};

SavedDesignState saved;

// Resetting the whole struct also clears owner, which opens the slot for the next set.
void Drop_Saved_State() {
  KVX_FREE(saved.rebars);
  saved = SavedDesignState{};
}

// The buffer is allocated before the slot is touched, so a failure leaves the slot free and the
// set unchanged.
bool Save_State(const MaterialSet* set) {
  SavedRebar* rebars = nullptr;
  const int count = set->rebars ? std::max(set->rebar_count, 0) : 0;
  if (count > 0) {
    rebars = static_cast<SavedRebar*>(KVX_CALLOC(static_cast<std::size_t>(count), sizeof *rebars));
    if (!rebars) return false;
  }
  saved.owner = set;
  saved.rebars = rebars;
  saved.rebar_count = count;
  saved.has_concrete = set->concrete_count > 0 && set->concrete;
  if (saved.has_concrete) {
    const ConcreteItem& c = set->concrete[0];
    // Positional initialisation: the order must follow the fields of SavedConcrete. As nearly all
    // are doubles, a swapped pair would still compile.
    saved.concrete = {c.grade, c.f_ck, c.law, c.alpha_cc, c.eps_c2, c.eps_c2u,
                      c.n, c.E_cm, c.density, c.f_ctm, c.f_cm, c.f_cd};
  }
  for (int i = 0; i < count; ++i) {
    const RebarItem& r = set->rebars[i];
    rebars[i] = {r.grade, r.f_y2, r.f_yk, r.f_tk, r.eps_s, r.eps_su, r.E_s, r.reserved};
  }
  saved.gamma_c = set->gamma_c;
  saved.gamma_s = set->gamma_s;
  return true;
}

void Write_Back_State(MaterialSet* set) {
  if (saved.has_concrete && set->concrete_count > 0 && set->concrete) {
    ConcreteItem& c = set->concrete[0];
    const SavedConcrete& s = saved.concrete;
    c.grade = s.grade;
    c.f_ck = s.f_ck;
    c.law = s.law;
    c.alpha_cc = s.alpha_cc;
    c.eps_c2 = s.eps_c2;
    c.eps_c2u = s.eps_c2u;
    c.n = s.n;
    c.E_cm = s.E_cm;
    c.density = s.density;
    c.f_ctm = s.f_ctm;
    c.f_cm = s.f_cm;
    c.f_cd = s.f_cd;
  }
  // The smaller count bounds the loop, so neither the saved rows nor the set's items are overrun
  // if the count was changed in between.
  const int count = set->rebars ? std::min(saved.rebar_count, set->rebar_count) : 0;
  for (int i = 0; i < count; ++i) {
    RebarItem& r = set->rebars[i];
    const SavedRebar& s = saved.rebars[i];
    r.grade = s.grade;
    r.f_y2 = s.f_y2;
    r.f_yk = s.f_yk;
    r.f_tk = s.f_tk;
    r.eps_s = s.eps_s;
    r.eps_su = s.eps_su;
    r.E_s = s.E_s;
    r.reserved = s.reserved;
  }
  set->gamma_c = saved.gamma_c;
  set->gamma_s = saved.gamma_s;
}

// Grade first, then density, then α_cc, because the default of α_cc depends on the lightweight
// flag that the density rules may change.
void Normalise_Concrete(MaterialSet* set, ConcreteItem& item) {
  if (item.grade < 0) item.grade = 0;
  if (set->norm == 0 || set->austrian) {
    item.lightweight = 0;
    item.density = kNormalDensity;
    item.alpha_cc = 1.0;
    if (set->norm == 0) {
      if (item.grade > 4) item.grade = 1;
    } else if (item.grade > kFreeGrade) {
      item.grade = 22;
    } else if (item.grade >= 14 && item.grade <= 19) {
      item.grade = 29;
    }
  } else {
    // An index beyond the free grade falls back to grade 7 in normal weight, whatever density was
    // given.
    if (item.grade > kFreeGrade) {
      item.grade = 7;
      item.lightweight = 0;
      item.density = kNormalDensity;
    }
    // Density and flag are brought into agreement. A density of 1900 without the flag becomes
    // lightweight; 2100 with the flag is cut to 2000, without it raised to 2200. Anything under
    // 800, zero included, becomes lightweight with 800.
    if (item.density > kNormalDensity || set->normal_weight || set->en1992_bridge) {
      item.lightweight = 0;
      item.density = kNormalDensity;
    } else if (item.density < 800.0) {
      item.lightweight = 1;
      item.density = 800.0;
    } else if (item.lightweight) {
      item.density = std::min(item.density, 2000.0);
    } else if (item.density <= 2000.0) {
      item.lightweight = 1;
    } else {
      item.density = kNormalDensity;
    }
  }
  // Only a missing factor is filled. The bridge switch is tested before the general one, so it
  // decides when both are set.
  if (item.alpha_cc < 0.001) {
    const EC2Parameters* block = set->ec2;
    if (block && set->en1992_bridge)
      item.alpha_cc = block->bridge_alpha_cc;
    else if (block && set->en1992)
      item.alpha_cc = item.lightweight ? block->alpha_lcc : block->alpha_cc;
    else
      item.alpha_cc = 0.85;
  }
  // An exponent of 1 is the straight line; smaller values are not admitted.
  if (item.n < 1.0) item.n = 1.0;
}

void Normalise_Rebar(MaterialSet* set, RebarItem& item) {
  if (item.grade < 0) item.grade = 0;
  if (set->norm == 0) {
    if (item.grade > 2) item.grade = 2;
  } else if (set->austrian) {
    if (item.grade > kFreeRebar) item.grade = 12;
    if (item.grade == 6) item.grade = 11;
  } else if (item.grade > kFreeRebar) {
    item.grade = 3;
  }
  // Steel 5 brings its own partial factor, which then holds for the whole set. It is forced only
  // while steel_class is at most 1; on later passes the class is already 2 and a γ_s set by the
  // caller survives.
  if (item.grade == 5 && set->steel_class <= 1) {
    set->steel_class = 2;
    set->gamma_s = 2.0;
  }
}

// The law of an old grade B15 .. B55: parabola-rectangle to -2.0 and -3.5 per mille, normal
// weight, the modulus E_b.
void Old_Grade_Law(ConcreteItem& item, int grade, double f_ck, double f_cd) {
  Set_Name(item.name, Concrete_Grade_Name(grade));
  item.f_ck = f_ck;
  // Passed in, because the callers differ: norm 0 takes the tabulated β_R, the newer norms f_ck
  // α_cc / γ_c.
  item.f_cd = f_cd;
  item.lightweight = 0;
  item.eps_c2 = -2.0;
  item.eps_c2u = -3.5;
  item.n = 2.0;
  item.density = kNormalDensity;
  item.eta_1 = 1.0;
  item.E_cm = Concrete_Elastic_Modulus(0, grade, f_ck, kNormalDensity, nullptr);
}

// Expects a normalised item: γ_c is a divisor here and α_cc must already be filled.
void Compute_Concrete(const MaterialSet* set, int kind, ConcreteItem& item) {
  item.law = 0;
  const int grade = item.grade;
  if (kind == 0) {
    const int i = std::clamp(grade, 0, 4);
    Old_Grade_Law(item, i, Concrete_Strength_By_Index(0, i), kOldDesign[i]);
    item.f_cm = Mean_Strength(0, item.f_ck, kNormalDensity);
    item.f_ctm = item.f_ctk005 = Concrete_Fctm(0, i, item.f_ck, kNormalDensity, 0.0);
    return;
  }
  const bool keep_normal = set->austrian || set->normal_weight;
  // Old grades under a newer norm keep their old strains and modulus, but the design strength
  // follows the partial factor.
  if (grade < 5) {
    const double f_ck = Concrete_Strength_By_Index(1, grade);
    Old_Grade_Law(item, grade, f_ck, f_ck * item.alpha_cc / set->gamma_c);
    item.f_cm = item.f_ck + 8.0;
    item.f_ctm = Concrete_Fctm(kind, grade, item.f_ck, kNormalDensity, item.f_ctm);
  } else {
    if (keep_normal) item.lightweight = 0;
    // The factor rises linearly with the density: 0.4 + 0.6 · ρ / 2200, so 1100 kg/m³ gives 0.7
    // and 2200 gives 1.0.
    item.eta_1 = item.lightweight ? 0.4 + 0.00027272727272727274 * item.density : 1.0;
    if (grade < kFreeGrade) {
      Set_Name(item.name, Concrete_Grade_Name(grade));
      item.f_ck = Concrete_Strength_By_Index(1, grade);
      // For example f_ck 30, α_cc 0.85 and γ_c 1.5 give 17.0.
      item.f_cd = item.f_ck * item.alpha_cc / set->gamma_c;
      item.eps_c2 = Parabola_Strains(kind, grade, item.f_ck, item.density, &item.eps_c2u);
      item.n = Parabola_Exponent(kind, grade, item.f_ck);
      item.E_cm = Concrete_Elastic_Modulus(kind, grade, item.f_ck, item.density, nullptr);
      item.f_cm = Mean_Strength(kind, item.f_ck, item.density);
      item.f_ctm = Concrete_Fctm(kind, grade, item.f_ck, item.density, item.f_ctm);
    } else {
      // A free grade: the caller's strains stay, missing values follow the rules.
      Set_Name(item.name, " frei");
      if (item.E_cm < 0.001)
        item.E_cm = Concrete_Elastic_Modulus(kind, grade, item.f_ck, item.density, nullptr);
      if (item.f_ctm < 0.001)
        item.f_ctm = Concrete_Fctm(kind, grade, item.f_ck, item.density, item.f_ctm);
      if (item.f_cm < 0.001) item.f_cm = Mean_Strength(kind, item.f_ck, item.density);
      if (item.n < 0.001) item.n = Parabola_Exponent(kind, grade, item.f_ck);
      // A value already present stays, even when γ_c has changed since. Whoever changes the
      // strength has to clear f_cd first, as Set_Material_Values does.
      if (item.f_cd < 0.001) item.f_cd = item.f_ck * item.alpha_cc / set->gamma_c;
    }
  }
  item.f_ctk005 = 0.7 * item.f_ctm;
}

// The steel strain of the balanced strain state from ξ; 1 when it had to be limited to ε_su by
// more than 0.001.
int Balanced_Steel_Strain(const MaterialSet* set, RebarItem& item) {
  const bool has_concrete = set->concrete_count > 0 && set->concrete;
  if (set->xi < 0.001 || !has_concrete)
    item.eps_s = item.f_yd * 1000.0 / item.E_s;
  else if (set->xi > 0.999)
    item.eps_s = 0.0;
  else
    item.eps_s = (1.0 - 1.0 / set->xi) * set->concrete[0].eps_c2u;
  int limited = 0;
  if (item.eps_s > item.eps_su) {
    // Rounding differences are cut off silently; only a real excess is reported.
    if (item.eps_s > item.eps_su + 0.001) limited = 1;
    item.eps_s = item.eps_su;
  }
  return limited;
}

// Three groups: the old steels up to 2, the tabulated ones up to 12 and the free steel.
// Compute_Concrete must have run before, since the balanced strain reads ε_c2u of the first
// concrete.
int Compute_Rebar(const MaterialSet* set, RebarItem& item) {
  const int grade = item.grade;
  if (grade <= 2) {
    const int i = std::clamp(grade, 0, 2);
    Set_Name(item.name, Rebar_Grade_Name(i, 0));
    item.f_yk = item.f_y2 = item.f_tk = Rebar_Fyk_By_Index(i);
    item.f_yd = item.f_td = item.f_yk / set->gamma_s;
    item.E_s = 210000.0;
    item.eps_su = 5.0;
  } else if (grade < kFreeRebar) {
    Set_Name(item.name, Rebar_Grade_Name(grade, 0));
    item.f_yk = item.f_y2 = Rebar_Fyk_By_Index(grade);
    item.f_yd = item.f_yk / set->gamma_s;
    item.E_s = Rebar_Es_By_Index(grade);
    // Steel 5 has no plastic branch: its limit strain is the one at which f_yd is reached.
    if (grade == 5) {
      item.f_tk = item.f_yk;
      item.eps_su = item.f_yd * 1000.0 / item.E_s;
    } else if (grade == 6) {
      item.f_tk = item.f_yk;
      item.eps_su = 25.0;
    } else if (grade >= 11) {
      item.f_tk = Rebar_Ftk_By_Index(grade, item.f_yk, &item.eps_su);
    } else {
      // The same ratio and limit strain for every ductility class.
      item.f_tk = 1.05 * item.f_yk;
      item.eps_su = 25.0;
    }
    item.f_td = item.f_tk / set->gamma_s;
  } else {
    Set_Name(item.name, " frei");
    if (item.E_s < 0.001) item.E_s = 200000.0;
    if (item.f_y2 < 0.001 || item.f_y2 > item.f_yk) item.f_y2 = item.f_yk;
    if (item.f_tk < 0.001) item.f_tk = item.f_yk;
    // Tested before eps_s is computed anew below, so a larger strain left in the item widens the
    // limit instead of being cut.
    if (item.eps_s > item.eps_su) item.eps_su = item.eps_s;
    item.f_yd = item.f_yk / set->gamma_s;
    item.f_td = item.f_tk / set->gamma_s;
  }
  int limited = 0;
  // Norm 0 works with a fixed steel strain and reports no limiting.
  if (set->norm != 0)
    limited = Balanced_Steel_Strain(set, item);
  else
    item.eps_s = 3.0;
  item.reserved = 0.0;
  return limited;
}

// The nonlinear switch: the factor γ_R replaces both partial factors, and the strengths are
// scaled to it.
void Apply_Nonlinear_Switch(MaterialSet* set, int kind) {
  const double gamma_R = set->steel_class ? 1.1 : 1.3;
  const double concrete_ratio = gamma_R / set->gamma_c;
  const double steel_ratio = gamma_R / set->gamma_s;
  for (int i = 0; i < set->concrete_count && set->concrete; ++i) {
    ConcreteItem& c = set->concrete[i];
    // The strains belong to the unscaled strength, so it is kept before f_ck is overwritten.
    const double grade_f_ck = c.f_ck;
    c.f_ck *= concrete_ratio;
    c.f_ctm *= concrete_ratio;
    c.f_cm *= concrete_ratio;
    c.E_cm *= concrete_ratio;
    c.eps_c2 = Nonlinear_Strains(kind, c.grade, grade_f_ck, c.density, &c.eps_c2u);
    c.f_cd = c.f_ck * c.alpha_cc / gamma_R;
  }
  for (int i = 0; i < set->rebar_count && set->rebars; ++i) {
    RebarItem& r = set->rebars[i];
    r.f_yk *= steel_ratio;
    r.f_tk *= steel_ratio;
    r.f_yd = r.f_yk / gamma_R;
    r.f_td = r.f_tk / gamma_R;
  }
  // Stored last, as the ratios above were formed with the old factors.
  set->gamma_c = gamma_R;
  set->gamma_s = gamma_R;
}

}  // namespace

int Material_Set_Kind(const MaterialSet* set) {
  if (!set || set->norm == 0) return 0;
  if (Has_EN_Switch(set)) return 4;
  return set->austrian ? 3 : 1;
}

// Because the old contents are freed, the pointers must be valid or null on entry; a set never
// allocated goes through Reset_Material_Set first.
int Alloc_Material_Set(MaterialSet* set, int concrete_count, int rebar_count) {
  if (!set || concrete_count < 0 || rebar_count < 0) return 1;
  ConcreteItem* concrete = nullptr;
  RebarItem* rebars = nullptr;
  if (concrete_count > 0)
    concrete = static_cast<ConcreteItem*>(
        KVX_CALLOC(static_cast<std::size_t>(concrete_count), sizeof(ConcreteItem)));
  if (rebar_count > 0)
    rebars = static_cast<RebarItem*>(
        KVX_CALLOC(static_cast<std::size_t>(rebar_count), sizeof(RebarItem)));
  auto* block = static_cast<EC2Parameters*>(KVX_CALLOC(1, sizeof(EC2Parameters)));
  if ((concrete_count > 0 && !concrete) || (rebar_count > 0 && !rebars) || !block) {
    KVX_FREE(concrete);
    KVX_FREE(rebars);
    KVX_FREE(block);
    return 1;
  }
  // Reached only when every allocation succeeded.
  Free_Material_Set(set);
  set->concrete_count = concrete_count;
  set->rebar_count = rebar_count;
  set->concrete = concrete;
  set->rebars = rebars;
  set->ec2 = block;
  Default_EC2_By_Type(1, block);
  Clear_Material_Set(set);
  return 0;
}

void Free_Material_Set(MaterialSet* set) {
  if (!set) return;
  // Otherwise the slot would stay taken, and a later set at the same address would pass as its
  // owner.
  if (saved.owner == set) Drop_Saved_State();
  KVX_FREE(set->concrete);
  KVX_FREE(set->rebars);
  KVX_FREE(set->ec2);
  // The counts stay, so loops over the items test the pointer as well as the count.
  set->concrete = nullptr;
  set->rebars = nullptr;
  set->ec2 = nullptr;
}

// Calling it on an allocated set would lose the items and the block, since the pointers are
// dropped unfreed.
void Reset_Material_Set(MaterialSet* set) {
  if (!set) return;
  set->concrete_count = set->rebar_count = 0;
  set->concrete = nullptr;
  set->rebars = nullptr;
  set->ec2 = nullptr;
  Clear_Material_Set(set);
}

void Clear_Material_Set(MaterialSet* set) {
  if (!set) return;
  // Starting from an empty value clears new scalar members without further work; a new owning
  // pointer has to be carried over here.
  MaterialSet cleared{};
  cleared.concrete_count = set->concrete_count;
  cleared.rebar_count = set->rebar_count;
  cleared.concrete = set->concrete;
  cleared.rebars = set->rebars;
  cleared.ec2 = set->ec2;
  *set = cleared;
  for (int i = 0; i < set->concrete_count && set->concrete; ++i) set->concrete[i] = ConcreteItem{};
  for (int i = 0; i < set->rebar_count && set->rebars; ++i) set->rebars[i] = RebarItem{};
}

void Copy_Material_Set(const MaterialSet* source, MaterialSet* target) {
  if (!source || !target || source == target) return;
  if (Alloc_Material_Set(target, source->concrete_count, source->rebar_count) != 0) return;
  // The struct copy brings the source's pointers along; the target's own are put in before it is
  // assigned, or both sets would own the same arrays.
  MaterialSet copy = *source;
  copy.concrete = target->concrete;
  copy.rebars = target->rebars;
  copy.ec2 = target->ec2;
  *target = copy;
  for (int i = 0; i < source->concrete_count && source->concrete; ++i)
    target->concrete[i] = source->concrete[i];
  for (int i = 0; i < source->rebar_count && source->rebars; ++i)
    Copy_Rebar_Item(&source->rebars[i], &target->rebars[i]);
  // The target comes first here, unlike in Copy_Rebar_Item.
  Copy_EC2_Parameters(target->ec2, source->ec2);
}

void Copy_Rebar_Item(const RebarItem* source, RebarItem* target) {
  if (source && target) *target = *source;
}

// The grade is left alone, so the values last only with a free grade or steel; for a tabulated one
// the next compute overwrites them.
void Set_Material_Values(MaterialSet* set, int kind, int index, double a, double b, double c,
                         double d, double e, double f, double g) {
  if (!set) return;
  if (kind == 0 && set->concrete_count > 0 && set->concrete) {
    ConcreteItem& item = set->concrete[0];
    item.f_ck = a;
    // Without a strength there is no ratio; the normalisation then takes α_cc of the norm.
    item.alpha_cc = std::fabs(a) > 1e-12 ? b / a : 0.0;
    item.eps_c2 = c;
    item.eps_c2u = d;
    item.n = e;
    item.E_cm = f;
    item.f_ctm = g;
    // Zero makes the next compute of a free grade derive both again.
    item.f_cd = 0.0;
    item.f_cm = 0.0;
  } else if (kind == 1 && set->rebars && index >= 0 && index < set->rebar_count) {
    RebarItem& item = set->rebars[index];
    item.f_y2 = item.f_yk = a;
    item.f_tk = b;
    item.eps_su = d;
    item.E_s = e;
    item.reserved = 0.0;
    item.f_yd = 0.0;
    item.f_td = 0.0;
  }
}

int Normalise_Material_Set(MaterialSet* set) {
  if (!set) return 0;
  if (set->norm != 0) {
    if (set->normal_weight) Set_Concrete_Norm_Edition(0);
    if (set->norm < 0)
      set->norm = 0;
    else if (set->norm > 1)
      set->norm = 1;
  }
  // Tested again, as a negative norm has just become 0.
  if (set->norm != 0) {
    const bool from_block = set->ec2 && Has_EN_Switch(set);
    if (set->gamma_c < 0.001) set->gamma_c = from_block ? set->ec2->gamma_c_ser : 1.0;
    if (set->gamma_s < 0.001) set->gamma_s = from_block ? set->ec2->gamma_s_ser : 1.0;
  } else {
    set->normal_weight = set->austrian = set->en1992 = set->en1992_bridge = 0;
    set->gamma_c = set->gamma_s = 1.0;
  }
  // Items come after the factors, because Normalise_Rebar may replace γ_s.
  for (int i = 0; i < set->concrete_count && set->concrete; ++i)
    Normalise_Concrete(set, set->concrete[i]);
  for (int i = 0; i < set->rebar_count && set->rebars; ++i) Normalise_Rebar(set, set->rebars[i]);
  return 0;
}

int Compute_Material_Set(MaterialSet* set, int take_annex) {
  if (!set) return 0;
  if (set->ec2) {
    if (set->norm != 0 && Has_EN_Switch(set)) {
      // Without the flag an EN 1992 block keeps the values it holds.
      if (take_annex) {
        if (const EC2Parameters* active = Get_Active_NAD_EC2())
          Copy_EC2_Parameters(set->ec2, active);
        else
          Copy_EC2_Of_Germany(set->ec2);
      }
    } else {
      Default_EC2_By_Type(1, set->ec2);
    }
  }
  Normalise_Material_Set(set);
  const int kind = Material_Set_Kind(set);
  // All concretes before the steels, and all steels normalised before, so that a γ_s forced by one
  // of them reaches the others.
  for (int i = 0; i < set->concrete_count && set->concrete; ++i)
    Compute_Concrete(set, kind, set->concrete[i]);
  int limited = 0;
  for (int i = 0; i < set->rebar_count && set->rebars; ++i)
    limited |= Compute_Rebar(set, set->rebars[i]);
  const bool has_concrete = set->concrete_count > 0 && set->concrete;
  if (set->norm == 0) {
    set->xi = 0.0;
  } else if (set->rebar_count > 0 && set->rebars && has_concrete) {
    const RebarItem& first = set->rebars[0];
    const double eps_c2u = set->concrete[0].eps_c2u;
    // ξ is derived when none was given or when the steel ran into its limit. With ε_c2u -3.5 and a
    // given ξ of 0.1 the steel would need 31.5; cut to 25, ξ becomes 3.5 / 28.5 = 0.123. The exact
    // comparison works because the limiting assigns eps_su itself.
    if ((set->xi < 0.001 || first.eps_s == first.eps_su) &&
        std::fabs(eps_c2u - first.eps_s) > 1e-12)
      set->xi = eps_c2u / (eps_c2u - first.eps_s);
    if (set->xi > 0.999) set->xi = 1.0;
  }
  // Runs last, so ξ and the steel strains rest on the law before the switch; factors near 1 are
  // left alone.
  if (set->nonlinear && set->gamma_c > 1.01) Apply_Nonlinear_Switch(set, kind);
  return limited;
}

int Apply_Design_Mode(MaterialSet* set, double gamma_c, double gamma_s, int annex_factors) {
  if (!set) return 0;
  if (saved.owner && saved.owner != set) return 0;
  // A repeated apply skips the save, or the values of the mode would replace the original ones.
  if (!saved.owner && !Save_State(set)) return 0;
  const bool has_concrete = set->concrete_count > 0 && set->concrete;
  if (annex_factors) {
    const bool from_block = set->ec2 && Has_EN_Switch(set);
    gamma_c = from_block ? set->ec2->gamma_c_ser : 1.0;
    gamma_s = from_block ? set->ec2->gamma_s_ser : 1.0;
    if (has_concrete) set->concrete[0].alpha_cc = 1.0;
  }
  // A factor of zero would divide every design value by it.
  if (gamma_c < 0.001) gamma_c = 1.0;
  if (gamma_s < 0.001) gamma_s = 1.0;
  // Mode 4 skips the laws; only the factors, and with the annex flag α_cc, change.
  if (set->design_mode != 4) {
    for (int i = 0; i < set->rebar_count && set->rebars; ++i) {
      RebarItem& r = set->rebars[i];
      r.f_yd = r.f_yk / gamma_s;
      // Has to precede f_td, which is formed from the new f_tk.
      if (r.grade == 4) {
        r.eps_su = 50.0;
        r.f_tk = 1.08 * r.f_yk;
      }
      r.f_td = r.f_tk / gamma_s;
      r.eps_s = r.E_s > 0.0 ? r.f_yd * 1000.0 / r.E_s : 0.0;
    }
    if (has_concrete) {
      ConcreteItem& c = set->concrete[0];
      const int kind = Material_Set_Kind(set);
      const int mode = set->design_mode;
      if (mode == 2 || mode == 3) {
        c.f_cd = c.alpha_cc * c.f_ck / gamma_c;
        double modulus = 0.0;
        if (mode == 2)
          modulus = c.E_cm / gamma_c;
        else if (set->n_E > 0.001 && set->rebar_count > 0 && set->rebars)
          modulus = set->rebars[0].E_s / (set->n_E * gamma_c);
        if (modulus > 0.0) {
          // Both strains are negative, so the larger one is nearer zero and ε_c2 cannot pass
          // ε_c2u. With f_cd 17 and a modulus of 22000 it becomes -0.77 per mille.
          c.eps_c2 = std::max(-c.f_cd / modulus * 1000.0, c.eps_c2u);
        } else {
          // Without a usable modulus the strain is fixed first and the modulus follows from it: 17
          // at -1.75 per mille gives 9714.
          c.eps_c2 = Bilinear_Strains(kind, c.grade, c.f_ck, c.density, &c.eps_c2u);
          modulus = c.f_cd / std::fabs(c.eps_c2) * 1000.0;
        }
        c.E_cm = modulus;
        c.f_ctm /= gamma_c;
        // The exponent 1 turns the parabola into a straight line.
        c.n = 1.0;
        c.law = 0;
      } else if (mode == 1) {
        // The nonlinear law starts from the mean strength, not from α_cc f_ck.
        c.f_cd = c.f_cm / gamma_c;
        c.E_cm /= gamma_c;
        c.f_ctm /= gamma_c;
        // A free grade keeps the caller's strains and k. The test needs the original grade, which
        // is overwritten below.
        if (c.grade < kFreeGrade) {
          c.eps_c2 = Nonlinear_Strains(kind, c.grade, c.f_ck, c.density, &c.eps_c2u);
          c.n = Nonlinear_Law_K(kind, c.f_cm / gamma_c, c.E_cm, c.eps_c2);
        }
        c.law = 1;
      } else {
        c.f_cd = c.alpha_cc * c.f_ck / gamma_c;
        c.E_cm /= gamma_c;
        c.f_ctm /= gamma_c;
        c.law = 0;
      }
      // Marks the values as given, so a compute before the restore would not fetch the strains
      // from the grade again.
      c.grade = kFreeGrade;
      // Creep stretches the law at equal stress: with φ 2 a strain of -2.0 becomes -6.0 and the
      // modulus falls to a third.
      if (c.phi > 0.001) {
        c.eps_c2 *= 1.0 + c.phi;
        c.eps_c2u *= 1.0 + c.phi;
        c.E_cm /= 1.0 + c.phi;
      }
      // Only shortening counts, with its sign turned: -0.3 gives 0.3, a positive strain gives 0.
      c.shrinkage_in_use = c.eps_cs < -0.001 ? -c.eps_cs : 0.0;
    }
  }
  set->gamma_c = gamma_c;
  set->gamma_s = gamma_s;
  return 1;
}

int Restore_Design_Mode(MaterialSet* set) {
  if (!set || saved.owner != set) return 0;
  Write_Back_State(set);
  // f_yd and f_td are not saved; they follow from the restored f_yk, f_tk and γ_s. The block is
  // not refilled from the active annex.
  Compute_Material_Set(set, 0);
  // Only now, since the write-back reads the saved steels.
  Drop_Saved_State();
  return 1;
}
