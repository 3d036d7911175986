// The strain-limit hull of a general section.
//
// For the section's current frame angle, every point of every group carries the limit strains
// of its material: the compression limit −|epsu| (all laws) and the tension limit |epsu|
// (two-sided laws only). A strain plane eps = eps0 + k y' stays within all limits when it lies
// on or above the compression points and on or below the tension points, so only the upper
// convex hull of the compression points and the lower convex hull of the tension points
// matter. For one-sided (concrete) laws a peak point is added that holds the peak strain epsD at
// the depth where a plane through the compression limit at one edge and zero at the other
// reaches it (3/7 of the depth for −3.5 and −2).
//
// Limit_Strain_Plane walks the limiting planes by one parameter d: 0 the uniform compression
// limit, 16 the balanced plane that reaches a compression and a tension limit at once, 33 the
// uniform tension limit; in steps of 1/16 and 1/17 of the diagonal slope.
#pragma once

#include <cstdint>

#include "sectionlib/general/strain_plane.h"

struct GeneralNode;
struct SectionGroup;
struct GeneralSection;

struct HullPoint {
  double coord;  // y' in the frame
  double value;  // the limit strain at the point
  GeneralNode* node;    // null for the added peak point
  SectionGroup* group;  // null for the added peak point
};

// One block per section, owned by it; the chains and slope arrays follow in the same block.
struct StrainLimitHull {
  double angle;  // the frame angle for which the hull was built
  HullPoint* compression;
  HullPoint* tension;
  double* compression_slopes;  // capacity + 1 entries
  double* tension_slopes;      // capacity + 1 entries
  double start_slope;     // always 0
  double diagonal_slope;  // of the balanced plane
  double end_slope;       // always 0
  std::int32_t capacity;  // points per chain
  std::int32_t compression_count;
  std::int32_t tension_count;
  std::int32_t top;                   // compression point of the largest limit, -1 while unset
  std::int32_t diagonal_compression;  // the balanced plane's compression point
  std::int32_t diagonal_tension;      // the balanced plane's tension point
  std::int32_t tension_end;           // tension point of the largest limit
};

// Builds the hull for the section's current frame angle; 1, or 0 for a null section, a failed
// allocation (the old block is freed) or a group with a missing member. Diagnostics ("Druck >
// Zug", no diagonal) go to standard output; the hull is still completed.
int Convex_Hull(GeneralSection* section);
// 1 at once when the hull is up to date for the frame angle, else Convex_Hull.
int Update_Strain_Limit_Hull(GeneralSection* section);

struct LimitPlaneRequest {
  double angle;      // added to the frame angle for the call
  double parameter;  // d from 0 to 33
};
// Writes the limiting plane {angle, eps0, k, 0} for the parameter. 1; 0 for a missing argument
// or when no hull can be built (out is then left as it was).
int Limit_Strain_Plane(GeneralSection* section, const LimitPlaneRequest* request,
                       StrainPlane* out);
