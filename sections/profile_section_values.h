// The section values of a steel profile: its thin-walled model computed by the cross-section
// engine and converted to millimetres, or closed forms for solid round bars and compact flat bars.
#pragma once

#include "sections/profile_outline.h"
#include "sections/profile_record.h"

// Writes A, y_s, z_s, y_M, z_M, I_y, I_z, I_yz, I_T, I_w, α and, with the plastic-moduli switch,
// W_pl,y and W_pl,z into the profile's section values (the clear widths, shear areas, perimeter
// and elastic-plastic moduli are not touched). Rows, gaps, mirror flag and points as for
// Build_Profile_Outline. Gives 0; 1 when the engine's area is below 0.001 cm², the plastic moduli
// cannot be computed (a direction without a limit state leaves W_pl at 0), an active point lies
// on no line, a value is not a finite number or the area or a second moment I_y, I_z is not
// above 0; or the engine's status (2 to 8). A profile from the section descriptor has its
// values computed by the section reader (1 when it gives none) and its own values left alone.
//
// y_s is minus the centroid's distance from a reference fibre: the outer face of the web for the
// channel and U types, of the vertical leg for the angle, else the extreme fibre on the +y side
// (for the trapezoid and type 0 the centroid's y in the outline's frame); z_s is the depth below
// the top face. Rolled profiles whose root radius exceeds every plate thickness get the engine's
// I_T raised by the factor of the rolled fillets (angle 0.99, channel, U, tee, half I and Z 1.12,
// I-types 1.3). Values below 0.001 in magnitude are stored as 0.
int Calc_Profile_Section_Values(ProfileRecord* profile, const StiffenerRow* rows,
                                const GapRow* gaps, int mirror, int point_count,
                                SectionStressPoint* points);

// 1 when the last Calc_Profile_Section_Values took engine values from a computation that went on
// with incomplete values after a diagnostic (the values may be incomplete), else 0.
int Profile_Values_Degraded();

// The plastic-moduli switch (0 at start): when set, W_pl,y and W_pl,z are computed too. Gives the
// value.
int Set_Plastic_Moduli_Switch(int value);
