// The active national annex: exactly one set is active, and every check reads its national
// parameters from it through the getters below. The sets to choose from are the two built-in
// sets "EC-Standardparameter" and "Deutschland" and the user's numbered set files.
//
// The getters activate "Deutschland" when no set is active yet. When the asked set cannot be
// used (not in the list, or its file missing or broken), its name stays the active name (it is
// saved with the position) and the values of "Deutschland" or the recommended values are used
// instead; the pending note then says so, for the print list and the warning sheet.
#pragma once

#include "base/envlib/annex_versions.h"
#include "nad/sets/nad_set.h"

#include <cstdio>

// Longest list name kept: with " (benutzerdefiniert)" it fits the title buffer of 64 bytes.
inline constexpr int kNADListNameMax = 43;
// The list holds the two built-in sets and at most this many user sets.
inline constexpr int kNADUserSetsMax = 302;

// Getters -----------------------------------------------------------------------------------

const char* Get_Active_NAD_Name();
// The name for headings: the built-in names as they are, any other followed by
// " (benutzerdefiniert)"; a set other than the standard set whose file could not be loaded, so
// that the recommended values stand in its place, is followed by " (nicht geladen, empfohlene
// Werte)" instead.
const char* Get_Active_NAD_Title();
// The flag number of the active list entry.
int Get_Active_NAD_Flag_Number();
// The parts of the active set; the pointers stay valid for the program's lifetime.
EC0Parameters* Get_Active_NAD_EC0();
EC1WindSnowTables* Get_Active_NAD_EC1();
EC2Parameters* Get_Active_NAD_EC2();
EC3Parameters* Get_Active_NAD_EC3();
EC5Parameters* Get_Active_NAD_EC5();
EC6Parameters* Get_Active_NAD_EC6();
EC9Parameters* Get_Active_NAD_EC9();
// The variant flag of the active set: 1 for the rules of the German national annex.
int Get_Active_NAD_Variant();
// The whole active set.
const NADSet* Get_Active_NAD_Set();

// The pending note of the activation: null when the active set is what was asked for, else one
// or two lines (separated by a line end) naming the asked set and the values used instead. It
// belongs after the title block of the next print list.
const char* Get_Pending_NAD_Note();
void Clear_Pending_NAD_Note();

// List and activation -----------------------------------------------------------------------

// Rebuilds the selection list from the set files (after the conversion of the older file);
// makes "Deutschland" the active name when none is. Gives the active name, or null without DRAM
// (the list then holds the two built-in sets).
const char* Build_NAD_Selection_List();
// Makes the active name's entry the active set: resets it to the built-in standard values and
// loads its file. 1 when loaded, else 0 (the pending note then says which values are used).
int Activate_NAD();
// The set file the last activation could not load (its values are then the recommended ones),
// or null when it was loaded.
const char* Unloaded_NAD_File();
// Activates the set a position asks for; "lokale Definitionen" and none give "Deutschland".
// A set that is not in the list is replaced by "Deutschland" and the warning sheet tells.
int Link_Position_NAD(const char* name);
// The number of list entries and the name, flag number and file number of entry i (0 and 1 the
// built-in sets); null, -1, -1 outside the list.
int NAD_Selection_Count();
const char* NAD_Selection_Name(int index);
int NAD_Selection_Flag(int index);
int NAD_Selection_File(int index);

// The sheet "Nationale Anwendungsdokumente" and its button "nationaler Anhang zum EC".
int Run_NAD_Selection_Sheet();
int Run_NAD_Selection();
// The warning shown when a position's set cannot be found; gives the selection sheet's result
// when the user asks for it, else 0.
int Run_NAD_Warning_Sheet(const char* asked, const char* used);

// Start-up hook of the program; does nothing.
void Init_NAD_Library(int unused);
// Draws the active entry's flag from DATA/NAD/EuroFlags.bmp into (x, y)-(x + 24, y + 18);
// 1 when drawn, 0 without DATA.
int Draw_Active_NAD_Flag(int x, int y);
// Loads the wind and snow values of "DIN 1055-(4+5)" from the shipped values into the active
// set; gives 1.
int Load_DIN_1055_Wind_Snow();

// Position file -----------------------------------------------------------------------------

// "\n\nACTIV_NADNAME\n" and "«name»\n" with the active name (activating one first).
void Write_Active_NAD_Name(std::FILE* stream);
void Write_Position_NAD(std::FILE* stream);
// Finds "ACTIV_NADNAME" and links the position to the name behind it; without one, and when the
// end of the file cuts the name short, activates "Deutschland". Gives the result of the link or
// activation.
int Read_Position_NAD_Name(std::FILE* stream);
// 1 when the file's "ACTIV_NADNAME" entry holds a name that the end of the file cuts short
// (before its closing guillemet): the file was cut and is unreadable. The stream's position is
// kept.
int Position_NAD_Name_Cut(std::FILE* stream);

// Returns the module to its state at the start of a run (for tests).
void Discard_Active_NAD();
