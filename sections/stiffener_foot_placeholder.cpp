// The foot of a stiffener is not built yet; these stand-ins give 0.
#include "sections/stiffener_foot.h"

// not built yet
double Stiffener_Foot_Thickness(const ProfileRecord*) { return 0.0; }
// not built yet
double Stiffener_Foot_Width(const ProfileRecord*, int) { return 0.0; }
// not built yet
void Set_Stiffener_Foot_Mode(int) {}
