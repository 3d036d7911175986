// Single forces, line and trapezoid loads, and member loads.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "drawings/plot_graphics.h"
#include "drawings/plot_loads.h"

namespace {

// Draws load symbols as lines, filled triangles, open arrows and text through the plotting calls,
// using the print list that Plot_State holds at the time of the call. Force arrows and load rows
// are built from the same filled arrow, whose tip lies on the loaded point and whose tail lies at
// the signed length from it. Member loads first work out direction and subdivision in one helper,
// which also draws the member, and then set open arrows at the division points. Public calls for
// forces and rows change style and text angle between a state save and its restore.
std::FILE* List() { return Plot_State.print_list; }
bool Has_Text(const char* text) { return text && text[0] != '\0'; }

void Load_Style() {
  Fprintf_If_Open(List(), " 4 %d\n", 2);
  Fprintf_If_Open(List(), " 38 %d %s %d\n", 0, " ", 0);
  Plot_Fill_Colour(55);
}

// A filled arrow pointing toward -y (toward -x when turned): tip, head corners, the middle of
// the head's base and the tail, the head 0.15 of the length.
void Filled_Arrow(double x, double y, double length, bool horizontal) {
  // The sign of the length carries through: for length -2 the head length is -0.3, so base and
  // tail fall on the other side of the tip.
  const double l = 0.15 * length;
  double px[3], py[3];
  double bx = x, by = y + l, tx = x, ty = y + length;
  if (horizontal) {
    const double hx[3] = {x, x + l, x + l}, hy[3] = {y, y - l / 2.0, y + l / 2.0};
    std::copy(hx, hx + 3, px);
    std::copy(hy, hy + 3, py);
    bx = x + l;
    by = y;
    tx = x + length;
    ty = y;
  } else {
    // With the tip at (0, 0) and length 2 the head corners are (-0.15, 0.3) and (0.15, 0.3), and
    // the tail is at (0, 2).
    const double vx[3] = {x, x - l / 2.0, x + l / 2.0}, vy[3] = {y, y + l, y + l};
    std::copy(vx, vx + 3, px);
    std::copy(vy, vy + 3, py);
  }
  // The shaft starts at the base of the head, so it does not run through the triangle.
  Plot_Line(bx, by, tx, ty);
  // The record writer does not look at the fill switch itself, so it is tested here; with the
  // switch off just the shaft is drawn.
  if (Plot_State.fill_colours) _Write_Triangle_Record(px, py);
}

void Force_Arrow(double x, double y, double d, const char* text, bool horizontal) {
  Plot_Save_State();
  // The arrow flips to the other side of its tip when the tested axis setting calls for it; the
  // text anchor is derived from the flipped value and moves along.
  if (horizontal ? Plot_State.x_direction != 1 : Plot_State.y_downward != 0) d = -d;
  Load_Style();
  Filled_Arrow(x, y, d, horizontal);
  if (Has_Text(text)) {
    Fprintf_If_Open(List(), " 13 %lf\n", 0.22);
    Fprintf_If_Open(List(), " 8 %d\n", 6);
    // The text sits one and a half head lengths beyond the tail, at 1.225 d. For d = 2 that is
    // 2.45, for d = -2 it is -2.45.
    const double anchor = d + 1.5 * 0.15 * d;
    Plot_Text_At_Angle_Aligned(horizontal ? x + anchor : x, horizontal ? y : y + anchor, 4, 4, "%s",
                               text);
  }
  Plot_Restore_State();
}

// The text in a paper box centred at the point.
void Boxed_Label(double x, double y, double text_height, const char* text) {
  const double S = Plot_State.max_scale;
  Plot_Fill_Colour(0);
  // Text height is a page size, so it is divided by the scale to get model units. Four bytes of
  // text at height 0.2 and scale 0.1 give a box 6 wide and 2.6 high.
  const double w = 0.75 * std::strlen(text) * text_height / S, h = 1.3 * text_height / S;
  // The box goes out before the text, or it would cover the letters.
  Plot_Filled_Box(x - w / 2.0, y - h / 2.0, x + w / 2.0, y + h / 2.0);
  // Written straight into the state to keep the text level; both callers bring the old angle back
  // with their restore.
  Plot_State.text_angle = 0.0;
  Plot_Text_At_Angle(x, y, text);
}

// A row of n + 1 arrows from P1 to P2 with heights from q1 to q2, and the outline.
void Load_Row(double x1, double y1, double x2, double y2, double q1, double q2, int n,
              double text_height) {
  Load_Style();
  Fprintf_If_Open(List(), " 13 %lf\n", text_height);
  Fprintf_If_Open(List(), " 8 %d\n", 6);
  for (int i = 0; i <= n; ++i) {
    Plot_Save_State();
    Plot_Fill_Colour(55);
    // Position and height are interpolated together, so n must not be zero. For q1 = 1, q2 = 3 and
    // n = 4 the heights are 1, 1.5, 2, 2.5 and 3.
    Filled_Arrow(x1 + i * (x2 - x1) / n, y1 + i * (y2 - y1) / n, q1 + i * (q2 - q1) / n, false);
    Plot_Restore_State();
  }
  Plot_Line(x1, y1, x2, y2);
  // The tails lie at y + q, so this line runs through all of them.
  Plot_Line(x1, y1 + q1, x2, y2 + q2);
}

// The small addend keeps a product that rounding leaves just under a whole number from losing a
// division. A negative dx gives a negative product and ends at the minimum of 2, which also
// protects the division by n in Load_Row.
int Arrow_Count(double per_cm, double dx) {
  return std::max(2, static_cast<int>(std::trunc(per_cm * Plot_State.max_scale * dx + 0.0001)));
}

// The points and values of a member load.
struct Member {
  // The direction is held as cosine c and sine s, and g is the length of one division, so point i
  // lies i * g from (x1, y1).
  double x1, y1, c, s, g;
  int n;
  double q1, q2;
  double X(int i) const { return x1 + i * g * c; }
  double Y(int i) const { return y1 + i * g * s; }
  // Linear from q1 at i = 0 to q2 at i = n; n is at least 1 when the struct comes from
  // Member_Load.
  double Q(int i) const { return q1 + i * (q2 - q1) / n; }
};

// One arrow per 300 units along the member, else one per 200, at least one segment.
Member Member_Load(double x1, double y1, double x2, double y2, double q1, double q2,
                   bool tangential) {
  const double L = std::hypot(x2 - x1, y2 - y1), theta = std::atan2(y2 - y1, x2 - x1);
  Member m{x1, y1, std::cos(theta), std::sin(theta), 0.0, 0, q1, q2};
  // A length of 1000 gives 3 divisions when tangential and 5 otherwise. A length of 150 truncates
  // to 0 and is raised to 1, which keeps the next division valid.
  m.n = std::max(1, static_cast<int>(std::trunc(tangential ? L / 300.0 : 0.005 * L)));
  m.g = L / m.n;
  Plot_Line(x1, y1, x2, y2);
  return m;
}

}  // namespace

