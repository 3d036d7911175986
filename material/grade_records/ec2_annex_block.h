// The EN 1992 partial factors of the active national annex, by design-situation index:
// 0 persistent and transient, 1 accidental, 2 earthquake, 3 fatigue, 4 accidental again.
#pragma once

struct EC2AnnexBlock {
  int leading;         // the variant flag of the annex (1: German rules)
  double gamma_c[5];   // γ_c by situation index
  // 0 to 4 γ_s by situation index, 5 and 6 γ_c and γ_s of the serviceability limit state,
  // 7 α_cc, 8 α_lct.
  double values[9];
};

// Fills the block from the EN 1992 part of the active national annex.
void Load_EC2_Annex_Values();
// γ_c of the situation index and the further value of an index, as last loaded; 0 for an index
// outside the block.
double Annex_Gamma_C(int index);
double Annex_Material_Value(int index);
// These load the block from the active annex first, on every call.
const EC2AnnexBlock* Annex_Value_Block();
int Annex_Leading_Value();
// value · α_cc / γ_c of the situation index; 0 for an index outside 0 to 4.
double Annex_Design_Strength(double value, int index);
