// What the units of the section descriptor share behind its header. Not part of the folder's
// surface.
#pragma once

#include "sections/section_descriptor.h"

// The generic shape of the descriptor's start (with the end flag and interpolation: its end);
// the default shape for no descriptor, an import, a kind above 12 or an unknown library name.
ShapeDims _Descriptor_Shape_Dims(const SectionDescriptor* descriptor, int end);
// The dimensions from the generic shapes by the descriptor's kind; the end repeats the start
// unless the descriptor interpolates (never for a tube).
void _Descriptor_Set_Shape(SectionDescriptor* descriptor, const ShapeDims& start,
                           const ShapeDims* end);
