// The profile input block of the register pages: one steel profile edited in place in a scroll
// view, as a library profile from the profile manager or as a parametric profile with its class,
// dimension rows (mm, "%6.1f", negative input becomes 0), rolled or welded execution, hollow
// sections cold formed or hot finished, and optionally the steel-grade panel.
//
// A page builds its blocks in order after Reset_Profile_Page_Counter(0); each Build_Profile_Page
// takes the next block (up to ten per page, a further block shares the tenth), whose manager name,
// button state and class list live for the run. Profiles of a class that the caller does not
// admit are refused with a message box (Profile_Type_Message).
#pragma once

#include "sections/profile_record.h"

inline constexpr int kProfilePageBlocks = 10;

// Adds the block below *y and gives the y below it (also written back to *y).
//   allowed: one to 18 profile types ended by a negative value; a 0 in the list admits every
//            type (and is replaced there by the type a chosen name gives); exactly one non-zero
//            type fixes the type
//   editable: 0 shows every row disabled and grey
//   flags: bit 0 adds the steel-grade panel, bits 1 and 2 are passed on to it
//   detailed: 1 separate plate thicknesses and, for I classes, separate top and bottom flanges
//   name_length: 1 to 39 limits the name field; 26 with layout 1 narrows the manager rows
//   layout: 1 puts the manager's picture and button on the radio rows
//   message: a first line for the type message ("" or null for none)
// The block ends with the silent profile check. `reserved` is not read.
int Build_Profile_Page(ProfileRecord* profile, int view, int x, int* y, int row_height,
                       int radio_height, int panel_height, int editable, int* allowed,
                       int flags, int reserved, int detailed, int name_length, int layout,
                       const char* message);

// Sets the block counter (the register pages set 0 before building).
void Reset_Profile_Page_Counter(int count);

// The message box refusing a profile type: the message line, the lines of the library (source 1)
// or parametric variant, and the admitted types of the first `count` entries of `allowed` (up to
// a negative one) as " 'X' " entries, in lines of at most 80 characters.
void Profile_Type_Message(int count, const int* allowed, int source, const char* message);
