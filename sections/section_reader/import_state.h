// The section import switched on. The switch itself and whether the sibling cross-section
// program is installed (whose answer decides whether the extended part of an imported section
// record, the lines' outline values and the section constants, is written and read) live in the
// imported-section unit below, which the section editing also reads.
//
// Single-threaded: the switch and the cached answer are module state.
#pragma once

#include "sections/imported_sections/section_import_state.h"

// Switches the section import on for the rest of the run, and the cross-section engine into
// multi-part mode.
void Enable_Section_Import();
