/*
 * Reads, writes, compares and fills the EN 1992 part, mostly by way of one ordered list of its
 * stored values. Layout builds that list over a given record; the reader, the writer and the
 * comparison walk it, so a value's place in the list is its place in the file. Reading starts from
 * the recommended values, lays over them what the stored version holds, then adjusts older parts
 * and checks the selectors. The default routines set fields by name, so a new field needs both a
 * list entry and a default.
 */
#include "nad/parameters/ec2_parameters.h"

#include "codepage/codepage.h"
#include "base/envlib/bounded_int.h"
#include "base/norm_designations/norm_designations.h"
#include "nad/parameters/part_io.h"

#include <cctype>
#include <cstring>
#include <vector>

using nad_io::PartWriter;
using nad_io::Same_Value;

namespace {

// How one value of the part is stored in the file.
enum class Kind { kInt, kDouble, kToken };

// The value pointer leads into the record given to Layout, so a list is usable only while that
// record stays at its address. The writer casts the pointer by kind: a kInt entry must point to an
// int, the other two kinds to a double.
struct Item {
  // Steers the line breaks in writing; the reader uses it only to stop before the version line. It
  // must not decrease along the list, since the writer takes entries for a line only while they
  // stand next.
  int line;   // line of the part
  int since;  // first version whose reader reads it
  Kind kind;
  void* value;
};

// No entry may carry this line: the writer puts the version number there, and the reader takes the
// number between the entries before and after it.
constexpr int kVersionLine = 8;
constexpr int kLastLine = 30;

// The order of these calls is the file format, so moving one would make existing files load into
// the wrong fields. A further value belongs at the end, with a new version number that
// kEC2RecordVersion then has to reach, and with kLastLine raised if it opens a new line. The
// parameter is not const because the reader stores through the pointers.
std::vector<Item> Layout(EC2Parameters& r) {
  std::vector<Item> items;
  auto i = [&](int line, int since, int& v) { items.push_back({line, since, Kind::kInt, &v}); };
  auto d = [&](int line, int since, double& v) {
    items.push_back({line, since, Kind::kDouble, &v});
  };
  i(1, 0, r.sel_k2);
  i(1, 0, r.sel_k4);
  i(1, 0, r.sel_as_min_beams);
  i(1, 0, r.sel_v_min);
  i(1, 0, r.sel_nu);
  i(1, 0, r.sel_v_l_min);
  i(1, 0, r.sel_nu_l);
  i(1, 0, r.sel_nu_1);
  i(1, 0, r.sel_rho_w_min);
  d(1, 0, r.delta_c_dev);
  d(1, 0, r.delta_c_dur_st);
  d(1, 0, r.delta_c_dur_add);
  d(1, 0, r.gamma_F_fat);
  d(1, 0, r.alpha_ct);
  d(2, 0, r.as_min_beams);
  d(2, 0, r.rho_w_min);
  d(2, 0, r.cot_theta_f_tension);
  d(2, 0, r.cot_theta_f_compression);
  for (int k = 0; k < 4; ++k) d(2, 0, r.k_redistribution[k]);
  d(3, 0, r.k_redistribution[4]);
  d(3, 0, r.k_redistribution[5]);
  d(3, 0, r.nu_torsion);
  d(3, 0, r.C_Rd_c);
  d(3, 0, r.v_min);
  d(3, 0, r.k1_shear);
  d(3, 0, r.nu_shear);
  d(3, 0, r.C_lRd_c);
  d(3, 0, r.v_l_min);
  d(3, 0, r.k_l1);
  d(4, 0, r.nu_l_shear);
  d(4, 0, r.cot_theta_min);
  d(4, 0, r.cot_theta_max);
  items.push_back({4, 0, Kind::kToken, &r.reserved_line4});
  d(4, 0, r.nu_1);
  d(4, 0, r.alpha_cw);
  d(4, 0, r.k_flange);
  d(4, 0, r.k1_fatigue);
  d(4, 0, r.k3_crack);
  d(4, 0, r.k4_crack);
  for (int k = 0; k < kEC2Roughnesses; ++k) {
    d(5, 0, r.roughness_c[k]);
    d(5, 0, r.roughness_mu[k]);
  }
  for (double& v : r.c_min_dur) d(6, 0, v);
  for (double& v : r.delta_c_dur_gamma) d(7, 0, v);
  i(9, 1, r.sel_nu_1l);
  d(9, 1, r.nu_1l);
  d(9, 1, r.reserved_line9);
  i(10, 2, r.sel_as_min_columns);
  d(10, 2, r.as_min_columns);
  i(10, 2, r.sel_as_vmin_walls);
  d(10, 2, r.as_vmin_walls);
  i(11, 3, r.thermal_conductivity);
  d(11, 3, r.lambda_c_interpolation);
  i(11, 3, r.steel_class);
  for (double& v : r.K_system) d(12, 4, v);
  d(13, 5, r.alpha_cc);
  d(13, 5, r.alpha_cc_pl);
  d(13, 5, r.alpha_ct_pl);
  d(14, 6, r.k_p);
  d(15, 7, r.beta_1);
  d(15, 7, r.nu_l_torsion);
  d(15, 7, r.k1_bar_spacing);
  d(15, 7, r.beta_2);
  d(15, 7, r.gamma_c_ser);
  d(15, 7, r.gamma_s_ser);
  d(15, 7, r.as_min_lower_columns);
  d(15, 7, r.as_min_lower_beams);
  for (int s = 0; s < kEC2Situations; ++s) {
    d(16, 7, r.gamma_c[s]);
    d(16, 7, r.gamma_s[s]);
  }
  i(17, 7, r.reserved_int);
  i(17, 7, r.variant);
  for (double& v : r.roughness_nu) d(18, 7, v);
  d(19, 7, r.alpha_lcc);
  d(19, 7, r.alpha_lct);
  i(20, 8, r.high_strength_class);
  d(20, 8, r.k_high_strength);
  d(21, 9, r.gamma_cE);
  d(22, 10, r.k_m_high_strength);
  i(23, 11, r.sel_lambda_lim);
  d(23, 11, r.lambda_lim);
  d(24, 12, r.further_factor);
  for (double* v : {&r.bridge_alpha_cc, &r.bridge_alpha_ct, &r.bridge_C_Rd_c, &r.bridge_v_min,
                    &r.bridge_k1_shear, &r.bridge_cot_theta_min, &r.bridge_cot_theta_max,
                    &r.bridge_alpha_cw, &r.bridge_nu_1, &r.bridge_k1_fatigue,
                    &r.bridge_as_min_columns, &r.bridge_as_min_lower_columns})
    d(25, 15, *v);
  i(26, 15, r.bridge_sel_as_min_columns);
  i(26, 15, r.bridge_sel_v_min);
  i(26, 15, r.bridge_sel_nu_1);
  for (double& v : r.bridge_stress_limits) d(27, 16, v);
  for (int s = 0; s < kEC2Situations; ++s) {
    d(28, 17, r.bridge_gamma_c[s]);
    d(28, 17, r.bridge_gamma_s[s]);
  }
  d(29, 17, r.r_sup_pretensioned);
  d(29, 17, r.r_inf_pretensioned);
  d(29, 17, r.r_sup_posttensioned);
  d(29, 17, r.r_inf_posttensioned);
  d(30, 18, r.theta_0_denominator);
  d(30, 20, r.gamma_M_fi);
  return items;
}

// The order ties each name to an index of the value arrays: roughness_c[2] belongs to "glatt".
// snprintf cuts a text that does not fit with its terminator; "sehr glatt" has 10 characters and
// just fills its 11.
void Set_Names(EC2Parameters* r) {
  const char* const exposure[kEC2ExposureClasses] = {"---", "X0 ", "XC1", "XC2", "XC3", "XC4",
                                                     "XD1", "XD2", "XD3", "XS1", "XS2", "XS3"};
  const char* const roughness[kEC2Roughnesses] = {"verzahnt", "rau", "glatt", "sehr glatt"};
  const char* const situation[kEC2Situations] = {"ständig/veränderlich"_cp, "Ermüdung"_cp,
                                                 "Erdbeben", "außergewöhnlich"_cp};
  for (int k = 0; k < kEC2ExposureClasses; ++k)
    std::snprintf(r->exposure_names[k], sizeof r->exposure_names[k], "%s", exposure[k]);
  for (int k = 0; k < kEC2Roughnesses; ++k)
    std::snprintf(r->roughness_names[k], sizeof r->roughness_names[k], "%s", roughness[k]);
  for (int k = 0; k < kEC2Situations; ++k)
    std::snprintf(r->situation_names[k], sizeof r->situation_names[k], "%s", situation[k]);
}

// Both lengths are deduced as the same N, so a list with one number too few or too many does not
// compile instead of leaving elements unset.
template <int N>
void Fill(double (&target)[N], const double (&values)[N]) {
  for (int k = 0; k < N; ++k) target[k] = values[k];
}

// The roughness values of the older national edition, chosen by the concrete edition.
void Set_National_Roughness(EC2Parameters* r) {
  if (Get_Concrete_Norm_Edition() == 1) {
    Fill(r->roughness_c, {2.4, 2.0, 1.4, 0});
    Fill(r->roughness_mu, {1.0, 0.7, 0.6, 0.5});
    Fill(r->roughness_nu, {0.75, 0.75, 0.75, 0.75});
  } else {
    Fill(r->roughness_c, {0.5, 0.4, 0.2, 0});
    Fill(r->roughness_mu, {0.9, 0.7, 0.6, 0.5});
    Fill(r->roughness_nu, {0.7, 0.5, 0.2, 0});
  }
}

// Reads one value of the given kind; false when it does not convert. The token of the first
// reserved double must fit its 511 characters.
bool Read_Item(std::FILE* s, const Item& item, char (&token)[512]) {
  switch (item.kind) {
    case Kind::kInt:
      return Read_Int_Field(s, static_cast<int*>(item.value));
    case Kind::kDouble: return std::fscanf(s, "%lf", static_cast<double*>(item.value)) == 1;
    case Kind::kToken: {
      // The width 511 leaves room for the terminator. If the next character is not white space the
      // token was cut, and going on would take its remainder for the following value.
      if (std::fscanf(s, "%511s", token) != 1) return false;
      const int next = std::fgetc(s);
      if (next != EOF && !std::isspace(next)) return false;  // longer than the buffer
      if (next != EOF) std::ungetc(next, s);
      return true;
    }
  }
  return false;
}

// With the assignment suppressed, fscanf gives 0 on success and not 1, so only EOF tells that no
// token was left.
bool Skip_Token(std::FILE* s) { return std::fscanf(s, "%*s") != EOF; }

// Older parts lack values that later versions added or changed: they take the values that
// applied when they were written.
void Adjust_Older_Part(EC2Parameters* r, int v) {
  // The stored v_min is scaled up here: 0.035 becomes 0.0525, the recommended value. These parts
  // hold no nu_l_torsion, and the nu_torsion they do hold is replaced by the shear value.
  if (v <= 6) {
    r->v_min *= 1.5;
    r->nu_torsion = r->nu_shear;
    r->nu_l_torsion = r->nu_l_shear;
  }
  // This also replaces factors that were read from the file, as in a version 13 part.
  if (v <= 13) {
    r->gamma_c_ser = 1.0;
    r->gamma_s_ser = 1.0;
  }
  if (v > 16) return;
  // The variant enters the file with version 7, so parts older than that come here by their
  // default 0.
  if (r->variant == 0) {
    Fill(r->bridge_gamma_c, {1.5, 1.5, 1.5, 1.2});
    Fill(r->bridge_gamma_s, {1.15, 1.15, 1.15, 1.0});
    r->r_sup_pretensioned = 1.0;
    r->r_sup_posttensioned = 1.0;
    r->r_inf_pretensioned = 1.0;
    return;
  }
  Fill(r->bridge_gamma_c, {1.5, 1.5, 1.5, 1.3});
  Fill(r->bridge_gamma_s, {1.15, 1.15, 1.15, 1.0});
  r->r_sup_pretensioned = 1.05;
  r->r_inf_pretensioned = 0.95;
  r->r_sup_posttensioned = 1.10;
  r->r_inf_posttensioned = 0.90;
  if (v <= 15) Fill(r->bridge_stress_limits, {0.6, 0.45, 0.8, 1.0, 0.65});
  if (v <= 14) {
    r->bridge_alpha_cc = 0.85;
    r->bridge_alpha_ct = 1.0;
    r->bridge_C_Rd_c = 0.15;
    r->bridge_v_min = 0.0525;
    r->bridge_k1_shear = 0.12;
    r->bridge_cot_theta_min = 1.0;
    r->bridge_cot_theta_max = 1.75;
    r->bridge_alpha_cw = 1.0;
    r->bridge_nu_1 = 0.75;
    r->bridge_k1_fatigue = 1.0;
    r->bridge_as_min_columns = 0.15;
    r->bridge_as_min_lower_columns = 0.003;
    r->bridge_sel_as_min_columns = 2;
    r->bridge_sel_v_min = 2;
    r->bridge_sel_nu_1 = 1;
  }
}

// Every double of the record but the two reserved ones, for the comparison.
std::vector<const double*> Compared_Doubles(EC2Parameters& r) {
  std::vector<const double*> values;
  for (const Item& item : Layout(r))
    if (item.kind == Kind::kDouble && item.value != &r.reserved_line9)
      values.push_back(static_cast<const double*>(item.value));
  return values;
}

std::vector<const int*> Compared_Ints(EC2Parameters& r) {
  std::vector<const int*> values;
  for (const Item& item : Layout(r))
    if (item.kind == Kind::kInt) values.push_back(static_cast<const int*>(item.value));
  return values;
}

}  // namespace

