// The section descriptor: defaults, setters, the generic shape, resolution into the reader's
// request and the reader call.
#include "sections/section_descriptor.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "base/envlib/text_helpers.h"
#include "base/envlib/text_stream.h"
#include "sections/imported_sections/imported_sections.h"
#include "sectionlib/profile_tables/profile_table.h"
#include "sectionlib/profile_tables/tube_catalogue.h"
#include "sections/section_descriptor_internal.h"
#include "sections/section_reader/section_exchange.h"
#include "sections/section_reader/section_reader.h"

namespace {

constexpr ShapeDims kDefaultShape = {{20, 10, 1, 1, 10, 10, 2, 2, 1, 1}};

// Dimension i (1-based) of a row.
double& D(double* row, int i) { return row[i - 1]; }
double D(const double* row, int i) { return row[i - 1]; }

bool Is_Library(const SectionDescriptor& d) {
  return d.parametric == 0 && d.kind != kDescriptorImported;
}

void Defaults(SectionDescriptor* d) {
  std::memset(d, 0, sizeof *d);
  d->kind = kDescriptorI;
  d->grade = 5;
  d->code = 110;
  d->series = 5;
  d->row = 32;
  d->library_index = 311;
  d->ident = 7319;
  d->extra[0] = 180.0;
  d->extra[1] = 1.0;
  std::strcpy(d->name, "IPE300");
}

// Table 1: the generic shape into a row of dimensions.
void Shape_To_Row(int kind, const ShapeDims& s, double* row) {
  // g[1] ... g[10]
  const double g[kDescriptorDims + 1] = {0,      s.g[0], s.g[1], s.g[2], s.g[3], s.g[4],
                                         s.g[5], s.g[6], s.g[7], s.g[8], s.g[9]};
  for (int i = 0; i < kDescriptorDims; ++i) row[i] = 0.0;
  switch (kind) {
    case 7:
      D(row, 1) = g[4], D(row, 2) = g[3], D(row, 3) = g[2], D(row, 4) = g[1], D(row, 5) = g[7];
      break;
    case 8:
      D(row, 1) = g[1], D(row, 2) = g[5], D(row, 3) = g[6], D(row, 4) = g[3];
      D(row, 5) = g[9], D(row, 6) = g[10], D(row, 7) = g[7], D(row, 8) = g[8];
      break;
    case 9:
      D(row, 1) = g[1], D(row, 2) = g[5], D(row, 3) = g[3], D(row, 4) = g[9];
      D(row, 5) = g[10], D(row, 6) = g[7], D(row, 7) = g[8];
      break;
    case kDescriptorFlatBar:
      D(row, 1) = g[1], D(row, 2) = g[3];
      break;
    case kDescriptorRoundBar:
      D(row, 1) = g[3];
      break;
    case 12:
      D(row, 1) = g[1], D(row, 2) = g[5], D(row, 3) = g[6], D(row, 5) = g[10];
      D(row, 6) = g[9], D(row, 7) = g[3];
      break;
    default:  // kinds 0 to 6
      D(row, 1) = g[1], D(row, 2) = g[2], D(row, 6) = g[4], D(row, 7) = g[3];
      break;
  }
}

// Table 2: a row of dimensions into the generic shape.
ShapeDims Row_To_Shape(int kind, const double* row) {
  ShapeDims s{};
  const double d1 = D(row, 1), d2 = D(row, 2), d3 = D(row, 3), d4 = D(row, 4), d5 = D(row, 5),
               d6 = D(row, 6), d7 = D(row, 7), d8 = D(row, 8);
  auto set = [&s](std::initializer_list<double> values) {
    int i = 0;
    for (double v : values) s.g[i++] = v;
  };
  switch (kind) {
    case 7:
      set({d4, d3, d2, d1, d3, 2 * d5, d5, d5, d1, d1});
      break;
    case 8:
      set({d1, d2, d4, d5, d2, d3, d7, d8, d5, d6});
      break;
    case 9:
      set({d1, d2, d3, d4, d2, 2 * d7, d6, d7, d4, d5});
      break;
    case kDescriptorFlatBar:
      set({d1, d1, d2, d2, d1, 0.4 * d1, 0.2 * d1, 0.2 * d1, d2, d2});
      break;
    case kDescriptorRoundBar:
      set({10 * d1, 10 * d1, d1, d1, 10 * d1, 4 * d1, 2 * d1, 2 * d1, d1, d1});
      break;
    case 12:
      set({d1, d2, d7, d6, d2, d3, 0.2 * d2, 0.2 * d2, d6, d5});
      break;
    default:  // kinds 0 to 6
      set({d1, d2, d7, d6, d2, 0.4 * d2, 0.2 * d2, 0.2 * d2, d6, d6});
      break;
  }
  return s;
}

// The generic shape of a library profile from the first four values of its lookup; false when
// the name is unknown.
bool Library_Shape(const SectionDescriptor& d, ShapeDims* s, int* index) {
  float values[kProfileTableValues + 1] = {};
  char status[8] = "";
  const int found = Lookup_Profile(d.name, values, status);
  if (index) *index = found;
  if (found <= 0) return false;
  const double l1 = values[0], l2 = values[1], l3 = values[2], l4 = values[3];
  *s = ShapeDims{{l1, l2, l3, l4, l2, l2, 2 * l3, 2 * l3, l4, l4}};
  const char first = d.name[0];
  if (first == 'Z' || first == 'z') {
    s->g[1] = s->g[4] = s->g[5] = (l2 + l3) / 2;
  } else if (first == 'F' || first == 'f') {
    s->g[1] = s->g[4] = s->g[5] = l3;
    s->g[2] = l2;
    s->g[6] = s->g[7] = 2 * l2;
    if (d.turned) {
      s->g[0] = l2;
      s->g[2] = l1;
      s->g[6] = s->g[7] = 2 * l1;
    }
  }
  return true;
}

// The library values: the lookup's index and the dimensions of the name.
void Update_Library_Values(SectionDescriptor* d) {
  if (!Is_Library(*d)) return;
  ShapeDims s = kDefaultShape;
  int index = 0;
  if (!Library_Shape(*d, &s, &index)) s = kDefaultShape;
  d->library_index = index;
  for (int i = 0; i < kDescriptorDims; ++i) d->start[i] = 0.0;
  D(d->start, 1) = s.g[0];
  D(d->start, 2) = s.g[1];
  D(d->start, 6) = s.g[3];
  D(d->start, 7) = s.g[2];
  std::memcpy(d->end, d->start, sizeof d->end);
}

void Release_Import(SectionDescriptor* d) {
  if (d->import) Add_Imported_Section_Ref(d->import, -1);
  d->import = nullptr;
}

void Interpolated(const SectionDescriptor& d, double t, double* row) {
  for (int i = 0; i < kDescriptorDims; ++i) row[i] = (1.0 - t) * d.start[i] + t * d.end[i];
}

float F(double v) { return static_cast<float>(v); }

}  // namespace