void Plot_Force_Arrow_Vertical(double tip_x, double tip_y, double length, const char* text) {
  Force_Arrow(tip_x, tip_y, length, text, false);
}

void Plot_Force_Arrow_Horizontal(double tip_x, double tip_y, double length, const char* text) {
  Force_Arrow(tip_x, tip_y, length, text, true);
}

void Plot_Line_Load(double x1, double y1, double x2, double y2, double height, double text_height,
                    const char* text) {
  // The test looks at the x extent alone, so a vertical row draws nothing. It comes before the
  // save and leaves no restore owing.
  if (std::fabs(x2 - x1) < 1e-5) return;
  Plot_Save_State();
  Load_Row(x1, y1, x2, y2, height, height, Arrow_Count(5.0, x2 - x1), text_height);
  // The label is centred at half the height of the band: with both ends at y = 10 and height 2 it
  // sits at y = 11.
  if (Has_Text(text)) Boxed_Label((x1 + x2) / 2.0, (y1 + y2 + height) / 2.0, text_height, text);
  Plot_Restore_State();
}

void Plot_Trapezoid_Load(double x1, double y1, double x2, double y2, double q1, double q2,
                         double text_height, const char* text) {
  if (std::fabs(x2 - x1) < 1e-5) return;
  // The signs change before the row and the label position are computed, which keeps arrows,
  // outline and label on the same side.
  if (Plot_State.y_downward) {
    q1 = -q1;
    q2 = -q2;
  }
  Plot_Save_State();
  // The density is a tenth of that of a constant line load: a scaled length of 20 gives 10
  // divisions here and 100 there.
  Load_Row(x1, y1, x2, y2, q1, q2, Arrow_Count(0.5, x2 - x1), text_height);
  // In the middle of the band at mid length.
  if (Has_Text(text))
    Boxed_Label((x1 + x2) / 2.0, (y1 + y2) / 2.0 + (q1 + q2) / 4.0, text_height, text);
  Plot_Restore_State();
}

