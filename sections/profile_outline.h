// The thin-walled centre-line model of a steel profile: its plates as nodes and lines of the
// cross-section engine, the longitudinal stiffeners standing on them, the ineffective zones left
// out of them, and the line of each stress point.
//
// Coordinates: y horizontal (positive to the right), z vertical (positive downwards); z = 0 is
// the top face of the profile, except for the round bar and the tube, which are centred on the
// origin. The builder takes millimetres and hands centimetres to the engine.
#pragma once

#include <cstdint>

#include "sections/profile_record.h"

inline constexpr int kStiffenerRowMax = 199;

// One row of equal longitudinal stiffeners.
struct StiffenerRow {
  std::int32_t count;  // at most 199
  ProfileRecord profile;
  // positions[0]: distance of the first stiffener from the row's reference; positions[i]: from
  // stiffener i - 1 to stiffener i.
  double positions[200];
  std::int32_t subpanel_codes[201];  // filled and read by the plate-buckling checks
  std::int32_t side;                 // web stiffeners: 0 towards +y, 1 towards -y, 2 both sides
};

// The ineffective zones of the subpanels of one row; subpanel i lies before stiffener i (subpanel
// `count` after the last one). A width above 0.001 mm leaves the plate out over that width
// around the centre.
struct GapRow {
  double gap_width[201];
  double gap_centre[201];
};

// Plate flags of a stress point.
inline constexpr std::int32_t kPointTopFlange = 0x20;
inline constexpr std::int32_t kPointBottomFlange = 0x40;
inline constexpr std::int32_t kPointWeb = 0x80;

struct SectionStressPoint {
  std::int32_t kind;     // negative: inactive
  std::int32_t flags;    // 0x20 top flange, 0x40 bottom flange, 0x80 web or plate
  std::int32_t line_id;  // the engine line that holds the point; 0 none
  double y, z;
  double sigma, tau, sigma_v;
};

// Resets the engine's model and enters the profile's plates (rows, gaps and points may be null;
// rows and gaps are arrays of three: web or plate, top flange, bottom flange). Rows and gaps are
// read by the flat bar (row 0 only), the I-like types and the box girder. The mirror flag is read
// by the angle only. Each active point of the list receives the line that holds it; a point that
// no plate segment claims keeps its line id. A profile taken from the section descriptor is left
// alone (the model is not even reset); type 0 and unknown types leave the model empty.
//
// Ids: nodes and lines are numbered 1, 2, 3 ... in the order of their creation; a stiffener's
// nodes and lines take the next free numbers when it is placed. For the round bar and the tube
// the first point of the list, when it lands on chord 1, gets chord 32 (the two meet at node 1).
void Build_Profile_Outline(const ProfileRecord* profile, const StiffenerRow* rows,
                           const GapRow* gaps, int mirror, int point_count,
                           SectionStressPoint* points);
