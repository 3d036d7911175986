// Frames of a general section: copying, inverting and setting them, the shift of a linear
// strain form, and the frame coordinates of the nodes.

#include <cmath>
#include <cstring>

#include "sectionlib/general/frame_work.h"
#include "sectionlib/general/general_section.h"
#include "sectionlib/general/section_preparation.h"

namespace {

// Sets, inverts and turns the reference frame of a section and carries node coordinates and linear
// strains over into it. The setters only store the frame; Update_Node_Frame later notices the
// change and recomputes the nodes. Turning and restoring do both at once, so a caller can work in
// a turned frame and then go back to a copy it kept beforehand.
SectionFrame Inverse_Of(const SectionFrame& frame) {
  SectionFrame inverse = frame;
  if (frame.y0 != 0.0 || frame.z0 != 0.0) {
    const double c = std::cos(frame.angle);
    const double s = std::sin(frame.angle);
    // The old origin expressed in the new frame: (1, 0, 90°) inverts to (0, 1, -90°), which takes
    // the point (0, 0) back to (1, 0).
    inverse.y0 = -(frame.y0 * c + frame.z0 * s);
    inverse.z0 = frame.y0 * s - frame.z0 * c;
  }
  inverse.angle = -frame.angle;
  return inverse;
}

}  // namespace

int Copy_Frame(const SectionFrame* source, SectionFrame* target, std::int32_t flags) {
  if (source == nullptr || target == nullptr) return 0;
  // The local copy lets source and target be the same frame.
  const SectionFrame frame = *source;
  *target = (flags & 1) != 0 ? Inverse_Of(frame) : frame;
  return 1;
}

int Set_Section_Frame(GeneralSection* section, double y0, double z0, double angle,
                      std::int32_t flags) {
  if (section == nullptr) return 0;
  const SectionFrame frame = {y0, z0, angle};
  return Copy_Frame(&frame, &section->frame, flags);
}

int Set_Section_Frame_Record(GeneralSection* section, const SectionFrame* frame,
                             std::int32_t flags) {
  if (section == nullptr || frame == nullptr) return 0;
  if (flags == 0) {
    section->frame = *frame;
    return 1;
  }
  return Copy_Frame(frame, &section->frame, flags);
}

int Move_Linear_Strain(const LinearStrain* strain, double dy, double dz, double angle,
                       LinearStrain* out) {
  if (out == nullptr) return 0;
  if (strain == nullptr) {
    *out = LinearStrain{0.0, 0.0, 0.0, 0.0};
    return 0;
  }
  // Copied first because out may be the same object as strain. The strain at a given point stays
  // the same: eps0 = 1, ky = 2 shifted by dy = 3 gives eps0 = 7, and a turn by 90° makes ky = 0,
  // kz = -2.
  const LinearStrain in = *strain;
  const double c = std::cos(angle);
  const double s = std::sin(angle);
  out->eps0 = in.eps0 + dy * in.ky + dz * in.kz;
  out->ky = c * in.ky + s * in.kz;
  out->kz = c * in.kz - s * in.ky;
  out->fourth = in.fourth;
  return 1;
}

void Update_Node_Frame(GeneralSection* section) {
  if (section == nullptr) return;
  // Both tests are needed: the bit tells of data marked out of date, while the byte comparison
  // catches a frame that was set without clearing the bit.
  if ((section->flags & kSectionFrameValid) != 0 &&
      std::memcmp(&section->frame, &section->saved_frame, sizeof(SectionFrame)) == 0)
    return;
  const SectionFrame f = section->frame;
  const double c = std::cos(f.angle);
  const double s = std::sin(f.angle);
  const int count = Section_Node_Count(section);
  for (int i = 0; i < count; ++i) {
    GeneralNode* node = Section_Node_At(section, i);
    if (node == nullptr) continue;
    const double dy = node->y - f.y0;
    const double dz = node->z - f.z0;
    node->y_frame = dy * c + dz * s;
    node->z_frame = dz * c - dy * s;
  }
  section->flags |= kSectionFrameValid;
  section->saved_frame = f;
}

void Turn_Section_Frame(GeneralSection* section, double angle) {
  // The section must not be null here, nor in Restore_Section_Frame.
  section->frame.angle += angle;
  Update_Node_Frame(section);
}

void Restore_Section_Frame(GeneralSection* section, const SectionFrame& frame) {
  // Writing back the kept frame avoids the rounding left by adding and then subtracting an angle.
  section->frame = frame;
  Update_Node_Frame(section);
}

InitialStrainRecord Initial_Strain_In_Frame(const InitialStrainRecord& record,
                                            const SectionFrame& frame) {
  const LinearStrain in = {record.e0, record.ey, record.ez, 0.0};
  LinearStrain moved;
  Move_Linear_Strain(&in, frame.y0, frame.z0, frame.angle, &moved);
  // Starting from a copy keeps the record's other fields; only the three strain terms are
  // replaced.
  InitialStrainRecord out = record;
  out.e0 = moved.eps0;
  out.ey = moved.ky;
  out.ez = moved.kz;
  return out;
}

std::uint32_t Law_Type_Of(const StressStrainLine* line) {
  return line != nullptr ? (line->typ & kLawTypeMask) : 0;
}
