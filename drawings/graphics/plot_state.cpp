// The state calls of a graphic block: save and restore, text angle, redirection, switches,
// drawn extent, page lengths and the choice of a scale.
#include <cmath>
#include <numbers>

#include "codepage/codepage.h"
#include "drawings/plot_graphics.h"
#include "base/messages/message_output.h"

// Saves and restores the drawing settings, and gives access to text angle, output stream,
// switches, drawn extent and scale. All of it works on the shared Plot_State and, while a drawing
// file is open, on Drawing_File. Each saved value has one slot, so a second save before the
// restore replaces the first one's values, while the print list gets a record for each call.
void Plot_Save_State() {
  PlotState& s = Plot_State;
  Fprintf_If_Open(s.print_list, " 30\n");
  if (s.extended_records) Fprintf_If_Open(s.print_list, " 52\n");
  DrawingFileState& d = Drawing_File;
  if (d.file) {
    d.saved_pen = d.pen;
    d.saved_filling = d.filling;
    d.saved_linetype = d.linetype;
    d.saved_font = d.font;
  }
  s.saved_text_angle = s.text_angle;
  s.saved_rotation = s.rotation;
}

void Plot_Restore_State() {
  PlotState& s = Plot_State;
  Fprintf_If_Open(s.print_list, " 31\n");
  if (s.extended_records) Fprintf_If_Open(s.print_list, " 53\n");
  DrawingFileState& d = Drawing_File;
  if (d.file) {
    d.pen = d.saved_pen;
    d.filling = d.saved_filling;
    d.linetype = d.saved_linetype;
    d.font = d.saved_font;
  }
  // The angle and rotation come back even when no drawing file is open.
  s.text_angle = s.saved_text_angle;
  s.rotation = s.saved_rotation;
}

void Plot_Set_Text_Angle(double radians) {
  // Whole turns are taken off only above 2 pi, so 5 pi becomes pi and a negative angle stays
  // negative.
  double a = radians * Plot_State.orientation;
  while (a > 2.0 * std::numbers::pi) a -= 2.0 * std::numbers::pi;
  Plot_State.text_angle = a;
}

double Plot_Get_Text_Angle() { return Plot_State.text_angle; }

void Plot_Redirect(std::FILE* print_list) {
  // The previous stream has a single slot too: a second redirection before the restore loses the
  // first stream.
  Plot_State.redirect = Plot_State.print_list;
  Plot_State.print_list = print_list;
}

void Plot_Restore_Target() { Plot_State.print_list = Plot_State.redirect; }

void Plot_Set_Extended_Records(int on) { Plot_State.extended_records = on; }
int Plot_Get_Extended_Records() { return Plot_State.extended_records; }
void Plot_Set_Fill_Colours(int on) { Plot_State.fill_colours = on; }

void Plot_Reset_Extent() {
  PlotState& s = Plot_State;
  // The limits start inverted, so the minimum exceeds the maximum until a point has been taken in.
  s.min_x = s.min_y = 1e100;
  s.max_x = s.max_y = -1e100;
}

void Plot_Get_Extent(double* min_x, double* min_y, double* max_x, double* max_y) {
  const PlotState& s = Plot_State;
  if (min_x) *min_x = s.min_x;
  if (min_y) *min_y = s.min_y;
  if (max_x) *max_x = s.max_x;
  if (max_y) *max_y = s.max_y;
}

void Plot_Page_To_Model_Length(double cm, double* x_length, double* y_length) {
  // At a scale of 0.5 a page length of 2 cm is 4 model units; the scales must not be zero.
  if (x_length) *x_length = cm / Plot_State.x_scale;
  if (y_length) *y_length = cm / Plot_State.y_scale;
}

void Plot_Model_To_Page(double x, double y, double* page_x, double* page_y) {
  double tx = 0.0, ty = 0.0;
  // The turn comes first because the scales belong to the page axes.
  _Plot_Turn(x, y, &tx, &ty);
  if (page_x) *page_x = tx * Plot_State.x_scale;
  if (page_y) *page_y = ty * Plot_State.y_scale;
}

int Plot_Choose_Scale(double available_width, double available_height, double needed_width,
                      double needed_height, int count, const double* denominators) {
  // The smaller ratio governs. With 10 available for 600 needed, f is 1/60: a denominator of 50
  // fails and 100 fits. The first fit is returned, so the order of the list decides, and an exact
  // match does not count as fitting.
  const double f = std::fmin(available_width / needed_width, available_height / needed_height);
  for (int i = 0; i < count; ++i)
    if (f > 1.0 / denominators[i]) return i;
  Set_Message_Mode(0);
  Output_Message("%s",
                 "Benötigter Maßstab für Darstellung in der Druckliste zu klein!\n  -> Geometriedaten überprüfen und korrigieren."_cp);
  return -1;
}
