// The fatigue check of a position (EN 1993-1-9) and the notch points it verifies.
#pragma once

#include <cstdio>

struct DetailsPosition;
struct FatigueModel;

// Builds the notch points from section, stiffeners, rail, end plate and ribs and assigns their
// detail categories; non-zero on failure.
// The user's switches (and, without standard categories, resistances) of points that did not
// move are kept. More than 50 points or 20 bolt rows: 1, and the points stay as they were.
int Setup_Notch_Points(DetailsPosition* position);
// The number of notch points the position's geometry gives (also above 50).
int Required_Notch_Points(const DetailsPosition* position);
// The fatigue check of all load combinations with its print-out; non-zero when it could not be
// carried out.
int Run_Fatigue_Check(DetailsPosition* position, std::FILE* print_list, int level);
// The check of a model: section values, point stresses of every row, local wheel stresses, ranges,
// damage-equivalent ranges, utilisations and interaction, with the derivation by print level and
// the intermediate-results switch. 0, or 1 when the section values or point stresses cannot be
// computed or a range exceeds its limit.
int Check_Fatigue(FatigueModel* model, std::FILE* print_list, int level, int intermediate);
// σ_x, τ and σ_v of every notch point (bolt rows excepted) for every loaded row; 0 or 1.
int Calc_Notch_Point_Stresses(FatigueModel* model);
