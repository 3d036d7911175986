// The scale of the system sketch: the user's fixed scale when the block drawn at it fits a page,
// else the scale fitted to the room, as for a free scale.
#include "drawings/sketch/sketch_frame.h"

#include "base/toollib/numeric_tools.h"
#include "platform/zizuviverav/layout_records.h"

namespace {

// The room a sketch takes when its caller gives none (a fixed scale that does not fit), page cm:
// the room of a free scale.
constexpr double kDefaultRoom = 16.0;
// Room above a block for the heading it follows on its page, cm.
constexpr double kHeadingRoom = 1.0;

}  // namespace

double _Sketch_Block_Width(const _SketchFrame& f, double s) {
  return f.W * s + f.f * f.m_x + 0.4 + f.c * f.m_x + 0.4;
}

double _Sketch_Block_Height(const _SketchFrame& f, double s, double label_room) {
  return f.H_m * s + 2.0 * f.t + label_room;
}

bool _Choose_Sketch_Scale(_SketchFrame& f, double fixed_scale, double room_width,
                          double room_height, double label_room) {
  f.scale_kept = false;
  if (fixed_scale > 0.001) {
    const double s = 0.1 / fixed_scale;
    // The viewer prints a block that a page cannot hold smaller than drawn: then the fixed
    // scale would not be the printed one.
    if (_Sketch_Block_Width(f, s) <= kPageTextWidthCm &&
        _Sketch_Block_Height(f, s, label_room) <= kPageTextHeightCm - kHeadingRoom) {
      f.s = s;
      f.scale_kept = true;
      return true;
    }
    if (room_width <= 0.001 || room_height <= 0.001) room_width = room_height = kDefaultRoom;
  }
  if (!(f.W > 0.0) || !(f.H_m > 0.0)) return false;
  const double a = f.f * f.m_x;
  if (room_width - 2.0 * a - f.m_x * f.k < 2.8) room_width = 2.0 * a + 2.8 + f.m_x * f.k;
  f.s = Choose_Drawing_Scale(f.W, f.H_m, room_width - f.m_x * f.k - 0.8 - 2.0 * a,
                             room_height - 0.8 - 2.0 * f.m_y * f.r, 1);
  return true;
}
