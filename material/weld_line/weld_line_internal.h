// Inside the weld-line section check: the faces of every profile type, the line cross-section of
// one check and its three stages (lines and section values, stresses, verification), the print
// blocks and the drawing. Lengths in mm; forces of the check in kN and kNm.
#pragma once

#include <cstdio>

#include "connections/weld_line_section.h"
#include "sections/profile_record.h"

namespace weld_line {

inline constexpr double kTolerance = 0.001;
inline constexpr double kPi = 3.14159265358979323846;
inline constexpr int kPoints = 8;

// How a line lies on its face: a straight line along y (horizontal, at depth v) or along z
// (vertical, at distance u from the left edge), centred on a coordinate or starting there and
// running to the left / upwards (-1) or to the right / downwards (+1).
struct Face {
  int position = -1;
  int number = 0;         // weld number of the full-length layout (0: unnumbered)
  bool along_y = true;
  bool tip = false;       // a short weld on an end face: no label, no checks, no deduction
  bool narrow = false;    // the narrow face of a flat bar (left out by the tip switch only)
  bool circle = false;    // the circumference of a round shape
  double t_part = 0.0;    // thickness of the joined part (throat check)
  double full = 0.0;      // full length
  int group = 0;          // position whose throat the face takes in all-round mode
  double fixed = 0.0;     // v of a line along y, u of a line along z
  double anchor = 0.0;    // the coordinate it is centred on or starts from
  int run = 0;            // 0 centred, -1 or +1 from the anchor
  double centre = 0.0;    // centre coordinate along the line (tips whose points start elsewhere)
  bool own_centre = false;
};

// The faces of the profile type in the order of processing (flange by flange); split: the outer
// flange faces of I-like and T profiles in two halves; mid_plane: per position, the line lies in
// the mid-plane of its plate (I-like positions 0, 12, 2, 3, 13). Gives the count (0: no layout).
int Profile_Faces(const ProfileRecord& p, bool split, const bool* mid_plane, bool all_round,
                  Face* faces);
// The type groups of the layouts: I-like (I, H, DIL, S, W), T and half I, round bar and tube.
bool Is_I_Like(int type);
bool Is_Tee(int type);
bool Is_Round(int type);

struct WeldLine {
  bool placed = false;
  int position = -1;
  int number = 0;
  bool along_y = true;
  bool tip = false;
  bool circle = false;
  double t = 0.0, a = 0.0, l = 0.0, A = 0.0;
  double y_c = 0.0, z_c = 0.0;          // centre relative to the profile centroid
  double I_own_y = 0.0, I_own_z = 0.0;  // own second moments
  double y[kPoints] = {}, v[kPoints] = {};  // points: y from the centroid, depth; v -1 absent
  // Stresses of the points and the forces of the line (N, N·mm).
  double sigma[kPoints] = {}, tau_y[kPoints] = {}, tau_z[kPoints] = {};
  bool contact[kPoints] = {};
  double N = 0.0, M_y = 0.0, M_z = 0.0, V_y = 0.0, V_z = 0.0;
};

struct LineSection {
  WeldLine lines[kWeldLineCount];
  Face faces[kWeldLineCount];
  int face_count = 0;
  int type = 0;
  bool line_mode = false;
  const char* word = "";   // "Naht" or "Linie"
  bool split = false;
  bool symmetric = false;
  bool error = false;
  double e1 = 0.0, e2 = 0.0, e3 = 0.0, e4 = 0.0;
  double y_s = 0.0, z_s = 0.0;
  // Section values.
  double sum_A = 0.0, A_wy = 0.0, A_wz = 0.0, sum_l = 0.0;
  double dy_w = 0.0, dz_w = 0.0;
  double I_wy = 0.0, I_wz = 0.0, I_wyz = 0.0, W_wt = 0.0;
  double a_min = 0.0;
  int placed_count = 0;
  // Internal forces of the check (kN, kNm) and what follows from them.
  double N = 0.0, M_y = 0.0, M_z = 0.0, V_y = 0.0, V_z = 0.0, M_x = 0.0;
  double M_wy = 0.0, M_wz = 0.0;
  double tau_T = 0.0;
  bool torsion_refused = false;  // an M_x the lines cannot carry
  double contact = 0.0;
  // The governing point of the verification.
  int governing_position = -1;
  int governing_point = -1;
};

// The print switches of one check.
struct PrintSwitches {
  std::FILE* list = nullptr;
  int detail = 0;
  bool details = false;
  bool drawing = false;
  bool distribution = false;
};

// Stage 1: places the lines and sums the section values. 0 to go on; 1 for an end with an error
// (U_w set to -1 by the caller).
int Build_Line_Section(WeldLineSection& s, LineSection& ls, const PrintSwitches& out);
// The partner of a position in a symmetric layout (5, 6, 7, 10, 11), else -1.
int Symmetric_Partner(int position);
// The face of a position, or null.
const Face* Face_Of(const LineSection& ls, int position);

// Stage 2, torsion: τ_w,T, or M_x refused (set to 0) when the lines cannot carry it.
void Prepare_Torsion(LineSection& ls);
// Stage 2: the moments at the centroid of the lines, the distribution and the point stresses,
// compression contact. 0 to go on; 1 for an error end (message printed).
int Distribute_Forces(WeldLineSection& s, LineSection& ls, const PrintSwitches& out);
// Adds τ_w,T to the point stresses (after they have been listed).
void Add_Torsion_Stresses(LineSection& ls);
// The extreme stresses of one line or of all lines (values beyond ±10⁴ shown as 0).
struct Extremes {
  double sigma_max, sigma_min, tau_y_max, tau_z_max;
};
Extremes Line_Extremes(const WeldLine* lines, int count);

// Stage 3: the direction of the shear stresses on a line (true: transverse is τ_w,z).
bool Runs_Along_Y(int type, int position);
// The stresses on the throat of one point (directional method) or the resultant (simplified).
struct ThroatStresses {
  double sigma_perp, tau_perp, tau_par, sigma_w_Ed;
};
ThroatStresses Throat_Stresses(bool directional, double alpha, double sigma, double tau_trans,
                               double tau_par);
// Verifies every point; 1 when a point failed or its check ended with an error.
int Verify_Welds(WeldLineSection& s, LineSection& ls, const PrintSwitches& out);

// Print blocks.
void Print_Weld_List(const WeldLineSection& s, const LineSection& ls, std::FILE* list,
                     bool beside_drawing);
void Print_Design_Forces(const WeldLineSection& s, const LineSection& ls, const PrintSwitches& out);
void Print_Section_Values(const WeldLineSection& s, const LineSection& ls,
                          const PrintSwitches& out);
void Print_End_Points(const LineSection& ls, const PrintSwitches& out);
void Print_Stresses(const WeldLineSection& s, const LineSection& ls, const PrintSwitches& out);
void Print_Extremes(const LineSection& ls, const PrintSwitches& out);
void Print_Verification_Head(const WeldLineSection& s, const LineSection& ls,
                             const PrintSwitches& out);
void Print_Result(const WeldLineSection& s, const LineSection& ls, const PrintSwitches& out);
// Line in weld-number order: calls f(line) for every placed line numbered 1 .. 12.
template <class F>
void For_Lines_In_Number_Order(const LineSection& ls, F f) {
  for (int number = 1; number <= 12; ++number)
    for (int k = 0; k < ls.face_count; ++k) {
      const WeldLine& line = ls.lines[ls.faces[k].position];
      if (line.placed && line.number == number) f(line);
    }
}
// The tab stops in character widths p + offsets.
void Set_Character_Tabs(double p, const double* offsets, int count);
// The tab base p of the distribution and stress lists.
double Tab_Base(int detail);

// The drawing of the line cross-section over the profile with the weld list beside it.
void Draw_Line_Section(const WeldLineSection& s, const LineSection& ls, std::FILE* list);

}  // namespace weld_line
