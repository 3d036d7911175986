// Panels of the input pages that the register pages of the main window and the other pages place:
// the rows of a plate, the partial safety factors, the steel grade, the bolt sketch and the note
// about the bolt rows of the T-stub, the panel-or-girder choice and the governing result line.
//
// A panel takes the scroll view, its x, the running y (baseline of its first row; it comes back
// below the panel), the row step and the small row step in pixels, the width and whether it can
// be edited. Every editable row takes the next cell of the field-enable ring.
#pragma once

struct DetailsPosition;
struct Fastener;
struct MaterialRecord;
struct PlateRecord;
struct SafetyFactors;

// The labels of the plate rows: 0 long ("Blechdicke"), 1 short ("Dicke"), 2 none; any other mode
// is 0. Gives the label column width (110, 80, 30).
int Set_Panel_Label_Mode(int mode);
// The rows of the plate by its flag bits: 0x40 thickness, 0x20 width, 0x10 length, 0x100 one
// diameter row for width and length (the length follows the width), 0x01 the steel-grade panel of
// the plate's material. The index text stands beside each symbol. Flags 0 add nothing.
int Add_Plate_Rows(PlateRecord* plate, int view, int x, int* y, int row_step, int small_step, int width,
                   int enable_value, int text_colour, int flags, const char* index_text);
// The panel "Materialsicherheit" with the rows of the mask (0: every row), short (text mode 0) or
// long labels. While the standard flag is set the factors cannot be edited.
void Add_Safety_Factor_Panel(SafetyFactors* factors, int view, int x, int* y, int row_step,
                             int small_step, int width, int enabled, int mask, int text_mode);

// The panel "Stahlsorte" ("Legierung" for aluminium) of the material; flag bits 0x04 E-modulus,
// 0x02 β_w and 0x80 α_T rows with own values (other bits are ignored). Gives the new y.
int Add_Steel_Grade_Panel(MaterialRecord* material, int view, int x, int* y, int row_step, int small_step,
                          int width, int enable_value, int text_colour, int flags);
// The same panel editing the strengths of the three thickness ranges.
int Add_Steel_Grade_Panel_Alt(MaterialRecord* material, int view, int x, int* y, int row_step,
                              int small_step, int width, int enable_value, int text_colour, int flags);
// The instance number of the next steel-grade panel (0 before the first panel of a page build);
// gives it.
int Set_Grade_Panel_Index(int index);
// Makes the steel-grade panels read their selections from their records again (after the records
// were replaced, as by an import of the position).
void Reset_Grade_Panel_Lists();
// The position of the grade in the steel list, -1 when it lies in no group of the list.
int Grade_List_Position(int grade);

// A fastener into the panel's units (areas cm², preload kN, the slot length of a slotted hole;
// own sizes and strengths take the size and class the check derived from them) and back (then
// checked silently; gives the result of the check).
void Fastener_To_Panel_Units(Fastener* fastener);
int Fastener_From_Panel_Units(Fastener* fastener);
// The instance number of the next fastener panel (0 before the first panel of a page build);
// gives it.
int Set_Fastener_Panel_Index(int index);
// Makes the fastener panels take their sizes from their records again.
void Reset_Fastener_Panel_Lists();
// The panel of the fastener; the mode bits fix the kind or leave parts out (0x01 and 0x02 bolt
// only, 0x04 no slip-resistant switch, 0x08 preloadable bolts only, 0x10 normal width across
// flats, 0x20 no size rows, 0x40 elongation row, 0x80 no fit bolt, 0x100 hole rows with a fixed
// kind, 0x200 no stainless classes). The preload-switch flag 0 leaves out the width choice and
// the fit-bolt and slip-resistant switches. *y comes back below the panel, never above its start.
void Add_Fastener_Panel(Fastener* fastener, int view, int x, int* y, int row_step, int small_step, int width,
                        int enable_value, int mode, int preload_switch);

// The fastener in section through its plates, at the centre x and the reference y, with the scale
// in pixels per mm. Bolts and rivets: plate a above the reference y, the gap g and plate b below;
// pins: plate a centred on it, the outer plates b beyond the gaps u. Lengths in pixels.
void Draw_Bolt_Sketch(int x, int y, double scale, const Fastener* fastener, int a, int b, int g, int u);
// The five lines about the bolt rows of the T-stub model; y moves down by two row steps and 54.
int Show_TStub_Bolt_Row_Info(int view, int x, int* y, int row_step, int colour);

// The object block of register 1: the choice between a single buckling panel and a girder (in
// the buckling application), the girder's section, its live sketch and, in the right half, the
// stiffener block. Gives the new y, also stored through the pointer.
int Build_Panel_Page(DetailsPosition* position, int view, int x, int* y, int row_height,
                     int small_row_height, int width, int enabled);
// The stiffener block: transverse stiffeners (the ribs of the load introduction) and the
// longitudinal stiffener groups. Gives the new y, also stored through the pointer.
int Build_Stiffener_Page(DetailsPosition* position, int view, int x, int* y, int row_height,
                         int small_row_height, int width, int enabled);
// The crane-runway or transverse-load block of a register page (wheel or single loads, rail,
// rail fastening, location of the check, load kind, load bearer). Gives the new y, also stored
// through the pointer.
int Build_Crane_Runway_Page(DetailsPosition* position, int view, int x, int* y, int row_height,
                            int small_row_height, int width, int editable);
// The damage equivalence factors λ with the switches of mean stress and range check. Gives the
// new y, also stored through the pointer.
int Build_Fatigue_Factor_Page(DetailsPosition* position, int view, int x, int* y, int row_height,
                              int small_row_height, int width, int editable);
// The switches of the load-introduction checks. Gives the new y, also stored through the
// pointer.
int Build_Check_Selection_Page(DetailsPosition* position, int view, int x, int* y, int row_height,
                               int small_row_height, int width, int editable);
// One line per ultimate-limit-state combination with its largest utilisation, coloured by the
// verdict; the governing combinations get a button that sets the preview request. Draws nothing
// on a disabled page or without combinations; *y comes back below the lines.
void Draw_Result_Line(DetailsPosition* position, int view, int x, int* y, int row_height,
                      int small_row_height, int width, int enabled, int* preview_request);
// The paint function of the position sketch of register 1 (user data: the position).
void Draw_Panel_Sketch(int x1, int y1, int x2, int y2, void* position);
