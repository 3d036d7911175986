// The state of the section import: the switch that turns it on, and whether the sibling
// cross-section program is installed. Its answer decides whether the extended part of an
// imported section record (the lines' outline values and the section constants) is written and
// read.
//
// Single-threaded: the switch and the cached answer are module state.
#pragma once

// The directory of the sibling cross-section program below the environment's program directory
// (EXEC), and the two programs it must hold.
inline constexpr const char* kSectionProgramDirectory = "Z7-PLAX";
inline constexpr const char* kSectionProgramFile = "Z7Plax.exe";
inline constexpr const char* kSectionModelWindowFile = "Lumaform.exe";

// Switches the section import on for the rest of the run, and the cross-section engine into
// multi-part mode.
void Enable_Section_Import();
// 1 when both programs of the sibling cross-section program exist in its directory below EXEC
// and may be run; 0 without EXEC or when either is missing. Asks anew at every call.
int Section_Program_Available();
// 0 while the import is off (nothing is cached then); else the answer of
// Section_Program_Available, asked once and kept for the run.
int Section_Program_Available_Cached();
