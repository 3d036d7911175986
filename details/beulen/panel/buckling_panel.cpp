// The buckling panel record and the stress spread under a strip load.
#include "details/beulen/panel/buckling_panel.h"

#include <cmath>
#include <numbers>

int Init_Buckling_Panel(BucklingPanel* panel) {
  if (!panel) return 0;
  *panel = BucklingPanel{};
  Init_Profile(&panel->girder);
  for (PanelStiffenerBlock& block : panel->blocks) Init_Profile(&block.section);
  Init_Profile(&panel->transverse_section);
  return 0;
}

PatchLoadPanel* Clear_Patch_Load_Panel(PatchLoadPanel* record) {
  if (record) *record = PatchLoadPanel{};
  return record;
}

void Copy_Panel_Stiffener_Block(const PanelStiffenerBlock* source, PanelStiffenerBlock* target) {
  if (!source || !target) return;
  target->count = source->count;
  Copy_Profile(&source->section, &target->section);
  for (int j = 0; j < kPanelDistanceCount; ++j) target->distances[j] = source->distances[j];
  target->side = source->side;
  for (int i = 0; i < kPanelSubpanelCount; ++i) {
    target->numbers[i] = source->numbers[i];
    target->subpanel_alpha_cr[i] = source->subpanel_alpha_cr[i];
  }
}

PlateRecord Girder_Plate(const MaterialRecord* material, double t, double b, double a) {
  PlateRecord plate;
  Init_Plate(&plate);
  if (material) Copy_Material(material, &plate.material);
  plate.t = t;
  plate.b = b;
  plate.l = a;
  return plate;
}

void Calc_Transverse_Stress_Spread(double* sigma_out, double* width_out, double p, double s,
                                   double z, double h_w) {
  double sigma = 0.0, width = 0.0;
  if (z < 0.001) {
    sigma = p;
    width = s;
  } else if (s >= 0.001 && h_w >= 0.001) {
    // The half-angles under which the strip is seen from depth z and from the mirror point at
    // depth 2·h_w − z; atan2 keeps the quadrant.
    const double theta_1 = std::atan2(s, 2.0 * z);
    const double theta_2 = std::atan2(s, 4.0 * h_w - 2.0 * z);
    const double mirror = 4.0 * h_w - 2.0 * z;
    const double value =
        p / std::numbers::pi *
        (2.0 * theta_1 + 4.0 * z * s / (4.0 * z * z + s * s) - 2.0 * theta_2 -
         4.0 * s * (2.0 * h_w - z) / (mirror * mirror + s * s));
    // The force that reaches depth z falls linearly to 0 at h_w and spreads over the width that
    // carries it at that stress.
    if (value >= 0.1) {
      sigma = value;
      width = s * (1.0 - z / h_w) * p / value;
    }
  }
  if (sigma_out) *sigma_out = sigma;
  if (width_out) *width_out = width;
}
