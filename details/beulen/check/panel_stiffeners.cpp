// The stiffener blocks of a buckling panel from the position's longitudinal stiffener groups.
#include <algorithm>

#include "details/beulen/buckling_check.h"
#include "details/beulen/panel/buckling_panel.h"
#include "position/position_record.h"
#include "sections/profile_check.h"

int Fill_Panel_Stiffeners(const DetailsPosition& position, BucklingPanel& panel) {
  const BucklingParams& params = position.buckling;
  if (!position.longitudinal_stiffeners) {
    if (params.factor_source == kFactorsGiven) panel.given_alpha_cr[kPanelWeb] = params.alpha_cr[0];
    return 0;
  }
  const int blocks = position.girder.type == kBoxGirder ? 3 : 1;
  for (int i = 0; i < blocks; ++i) {
    const StiffenerGroup& group = position.stiffener_groups[i];
    if (group.count < 1) continue;
    PanelStiffenerBlock& block = panel.blocks[i];
    // The block holds at most 200 stiffeners; the position keeps its own count.
    const int n = std::min(static_cast<int>(group.count), kPanelDistanceCount);
    block.count = n;
    Copy_Profile(&group.section, &block.section);
    if (Check_Profile(&block.section, nullptr, 0, "") != 0) return 1;
    block.distances[0] = group.first_distance - (i == 0 ? position.girder.t_fo : position.girder.t_w);
    for (int j = 1; j < n; ++j) block.distances[j] = group.spacing;
    for (int j = 0; j <= n; ++j) block.numbers[j] = j + 1;
    // The orthotropic plate needs three or more stiffeners.
    block.side = group.side;
    panel.orthotropic[i] = params.orthotropic && n >= 3 ? 1 : 0;
    if (params.factor_source == kFactorsGiven) panel.given_alpha_cr[i] = params.alpha_cr[i];
  }
  if (params.factor_source == kFactorsByEigenvalueTool)
    panel.suppress_local_buckling = params.suppress_local_buckling;
  return 0;
}
