// The buckling panel of a plate-buckling position: the web between the flanges seen from the
// side over one panel length, with the web's longitudinal stiffeners and two dimensions.
#include <algorithm>
#include <cstdio>

#include "base/envlib/console_output.h"
#include "base/print/print_paragraphs.h"
#include "base/toollib/numeric_tools.h"
#include "drawings/detail_primitives.h"
#include "drawings/plot_dimensions.h"
#include "drawings/plot_graphics.h"
#include "drawings/plot_palette.h"
#include "drawings/position_drawings.h"
#include "drawings/screen_style.h"
#include "drawings/section_detail.h"
#include "drawings/sketch/sketch_frame.h"
#include "position/position_record.h"
#include "platform/zizuviverav/layout_records.h"

void Draw_Buckling_Panel(const DetailsPosition* position, std::FILE* print_list,
                         double sketch_scale) {
  if (position == nullptr || print_list == nullptr || sketch_scale < 0.001) return;
  const DetailsPosition& p = *position;
  const ProfileRecord& g = p.girder;
  if (g.type != kFlatBar && !Is_Profile_Group(4, g.type)) return;
  const double a = p.buckling_kind || p.transverse_stiffeners ? p.transverse_spacing : 0.0;
  const bool rail_on_top = p.crane_runway_flag && !p.transverse_loads.bottom_flange;
  const double y_r = rail_on_top ? p.crane_runway.worn_height : 0.0;
  const double H = y_r + g.h;
  // A panel longer than the girder is high gets a scale of its own; a shorter one is drawn at
  // the scale of the system sketch.
  const double s = a >= g.h + 0.001 ? Choose_Drawing_Scale(a, H, 14.6, 6.6, 1) : 0.1 / sketch_scale;
  const double u = 1.0 / s;

  Qlt_End_Paragraph(print_list);
  Init_Screen_Colours();
  Plot_Begin_Block(print_list, -0.4 * u, H + u, a + u, -0.4 * u, s, s, 0.0, nullptr);
  Plot_Detail_Block_Records(print_list);
  Plot_Text_Aligned(0.0, -0.4 * u, 0, 3, "%s",
                    g.type == kFlatBar ? "Beulfeld" : "Beulfeld (Steg)");
  Draw_Filled_Rectangle(0.0, y_r + g.t_fo, a, y_r + g.h - g.t_fu, kSketchLightBlue, 34, 2,
                        kSketchBlack);
  Set_Plot_Colour(kSketchBlack);
  Plot_Dimension(a, H + 0.6 * u, 0.0, H + 0.6 * u, 0.1, 0);
  Plot_Dimension(a + 0.6 * u, y_r + g.t_fo, a + 0.6 * u, y_r + g.h - g.t_fu, 0.1, 0);
  if (p.longitudinal_stiffeners) {
    const StiffenerGroup& row = p.stiffener_groups[0];
    const double t_s = row.section.t_w;
    const int count = std::clamp(static_cast<int>(row.count), 0, kSketchStiffenersMax);
    for (int i = 0; i < count; ++i) {
      const double y = y_r + row.first_distance + i * row.spacing;
      Draw_Filled_Rectangle(0.0, y - t_s / 2.0, a, y + t_s / 2.0, kSketchDarkBlue, 43, 1,
                            kSketchBlack);
    }
  }
  Fprintf_If_Open(print_list, " -1\n");
  QLT_setYPositionCM(print_list, 4, -0.5);
}
