// The shared table of subpanel widths.
#include "details/beulen/panel/subpanel_widths.h"

#include <algorithm>

namespace {
double SubpanelWidths[kPanelSubpanelCount];
}  // namespace

double* Subpanel_Widths() { return SubpanelWidths; }

void Clear_Subpanel_Widths() { std::fill(SubpanelWidths, SubpanelWidths + kPanelSubpanelCount, 0.0); }
