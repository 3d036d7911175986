// Panels of the input pages that the register pages of the main window place: the steel grade,
// the partial safety factors, the panel-or-girder choice and the governing result line.
#pragma once

struct DetailsPosition;
struct MaterialRecord;

// The panel "Stahlsorte" of the position's steel; *y comes back below it.
void Add_Steel_Grade_Panel(MaterialRecord* material, int view, int x, int* y, int row_height,
                           int small_row_height, int width, int colour, int font, int mode);
// The panel "Materialsicherheit" with the rows of the mask; *y comes back below it.
void Add_Safety_Factor_Panel(DetailsPosition* position, int view, int x, int* y, int row_height,
                             int small_row_height, int width, int a, int row_mask, int b);
// The panel-or-girder choice at the foot of register 1; *y comes back below it.
void Build_Panel_Page(DetailsPosition* position, int view, int x, int* y, int row_height,
                      int small_row_height, int width, int a);
// The utilisation line of the governing combination of the buckling kind; it may set the
// preview request.
void Draw_Result_Line(DetailsPosition* position, int view, int x, int* y, int row_height,
                      int small_row_height, int width, int a, int* preview_request);
// Instance counters of the steel-grade and fastener panels, reset before register 1 is built.
void Set_Grade_Panel_Index(int index);
void Set_Fastener_Panel_Index(int index);
// Makes the steel-grade panel rebuild its lists (after a position import).
void Reset_Grade_Panel_Lists();