ShapeDims _Descriptor_Shape_Dims(const SectionDescriptor* descriptor, int end) {
  if (!descriptor || descriptor->kind == kDescriptorImported) return kDefaultShape;
  const SectionDescriptor& d = *descriptor;
  if (Is_Library(d)) {
    ShapeDims s;
    return Library_Shape(d, &s, nullptr) ? s : kDefaultShape;
  }
  if (d.kind < 0 || d.kind > kDescriptorLastKind) return kDefaultShape;
  return Row_To_Shape(d.kind, end && d.interpolate ? d.end : d.start);
}

void _Descriptor_Set_Shape(SectionDescriptor* d, const ShapeDims& start, const ShapeDims* end) {
  Shape_To_Row(d->kind, start, d->start);
  if (d->interpolate && end && d->kind != kDescriptorTube)
    Shape_To_Row(d->kind, *end, d->end);
  else
    std::memcpy(d->end, d->start, sizeof d->end);
}

int Init_Section_Descriptor(SectionDescriptor* descriptor) {
  if (!descriptor) return 0;
  Defaults(descriptor);
  return 1;
}

int Set_Descriptor_Rolled(SectionDescriptor* descriptor, int grade, int code, const char* name) {
  if (!descriptor) return 0;
  Release_Import(descriptor);
  Defaults(descriptor);
  descriptor->grade = grade;
  descriptor->code = code;
  if (name) {
    Copy_String_Limited(descriptor->name, name, sizeof descriptor->name);
    Update_Library_Values(descriptor);
  }
  return 1;
}

int Set_Descriptor_Parametric(SectionDescriptor* descriptor, int grade, int code, int kind,
                              int interpolate, const ShapeDims* start, const ShapeDims* end) {
  if (!descriptor) return 0;
  Release_Import(descriptor);
  Defaults(descriptor);
  descriptor->grade = grade;
  descriptor->code = code;
  descriptor->kind = kind;
  descriptor->parametric = 1;
  descriptor->interpolate = interpolate ? 1 : 0;
  if (start && end) _Descriptor_Set_Shape(descriptor, *start, end);
  return 1;
}

int Set_Descriptor_Imported(SectionDescriptor* descriptor, int grade, int code,
                            ImportedSection* entry) {
  if (!descriptor) return 0;
  Release_Import(descriptor);
  Defaults(descriptor);
  descriptor->grade = grade;
  descriptor->code = code;
  descriptor->kind = kDescriptorImported;
  if (entry) descriptor->import = Add_Imported_Section_Ref(entry, +1);
  return 1;
}