// Clearing the whole record first settles the fields not named below, among them the variant, the
// reserved values and delta_c_dur_gamma, at 0. Read_EC2_Parameters relies on this routine for the
// values an older part lacks.
void Default_EC2_Parameters(EC2Parameters* r) {
  if (!r) return;
  *r = EC2Parameters{};
  r->version = kEC2RecordVersion;
  Set_Names(r);
  Fill(r->c_min_dur, {0, 1, 1.5, 2.5, 2.5, 3, 3.5, 4, 4.5, 3.5, 4, 4.5});
  Fill(r->gamma_c, {1.5, 1.5, 1.5, 1.2});
  Fill(r->gamma_s, {1.15, 1.15, 1.15, 1.0});
  r->gamma_c_ser = 1;
  r->gamma_s_ser = 1;
  r->delta_c_dev = 1;
  r->alpha_cc = 1;
  r->alpha_ct = 1;
  r->alpha_cc_pl = 0.8;
  r->alpha_ct_pl = 0.8;
  r->alpha_lcc = 0.85;
  r->alpha_lct = 0.85;
  r->gamma_cE = 1.2;
  r->as_min_beams = 0.26;
  r->as_min_columns = 0.1;
  r->as_vmin_walls = 0.002;
  r->as_min_lower_beams = 0.0013;
  r->as_min_lower_columns = 0.002;
  Fill(r->k_redistribution, {0.44, 1.25, 0.54, 1.25, 0.7, 0.8});
  r->further_factor = 0.7;
  r->C_Rd_c = 0.18;
  r->v_min = 0.0525;
  r->k1_shear = 0.15;
  r->nu_shear = 0.6;
  r->nu_torsion = 0.6;
  r->C_lRd_c = 0.15;
  r->v_l_min = 0.042;
  r->k_l1 = 0.15;
  r->nu_l_shear = 0.5;
  r->nu_l_torsion = 0.5;
  r->cot_theta_min = 1;
  r->cot_theta_max = 2.5;
  r->nu_1 = 0.6;
  r->nu_1l = 0.5;
  r->alpha_cw = 1;
  r->k_flange = 0.4;
  Fill(r->roughness_c, {0.5, 0.4, 0.2, 0.05});
  Fill(r->roughness_mu, {0.9, 0.7, 0.6, 0.5});
  Fill(r->roughness_nu, {0.6, 0.6, 0.6, 0.6});
  r->rho_w_min = 0.08;
  r->cot_theta_f_tension = 1;
  r->cot_theta_f_compression = 1.2;
  r->k_p = 1.5;
  r->k3_crack = 3.4;
  r->k4_crack = 0.425;
  r->k1_fatigue = 0.85;
  r->gamma_F_fat = 1;
  Fill(r->K_system, {1, 1.3, 1.5, 1.2, 0.4});
  r->k1_bar_spacing = 1;
  r->beta_1 = 0.15;
  r->beta_2 = 0.25;
  r->theta_0_denominator = 200;
  r->gamma_M_fi = 1;
  r->lambda_c_interpolation = 0.5;
  r->k_high_strength = 1.1;
  r->k_m_high_strength = 0.95;
  r->lambda_lim = 10.78;
  Fill(r->bridge_gamma_c, {1.5, 1.5, 1.5, 1.2});
  Fill(r->bridge_gamma_s, {1.15, 1.15, 1.15, 1.0});
  r->bridge_alpha_cc = 0.85;
  r->bridge_alpha_ct = 1;
  r->bridge_C_Rd_c = 0.18;
  r->bridge_v_min = 0.0525;
  r->bridge_k1_shear = 0.15;
  r->bridge_cot_theta_min = 1;
  r->bridge_cot_theta_max = 2.5;
  r->bridge_alpha_cw = 1;
  r->bridge_nu_1 = 0.6;
  r->bridge_k1_fatigue = 0.85;
  Fill(r->bridge_stress_limits, {0.6, 0.45, 0.8, 1, 0.65});
  r->bridge_as_min_columns = 0.1;
  r->bridge_as_min_lower_columns = 0.002;
  r->r_sup_pretensioned = 1.05;
  r->r_inf_pretensioned = 0.95;
  r->r_sup_posttensioned = 1.10;
  r->r_inf_posttensioned = 0.90;
  for (int* s : {&r->sel_as_min_beams, &r->sel_as_min_columns, &r->sel_as_vmin_walls, &r->sel_k2,
                 &r->sel_k4, &r->sel_v_min, &r->sel_nu, &r->sel_v_l_min, &r->sel_nu_l,
                 &r->sel_nu_1, &r->sel_nu_1l, &r->sel_rho_w_min, &r->sel_lambda_lim,
                 &r->bridge_sel_as_min_columns, &r->bridge_sel_v_min, &r->bridge_sel_nu_1})
    *s = 2;
  r->thermal_conductivity = 1;
  r->steel_class = 0;
  r->high_strength_class = 1;
}

