/*
 * Initialises, copies, compares, writes and reads the fastener record, leaving the material inside
 * it to the material's own functions. The stored form is a version number, the fields in a fixed
 * order, the material and a reserved tail. Read_Fastener follows the order of Write_Fastener and
 * uses the version to pass over values that older records lack. A new stored field therefore needs
 * the same position in both functions and a new version number.
 */
#include "connections/fastener.h"

#include <cmath>
#include <cstring>

#include "base/envlib/bounded_int.h"
#include "base/envlib/stored_record.h"

int Init_Fastener(Fastener* fastener) {
  if (!fastener) return 0;
  // Has to come before Default_Material, since it clears the material too.
  std::memset(fastener, 0, sizeof *fastener);
  return Default_Material(&fastener->material);
}

int Copy_Fastener(const Fastener* source, Fastener* target) {
  if (!source || !target) return 1;
  MaterialRecord material;
  // placeholder
  Copy_Material(&source->material, &material);
  *target = *source;
  // The plain assignment above has overwritten the target's material, so the copy made by
  // Copy_Material is put in afterwards. Going through a local record also keeps a copy onto itself
  // intact.
  target->material = material;
  return 0;
}

int Same_Fastener(const Fastener* a, const Fastener* b) {
  if (!a || !b) return 0;
  // Both lists are compared by index, so they must name the same members in the same order; a
  // member added to one belongs in the other at the same place.
  const std::int32_t ints_a[] = {a->kind,          a->class_index,     a->slip_resistant,
                                 a->kind_of_hole,  a->large_width_across_flats,
                                 a->fit_bolt,      a->size_index,      a->own_strength,
                                 a->own_size,      a->pin_replaceable, a->material_index,
                                 a->countersunk,   a->threaded_hole,   a->two_mm_clearance};
  const std::int32_t ints_b[] = {b->kind,          b->class_index,     b->slip_resistant,
                                 b->kind_of_hole,  b->large_width_across_flats,
                                 b->fit_bolt,      b->size_index,      b->own_strength,
                                 b->own_size,      b->pin_replaceable, b->material_index,
                                 b->countersunk,   b->threaded_hole,   b->two_mm_clearance};
  for (std::size_t i = 0; i < sizeof ints_a / sizeof ints_a[0]; ++i)
    if (ints_a[i] != ints_b[i]) return 0;
  const double reals_a[] = {
      a->countersink_head_depth, a->f_yb, a->f_ub, a->d, a->nominal_clearance, a->bore_diameter,
      a->area, a->stress_area, a->width_across_flats, a->width_across_corners,
      a->washer_thickness, a->washer_diameter, a->head_height, a->nut_height, a->resin_strength,
      a->large_clearance, a->pin_diameter, a->countersink_nut_depth,
      a->countersunk_head_diameter, a->fracture_elongation, a->preload, a->thread_engagement};
  const double reals_b[] = {
      b->countersink_head_depth, b->f_yb, b->f_ub, b->d, b->nominal_clearance, b->bore_diameter,
      b->area, b->stress_area, b->width_across_flats, b->width_across_corners,
      b->washer_thickness, b->washer_diameter, b->head_height, b->nut_height, b->resin_strength,
      b->large_clearance, b->pin_diameter, b->countersink_nut_depth,
      b->countersunk_head_diameter, b->fracture_elongation, b->preload, b->thread_engagement};
  // Values up to 0.01 apart count as equal: 22.0 and 22.005 match, 22.0 and 22.02 do not. The
  // negated form makes a NaN count as different, which a plain > 0.01 would miss.
  for (std::size_t i = 0; i < sizeof reals_a / sizeof reals_a[0]; ++i)
    if (!(std::fabs(reals_a[i] - reals_b[i]) <= 0.01)) return 0;
  return Same_Material(&a->material, &b->material);
}

