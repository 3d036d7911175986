// The profile manager of the environment folder (see profile_manager_window.h).
#include "platform/zuzivazevu/graphics.h"
#include "platform/zuzivazevu/input.h"
#include "platform/zuzivazevu/prop_sheet.h"
#include "sections/profile_data/tool/profile_manager_window.h"

int main(int argc, char** argv) {
  // Closed, stopped or without a screen (the reason on standard error): no name chosen.
  Set_Unsaved_Exit_Code(1);
  if (Init_Grafik_Mode() != 0) return 1;
  KVXSetFrameTitle("KVX - Profilmanager 2.0");
  Init_Prop_Sheets();
  Init_RFont();
  const int result = Run_Profile_Manager_Window(argc, argv);
  Exit_Prop_Sheets();
  Exit_Grafik_Mode();
  return result;
}