// The national values are laid over the recommended ones, so a field not named below keeps the
// latter, such as C_lRd_c with 0.15. The variant stays 0 for every code; Set_EC2_Variant sets it.
void Default_EC2_By_Type(int norm_code, EC2Parameters* r) {
  if (!r) return;
  // The national values below leave the bridge stress limits and prestress factors at the
  // recommended ones.
  Default_EC2_Parameters(r);
  if (norm_code == 4 || norm_code == 21) return;
  // Form 1 goes with the plain numbers for k_2 and k_4, both 0.8 in the k_redistribution list
  // below.
  r->sel_k2 = 1;
  r->sel_k4 = 1;
  r->delta_c_dev = 1.5;
  r->as_min_beams = 1;
  r->rho_w_min = 0.16;
  Fill(r->k_redistribution, {0.64, 0.8, 0.72, 0.8, 0.7, 0.85});
  r->nu_torsion = 0.75;
  r->C_Rd_c = 0.15;
  r->v_min = 0;
  r->k1_shear = 0.12;
  r->nu_shear = 0.75;
  r->v_l_min = 0;
  r->k_l1 = 0.12;
  r->nu_l_shear = 0.75;
  // The cotangent of 60 degrees; the upper limit 3 belongs to about 18.4 degrees.
  r->cot_theta_min = 0.5773503;
  r->cot_theta_max = 3;
  r->nu_1 = 0.75;
  r->k_flange = 0;
  r->k1_fatigue = 1;
  r->k3_crack = 0;
  r->k4_crack = 5.0 / 18.0;
  Set_National_Roughness(r);
  Fill(r->c_min_dur, {0, 0, 1, 2, 2, 2.5, 4, 4, 4, 4, 4, 4});
  // In the order of exposure_names, XD1 and XS1 (indices 6 and 9) get 1 cm, XD2 and XS2 (7 and 10)
  // get 0.5 cm.
  Fill(r->delta_c_dur_gamma, {0, 0, 0, 0, 0, 0, 1, 0.5, 0, 1, 0.5, 0});
  r->nu_1l = 0.75;
  r->as_min_columns = 0.15;
  r->as_vmin_walls = 0.0015;
  r->lambda_c_interpolation = 0;
  Fill(r->K_system, {1, 0.8, 0.6, 0.7, 2.4});
  r->alpha_cc = 0.85;
  r->alpha_cc_pl = 0.85;
  r->alpha_ct_pl = 1;
  r->k_p = 1;
  r->beta_1 = 0.25;
  r->nu_l_torsion = 0.75;
  r->as_min_lower_columns = 0;
  r->as_min_lower_beams = 0;
  Fill(r->gamma_c, {1.5, 1.5, 1.5, 1.3});
  r->alpha_lcc = 0.75;
  r->alpha_lct = 1;
  r->k_high_strength = 1;
  r->gamma_cE = 1.5;
  r->k_m_high_strength = 1;
  r->lambda_lim = 16;
  r->further_factor = 0.8;
  r->bridge_C_Rd_c = 0.15;
  r->bridge_v_min = 0;
  r->bridge_k1_shear = 0.12;
  r->bridge_cot_theta_min = 0.5773503;
  r->bridge_cot_theta_max = 3;
  r->bridge_nu_1 = 0.75;
  r->bridge_k1_fatigue = 1;
  r->bridge_as_min_columns = 0.15;
  r->bridge_as_min_lower_columns = 0;
  Fill(r->bridge_gamma_c, {1.5, 1.5, 1.5, 1.3});
  Fill(r->bridge_gamma_s, {1.5, 1.5, 1.5, 1.3});
}

