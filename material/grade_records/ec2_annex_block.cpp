/*
 * Keeps one file-wide copy of the active annex's EN 1992 factors, rearranged from the annex's own
 * order into design-situation order. Annex_Gamma_C and Annex_Material_Value answer from the copy
 * as the last load left it, all zeros before the first load; the other accessors reload first and
 * so follow a change of annex.
 */
#include "material/grade_records/ec2_annex_block.h"

#include "nad/sets/active_set.h"

namespace {

EC2AnnexBlock g_block{};

// The annex keeps its factors in the order persistent, fatigue, earthquake, accidental.
constexpr int kFromAnnexSituation[5] = {0, 3, 2, 1, 3};

}  // namespace

void Load_EC2_Annex_Values() {
  const EC2Parameters* annex = Get_Active_NAD_EC2();
  g_block.leading = annex->variant;
  // Indices 1 and 4 both take annex entry 3, so the two accidental situations share their factors.
  for (int i = 0; i < 5; ++i) {
    g_block.gamma_c[i] = annex->gamma_c[kFromAnnexSituation[i]];
    g_block.values[i] = annex->gamma_s[kFromAnnexSituation[i]];
  }
  g_block.values[5] = annex->gamma_c_ser;
  g_block.values[6] = annex->gamma_s_ser;
  g_block.values[7] = annex->alpha_cc;
  g_block.values[8] = annex->alpha_lct;
}

double Annex_Gamma_C(int index) { return index >= 0 && index < 5 ? g_block.gamma_c[index] : 0.0; }

double Annex_Material_Value(int index) {
  return index >= 0 && index < 9 ? g_block.values[index] : 0.0;
}

const EC2AnnexBlock* Annex_Value_Block() {
  Load_EC2_Annex_Values();
  // Callers share this one block, so a later load changes the values behind a pointer handed out
  // earlier.
  return &g_block;
}

int Annex_Leading_Value() {
  Load_EC2_Annex_Values();
  return g_block.leading;
}

double Annex_Design_Strength(double value, int index) {
  Load_EC2_Annex_Values();
  if (index < 0 || index >= 5) return 0.0;
  return value * g_block.values[7] / g_block.gamma_c[index];
}
