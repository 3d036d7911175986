// Screen operations beside the print-list writer: fixed message boxes, the error table shown in
// a table sheet of the layout library, and the picture of an input page. Texts are code page 850.
#pragma once

#include <cstdio>

// Shows the text in the GUI library's message box.
void Show_Text_Message(const char* text);

// Show "Lesefehler !!!", "Schreibfehler !!!" or "Datenfehler !!!" and give 101, 102 or 103.
int Report_Read_Error();
int Report_Write_Error();
int Report_Data_Error();

// Once per program (the first call of this or of Show_Error_Table): the table sheet's
// backgrounds become a light grey and its buttons take the button colour. Gives the result of
// reading the colour record (non-zero on success); later calls give the same again.
int Init_Table_Colours();

// Appends the end line to the error table file, rewinds it and shows the table in the sheet
// "Fehlermeldungen" until the user closes it. Nothing without a file.
void Show_Error_Table(std::FILE* file);

// Fills the page area and draws the page's picture: the bitmap <private data path>/<name>.BMP
// when it exists, else the drawing <name>.RPC at (x, y) (shown as a framed box with its name);
// the name is written small in grey at the bottom right corner.
void Draw_Page_Picture(const char* name, int x, int y);
