// The system sketch of a position: scale, margins, the block and the drawing file around it, the
// order of the drawing steps and the overlays drawn last (centroid axes, profile name, stress
// diagram, notch points).
#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <numbers>
#include <string>
#include <vector>

#include "codepage/codepage.h"
#include "base/envlib/console_output.h"
#include "base/envlib/program_state.h"
#include "base/envlib/safe_save.h"
#include "base/envlib/save_failure.h"
#include "base/envlib/text_helpers.h"
#include "base/print/print_paragraphs.h"
#include "base/print/title_file.h"
#include "base/toollib/numeric_tools.h"
#include "drawings/drawing_file.h"
#include "drawings/plot_dimensions.h"
#include "drawings/plot_graphics.h"
#include "drawings/plot_palette.h"
#include "drawings/position_drawings.h"
#include "drawings/screen_style.h"
#include "drawings/sketch/sketch_frame.h"
#include "platform/zizuviverav/layout_records.h"

namespace {

constexpr double kPi = std::numbers::pi;

bool Any_Zone(const StiffenerRow& row, const GapRow& zones, double limit) {
  const int n = _Sketch_Row_Count(row);
  for (int i = 0; i <= n; ++i)
    if (zones.gap_width[i] > limit) return true;
  return false;
}

// Height above the girder and the height of the rail foot or bearer block.
void Set_Top_Heights(_SketchFrame& f) {
  const SketchData& d = *f.d;
  const int kind = d.load_bearer_kind;
  const bool bearer = !d.crane_runway_flag && kind >= 0 && kind <= 3;
  if (f.top_load) {
    if (d.crane_runway_flag) {
      const CraneRunway& rail = d.crane_runway;
      f.H_top = rail.worn_height;
      const bool headed = rail.rail_kind == kRailFormA || rail.rail_kind == kRailFormF;
      f.D = headed ? std::min(f.t_o, f.H_top) : f.H_top;
    } else if (bearer && kind == 0) {
      f.H_top = f.D = d.bearer_height;
    } else if (bearer && kind == 1) {
      f.H_top = f.D = std::max(0.3 * f.h, 4.0 * d.weld_a);
    }
  } else if (bearer && kind == 2) {
    f.H_top = 0.3 * f.h;
  }
}

void Set_Spacings_And_Extent(_SketchFrame& f) {
  const SketchData& d = *f.d;
  const ProfileRecord& g = d.girder;
  const bool hollow = g.type == kBoxGirder || g.type == kRectangularHollow;
  if (d.point_count > 0) {
    f.m_x = f.m_y = 0.6;
  } else {
    f.m_x = d.stiffener_rows[0].count > 0 ? 1.0 : 0.8;
    f.m_y = hollow && d.stiffener_rows[2].count > 0 ? 0.8 : 0.6;
  }
  if (d.fatigue_plate_flag) {
    f.W = d.fatigue_plate.b;
    f.H_m = d.fatigue_plate.l;
    return;
  }
  if (g.type == kBoxGirder) {
    f.W = std::max(2.0 * g.b_uu + g.b_fu, 2.0 * g.b_uo + g.b_fo);
  } else if (g.type == kFlatBar) {
    const ProfileRecord& st = d.stiffener_rows[0].profile;
    f.W = 2.0 * (std::max(st.h, st.b_fo) + g.t_w / 2.0);
  } else {
    f.W = std::max(g.b_fo, g.b_fu);
  }
  f.H_m = f.H_top + f.h;
}

void Set_Layout_Numbers(_SketchFrame& f, double stress_top, double stress_bottom) {
  const SketchData& d = *f.d;
  const int type = d.girder.type;
  if (Is_Profile_Group(4, type)) {
    f.t = f.m_y + 0.4;
    f.c = 5;
    f.r = 1;
    f.f = 2;
  } else if (type == kFlatBar) {
    f.t = 0.4;
    f.c = 5;
    f.r = 0;
    f.f = 2;
  } else if (type == kRectangularHollow || type == kBoxGirder) {
    f.f = 3;
    f.c = 6;
    const auto zoned = [&d](int row) {
      return d.stiffener_rows[row].count > 0 && Any_Zone(d.stiffener_rows[row], d.zones[row], 0.1);
    };
    f.r = zoned(1) || zoned(2) ? 3 : 2;
    f.t = f.r * f.m_y + 0.4;
  } else {
    f.t = 3.0 * f.m_y + 0.4;
    f.c = 6;
    f.r = 3;
    f.f = 3;
  }
  f.k = 3.0;
  if (!(stress_top > 0.001) && !(stress_bottom > 0.001)) {
    f.c = f.f;
    f.k = 0.0;
  }
}

// The stress diagram right of the dimension rows: σ1 at the top of the web, σ2 at its bottom.
void Draw_Stress_Diagram(const _SketchFrame& f, double s1, double s2) {
  const double h = f.h, u = f.u, N = f.N;
  double z0 = 0.0, q = 0.0;
  if (std::fabs(s1 - s2) > 0.001) {
    z0 = h * s1 / (s2 - s1);
    q = 0.5 * f.m_x * f.k * u / std::fabs(s2 - s1);
  } else {
    q = f.m_x * u / std::fabs(s1);
  }
  Plot_Fill_Colour(32);
  const double xr = std::max(s1, s2) * q + f.f * f.m_x * u + f.W;
  const double x1 = xr - s1 * q, x2 = xr - s2 * q;
  const auto triangle = [](double ax, double ay, double bx, double by, double cx, double cy,
                           int colour) {
    const double x[3] = {ax, bx, cx}, y[3] = {ay, by, cy};
    Set_Plot_Colour(colour);
    Plot_Filled_Polygon(3, x, y);
  };
  if (s1 > -0.001 && s2 > -0.001) {
    const double x[4] = {xr, x1, x2, xr}, y[4] = {0.0, 0.0, h, h};
    Set_Plot_Colour(kSketchRed);
    Plot_Filled_Polygon(4, x, y);
    Set_Plot_Colour(kSketchBlack);
    Plot_Text_Aligned(xr + N, 0.0, 0, 3, "%.0lf", s1);
    if (std::fabs(s1 - s2) > 0.001) Plot_Text_Aligned(xr + N, h, 2, 3, "%.0lf", s2);
  } else {
    const bool tension_on_top = s1 < -0.001;
    triangle(xr, 0.0, x1, 0.0, xr, -z0, tension_on_top ? kSketchBlue : kSketchRed);
    triangle(xr, -z0, x2, h, xr, h, tension_on_top ? kSketchRed : kSketchBlue);
    Set_Plot_Colour(kSketchBlack);
    if (tension_on_top) {
      Plot_Text_Aligned(xr - N, 0.0, 0, 1, "%.0lf", s1);
      Plot_Text_Aligned(xr + N, h, 2, 3, "%.0lf", s2);
    } else {
      Plot_Text_Aligned(xr + N, 0.0, 0, 3, "%.0lf", s1);
      Plot_Text_Aligned(xr - N, h, 2, 1, "%.0lf", s2);
    }
  }
  Plot_Coloured_Line(xr, 0.0, x1, 0.0, kSketchBlack, 1);
  Plot_Coloured_Line(x1, 0.0, x2, h, kSketchBlack, 1);
  Plot_Coloured_Line(xr, h, x2, h, kSketchBlack, 1);
  Plot_Coloured_Line(xr, 0.0, xr, h, kSketchBlack, 2);
  Fprintf_If_Open(Plot_State.print_list, " 7 %d\n", 4);
  Plot_Text_Aligned(xr, -N, 2, 4, "%s", "\xCC");
}

void Draw_Centroid_Axes(const _SketchFrame& f, double dy, double dz) {
  if (!(std::fabs(dy) > 0.001 || std::fabs(dz) > 0.001)) return;
  const double x0 = f.x0, y0 = f.y0, u = f.u;
  Set_Plot_Colour(kSketchGreen);
  Plot_Axis_Cross(x0 + dy, y0 + dz, "zs", "ys", 0.6, kPi / 2.0);
  Set_Plot_Colour(kSketchBlack);
  if (!f.d->dimension_switch) return;
  const double y = y0 + dz - f.m_x * u;
  if (dy > 0.001) Plot_Dimension(x0 + dy, y, x0, y, 0.1, -2);
  if (dy < -0.001) Plot_Dimension(x0, y, x0 + dy, y, 0.1, -2);
  if (std::fabs(dz) > 0.001) {
    const double x = std::max(x0 + f.t_w / 2.0, x0 + dy) + f.m_x * u;
    Plot_Dimension(x, y0, x, y0 + dz, 0.1, -2);
  }
}

void Draw_Profile_Name(const _SketchFrame& f) {
  const SketchData& d = *f.d;
  if (!d.dimension_switch || d.girder.source != kProfileLibrary ||
      !Is_Profile_Group(4, d.girder.type))
    return;
  char name[kProfileNameSize];
  std::snprintf(name, sizeof name, "%s", d.girder.name);
  Trim_Blanks(name);
  const int kind = d.load_bearer_kind;
  if (!d.crane_runway_flag && kind >= 0 && kind <= 3)
    Plot_Text_Aligned(f.x0 + f.b_u / 2.0, f.y0 + f.h + f.N, 0, 1, "%s", name);
  else
    Plot_Text_Aligned(f.x0 + f.b_u / 2.0 + f.N, f.y0 + f.h, 2, 3, "%s", name);
}

void Draw_Notch_Points(const _SketchFrame& f) {
  const SketchData& d = *f.d;
  if (d.point_count <= 0 || !Is_Profile_Group(4, d.girder.type)) return;
  const double x0 = f.x0, y0 = f.y0, u = f.u, N = f.N;
  if (d.point_axes_switch) {
    Set_Plot_Colour(kSketchGreen);
    Plot_Axis_Cross(x0, y0, "zf", "yf", 0.6, kPi / 2.0);
  }
  Plot_Fill_Colour(64);
  Fprintf_If_Open(Plot_State.print_list, " 7 %d\n", 10);
  Set_Plot_Colour(kSketchBlue);
  const int count = std::min(d.point_count, kSketchPointsMax);
  const double z_s = d.girder.values.z_s;
  for (int i = 0; i < count; ++i) {
    const SketchPoint& p = d.points[i];
    if (p.kind < 0) continue;
    const double x = x0 - p.y_f, y = y0 + p.z_f;
    Plot_Filled_Circle(x, y, N);
    Plot_Arc(x, y, N, 0.0, 360.0);
    // Right of the axis the number hangs from its point's height, left of it the number stands
    // on it; it ends at the anchor above the centroid and starts there below it, where it keeps
    // clear of the other labels and of the drawing.
    char number[16];
    std::snprintf(number, sizeof number, "%d", i + 1);
    const bool right = x > x0 + 0.001, ending = y <= y0 + z_s + 0.001;
    const double anchor = right ? x + 0.05 * u : x - 0.05 * u;
    Plot_Text_Aligned(anchor, y, ending ? 2 : 0, right ? 3 : 1, "%s", number);
  }
}

constexpr const char* kDrawingNotSaved = "Die Zeichnungsdatei konnte nicht gespeichert werden";

// Opens the drawing file through a temporary file beside it; null without a name, or when it
// cannot be created (reported like a failed save).
std::FILE* Open_Drawing_File(std::string* temp_name) {
  if (Drawing_File_Name.empty()) return nullptr;
  std::FILE* file = Begin_Safe_Save(On_Disk_Name(Drawing_File_Name).c_str(), temp_name);
  if (file == nullptr) Report_Failed_Save(kDrawingNotSaved, Drawing_File_Name.c_str(), errno);
  return file;
}

// The temporary file replaces the drawing file only when every write and the close were good,
// and, while its print list is being saved, only after the list has replaced its own; otherwise
// the old file stays and the failure is reported like a failed save.
void Close_Drawing_File(const std::string& temp_name) {
  const int failed = End_Drawing_File();
  if (Finish_Following_Save(On_Disk_Name(Drawing_File_Name).c_str(), temp_name, failed == 0,
                            kDrawingNotSaved) == 0) {
    return;
  }
  Report_Failed_Save(kDrawingNotSaved, Drawing_File_Name.c_str(), errno);
}

}  // namespace

