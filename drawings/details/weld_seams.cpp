// The weld seam symbol: leader, reference line, the throat label and the fillet triangles.
#include <cmath>

#include "drawings/detail_symbols.h"
#include "drawings/plot_graphics.h"
#include "drawings/plot_palette.h"

namespace {

// The leader's end of a kind (mode 1 heights; mode 2 one unit further from the weld), the side
// the reference line runs to and the label's alignment.
struct SeamKind {
  // Offsets count in units of t, a tenth of the size s. With s = 10, kind 0 and the weld at (0,
  // 0), mode 1 puts the leader's end at (1, -1) and mode 2 at (1, -2).
  double dx, dy, dy_double;
  int direction;  // +1 to the right, -1 to the left
  int horizontal, vertical;
};

constexpr SeamKind kKinds[4] = {{1, -1, -2, 1, 2, 3},
                                {-1, -1, -2, -1, 2, 1},
                                {-1, 2, 3, -1, 2, 1},
                                {1, 2, 3, 1, 2, 3}};

// A negative fill_colour leaves just the outline. The outline comes after the filling so that it
// lies on top, and the colour is set again because the filling changed it.
void Triangle(const double* x, const double* y, int fill_colour, int colour) {
  if (fill_colour >= 0) {
    Set_Plot_Colour(fill_colour);
    Plot_Fill_Colour(64);
    Plot_Filled_Polygon(3, x, y);
  }
  Set_Plot_Colour(colour);
  Plot_Polyline(3, x, y);
}

}  // namespace

void Draw_Weld_Seam(int kind, int mode, int fill_colour, double x, double y, double a, double s,
                    int pen, int colour) {
  // kind indexes kKinds, so the range test has to come before the lookup. It also returns before
  // the state is saved, which keeps saves and restores paired.
  if (a < 0.001 || kind < 0 || kind > 3) return;
  const SeamKind& K = kKinds[kind];
  const double t = 0.1 * s;
  const double p1x = x + K.dx * t, p1y = y + (mode == 2 ? K.dy_double : K.dy) * t;
  // The longer reference line starts about where the rounded label gains a second digit: a = 9.6
  // prints as a10.
  const double ex = p1x + K.direction * (a > 9.45 ? 6.0 : 5.0) * t;
  std::FILE* list = Plot_State.print_list;
  Plot_Save_State();
  // A negative pen reduces the symbol to leader and label, without reference line or triangles.
  if (pen >= 0) Fprintf_If_Open(list, " 4 %d\n", pen);
  Fprintf_If_Open(list, " 38 %d %s %d\n", 0, " ", 0);
  Plot_Coloured_Line(x, y, p1x, p1y, colour, pen);
  if (pen >= 0) Plot_Coloured_Line(p1x, p1y, ex, p1y, colour, pen);
  Set_Plot_Colour(0);
  Plot_Text_Aligned(p1x, p1y, K.horizontal, K.vertical, mode == 3 ? "r%.0lf" : "a%.0lf", a);
  if (pen >= 0) {
    // With t = 1 and kind 0 in mode 1 the line ends at (6, -1), so the triangle is (6, -1), (4,
    // -3), (4, -1).
    const double back = ex - K.direction * 2.0 * t;
    const double tx[3] = {ex, back, back};
    const double ty[3] = {p1y, p1y - 2.0 * t, p1y};
    Triangle(tx, ty, fill_colour, colour);
    if (mode == 2) {
      // Double seams get a second triangle reaching 2t to both sides of the reference line.
      const double uy[3] = {p1y, p1y - 2.0 * t, p1y + 2.0 * t};
      Triangle(tx, uy, fill_colour, colour);
    }
  }
  Plot_Restore_State();
}

void Draw_Weld_Seam_Single(double x, double y, double a, int kind, double s, int fill_colour,
                           int pen, int colour) {
  Draw_Weld_Seam(kind, 1, fill_colour, x, y, a, s, pen, colour);
}

void Draw_Weld_Seam_Double(double x, double y, double a, int kind, double s, int fill_colour,
                           int pen, int colour) {
  Draw_Weld_Seam(kind, 2, fill_colour, x, y, a, s, pen, colour);
}

// Takes the same parameter list as the two seam functions but ignores the last three; the label
// stands where the mode 1 leader would end.
void Draw_Radius_Label(double x, double y, double r, int kind, double s, int, int, int) {
  if (r < 0.001 || kind < 0 || kind > 3) return;
  const SeamKind& K = kKinds[kind];
  const double t = 0.1 * s;
  Plot_Save_State();
  Fprintf_If_Open(Plot_State.print_list, " 38 %d %s %d\n", 0, " ", 0);
  Set_Plot_Colour(0);
  Plot_Text_Aligned(x + K.dx * t, y + K.dy * t, K.horizontal, K.vertical, "r%.0lf", r);
  Plot_Restore_State();
}
