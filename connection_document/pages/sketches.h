// The on-screen sketches of the connection document's pages: painters of drawing areas (the
// widget layer calls them with the area's rectangle and the page's record whenever the view is
// drawn). Each takes its record in page units, checks it silently, draws the connection scaled
// into the area, leaves the record in page units again and reports the height it used in
// Connection_Page_State.sketch_height (0 nothing drawn, 60 the lines of an input error).
#pragma once

// The record behind `record`: a BoltedConnection, a WeldConnection, a TStubTension and a
// TStubCompression.
void Draw_Bolted_Connection_Sketch(int x1, int y1, int x2, int y2, void* record);
void Draw_Welded_Connection_Sketch(int x1, int y1, int x2, int y2, void* record);
void Draw_TStub_Tension_Sketch(int x1, int y1, int x2, int y2, void* record);
void Draw_TStub_Compression_Sketch(int x1, int y1, int x2, int y2, void* record);

// A fillet weld in section as a right-angled triangle with its corner at (x, y): legs to the
// right and upward (mirrored: upward and to the left), filled in the colour, the legs in the
// colour and the face in black.
void _Draw_Fillet_Weld_Mark(int x, int y, int leg, int mirrored, int colour);
// A plate from y down by the height, cut by the gap centred on x: a part reaching left and one
// reaching right, each filled and outlined in black. Nothing for a height of 0 or less.
void _Draw_Split_Plate(int x, int y, int gap, int height, int left_reach, int right_reach,
                       int colour);
