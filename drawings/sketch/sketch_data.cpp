// The drawing record of the system sketch and the web load-spread length.
#include "drawings/sketch_data.h"

#include <cstring>

#include "codepage/codepage.h"
#include "base/print/markup_kit.h"
#include "base/print/print_paragraphs.h"

void Init_Sketch_Data(SketchData* sketch) {
  std::memset(static_cast<void*>(sketch), 0, sizeof *sketch);
  Init_Crane_Runway(&sketch->crane_runway);
  Init_Profile(&sketch->girder);
  for (StiffenerRow& row : sketch->stiffener_rows) Init_Profile(&row.profile);
  Init_Profile(&sketch->transverse);
  Init_Plate(&sketch->fatigue_plate);
  Init_Plate(&sketch->second_plate);
  Init_Fastener(&sketch->bolt);
  sketch->full_height_rib = 1;
  sketch->load_bearer_kind = -1;
}

double* Clear_Six_Values(double* values) {
  for (int i = 0; i < 6; ++i) values[i] = 0.0;
  return values;
}

double Calc_Web_Load_Spread_Length(const ProfileRecord* section, int top_flange,
                                   std::FILE* print_list, int detail) {
  if (!section || !Is_Profile_Group(4, section->type)) return 0.0;
  const double t_f = top_flange ? section->t_fo : section->t_fu;
  const bool rolled = section->rolled != 0;
  const double corner = rolled ? (top_flange ? section->r : section->r_bottom)
                               : (top_flange ? section->a_o : section->a_u);
  // 2 sqrt 2 for the welds' legs, 4 - 2 sqrt 2 for the root radii.
  const double factor = rolled ? 1.1715728752538097 : 2.8284271247461903;
  const double s = section->t_w + 2.0 * t_f + factor * corner;
  if (print_list && detail > 0) {
    Qlt_Printf(print_list, "2%st╬\\f╬r + t╬\\w╬r + "_cp, Print_Multiplication_Point);
    Qlt_Printf(print_list, "%.3lf%s%s", factor, Print_Multiplication_Point,
               rolled ? "r" : "a╬\\w╬r"_cp);
    Qlt_Printf(print_list, " = %.1lf mm", s);
    // The section's own values beside it at every detail: a list prints the girder's and the
    // load bearer's spread one after the other, after the protocol gave the other's.
    Qlt_Printf(print_list, ",  t╬\\f╬r = %.1lf mm, t╬\\w╬r = %.1lf mm"_cp, t_f, section->t_w);
    if (corner > 0.01) {
      if (rolled)
        Qlt_Printf(print_list, ", r = %.1lf mm", corner);
      else
        Qlt_Printf(print_list, ", a╬\\w╬r = %.1lf mm"_cp, corner);
    }
  }
  return s;
}
