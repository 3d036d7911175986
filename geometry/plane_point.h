// A point of the plane, for routines that take or give points as records instead of
// parallel x and y arrays.
#pragma once

struct PlanePoint {
  double x = 0.0;
  double y = 0.0;
};
