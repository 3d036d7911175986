// The diagram of values along a member (bending moments, shear or normal forces): a filled area
// of ordinates perpendicular to the member with value labels at its ends and turning points,
// circled signs, the member line and a dashed reference line.
#pragma once

struct ForceDiagram {
  char name[12];        // copied with the record, not drawn
  int fill_index;       // fill colour of the area; negative: no fill colour record
  double x1, y1;        // the member (model units)
  double x2, y2;
  int reference_line;   // not 0: the dashed reference line on the member's right
  int further_setting;  // copied with the record, not read by the drawing
  int count;            // ordinates
  double* positions;    // from the start point along the member (checked memory)
  double* values;
  double factor;        // ordinate length per unit of value
  double label_offset;  // page cm beyond the ordinate's end
  int decimals;
  int side_flag;        // 1: positive values on the right of the member, 0: on the left
};

// The defaults (fill 11, reference line 1, setting 2, factor 1, offset 0.3, 2 decimals, side 1)
// and count zeroed positions and values (none for a count of 0 or less).
void Init_Force_Diagram(ForceDiagram* diagram, int count);
void Copy_Force_Diagram(ForceDiagram* target, const ForceDiagram* source);
void Free_Force_Diagram(ForceDiagram* diagram);
// Into the open graphic block; nothing for a member below 0.1 cm on the page or no ordinates.
// Leaves pen 3 (1 after the reference line), the line type and the fill colour in force.
void Plot_Force_Diagram(const ForceDiagram* diagram);
