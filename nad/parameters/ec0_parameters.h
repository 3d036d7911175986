// The EN 1990 part of a national annex: partial factors of the actions per design situation and
// combination factors ψ, for buildings and for bridges. Only the load-factor print and the annex
// screens use them; no check computes with them.
//
// The record is one flat array of 384 doubles, because the annex screens address its values by
// their number counted from 1: slot 0 holds the record version (5 for the current layout, 0 after
// a reset), slots 1 to 383 the values in the order of the blocks below.
#pragma once

#include <cstdio>

inline constexpr int kEC0RecordVersion = 5;
inline constexpr int kEC0Slots = 384;

// The design situations, in the order of both partial-factor blocks.
inline constexpr int kEC0Persistent = 0;      // persistent and transient
inline constexpr int kEC0Accidental = 1;
inline constexpr int kEC0Earthquake = 2;
inline constexpr int kEC0Serviceability = 3;  // serviceability and fatigue
inline constexpr int kEC0Situations = 4;

inline constexpr int kEC0BuildingKinds = 7;       // B1-B7
inline constexpr int kEC0BuildingCategories = 12; // C1-C12
inline constexpr int kEC0BridgeKinds = 15;        // R1-R15
inline constexpr int kEC0RoadBridgeActions = 14;  // S1-S14
inline constexpr int kEC0FootbridgeActions = 7;   // F1-F7
inline constexpr int kEC0RailwayActions = 31;     // E1-E31

// First slot of each block.
inline constexpr int kEC0BuildingFactorSlot = 1;  // [situation][kind][γ_F,sup, γ_F,inf]
inline constexpr int kEC0BuildingPsiSlot =        // [category][ψ0, ψ1, ψ2, ψ2E]
    kEC0BuildingFactorSlot + kEC0Situations * kEC0BuildingKinds * 2;
inline constexpr int kEC0BridgeFactorSlot =       // [situation][kind][γ_F,sup, γ_F,inf]
    kEC0BuildingPsiSlot + kEC0BuildingCategories * 4;
inline constexpr int kEC0RoadBridgePsiSlot =      // [action][ψ0, ψ1, ψ2]
    kEC0BridgeFactorSlot + kEC0Situations * kEC0BridgeKinds * 2;
inline constexpr int kEC0FootbridgePsiSlot = kEC0RoadBridgePsiSlot + kEC0RoadBridgeActions * 3;
inline constexpr int kEC0RailwayPsiSlot = kEC0FootbridgePsiSlot + kEC0FootbridgeActions * 3;
inline constexpr int kEC0FactorASlot = kEC0RailwayPsiSlot + kEC0RailwayActions * 3;  // 1, 2, 3+ tracks
static_assert(kEC0FactorASlot + 3 == kEC0Slots);

struct EC0Parameters {
  double slots[kEC0Slots];
};

inline int EC0_Version(const EC0Parameters& r) { return static_cast<int>(r.slots[0]); }
inline void Set_EC0_Version(EC0Parameters& r, int version) { r.slots[0] = version; }

// γ_F,sup (inf 0) or γ_F,inf (inf 1) of a building action kind (0 = B1) in a situation.
inline double& EC0_Building_Factor(EC0Parameters& r, int situation, int kind, int inf) {
  return r.slots[kEC0BuildingFactorSlot + (situation * kEC0BuildingKinds + kind) * 2 + inf];
}
// ψ0, ψ1, ψ2 or ψ2E (psi 0 to 3) of a building category (0 = C1).
inline double& EC0_Building_Psi(EC0Parameters& r, int category, int psi) {
  return r.slots[kEC0BuildingPsiSlot + category * 4 + psi];
}
// γ_F,sup or γ_F,inf of a bridge action kind (0 = R1) in a situation.
inline double& EC0_Bridge_Factor(EC0Parameters& r, int situation, int kind, int inf) {
  return r.slots[kEC0BridgeFactorSlot + (situation * kEC0BridgeKinds + kind) * 2 + inf];
}
// ψ0, ψ1 or ψ2 (psi 0 to 2) of road bridges (0 = S1), footbridges (0 = F1) and railway bridges
// (0 = E1; a negative ψ1 marks where the print shows the factor a).
inline double& EC0_Road_Bridge_Psi(EC0Parameters& r, int action, int psi) {
  return r.slots[kEC0RoadBridgePsiSlot + action * 3 + psi];
}
inline double& EC0_Footbridge_Psi(EC0Parameters& r, int action, int psi) {
  return r.slots[kEC0FootbridgePsiSlot + action * 3 + psi];
}
inline double& EC0_Railway_Psi(EC0Parameters& r, int action, int psi) {
  return r.slots[kEC0RailwayPsiSlot + action * 3 + psi];
}
// The factor a for 1, 2, 3 or more loaded tracks (tracks 0 to 2).
inline double& EC0_Factor_A(EC0Parameters& r, int tracks) {
  return r.slots[kEC0FactorASlot + tracks];
}

// Version 0, every value 0, then the recommended values.
void Default_EC0_Parameters(EC0Parameters* record);
// Writes the part, every value with two decimals. Gives the result of the last write (negative
// at the first failed one); 0 for no stream or record.
int Write_EC0_Parameters(std::FILE* stream, const EC0Parameters* record);
// Reads the part by its version: status 1 from a set file, status 0 from the older file of all
// sets (section " Lastfaktoren", search bounded by the next "#NAD"). A short part leaves the
// values the record held. Gives the count of the last read, 0 when the section was not found.
int Read_EC0_Parameters(std::FILE* stream, EC0Parameters* record, int status);
// 1 when a value but the version differs by more than 0.0001, else 0; 1 for a missing record.
int Compare_EC0_Parameters(const EC0Parameters* a, const EC0Parameters* b);
// Every value but the version; nothing when one is missing.
void Copy_EC0_Parameters(EC0Parameters* destination, const EC0Parameters* source);
int Check_EC0_Parameters(const EC0Parameters* record);
