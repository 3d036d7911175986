// A recording double of the section sketch.
#include "details/beulen/effective_area/tests/effective_area_fixture.h"
#include "drawings/position_drawings.h"
#include "drawings/sketch_data.h"

namespace effective_area_test {
// The static is built on the first call and then shared, so recorded calls pile up across tests
// until a caller clears them through the returned reference.
std::vector<SketchCall>& Sketch_Calls() {
  static std::vector<SketchCall> calls;
  return calls;
}
}  // namespace effective_area_test

void Draw_Position_Sketch(SketchData* sketch, double lateral_shift, double z_s, std::FILE*,
                          double scale, double width, double height, int drawing_file,
                          double sigma_top, double sigma_bottom) {
  // Braces fill the record by position, so drawing_file moves behind the stresses.
  effective_area_test::Sketch_Calls().push_back(
      {lateral_shift, z_s, scale, width, height, sigma_top, sigma_bottom, drawing_file});
  // A null sketch is still recorded.
  if (sketch && scale < 0.001) sketch->scale_number = 25.0;
}
