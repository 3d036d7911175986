// The annex editor of the environment folder, Annexor NAME (see annex_program.h).
#include "codepage/codepage.h"
#include "gui/nad/annexor/annex_program.h"
#include "platform/zuzivazevu/graphics.h"
#include "platform/zuzivazevu/input.h"
#include "platform/zuzivazevu/prop_sheet.h"

int main(int argc, char** argv) {
  // Without a screen nothing can be edited: the end of a run that saved nothing (the reason is
  // on standard error).
  if (Init_Grafik_Mode() != 0) return 0;
  KVXSetFrameTitle("KVX - Nationale Anhänge"_cp);
  Init_Prop_Sheets();
  Init_RFont();
  const int saved = Run_Annex_Program(argc > 1 ? argv[1] : "");
  Exit_Prop_Sheets();
  Exit_Grafik_Mode();
  return saved;
}
