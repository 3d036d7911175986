// Fastener and bar symbols and leader texts of the print-list drawings, in the open graphic
// block, each inside its own save and restore records.
#pragma once

// One of eight symbols at (x, y) of size a (the diameter, model units): 1 and 0 a bolt in side
// view to the right and to the left of the point with head plate, shaded body, thread end (1
// only) and centre line; 2 and 3 a hexagon in end view with centre cross (3 with an inner
// hexagon); 4 and 5 a bar of the length in elevation with end marks and a hook; 6 and 7 a bar
// section with cross and leader. The first integer is not read; other types draw nothing.
void Plot_Fastener_Symbol(int unused, int type, double a, double x, double y, double length);

// A text standing on an underline from (x2, y2) with a leader from (x1, y1) to the nearer end of
// the underline; text height h in page cm. Trailing blanks are dropped; the formatted label is
// written as it is.
void Plot_Leader_Text(double x1, double y1, double x2, double y2, double h, const char* format,
                      ...) __attribute__((format(printf, 6, 7)));
// The same with its own text height, the text at the underline's start and, unless the flag
// says none, a small filled triangle behind the text.
void Plot_Leader_Note(double x1, double y1, double x2, double y2, int no_marker, double h,
                      const char* format, ...) __attribute__((format(printf, 7, 8)));

// A layer of reinforcing bars from (x1, y1) to (x2, y2), drawn only from a length of 5 model
// units: the extended layer line, cross lines and oblique marks at its ends; the area and the
// diameter with its spacing on its left, the two label values and the grade (DIN 488: 0
// "BSt 220/340", 1 "BSt 420S", 2 "BSt 500S") with the bar number on its right. Size s page cm;
// diameter index 0 to 9 into 6, 8, 12, 14, 16, 18, 20, 22, 25, 28 mm; "?" for indices outside.
void Plot_Reinforcement_Layer(double x1, double y1, double x2, double y2, double s,
                              int grade_index, int diameter_index, double spacing, double area,
                              double first_value, double second_value, int number);
