// Page items for choosing a concrete grade or a reinforcing steel from a grade list
// (grade_lists.h) and for defining one freely: grade rows (a label and the list), grade choices
// that add the rows the chosen grade needs (the density of a lightweight grade, the reduction
// factor α when the list asks for it, the parameter panel or a link to the free-definition dialog
// for the entry "frei"), and the two parameter panels.
//
// The panels edit a ConcreteGrade or RebarGrade record in place (grade_records.h) in display
// units: strengths and moduli stored in kN/m² are shown in MN/m², strains stored as ratios in per
// mille, the compressive strains (negative) as positive values behind a long minus. The display
// factors belong to the dialog level in which a panel is built and are divided back when that
// level is applied or ends, confirmed or cancelled (field_mirrors.h). While the automatic-modulus
// flag is set, E_cm follows the f_ck shown (DIN 1045-1, with (ρ / 2200)² for a lightweight
// record) and its field is marked and not editable.
//
// All functions are steps of a page builder: they add to the current page (kit_page.h) on every
// build. Without a current page they add nothing and still give the heights they count. In the
// grade rows the view and record are not used.
#pragma once

struct ChoiceList;
struct ConcreteGrade;
struct RebarGrade;

// The label "Betongüte" (strong shadow, grey when disabled) at (x, y) and the list at x + 75; the
// page text colour becomes black. Gives 0.
int Add_Concrete_Grade_Row(int view, int x, int y, ConcreteGrade* record, ChoiceList* list, int* selection);
// The same with "Stahlgüte".
int Add_Rebar_Grade_Row(int view, int x, int y, RebarGrade* record, ChoiceList* list, int* selection);

// The list at (x, y) and below it, labels at x - 75, what the chosen grade needs: the free entry
// the concrete panel (183) or the link "-> Betonparameter definieren" (23); a lightweight grade
// the density row (23); then, when the list asks for it (its option bit), the row of α (23).
// Gives the height added below the row. A click on the link opens the free-definition dialog on
// the record at the next build.
int Add_Concrete_Grade_Choice(int view, int x, int y, ConcreteGrade* record, ChoiceList* list, int* selection);
// "Betongüte" in black at (x, y), always enabled, then the choice at x + 75.
int Add_Labelled_Concrete_Grade_Choice(int view, int x, int y, ConcreteGrade* record, ChoiceList* list,
                                       int* selection);
// "Stahlgüte" at (x, y), the list at x + 75, and for the free entry the steel panel (107) or the
// link "-> Stahlparameter definieren" (23); 0 for any other entry.
int Add_Rebar_Grade_Choice(int view, int x, int y, RebarGrade* record, ChoiceList* list, int* selection);

// Rows of ρ, α, f_ck, ε_c2, ε_c2u, n and E_cm with the automatic-modulus box, labels at x, fields
// at x + 75, beside the picture of the stress-strain law. Gives 183.
int Add_Concrete_Parameter_Panel(int view, int x, int y, ConcreteGrade* record);
// Rows of f_yk, f_tk, ε_su and E_s, beside the picture of the steel's law. Gives 107.
int Add_Rebar_Parameter_Panel(int view, int x, int y, RebarGrade* record);

// ----- the pages of the free-definition dialogs (material_dialogs.h) ------------------------

// The panel at (20, 0) (concrete) or (20, 15) (steel) for the record the dialog edits; its height,
// or 0 while no dialog has a record.
int _Concrete_Parameter_Page(int view);
int _Rebar_Parameter_Page(int view);
