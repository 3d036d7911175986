// The modal editor of a user comment text (such as the preface of the print options).
#pragma once

// Edits the text in a sheet with the title. The text passed in is a text of the widget layer
// (Copy_Text_N) or null. On "bestätigen" the edited text comes back as a new text (the text
// passed in is released); on "abbrechen" or the window's break the text passed in comes back.
// Release the result with Free_Text.
char* Edit_Comment_Text(char* text, const char* title);