int Copy_Section_Descriptor(SectionDescriptor* target, const SectionDescriptor* source) {
  if (!target || !source) return 0;
  if (target == source) return 1;
  *target = *source;
  if (target->import) Add_Imported_Section_Ref(target->import, +1);
  return 1;
}

void Release_Section_Descriptor(SectionDescriptor* descriptor) {
  if (descriptor) Release_Import(descriptor);
}

int Section_Descriptor_At(SectionDescriptor* target, const SectionDescriptor* source,
                          double position) {
  if (!target || !source) return 0;
  SectionDescriptor copy = *source;
  if (copy.interpolate) {
    Interpolated(*source, position, copy.start);
    std::memcpy(copy.end, copy.start, sizeof copy.end);
  } else {
    std::memcpy(copy.end, copy.start, sizeof copy.end);
  }
  *target = copy;
  if (target->import) Add_Imported_Section_Ref(target->import, +1);
  return 1;
}

int Cut_Section_Descriptor(SectionDescriptor* descriptor, double a, double b) {
  if (!descriptor) return 0;
  if (!descriptor->interpolate) return 1;
  double start[kDescriptorDims], end[kDescriptorDims];
  Interpolated(*descriptor, a, start);
  Interpolated(*descriptor, b, end);
  if (std::fabs(a) > 1e-6) std::memcpy(descriptor->start, start, sizeof start);
  if (std::fabs(b - 1.0) > 1e-6) std::memcpy(descriptor->end, end, sizeof end);
  return 1;
}

int Resolve_Section_Descriptor(const SectionDescriptor* descriptor, double position,
                               ResolvedSection* request, float* dims, char* key) {
  if (!descriptor || !request || !dims || !key) return 0;
  const SectionDescriptor& d = *descriptor;
  double row[kDescriptorDims];
  if (d.interpolate)
    Interpolated(d, position, row);
  else
    std::memcpy(row, d.start, sizeof row);
  request->grade = d.grade;
  request->profile_number = 0;
  request->shape_class = -1;
  request->reserved = 0;

  if (d.kind == kDescriptorImported) {
    const int position_in_list = Imported_Section_Position(d.import);
    if (position_in_list < 1) return 0;
    std::snprintf(key, kSectionKeyText, "    #Q%06d", position_in_list);
    request->shape_class = kShapeClassImported;
    return 1;
  }
  if (d.parametric == 0) {
    std::memcpy(key, "    ", 4);
    if (d.turned) key[0] = '-';
    Copy_Trim_Pad(d.name, key + 4, kDescriptorNameMax + 1, kPadToSize);
    request->profile_number = d.library_index;
    request->shape_class = 0;
    return 1;
  }
  if (d.kind < 0 || d.kind > kDescriptorLastKind) return 0;
  static constexpr int kShapeCodes[kDescriptorLastKind + 1] = {1, 4, 3, 2, 5, 6, 7,
                                                                8, 9, 10, 11, 12, 13};
  request->shape_class = kShapeCodes[d.kind];
  const double* r = row;
  auto slots = [dims](std::initializer_list<double> values) {
    int i = 0;
    for (double v : values) dims[i++] = F(v);
  };
  switch (d.kind) {
    case kDescriptorTube:
      dims[0] = F(D(r, 1));
      dims[2] = F(D(r, 6));
      break;
    case 7:
      slots({D(r, 3), D(r, 1), D(r, 5), 0.0, D(r, 3), D(r, 1), 2 * D(r, 2), D(r, 4)});
      break;
    case 8:
      slots({D(r, 3), D(r, 6), D(r, 7), D(r, 8), D(r, 2), D(r, 5), 2 * D(r, 4), D(r, 1)});
      break;
    case 9:
      slots({D(r, 2), D(r, 5), D(r, 6), D(r, 7), D(r, 2), D(r, 4), 2 * D(r, 3), D(r, 1)});
      break;
    case kDescriptorFlatBar:
      slots({D(r, 1), D(r, 2)});
      break;
    case kDescriptorRoundBar:
      slots({D(r, 1), 0.0});
      break;
    case 12:
      slots({D(r, 1), D(r, 6), D(r, 5), D(r, 7), D(r, 2), D(r, 3)});
      break;
    default:  // kinds 0 to 5
      slots({D(r, 1), D(r, 2), D(r, 7), D(r, 6)});
      break;
  }
  return 1;
}

