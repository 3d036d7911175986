// A bar of picture buttons: all pictures of a bar come from one picture file, four per button
// (normal, hover, disabled, pressed); the mouse shows hover pictures and tooltips, a click
// chooses a button, and a button may open a sub-bar below it.
#pragma once

struct ButtonBar;

struct ButtonBarItem {
  int width = 0, height = 0;
  int normal_x = 0, normal_y = 0;
  int hover_x = 0, hover_y = 0;
  int disabled_x = 0, disabled_y = 0;
  int pressed_x = 0, pressed_y = 0;
  int x_offset = 0, y_offset = 0;  // position of the button in the bar
  int enabled = 1;                 // above 0: enabled
  int id = 0;                      // the value returned when the button is chosen
  const char* tooltip = nullptr;   // may hold line breaks
  ButtonBar* sub_bar = nullptr;    // opens below the button
};

struct ButtonBar {
  int count = 0;
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // the bar's rectangle on the screen
  const char* picture_file = nullptr;
  ButtonBarItem* items = nullptr;
};

// Draws every item: enabled ones in the normal picture, others in the disabled picture.
void Draw_Button_Bar(const ButtonBar* bar);
// Follows the mouse over the bar; the id of the chosen button, or 0.
int Run_Button_Bar(ButtonBar* bar);
// On: every button's rectangle is filled with the environment's background colour first.
void Set_Button_Bar_Background(int on);
