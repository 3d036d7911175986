// The preface dialog "Vorbemerkung": a free text of up to 5000 characters edited in a text box.
// The caller owns the text as a heap string of the checked memory layer; the dialog edits a copy
// and replaces the caller's string only when the user confirms.
#pragma once

// 1 when confirmed (*text replaced by a new string); 0 when cancelled (pointer and text left
// alone), for a null text pointer or when no copy could be made. A null string opens as a text
// holding one newline; a longer text opens with its first 5000 characters.
int Edit_Preface_Text(char** text);
// The dialog's page builder: the text box at (10, 10)-(430, 210).
void _Text_Box_Page(int view, int table);
