// What the checks at the loaded flange and at the bottom flange share: the state of one run, the
// running maximum with its failure mark, the heading and verdict lines, and the evaluation of one
// load list's combinations with its three output modes.
#pragma once

#include <cstdio>

#include "details/ermued/local_stress_check.h"
#include "sections/profile_record.h"

struct DetailsPosition;

// The running maximum: M takes v while M holds no failure (M > -0.001) when v is larger or marks
// a failure itself (v < -0.001). Gives true when v was taken.
inline bool Raise_Result(double& maximum, double value) {
  if (maximum > -0.001 && (value > maximum || value < -0.001)) {
    maximum = value;
    return true;
  }
  return false;
}

// The interaction of transverse load and equivalent stress, (η_2 + 0.8·η_1)/1.4; a sum above
// 1.4 whose quotient stays below 1.001 counts as 1.
inline double Patch_Interaction(double eta_2, double eta_1) {
  const double sum = eta_2 + 0.8 * eta_1;
  const double u = sum / 1.4;
  return sum > 1.4 && u < 1.001 ? 1.0 : u;
}

struct LoadIntroRun {
  DetailsPosition* p = nullptr;
  std::FILE* list = nullptr;
  int detail = 0;         // the driver's detail level
  int flipped = 0;        // the girder was turned over
  int result_detail = 0;  // print options: 0 .. 2 every combination, 3 table, 4 governing only
  ProfileRecord girder;   // checked copy with the section values of the stiffened girder
  double dz_s = 0.0;      // centroid of the stiffened section below that of the girder
  double dy_s = 0.0;      // centroid of the girder beside that of the stiffened section
  int error = 0;
};

// The checked girder copy with its stiffened section values and the centroid shift. Gives 1 when
// the section values cannot be determined.
int Prepare_Run(LoadIntroRun* run, DetailsPosition* position, std::FILE* list, int detail,
                int flipped);

// A heading at the current heading level after a reserve of 3 cm; 0.3 cm space after it with a
// detail above 0.
void Print_Check_Heading(const LoadIntroRun& run, const char* text);
// " = U  <sign>  1  <mark>\n"; a negative U (a check that failed) is no success.
void Print_Utilisation_Tail(std::FILE* list, double u);
// "Maximale Ausnutzung: <symbol> = U ..." after 0.3 cm space.
void Print_Final_Line(std::FILE* list, const char* symbol, double u);

// Where the global stresses of a combination are taken.
enum class LoadPoint {
  kWebRoot,         // the web below the top flange, z = t_f + r
  kFlangeJunction,  // the top flange at the web, y = z = 0
  kBottomFlange,    // the middle of the bottom flange (its resistance to the wheel load)
  kBottomPoints,    // the points 0, 1, 2 of the bottom flange's lower face, both sides
};

// One load list's combinations against a local stress check.
struct CombinationPlan {
  int load_list = 0;  // 0 the GZG list (7th value), 1 the GZT list (8th value)
  LoadPoint point = LoadPoint::kWebRoot;
  bool class_check = false;  // web pressure of a bending girder without ribs
  LocalStressCheck check;    // the check of the load with its resistances; variant as given
  const char* summary_label = nullptr;  // printed in the modes 0 .. 2 when summary is set
  bool summary = false;
  const char* final_symbol = nullptr;  // of the final line
  double rib_utilisation = 0.0;        // joins the final line's maximum
  // The utilisation of the load alone, printed in the same part: joins the final line's maximum.
  double alone_utilisation = 0.0;
};

// Evaluates every combination of the list (every output mode), writes each row's result and gives
// the largest combination result (running maximum). Errors set run.error.
double Evaluate_Combinations(LoadIntroRun& run, CombinationPlan& plan);