int Write_Fastener(std::FILE* stream, const Fastener* fastener) {
  if (!stream || !fastener) return 1;
  const Fastener* f = fastener;
  if (std::fprintf(stream, " %d\n", kFastenerVersion) < 0) return 1;
  // Format and arguments must agree in number, type and order, with the blanks separating the
  // values for the reader. Reals are written with six decimals, so finer digits are lost on
  // storing.
  if (std::fprintf(stream,
                   " %d %d %d %d %lf %d %d %d %d %d %lf %lf %lf %lf %lf %lf %lf %lf %lf %lf %lf"
                   " %lf %lf %lf %lf %lf %d %d %d %lf %lf %lf %lf %d %d %lf %d\n",
                   f->kind, f->class_index, f->slip_resistant, f->kind_of_hole,
                   f->countersink_head_depth, f->large_width_across_flats, f->fit_bolt,
                   f->size_index, f->own_strength, f->own_size, f->f_yb, f->f_ub, f->d,
                   f->nominal_clearance, f->bore_diameter, f->area, f->stress_area,
                   f->width_across_flats, f->width_across_corners, f->washer_thickness,
                   f->washer_diameter, f->head_height, f->nut_height, f->resin_strength,
                   f->large_clearance, f->pin_diameter, f->pin_replaceable, f->material_index,
                   f->countersunk, f->countersink_nut_depth, f->countersunk_head_diameter,
                   f->fracture_elongation, f->preload, f->washer_sides, f->threaded_hole,
                   f->thread_engagement, f->two_mm_clearance) < 0)
    return 1;
  if (Write_Material(stream, &f->material)) return 1;
  // The reserved tail: the first three values are read from version 8 on, the last from version 9
  // on.
  if (std::fprintf(stream, " 0 0.0 0.0 0\n") < 0) return 1;
  return 0;
}

// Values missing in an older record keep what the caller's record held before, so it should be
// initialised first. A failure midway returns 1 and leaves the fields read so far changed.
int Read_Fastener(std::FILE* stream, Fastener* fastener) {
  if (!stream || !fastener) return 1;
  Fastener* f = fastener;
  int version = 0;
  if (!Read_Int_Field(stream, &version)) return 1;
  if (!Check_Record_Version(version, kFastenerVersion, 0)) return 1;
  if (!Read_Fields(stream, &f->kind, &f->class_index, &f->slip_resistant, &f->kind_of_hole,
                   &f->countersink_head_depth, &f->large_width_across_flats, &f->fit_bolt,
                   &f->size_index, &f->own_strength, &f->own_size, &f->f_yb, &f->f_ub, &f->d,
                   &f->nominal_clearance, &f->bore_diameter, &f->area, &f->stress_area,
                   &f->width_across_flats, &f->width_across_corners, &f->washer_thickness,
                   &f->washer_diameter, &f->head_height, &f->nut_height, &f->resin_strength,
                   &f->large_clearance, &f->pin_diameter, &f->pin_replaceable, &f->material_index))
    return 1;
  // Files of version 0 counted the sizes from M12.
  if (version == 0) f->size_index += 4;
  // The fields are read in steps of the version that introduced them. A record of version 5 is
  // read up to washer_sides and then continues with the material; threaded_hole, thread_engagement
  // and two_mm_clearance are not touched.
  if (version >= 2 && !Read_Fields(stream, &f->countersunk, &f->countersink_nut_depth,
                                   &f->countersunk_head_diameter))
    return 1;
  if (version >= 3 && std::fscanf(stream, "%lf", &f->fracture_elongation) != 1) return 1;
  if (version >= 4 && std::fscanf(stream, "%lf", &f->preload) != 1) return 1;
  if (version >= 5 && !Read_Int_Field(stream, &f->washer_sides)) return 1;
  if (version >= 6 && !Read_Fields(stream, &f->threaded_hole, &f->thread_engagement)) return 1;
  if (version >= 7 && !Read_Int_Field(stream, &f->two_mm_clearance)) return 1;
  // The material sits between the values of version 7 and those of version 8, so this call cannot
  // move to either end.
  if (Read_Material(stream, &f->material)) return 1;
  // Reserved values, read and dropped.
  int reserved_int = 0;
  double reserved_a = 0.0;
  double reserved_b = 0.0;
  // These values must still be consumed, so that the stream stands behind this record for whatever
  // is read next.
  if (version >= 8 && !Read_Fields(stream, &reserved_int, &reserved_a, &reserved_b)) return 1;
  if (version >= 9 && !Read_Int_Field(stream, &reserved_int)) return 1;
  return 0;
}
