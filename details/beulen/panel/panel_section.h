// Section values of a panel's girder section together with the longitudinal stiffeners of its
// three plates, gross or with the ineffective zones of the effective cross-section.
#pragma once

#include <cstdio>

#include "details/beulen/panel/buckling_panel.h"
#include "sections/profile_record.h"

// The section values of `section` (normally a modified copy of the panel's girder) with the
// panel's three stiffener blocks and the widths and centres of their ineffective zones, printed
// as "Querschnittswerte" by the print mode (0 nothing, 1 on the current line, 2 as a heading of
// its own), with W_pl when the plastic switch asks for it. The values land in `section`. Gives
// 0, or non-zero when they cannot be determined ("Querschnittswerte nicht ermittelbar").
int Calc_Panel_Gross_Section(const BucklingPanel* panel, ProfileRecord* section,
                             std::FILE* print_list, int print_mode, int plastic);

// The same assembly without printing, from three stiffener blocks and, optionally, the three
// blocks' ineffective zones (none: the gross values of the stiffened section). Gives 0, non-zero
// on failure.
int Calc_Panel_Section_Values(ProfileRecord* section, const PanelStiffenerBlock* blocks,
                              const PanelZones* zones, std::FILE* print_list);
