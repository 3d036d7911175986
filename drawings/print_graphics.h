// The print-list graphics writer: the part of its surface that the text writers of the base
// library use (numbered headings, framed text lists).
//
// This header stands on its own: it includes nothing of the program and has no code in a
// library, so the base library may use it although the graphics writer's library lies above
// base. The graphics writer's own code includes it and builds on it.
#pragma once

#include <cstdio>

// The state of the graphics writer; field used by the text writers: the print list it writes
// its graphic records to (none while no graphic block is open).
struct PlotState {
  std::FILE* print_list = nullptr;
};

// The one graphics-writer state of the program.
inline PlotState Plot_State;

// The print-list format level of the graphics writer; fixed in this program. Headings use their
// paragraph layout above 334; text blocks, small and large texts use paragraphs from 335 on.
inline constexpr int Plot_Get_Format_Level() { return 338; }

// A graphic block with the same scale in x and y: writes its "#SHOWGRAFIC" head (caption flags
// and lines, the mode line -1, the extent in cm) and makes it the target of the following graphic
// records. Gives 0, -1 for a null print list.
// not built yet: writes a one-line table into the print list that says the graphic is missing,
// and opens no block (Plot_State.print_list stays none, so the records that follow go nowhere).
inline int Plot_Begin_Block_Uniform(std::FILE* print_list, double /*x1*/, double /*y1*/,
                                    double /*x2*/, double /*y2*/, double /*scale*/,
                                    double /*angle*/, const void* /*captions*/) {
  if (!print_list) return -1;
  std::fputs("#SHOWTABLE\n 0 0 0\n 0 0 -1 -1\n Grafik noch nicht eingebaut\n#END_OF_TEXT\n",
             print_list);
  return 0;
}

// The outline of the rectangle between two corners, as four line records of the open block.
// not built yet: draws nothing.
inline void Plot_Rectangle(double /*x1*/, double /*y1*/, double /*x2*/, double /*y2*/) {}
