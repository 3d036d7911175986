// The edit step of a scroll view: the one operation through which an input page reacts to the
// user. The page owner calls it when the sheet editor reports input in the view's area.
//
// One step follows the mouse over the view (hover phase: tooltips, cursors and the hovered image
// of bitmap buttons), then either handles the short keys (Esc, Enter, F1 with their settings and
// targets) or finds the first item, in the order of adding, under the mouse click and does what
// it does: toggle a check box, set a radio value, store a link's, hot spot's or button's value,
// edit a number or text field in place and go on through the following enabled fields while the
// user confirms with a key that moves on, open a drop-down list, or run the text box editor.
#pragma once

// 1 when the step changed a value or stored a click, or reset a selected text link; 0 when
// nothing happened, for an invalid or free view, and after the text box editor (which changes
// the caller's buffer in place).
int Edit_Scroll_View(int view);

// The hover phase alone.
void Track_View_Hover(int view);

// On a view that ends its fields on a change, a changed value committed with a key that goes on
// (Enter, Tab) ends the step and leaves the next enabled number or text field (a list is opened
// only by a click) as the place where editing goes on; a caller names another place with Set_Scroll_View_Continuation (content point of a field,
// the kind it must have or 0 for any field). Once the caller has taken the change (checked,
// calculated, the page built and laid out again), Continue_Scroll_View_Edit scrolls that field
// into view and presses it for the next edit step, which edits it at once without dropping the
// keys typed meanwhile. It gives 1 when it pressed a field; 0 when no place was left or no
// enabled field of that kind lies there any more (the place is dropped either way).
void Set_Scroll_View_Continuation(int view, int kind, int x, int y);
int Continue_Scroll_View_Edit(int view);
