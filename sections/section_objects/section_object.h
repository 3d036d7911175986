// A self-contained thin-walled section: nodes and plate lines that a caller fills, that the
// cross-section engine evaluates, and that keeps the evaluated outline of every line as a closed
// polygon with the extents of the whole section.
//
// Coordinates in cm (the unit of the profile values); y runs across the section, z along its
// height. A line runs from node A to node B; its left side lies toward (-dz, dy) of its direction
// (dy, dz), its right side toward (dz, -dy). The thickness varies linearly from A to B, the plate
// centred on the line. A radius on a side at an end is the fillet or corner radius of the
// outline there (0: a sharp edge); the end angle turns the end face from the normal to the line;
// the rise is the height of a circular arc over the chord (0 straight, negative: the bulge on the
// right side).
#pragma once

struct SectionObjectNode {
  int use_count;  // line ends set at the node
  double y, z;
};

struct SectionObjectLine {
  int node_a, node_b;
  int outline_count;  // points of the outline, 0 until evaluated
  double thickness_a, thickness_b;
  double angle_a, angle_b;  // end angles, degrees
  double left_radius_a, left_radius_b, right_radius_a, right_radius_b;
  double rise;
  double* outline_y;  // outline_count points each, owned; null until evaluated
  double* outline_z;
};

struct SectionObject {
  int node_count, line_count;
  double y_min, y_max, z_min, z_max;  // from the outlines; 0 before the first evaluation
  SectionObjectNode* nodes;
  SectionObjectLine* lines;
};

// A new object of n zeroed nodes and m zeroed lines; null when no memory can be had.
SectionObject* New_Section_Object(int node_count, int line_count);
// 1, or 0 without object or for an index outside the nodes. Only y and z are set.
int Set_Section_Object_Node(SectionObject* object, int node, double y, double z);
// 1, or 0 without object, for a line outside the lines or a node outside the nodes. Each call
// counts one use of nodes A and B. Note the order: the rise before the thicknesses.
int Set_Section_Object_Line(SectionObject* object, int line, int node_a, int node_b, double rise,
                            double thickness_a, double thickness_b, double angle_a,
                            double angle_b, double left_radius_a, double left_radius_b,
                            double right_radius_a, double right_radius_b);
// Hands the used nodes and every line to the engine, computes the section and keeps every line's
// outline and the extents of all outline points. The engine keeps this section afterwards.
void Evaluate_Section_Object(SectionObject* object);
// Releases the outlines, lines, nodes and the object; nothing for none. Gives 0.
int Free_Section_Object(SectionObject* object);
