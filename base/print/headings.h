// Numbered chapter headings of the print list and their bookmarks.
//
// Headings are counted on up to six levels (numbers such as 1., 1.2., 1.2.3.) and become the
// bookmarks of the print-list viewer. The print list is opened with Init_Heading_Numbering(0, 0,
// 1 or 3), Set_Heading_Bookmark_Depth(6) and Set_Heading_Nesting_Depth(1); this program then
// writes every heading as the heading mark ("╬" with the byte 0x40), its number, a blank and the
// text, and leaves the margins alone.
//
// The graphics writer's format level is fixed at 338, so headings are always written as
// paragraphs.
#pragma once

#include <cstdio>

// The heading level of the print list's current chapter, set by the calculation driver; the
// check modules print their sub-headings at this level.
extern int Current_Heading_Level;

// Counters 0; levels in use min(levels, 6); every level's size mode (1: a number width of
// 0.28 cm, other: 0.48 cm); flags bit 0: the number stands in front of the text, followed by a
// blank, and margins are left alone; bit 1: headings carry no number.
void Init_Heading_Numbering(int levels, int size_mode, int flags);
// Headings of levels 1 up to the depth get a bookmark (2 at start).
void Set_Heading_Bookmark_Depth(int depth);
// Levels 1 up to min(bookmark depth - 1, nesting depth) open a bookmark group (3 at start).
void Set_Heading_Nesting_Depth(int depth);
// One mode per level in use.
void Set_Heading_Size_Modes(const int* modes);

// Levels below 1 count as 1, above 6 as 6.
int Get_Heading_Counter(int level);
void Set_Heading_Counter(int level, int value);
void Count_Heading(int level);

void Set_Headings_Unnumbered();
void Set_Headings_Numbered();
// The number text of the last numbered heading (such as "1.2."; "???" before the first), or
// null while headings are unnumbered.
const char* Get_Last_Heading_Number();

// The heading of the level with the formatted text (cut to 255 characters). Level 0: an
// unnumbered, uncounted heading in the emphasised style. A negative level or no print list:
// nothing.
void Print_Heading(std::FILE* list, int level, const char* format, ...)
    __attribute__((format(printf, 3, 4)));
// The same with a bookmark of the given kind and no bookmark groups.
void Print_Heading_With_Flags(std::FILE* list, int level, int bookmark_kind, const char* format,
                              ...) __attribute__((format(printf, 4, 5)));
// The same without a bookmark.
void Print_Heading_No_Bookmark(std::FILE* list, int level, const char* format, ...)
    __attribute__((format(printf, 3, 4)));
// Counts and bookmarks the heading without printing it (a level-0 heading is printed).
void Register_Heading(std::FILE* list, int level, const char* format, ...)
    __attribute__((format(printf, 3, 4)));
// Closes the bookmark groups still open.
void Close_Heading_Bookmarks(std::FILE* list);
