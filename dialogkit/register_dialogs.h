// The register dialogs of the kit: a sheet with an optional row of registers (tabs), one scroll
// view and table editor per register whose page a builder of the caller fills, and a button bar;
// driven by a DialogDef and RegisterPages (dialog_levels.h) as the modal prop sheet is
// (modal_sheet.h), whose buttons, callbacks and requests they share. Each pass builds the selected
// register's page; a register in state 0 cannot be selected (the selection goes back), one in
// state -2 has no tab. Both give 1 when confirmed, 0 when cancelled or when no input can come any
// more, and 0 at once for a count below 1 or a sixth nested dialog.
#pragma once

struct DialogDef;
struct RegisterPage;

int Run_Register_Dialog(DialogDef* def, int count, RegisterPage* pages);
// Without a description: "abbrechen", "Hilfe" (for the topic; at the left with a status text) and
// "bestätigen", its own remembered centre, and the register each depth of dialogs showed last.
// status may be null.
int Run_Register_Dialog_With_Help(int content_height, int content_width, const char* title, int count,
                                  RegisterPage* pages, void (*status)(char* text), const char* help_topic);

// The described dialog; the modal prop sheet is its one-register form.
int _Run_Described_Dialog(DialogDef* def, int count, RegisterPage* pages);
