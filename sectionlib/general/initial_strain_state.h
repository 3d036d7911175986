// Module state of the initial strains, shared by every section (not thread-safe).
//
// The mode word switches the groups' initial strains on (bit 16); the scale multiplies eps0
// and k of every stress-strain line's initial-strain plane wherever that plane is evaluated.
#pragma once

#include <cstdint>

struct InitialStrainRecord;

inline constexpr std::int32_t kInitialStrainModeOn = 0x10000;

std::int32_t Get_Initial_Strain_Mode();
void Set_Initial_Strain_Mode(std::int32_t mode);
double Get_Initial_Strain_Scale();  // 1.0 at start
void Set_Initial_Strain_Scale(double scale);

// 1 when the mode word has bit 16, the record is given, its flags have bit 16 and one of
// e0, ey, ez is not 0.
int Group_Initial_Strain_Active(const InitialStrainRecord* record);
// e0 + ey y + ez z when the mode word has bit 16, the record is given and its flags have bit
// 16; otherwise 0.
double Group_Initial_Strain_At(const InitialStrainRecord* record, double y, double z);

struct GeneralSection;
// 1 when the mode word has bit 16, the section is given and its flag bit 17 is set (some
// group has an active initial strain; kept by the preparation).
int Initial_Strain_Active(const GeneralSection* section);
