// The load-table editor of the register pages.
#pragma once

// Load-table layouts.
inline constexpr int kLoadTableDefault = 0;
inline constexpr int kLoadTableFatigue = 1;
inline constexpr int kLoadTableLoadIntroduction = 2;
inline constexpr int kLoadTableBiaxial = 3;

// Sets the layout switches of the editor: 1 fatigue, 2 load introduction, 3 buckling with biaxial
// loading, any other value none. Not built yet: sets nothing.
void Select_Load_Table_Kind(int kind);
