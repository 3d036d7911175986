// Section values of a panel's stiffened girder section.
#include "details/beulen/panel/panel_section.h"

#include <algorithm>
#include <memory>

#include "drawings/sketch_data.h"
#include "sections/profile_section_values.h"
#include "sections/stiffened_section.h"

namespace {

// The stiffener rows and zone rows of the section model from the panel's blocks: count, section,
// distances, running numbers and side; the zones' widths and centres, each with the entry of the
// subpanel after the last stiffener.
void Assemble_Rows(const PanelStiffenerBlock* blocks, const PanelZones* zones, StiffenerRow* rows,
                   GapRow* gaps) {
  for (int k = 0; k < 3; ++k) {
    const PanelStiffenerBlock& block = blocks[k];
    StiffenerRow& row = rows[k];
    const int n = std::clamp(static_cast<int>(block.count), 0, kPanelDistanceCount);
    row.count = n;
    Copy_Profile(&block.section, &row.profile);
    for (int j = 0; j < n; ++j) row.positions[j] = block.distances[j];
    for (int i = 0; i <= n; ++i) row.subpanel_codes[i] = block.numbers[i];
    row.side = block.side;
    if (!zones) continue;
    for (int i = 0; i <= n; ++i) {
      gaps[k].gap_width[i] = zones[k].width[i];
      gaps[k].gap_centre[i] = zones[k].centre[i];
    }
  }
}

}  // namespace

int Calc_Panel_Gross_Section(const BucklingPanel* panel, ProfileRecord* section,
                             std::FILE* print_list, int print_mode, int plastic) {
  if (!panel || !section) return 1;
  auto stiffened = std::make_unique<StiffenedSection>();
  Init_Stiffened_Section(stiffened.get());
  Copy_Profile(section, &stiffened->profile);
  Assemble_Rows(panel->blocks, panel->zones, stiffened->rows, stiffened->gaps);
  return Print_Profile_Section_Values(stiffened.get(), section, print_list, print_mode, plastic);
}

int Calc_Panel_Section_Values(ProfileRecord* section, const PanelStiffenerBlock* blocks,
                              const PanelZones* zones, std::FILE*) {
  if (!section || !blocks) return 1;
  auto scratch = std::make_unique<SketchData>();
  Init_Sketch_Data(scratch.get());
  Assemble_Rows(blocks, zones, scratch->stiffener_rows, scratch->zones);
  return Calc_Profile_Section_Values(section, scratch->stiffener_rows, scratch->zones, 0, 0,
                                     nullptr);
}