void Copy_EC2_Parameters(EC2Parameters* destination, const EC2Parameters* source) {
  if (destination && source) Copy_EC2_Fields(destination, source);
}

void Copy_EC2_Fields(EC2Parameters* destination, const EC2Parameters* source) {
  if (!destination || !source) return;
  // The assignment of the whole record carries a field added later without further work, but what
  // belongs to the destination has to be saved before it and put back after. The destination must
  // therefore already hold set values, as a default routine gives them. The variant and
  // reserved_int do come from the source.
  const int version = destination->version;
  const double reserved_line9 = destination->reserved_line9;
  const double reserved_line4 = destination->reserved_line4;
  *destination = *source;
  destination->version = version;
  destination->reserved_line9 = reserved_line9;
  destination->reserved_line4 = reserved_line4;
}

// Only marks the record; no factor changes until Check_EC2_Selectors acts on the mark.
void Set_EC2_Variant(EC2Parameters* record, int variant) {
  if (record) record->variant = variant;
}

int Compare_EC2_Parameters(const EC2Parameters* a, const EC2Parameters* b) {
  if (!a || !b) return 1;
  if (a->version <= 0 || b->version <= 0) return 0;
  // Layout needs a record it may hand out writable pointers to, hence the copies. The length and
  // order of its list do not depend on the values, so index k means the same field in both lists.
  EC2Parameters ca = *a;
  EC2Parameters cb = *b;
  // The variant and the reserved int stand among the ints of the layout.
  const std::vector<const int*> ia = Compared_Ints(ca);
  const std::vector<const int*> ib = Compared_Ints(cb);
  for (std::size_t k = 0; k < ia.size(); ++k)
    if (*ia[k] != *ib[k]) return 1;
  const std::vector<const double*> da = Compared_Doubles(ca);
  const std::vector<const double*> db = Compared_Doubles(cb);
  for (std::size_t k = 0; k < da.size(); ++k)
    if (!Same_Value(*da[k], *db[k])) return 1;
  return 0;
}