namespace {

// Room above the sketch for its scale label, page cm: the label stands in it, clear of the text
// above the block and of the dimension chains in the block's own top margin.
constexpr double kScaleLabelRoom = 0.5;

// The frame of the sketch and its scale: false when a free scale has no extent to fit (no block).
bool Size_Sketch(_SketchFrame& f, SketchData* sketch, double fixed_scale, double room_width,
                 double room_height, double stress_top, double stress_bottom) {
  const ProfileRecord& g = sketch->girder;
  f.d = sketch;
  f.top_load = sketch->load_position == 0;
  f.h = g.h;
  f.t_w = g.t_w;
  f.b_o = g.b_fo;
  f.t_o = g.t_fo;
  f.b_u = g.b_fu;
  f.t_u = g.t_fu;
  f.c_o = g.rolled ? g.r : std::numbers::sqrt2 * g.a_o;
  f.c_u = g.rolled ? g.r_bottom : std::numbers::sqrt2 * g.a_u;
  Set_Top_Heights(f);
  Set_Spacings_And_Extent(f);
  Set_Layout_Numbers(f, stress_top, stress_bottom);

  const double label_room = sketch->scale_text_switch ? kScaleLabelRoom : 0.0;
  if (!_Choose_Sketch_Scale(f, fixed_scale, room_width, room_height, label_room)) return false;
  f.u = 1.0 / f.s;
  f.N = 0.1 * f.u;
  f.label_room = f.scale_kept ? label_room : 0.0;
  return true;
}

// The records of the block after its head, into the print list (and the drawing file when it is
// open): the prologue, the scale label, the drawing steps and the overlays. The steps work on a
// copy of the frame, so that the plan and the block start from the same one.
void Draw_Sketch(_SketchFrame f, std::FILE* print_list, std::FILE* file, double centroid_dy,
                 double centroid_dz, double stress_top, double stress_bottom) {
  const SketchData* sketch = f.d;
  const double u = f.u;
  Plot_Detail_Block_Records(print_list);
  if (file) {
    Set_Drawing_Font(0);
    Set_Drawing_Layer(0);
    Set_Drawing_Linetype(0);
    Set_Drawing_Pen(0);
    Set_Drawing_Filling(-1);
  }
  // Only a scale the block keeps is labelled.
  if (f.scale_kept && sketch->scale_text_switch) {
    Set_Plot_Colour(kSketchGreen);
    Plot_Text_Aligned(-(2.0 * f.m_x + 0.4) * u, -(f.t + f.label_room - 0.1) * u, 0, 3,
                      "Maßstab 1:%.1lf"_cp, f.N);
    Set_Plot_Colour(kSketchBlack);
  }

  if (sketch->fatigue_plate_flag) _Sketch_Fatigue_Plate(f);
  _Sketch_Transverse_Stiffener(f);
  _Sketch_Girder_Section(f);
  _Sketch_Web_Row(f);
  _Sketch_Flange_Rows(f);
  _Sketch_Flange_Widths(f);
  if (sketch->crane_runway_flag)
    _Sketch_Rail(f);
  else
    _Sketch_Load_Bearer(f);
  _Sketch_Loads(f);

  Draw_Centroid_Axes(f, centroid_dy, centroid_dz);
  Draw_Profile_Name(f);
  if (stress_top > 0.001 || stress_bottom > 0.001) Draw_Stress_Diagram(f, stress_top, stress_bottom);
  Draw_Notch_Points(f);
}

}  // namespace

