// The free-definition dialogs of a concrete and of a reinforcing steel: one page with the
// parameter panel of grade_panels.h on the caller's record, in a modal prop sheet with cancel and
// OK (cancel the default button). Each opening starts the free definition from C25/30
// (normal-weight, density 2200) or from BSt 500 (A) of DIN 1045-1; cancelling gives the record
// these starting values back, whatever the user had changed.
//
// The link mode decides how the grade choices show the entry "frei": 0 (at start) the panel on the
// page itself, otherwise a link that opens these dialogs.
#pragma once

struct ConcreteGrade;
struct DialogDef;
struct RegisterPage;
struct RebarGrade;

// Only zero or nonzero counts; gives the flag.
int Set_Parameter_Link_Mode(int flag);

// "Freie Definition des Betons" (page "Betonparameter", 440 x 220) and "Freie Definition des
// Stahls" (page "Stahlparameter", 470 x 170): 1 confirmed, 0 cancelled or for a null record.
int Edit_Concrete_Parameters(ConcreteGrade* grade);
int Edit_Steel_Parameters(RebarGrade* grade);

// ----- for the grade panels ---------------------------------------------------------------

// Nonzero: the grade choices show the link.
int _Parameter_Link_Mode();
// The record the open dialog edits, null while none is open.
ConcreteGrade* _Concrete_Dialog_Record();
RebarGrade* _Rebar_Dialog_Record();
// The description and page of each dialog, kept from call to call (their defaults on first use).
DialogDef* _Concrete_Dialog_Def();
RegisterPage* _Concrete_Dialog_Page();
DialogDef* _Rebar_Dialog_Def();
RegisterPage* _Rebar_Dialog_Page();