int Request_Section_Values(const double* placement, const ResolvedSection* request,
                           const char* key, const float* dims, int mode) {
  if (!request || !key || !dims) return 0;
  std::FILE* exchange = nullptr;
  if (request->shape_class == kShapeClassImported) exchange = Open_Section_Exchange_File("r");
  const int result = Read_Section_Values(placement, request, key, dims, mode, exchange, nullptr);
  if (exchange) std::fclose(exchange);
  return result <= 0 ? 1 : 0;
}

int Descriptor_Section_Values(const SectionDescriptor* descriptor, double position,
                              const double* placement, int mode) {
  ResolvedSection request{};
  float dims[kResolvedDims] = {};
  char key[kSectionKeyText] = "";
  if (!Resolve_Section_Descriptor(descriptor, position, &request, dims, key)) return 0;
  return Request_Section_Values(placement, &request, key, dims, mode);
}

int Descriptor_Kind_From_Name(const char* name) {
  static constexpr int kKinds[13] = {0, 3, 2, 1, 4, 5, 6, 7, 8, 9, 10, 11, 12};
  const int shape_class = Profile_Shape_Class(name);
  return shape_class >= 1 && shape_class <= 13 ? kKinds[shape_class - 1] : -1;
}

bool Descriptor_Plate_Dims(const SectionDescriptor* descriptor, double position, double* width,
                           double* thickness) {
  double w = 0.0, t = 0.0;
  bool found = false;
  if (descriptor && descriptor->kind != kDescriptorImported) {
    const SectionDescriptor& d = *descriptor;
    if (d.parametric == 0 && Descriptor_Kind_From_Name(d.name) == kDescriptorFlatBar) {
      float values[kProfileTableValues + 1] = {};
      char status[8] = "";
      if (Lookup_Profile(d.name, values, status) == d.library_index && d.library_index > 0) {
        w = values[0];
        t = values[1];
        if (d.turned) std::swap(w, t);
        found = true;
      }
    } else if (d.parametric && d.kind == kDescriptorFlatBar) {
      double row[kDescriptorDims];
      if (d.interpolate)
        Interpolated(d, position, row);
      else
        std::memcpy(row, d.start, sizeof row);
      w = D(row, 1);
      t = D(row, 2);
      found = true;
    }
  }
  if (width) *width = w;
  if (thickness) *thickness = t;
  return found;
}

int Change_Descriptor_Kind(SectionDescriptor* descriptor, int kind) {
  if (!descriptor) return 0;
  SectionDescriptor& d = *descriptor;
  const ShapeDims start = _Descriptor_Shape_Dims(&d, 0);
  const ShapeDims end = _Descriptor_Shape_Dims(&d, 1);
  if (kind == kDescriptorImported) {
    d.kind = kind;
    return 1;
  }
  auto parametric = [&](int new_kind) {
    d.kind = new_kind;
    d.parametric = 1;
    if (new_kind == kDescriptorTube) d.interpolate = 0;
    _Descriptor_Set_Shape(&d, start, &end);
  };
  if (d.parametric) {
    parametric(kind);
    return 1;
  }
  int series = -1;
  switch (kind) {
    case kDescriptorI: {
      const int s = d.series;
      series = s == 3 || s == 4 || s == 5 || s == 7 || s == 9 || s == 12 ? s : 5;
      break;
    }
    case kDescriptorRectangularHollow: series = 8; break;
    case kDescriptorChannel: series = d.series == 11 || d.series == 2 ? d.series : 2; break;
    case kDescriptorTee: series = d.series == 1 ? 1 : 10; break;
    case kDescriptorAngle: series = 6; break;
    case kDescriptorZ: series = 13; break;
    default: break;
  }
  if (series >= 0) {
    d.series = series;
    d.kind = kind;
    if (d.row != kDescriptorKeepRow) {
      const int length = Profile_Series_Length(series);
      if (d.row < 0) d.row = 0;
      if (length > 0) {
        if (d.row > length - 1) d.row = length - 1;
        Copy_String_Limited(d.name, Profile_Series_Name(series, d.row), sizeof d.name);
      }
    }
    Update_Library_Values(&d);
    return 1;
  }
  if (kind == kDescriptorTube && d.row == kDescriptorKeepRow) {
    d.series = 4096;
    d.kind = kind;
    return 1;
  }
  if (kind == kDescriptorTube) {
    int row = d.row, thickness = d.wall_index, within = 0;
    Clamp_Tube_Selection(&row, &thickness, &within);
    char name[20] = "";
    Find_Tube_Profile_Name(row, thickness, name);
    Copy_String_Limited(d.name, name, sizeof d.name);
    parametric(kind);
    return 1;
  }
  if (kind == kDescriptorFlatBar && d.row == kDescriptorKeepRow) {
    d.series = 4097;
    d.kind = kind;
    return 1;
  }
  parametric(kind);
  return 1;
}
