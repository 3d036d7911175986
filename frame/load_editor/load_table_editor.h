// The load tables of the register pages: the main load list (register 4) and the ultimate load
// list (register 3 of application 163) edited as tables of the table editor, in kN and kNm and
// in display order, with the three actions of the load pages: import of internal forces from a
// sibling program through the environment's selection tool, import from a "#S" text file, and
// clearing the table.
#pragma once

struct DetailsPosition;
struct LoadCombinationRow;

// One row of the table editor: the name padded with blanks to 40 characters and the values in
// display order N_Ed (kN), M_y,Ed (kNm), V_z,Ed (kN), M_z,Ed (kNm), V_y,Ed (kN), M_x,Ed (kNm).
struct LoadEditorRow {
  char name[48];
  double values[6];
};

// The action flags of the load pages: their buttons set them, Edit_Load_Table carries the action
// out and clears the flag.
struct LoadPageActions {
  int import_from_program = 0;    // "Schnittgrößen aus Bauteil importieren"
  int import_from_text_file = 0;  // "Schnittgrößen aus Text-Datei einlesen"
  int clear_table = 0;            // "Tabelle löschen"
};
extern LoadPageActions Load_Page_Actions;

// Most rows a load table takes.
inline constexpr int kMaxLoadTableRows = 10000;

// Load-table layouts.
inline constexpr int kLoadTableDefault = 0;
inline constexpr int kLoadTableFatigue = 1;
inline constexpr int kLoadTableLoadIntroduction = 2;
inline constexpr int kLoadTableBiaxial = 3;

// The layout: 1 fatigue, 2 load introduction, 3 buckling with biaxial loading (six values each),
// any other value the three-value layout (N, M_y, V_z).
void Select_Load_Table_Kind(int kind);

// A new table editor on the view at (y, x) up to the right edge, filled with the load list's rows
// converted to editor rows; its slot (-1 when none is free).
int Create_Load_Table_Editor(int view, int y, int x, int right, int count,
                             const LoadCombinationRow* rows);
int Create_Empty_Load_Table_Editor(int view, int y, int x, int right);
// Replaces the load list (its array freed and allocated anew) by the editor's rows, at least one.
void Store_Editor_Rows(int editor, int* count, LoadCombinationRow** rows);

// Adds the pictures and the load table of register 4 (register flag 0) or register 3 (flag 1);
// *y comes back below the table.
void Build_Load_Page(DetailsPosition* position, int view, int x, int* y, int register_flag);
// Lays out the main (0) or ultimate (1) editor and makes it the active one; other flags: none.
void Activate_Load_Table(int register_flag);
// The table that Build_Load_Page placed last: the top of its first row and its right edge, in
// the view's content pixels; its rows are 22 pixels high.
void Load_Table_Placement(int* rows_top, int* right);

// After an input on a load page: 0 no active editor or the input was not for the table; 2 rows
// were deleted, duplicated or appended; -1 a value was edited or an action was carried out.
int Edit_Load_Table();

// Stores both editors into the position's load lists. The editors stay as they are (the page
// that shows their rows stays valid); the next build of a load page replaces them.
void Store_Load_Lists(DetailsPosition* position);
// The rows of both editors into load lists of their own of a copy of the position, which shares
// its lists with the position: the copy's lists are replaced, not freed (the caller frees the new
// ones with KVX_FREE), and the editors stay as they are.
void Store_Load_Lists_In_Copy(DetailsPosition* copy);
// Deletes both editors without storing their rows (after a whole position was imported).
void Discard_Load_Table_Editors();