int Write_EC2_Parameters(std::FILE* stream, const EC2Parameters* record) {
  if (!stream || !record) return 0;
  EC2Parameters copy = *record;
  const std::vector<Item> items = Layout(copy);
  PartWriter w(stream);
  std::size_t next = 0;
  for (int line = 1; line <= kLastLine; ++line) {
    if (line == kVersionLine) {
      // The current version, whatever version the record was read with, because every entry of the
      // list is written.
      w.Put(" %d\n", kEC2RecordVersion);
      continue;
    }
    for (int column = 0; next < items.size() && items[next].line == line; ++next, ++column) {
      const Item& item = items[next];
      if (item.kind == Kind::kInt)
        w.Put(" %d", *static_cast<const int*>(item.value));
      else  // line 27 alone sets its first four values two blanks apart
        w.Put(line == 27 && column > 0 && column < 4 ? "  %lf" : " %lf",
              *static_cast<const double*>(item.value));
    }
    w.Put("\n");
  }
  return w.result();
}

int Read_EC2_Parameters(std::FILE* stream, EC2Parameters* r) {
  if (!stream || !r) return 0;
  Default_EC2_Parameters(r);
  const std::vector<Item> items = Layout(*r);
  char token[512] = "";

  std::size_t next = 0;
  // These entries stand in parts of every version, so they can be read before the version is
  // known.
  for (; next < items.size() && items[next].line < kVersionLine; ++next)
    if (!Read_Item(stream, items[next], token)) return -1;
  int v;
  if (!Read_Int_Field(stream, &v)) return -1;
  if (v != 12 && std::sscanf(token, "%lf", &r->reserved_line4) != 1) return -1;
  const int gate = v > kEC2RecordVersion ? kEC2RecordVersion : v;

  for (; next < items.size(); ++next) {
    const Item& item = items[next];
    // A version 10 part, for example, ends after k_m_high_strength; lambda_lim and the entries
    // behind it keep their recommended values unless Adjust_Older_Part replaces them.
    if (item.since > gate) break;
    // Version 12 held texts of no use where the second reserved double and the serviceability
    // factors stand now.
    const bool placeholder =
        v == 12 && (item.value == &r->reserved_line9 || item.value == &r->gamma_c_ser ||
                    item.value == &r->gamma_s_ser);
    if (placeholder ? !Skip_Token(stream) : !Read_Item(stream, item, token)) return -1;
    // Version 19 kept γ_M,fi right behind line 11.
    if (v == 19 && item.value == &r->steel_class &&
        std::fscanf(stream, "%lf", &r->gamma_M_fi) != 1)
      return -1;
  }
  Adjust_Older_Part(r, v);
  r->version = v;
  return Check_EC2_Selectors(r, 0);
}

