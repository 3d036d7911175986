// Labels of points that lie closer together than their texts are wide.
#include "drawings/sketch/sketch_frame.h"

namespace {

bool Overlap(const _LabelBox& a, const _LabelBox& b) {
  return a.x1 < b.x2 && b.x1 < a.x2 && a.y1 < b.y2 && b.y1 < a.y2;
}

bool Free(const _LabelBox& box, const std::vector<_LabelBox>& placed) {
  for (const _LabelBox& other : placed)
    if (Overlap(box, other)) return false;
  return true;
}

}  // namespace

int _Free_Label_Place(const _LabelBox (&candidates)[4], std::vector<_LabelBox>* placed) {
  int chosen = 0;
  for (int i = 0; i < 4; ++i) {
    if (Free(candidates[i], *placed)) {
      chosen = i;
      break;
    }
  }
  placed->push_back(candidates[chosen]);
  return chosen;
}