void Plot_Member_Load_Tangential(double x1, double y1, double x2, double y2, double q1, double q2) {
  const Member m = Member_Load(x1, y1, x2, y2, q1, q2, true);
  // Each arrow fills one whole division, so there are n arrows and not n + 1.
  for (int i = 0; i < m.n; ++i) {
    const double q = m.Q(i);
    // Ends the loop once the load has run out to a zero end value; with both values zero the
    // member line alone remains.
    if (std::fabs(q) <= 1e-6 && q2 == 0.0) break;
    if (q > 0.0)
      Plot_Open_Arrow(m.X(i + 1), m.Y(i + 1), m.X(i), m.Y(i), 0.35 * m.g, 0.22 * m.g);
    else
      Plot_Open_Arrow(m.X(i), m.Y(i), m.X(i + 1), m.Y(i + 1), 0.35 * m.g, 0.22 * m.g);
  }
}

void Plot_Member_Load_Horizontal(double x1, double y1, double x2, double y2, double q1, double q2) {
  const Member m = Member_Load(x1, y1, x2, y2, q1, q2, false);
  // The tails lie at x - q and the tips on the member, so a positive load points toward +x.
  Plot_Line(x1 - q1, y1, x2 - q2, y2);
  for (int i = 0; i <= m.n; ++i)
    Plot_Open_Arrow(m.X(i), m.Y(i), m.X(i) - m.Q(i), m.Y(i), 0.35 * std::fabs(m.Q(i)), 0.2 * m.g);
}

void Plot_Member_Load_Vertical(double x1, double y1, double x2, double y2, double q1, double q2) {
  const Member m = Member_Load(x1, y1, x2, y2, q1, q2, false);
  // Here the tails lie at y + q, so a positive load points toward -y.
  Plot_Line(x1, y1 + q1, x2, y2 + q2);
  for (int i = 0; i <= m.n; ++i)
    Plot_Open_Arrow(m.X(i), m.Y(i), m.X(i), m.Y(i) + m.Q(i), 0.35 * std::fabs(m.Q(i)), 0.2 * m.g);
}

void Plot_Member_Load_Normal(double x1, double y1, double x2, double y2, double q1, double q2) {
  const Member m = Member_Load(x1, y1, x2, y2, q1, q2, false);
  // The left normal of the member: for a member along +x it is (0, 1), and a positive load then
  // points down onto the member.
  const double nx = -m.s, ny = m.c;
  Plot_Line(x1 + q1 * nx, y1 + q1 * ny, x2 + q2 * nx, y2 + q2 * ny);
  for (int i = 0; i <= m.n; ++i)
    Plot_Open_Arrow(m.X(i), m.Y(i), m.X(i) + m.Q(i) * nx, m.Y(i) + m.Q(i) * ny,
                    0.35 * std::fabs(m.Q(i)), 0.22 * m.g);
}
