// Where a stiffener meets the plate it stiffens.
#pragma once

#include "sections/profile_record.h"

// Thickness of the part that meets the plate: the flange thickness for channel and U sections,
// t_w / cos α for a trapezoidal stiffener, else the web thickness.
double Stiffener_Foot_Thickness(const ProfileRecord* stiffener);
// Width over which the stiffener meets the plate, counting the flange or web thickness only
// while the switch of Set_Stiffener_Foot_Mode is on.
double Stiffener_Foot_Width(const ProfileRecord* stiffener, int option);
// Sets that switch (1 at start).
void Set_Stiffener_Foot_Mode(int on);
