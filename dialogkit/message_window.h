// The message window of the message unit (base/messages/message_output.h, mode 4): each message
// becomes one line of text items on the kit's page being built, in practice the page of a notice
// box that replays the collected lines.
#pragma once

// Draws one line at (x, y) on the current page: plain text; a colour segment (markup byte 0xCE,
// "C", a colour index written directly behind the letter, a blank and a text) draws the text
// behind the first blank in that colour; a bold segment ("B") draws its text shadowed; other
// segments draw nothing. The letter behind a closing markup byte is skipped.
void _Draw_Markup_Line(int x, int y, const char* text);
// The line painter of the message window, installed by the first page of the kit: sets the page
// font and draws the line; 0 (nothing drawn) while no page is being built.
int Paint_Message_Line(int x, int y, int font, const char* text);
