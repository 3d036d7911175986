// The section object and the member model of an imported section: a thin-walled entry's nodes
// and plate lines as a section object of the section services, a thick-walled entry's polygons
// handed to the outline polygons of the model writer. Coordinates relative to the centroid of
// the entry's value block (".EY_", ".EZ_"; 0 when missing).
#pragma once

#include <cstdio>

#include "sections/imported_sections/imported_sections.h"
#include "sections/section_objects/section_object.h"

// A new object of the entry's "NODES" and of its "NEWLINES" rows whose flag is 0, or none
// (no entry, no "NODES" or "NEWLINES" block, a count of nodes of 0 or less, no memory). The
// caller frees it with Free_Section_Object. A line whose node number no node carries is attached
// to node index 0 (the last node of a number counts); a row that cannot be read keeps the values
// of the row before.
SectionObject* Imported_Section_Object(const ImportedSection* entry);

// Writes the member model of the entry through Write_Section_Object_Model with the colour
// number, arc mode, start, end and frame: a thin-walled entry by its section object, any other by
// its "NEWPOLYS" polygons (outlines counting positively, holes negatively). 1 when written, 0
// without entry or for a thin-walled entry without section object.
int Write_Imported_Section_Model(std::FILE* model, const ImportedSection* entry, int colour,
                                 int mode, const double start[3], const double end[3],
                                 const double frame[9]);