// The fire factors are changed even without the repair flag. The count covers what was found out
// of range, repaired or not: a sel_nu of 3 counts once either way and becomes 2 only with the
// flag.
int Check_EC2_Selectors(EC2Parameters* r, int repair) {
  if (!r) return 0;
  r->gamma_M_fi = 1.0;
  if (r->variant) {
    r->k_high_strength = 1.0;
    r->k_m_high_strength = 1.0;
  }
  int invalid = 0;
  auto check = [&](int& value, int low, int high, int replacement) {
    if (value >= low && value <= high) return;
    ++invalid;
    if (repair) value = replacement;
  };
  for (int* s : {&r->sel_as_min_beams, &r->sel_as_min_columns, &r->sel_as_vmin_walls, &r->sel_k2,
                 &r->sel_k4, &r->sel_v_min, &r->sel_nu, &r->sel_v_l_min, &r->sel_nu_l,
                 &r->sel_nu_1, &r->sel_nu_1l, &r->sel_rho_w_min, &r->sel_lambda_lim,
                 &r->bridge_sel_as_min_columns, &r->bridge_sel_v_min, &r->bridge_sel_nu_1})
    check(*s, 1, 2, 2);
  check(r->reserved_int, 0, 2, 1);
  check(r->high_strength_class, 1, 3, 1);
  check(r->steel_class, 0, 1, 0);
  return invalid;
}
