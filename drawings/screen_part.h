// A section part drawn on the input pages: the girder's cross-section, a stiffener's section, a
// rail. The caller describes the picture in a ScreenPart (where, at which scale, in which colours,
// turned by which angle, with which attachments and marks) and Draw_Part_On_Screen draws the
// outline of the profile type with its rounded corners, the inner contours of hollow sections,
// the weld and joint marks of welded sections and the web plates and transverse stiffener of
// I-shaped parts. Pixels of the current drawing surface, x to the right, y downward.
#pragma once

struct ProfileRecord;
struct PlateRecord;

struct ScreenPart {
  int x1, y1;  // reference point (fixed scale) or top-left corner of the box to fit into
  int x2, y2;  // bottom-right corner of that box
  double scale;  // pixels per mm; below 0.001 the part is fitted into the box
  int fill_colour;   // negative: no fill
  int line_width;
  int line_colour;   // negative: no outline
  int inner_colour;  // hollow interiors; negative: part_fill of the screen style
  int mirrored;      // angles: second leg downward; tees: flange at the bottom
  int spare;         // not read
  int show_axes;     // axes through the centroid, "S" and the shear centre "M"
  ProfileRecord* profile;  // null draws nothing; completed by the profile check
  int web_plates;                // I-shaped parts: 1 left of the web, 2 both sides
  const PlateRecord* web_plate;
  double web_plate_weld;  // throat; 0.001 or less: none
  int stiffener;          // I-shaped parts: a transverse stiffener
  const PlateRecord* stiffener_plate;  // thickness, width, length; thickness below 0.1: none
  double snipe;  // below 0.1: 1.5 times the corner size; below -0.001: none
  int stiffener_from_top;  // a short stiffener hangs from the top flange, else stands below
  double angle;            // degrees, counterclockwise on the screen
};

// Flags of Draw_Part_On_Screen.
inline constexpr int kPartLegNumbers = 1;  // the legs of an angle numbered "1" and "2"
inline constexpr int kPartNoInner = 2;     // no inner contour: tubes as discs, boxes without cavity
inline constexpr int kPartSolidHollow = 8; // a rectangular hollow section without its hole

// The three colours -1, everything else 0 or null; gives the record.
ScreenPart* Init_Screen_Part(ScreenPart* part);
// Draws the part; nothing for a null profile, one Check_Profile refuses, a type outside 1 to 17
// or a fitted part whose extent is below 1 mm. The profile record is completed by Check_Profile.
void Draw_Part_On_Screen(ScreenPart* part, int flags);

// What Draw_Part_On_Screen computes before it draws, for the tests: the scale, the reference
// point, the centroid, the box of a fitted part and the turned outline and second contour.
struct ScreenPartGeometry {
  double scale;
  int X, Y;    // reference point
  int xc, yc;  // centroid
  int box_right, box_bottom;
  int count;
  int x[50], y[50];
  int inner_count;
  int inner_x[20], inner_y[20];
  // Where the axes put their texts: "S" beside the centroid, "M" beside the shear centre (only
  // when the shear centre lies off the centroid), the disc of the shear centre at (m_x, m_y).
  int s_x, s_y;
  int shear_centre;
  int m_x, m_y;
  int m_text_x, m_text_y;
};
// 0, or 1 when the part draws nothing. `corners`, when given, are the corner sizes c1 to c4 (mm)
// that the outline is built with instead of the profile's own, so that every corner of the
// outline builder can be checked with sizes that tell the corners apart.
int _Screen_Part_Geometry(ScreenPart* part, int flags, ScreenPartGeometry* geometry,
                          const double* corners = nullptr);