void Draw_Position_Sketch(SketchData* sketch, double centroid_dy, double centroid_dz,
                          std::FILE* print_list, double fixed_scale, double room_width,
                          double room_height, int drawing_file, double stress_top,
                          double stress_bottom) {
  if (print_list == nullptr || sketch == nullptr) return;
  Init_Plot_Palette();
  _SketchFrame f;
  f.file_flag = drawing_file;
  // A free scale needs an extent; without one no block is drawn.
  if (!Size_Sketch(f, sketch, fixed_scale, room_width, room_height, stress_top, stress_bottom)) {
    sketch->scale_number = 0.0;
    return;
  }
  const double a = f.f * f.m_x;
  sketch->scale_number = f.N;
  const double u = f.u;

  Qlt_End_Paragraph(print_list);
  Init_Screen_Colours();
  f.x0 = f.W / 2.0;
  f.y0 = sketch->fatigue_plate_flag ? sketch->top_offset : 0.0;
  if (f.top_load) {
    f.y0 += f.H_top;
    if (std::fabs(sketch->e_y) > 0.1) f.y0 += f.m_y * u;
  }
  Init_Section_Placement(&f.girder);
  f.girder.x = f.x0;
  f.girder.y = f.y0;
  f.girder.scale = u;
  f.girder.fill_colour = kSketchLightBlue;
  f.girder.pen = 2;
  f.girder.line_colour = kSketchBlack;
  f.girder.profile = &sketch->girder;

  const double x1 = -(a + 0.4) * u, y1 = f.H_m + f.t * u;
  const double x2 = f.W + (f.c * f.m_x + 0.4) * u, y2 = -(f.t + f.label_room) * u;
  std::string temp_name;
  std::FILE* file = drawing_file ? Open_Drawing_File(&temp_name) : nullptr;
  if (file) {
    Begin_Drawing_File(file, x1, y1, x2, y2, f.s, 0.0, "%s: %s", Position_Title.number,
                       Position_Title.title);
  }
  // The labels of the sketch keep clear of each other and of the drawing: the block is drawn
  // once into memory, its labels placed by what it drew, and then written out.
  PlotLabelPlan labels;
  labels.Draw(print_list, [&](std::FILE* block) {
    Plot_Begin_Block(block, x1, y1, x2, y2, f.s, f.s, 0.0, nullptr);
    Draw_Sketch(f, block, file, centroid_dy, centroid_dz, stress_top, stress_bottom);
    Fprintf_If_Open(block, " -1\n");
  });
  QLT_setYPositionCM(print_list, 4, -0.5);
  if (file) Close_Drawing_File(temp_name);
}
