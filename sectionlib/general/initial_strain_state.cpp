/*
 * Keeps a mode word and a scale in two file-level variables that every caller shares, and answers
 * queries about initial strains. The queries test the mode bit first, so clearing it switches off
 * every group and section at once without touching their own flags. The scale is only stored and
 * handed out here.
 */
#include "sectionlib/general/initial_strain_state.h"

#include "sectionlib/general/general_section.h"

namespace {

std::int32_t g_mode = 0;
double g_scale = 1.0;

}  // namespace

std::int32_t Get_Initial_Strain_Mode() { return g_mode; }

void Set_Initial_Strain_Mode(std::int32_t mode) { g_mode = mode; }

double Get_Initial_Strain_Scale() { return g_scale; }

void Set_Initial_Strain_Scale(double scale) { g_scale = scale; }

int Group_Initial_Strain_Active(const InitialStrainRecord* record) {
  if ((g_mode & kInitialStrainModeOn) == 0 || record == nullptr) return 0;
  if ((record->flags & kInitialStrainActiveBit) == 0) return 0;
  return record->e0 != 0.0 || record->ey != 0.0 || record->ez != 0.0;
}

double Group_Initial_Strain_At(const InitialStrainRecord* record, double y, double z) {
  if ((g_mode & kInitialStrainModeOn) == 0 || record == nullptr) return 0.0;
  if ((record->flags & kInitialStrainActiveBit) == 0) return 0.0;
  return record->e0 + record->ey * y + record->ez * z;
}

int Initial_Strain_Active(const GeneralSection* section) {
  if ((g_mode & kInitialStrainModeOn) == 0 || section == nullptr) return 0;
  return (section->flags & kSectionHasInitialStrains) != 0 ? 1 : 0;
}
