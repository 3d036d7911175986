// The material set of a reinforced-concrete section: the norm that applies, the partial
// factors, the concrete and reinforcing-steel items and the section's own copy of the EN 1992
// parameters of a national annex. Allocated, cleared and copied here, normalised to what its
// norm allows and filled with the values of the laws of concrete_laws.h; for the design of one
// section the law of the first concrete item and of the steels can be replaced by that of a
// design mode and restored afterwards.
//
// Units as in concrete_laws.h: N/mm², strains in per mille, densities in kg/m³.
#pragma once

#include <cstddef>
#include <cstdint>

struct EC2Parameters;

inline constexpr std::size_t kMaterialItemNameSize = 24;

// One concrete of a set.
struct ConcreteItem {
  int grade;        // grade index of concrete_laws.h; 30 a free grade
  int lightweight;
  double f_ck;
  double reserved;
  double eps_c2;    // ε_c1 in the nonlinear mode
  double eps_c2u;   // ε_c1u in the nonlinear mode
  double n;         // the factor k in the nonlinear mode
  double E_cm;
  double density;
  double f_ctm;
  double f_cm;
  double shrinkage_in_use;  // positive
  double phi;               // creep coefficient of the caller
  double eps_cs;            // shrinkage strain of the caller, negative for shortening
  int caller_ints[3];
  double caller_values[6];
  char name[kMaterialItemNameSize];
  double f_cd;
  double eta_1;
  double f_ctk005;
  double spare[2];
  double alpha_cc;
  int law;          // 0 parabola-rectangle or linear, 1 nonlinear
};

// One reinforcing steel of a set.
struct RebarItem {
  int grade;        // steel index of concrete_laws.h; 13 a free steel
  double f_y2;      // a second yield value, at most f_yk
  double f_yk;
  double f_tk;
  double reserved;
  double eps_su;
  double eps_s;     // steel strain of the balanced strain state
  double E_s;
  double spare;
  char name[kMaterialItemNameSize];
  double f_yd;
  double f_td;
};

struct MaterialSet {
  std::int32_t norm;     // 0 DIN 1045 (7.88), 1 a newer norm
  int normal_weight;     // DIN 1045-1 without lightweight concrete
  int austrian;          // the Austrian grades and laws
  int en1992;            // EN 1992
  int en1992_bridge;     // EN 1992-2
  int steel_class;       // 2 with glass-fibre bars; 1.1 (non-zero) or 1.3 of the nonlinear switch
  int further[2];
  double gamma_c;
  double gamma_s;
  int design_mode;       // 1 nonlinear, 2 linear with E_cm, 3 linear with n_E, 4 factors only
  double n_E;            // modular ratio of mode 3
  int concrete_count;
  int rebar_count;
  ConcreteItem* concrete;
  RebarItem* rebars;
  EC2Parameters* ec2;
  int nonlinear;
  double xi;             // x/d of the balanced strain state
};

// The norm kind of the laws: 0 with norm switch 0, else 4 with an EN 1992 switch, 3 with the
// Austrian switch, else 1.
int Material_Set_Kind(const MaterialSet* set);

// Frees what the set held, allocates the items zero-filled and the EN 1992 block (the national
// column of the defaults) and clears the set. 0, or 1 for a null set or a failed allocation
// (the set then stays as it was).
int Alloc_Material_Set(MaterialSet* set, int concrete_count, int rebar_count);
// Frees the items and the block; the counts stay. A design mode saved for the set is dropped.
void Free_Material_Set(MaterialSet* set);
// Counts and pointers zero without freeing (for a set never allocated), then cleared.
void Reset_Material_Set(MaterialSet* set);
// Every scalar and every item field zero, names empty; counts, items and block stay.
void Clear_Material_Set(MaterialSet* set);
// The target allocated with the source's counts and everything copied; nothing when the
// allocation fails.
void Copy_Material_Set(const MaterialSet* source, MaterialSet* target);
void Copy_Rebar_Item(const RebarItem* source, RebarItem* target);
// kind 0: the first concrete item (f_ck a, α_cc b / a, ε_c2 c, ε_c2u d, n e, E_cm f, f_ctm g;
// f_cd and f_cm cleared); kind 1: the steel of the index (both yield values a, f_tk b, ε_su d,
// E_s e; the reserved value, f_yd and f_td cleared).
void Set_Material_Values(MaterialSet* set, int kind, int index, double a, double b, double c,
                         double d, double e, double f, double g);
// Maps switches, factors, grade and steel indices and densities to what the norm allows; 0.
int Normalise_Material_Set(MaterialSet* set);
// Fills every item with the values of its law (the block first takes the active annex when
// take_annex is set); 0, or 1 when a steel strain had to be limited to ε_su by more than 0.001.
int Compute_Material_Set(MaterialSet* set, int take_annex);
// Replaces the law of the first concrete item and of the steels by that of the set's design
// mode and the factors given (the serviceability factors of the block with the annex flag).
// The state before is kept in one slot for the whole program: a second apply on the same set
// keeps the first state; an apply on another set while the slot is taken gives 0 and changes
// nothing. 1, or 0 also when the save buffers cannot be allocated.
int Apply_Design_Mode(MaterialSet* set, double gamma_c, double gamma_s, int annex_factors);
// Writes the saved state back and computes the set again; 1, or 0 when nothing is saved for
// this set.
int Restore_Design_Mode(MaterialSet* set);
