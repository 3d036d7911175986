// The application table: which Eurocode parts, and which parameter rows of them, the running
// application shows. Every installed application of the environment describes itself in a
// definition file EXEC/<directory>/APP<number>.DEF; the table is read from all of them once.
//
// A definition file holds keyword lines: "#NADS n" (0 or missing: the file is ignored; n > 0 the
// Eurocode mask; n < 0 a line of ten row-flag words follows, one per Eurocode 0 to 9, where
// character k of a word shows row k unless it is '0'), "#NAME" and "#SERVICE" each followed by a
// «text» on the next line, and "#GROUP" followed by a skipped line and a «text» that replaces
// the service text.
#pragma once

inline constexpr int kApplicationsMax = 300;
inline constexpr int kRowFlagWordMax = 99;
inline constexpr int kApplicationTextMax = 54;
// Eurocodes 0, 1, 2, 3, 5, 6 and 9: the mask of an application that is not in the table.
inline constexpr int kAllEurocodesMask = 623;

struct ApplicationEntry {
  char* name;             // upper case
  char* service;          // the service or group text
  char* row_flags[10];    // per Eurocode 0 to 9, or none: all rows show
  int mask;               // bit n: the parameters of Eurocode n concern the application
  int application_number;
  int list_flag;          // 1 when the entry came with row-flag words
};

// Reads the table once and looks the current application up. Without EXEC, or when no directory
// is found there, nothing is read and the next call tries again. More than 300 applications are
// refused with a message; longer words and texts are cut.
void Read_Application_Defs();
// The current application's number, or 0 when it is not in the table (looked up once).
int Find_Current_Application();
// 1 when the row of the Eurocode shows for the current application: always when the application
// is not in the table, the Eurocode is above 9 or the entry has no word for it; otherwise when
// the row lies inside the word and its character is not '0'.
int Is_NAD_Row_Visible(int eurocode, int row);
// The list flag of the current application's entry; 1 when it is not in the table.
int Has_Application_NAD_List();

// The mask of the current application (623 when it is not in the table).
int Current_Application_Mask();
// The show-all flag: 1 when every rule is shown; set by the lookup, changed by the display
// options of the annex screens.
int Get_Show_All_Rules();
void Set_Show_All_Rules(int flag);
// The display state that the display options of the annex screens edit: the mode (1 when the
// rules of the selected entry are shown, 0 for all rules) and the selected entry's index.
int Get_NAD_Display_Mode();
int Get_NAD_Selected_Entry();
// Sets the state as the lookup does: mode 1 with an entry of the table selects it (its number,
// its mask, not all rules); anything else shows all rules (entry 0, number 0, the mask of all
// Eurocodes). Later lookups keep the choice.
void Set_NAD_Display_Choice(int mode, int entry);
// The entries read, for the display options.
int Application_Count();
const ApplicationEntry* Application_At(int index);

// Empties the table and forgets the lookup, as at the start of a run (for tests).
void Discard_Application_Table();
