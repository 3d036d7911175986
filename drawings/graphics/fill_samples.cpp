// The sample sheet of the viewer's 65 fill colours, six to a row.
#include "codepage/codepage.h"
#include "base/envlib/file_names.h"
#include "base/print/print_paragraphs.h"
#include "base/print/text_blocks.h"
#include "drawings/plot_graphics.h"
#include "viewer/print_list_viewer.h"

// Writes a block with one numbered box per fill colour to a print list. Show_Fill_Colour_Samples
// lets it write to a temporary file and then opens that file in the viewer.
void Plot_Fill_Colour_Samples(std::FILE* print_list) {
  Print_Text_Block(print_list, "%s",
                   "╬bAuswahl an Füllmustern zur Schichtdarstelllung im Ausdruck:"_cp);
  Qlt_End_Paragraph(print_list);
  Plot_Begin_Block(print_list, 0.0, 26.0, 15.0, 0.0, 1.0, 1.0, 0.0, nullptr);
  double x = 0.0, y = 0.0;
  for (int i = 0; i <= 64; ++i) {
    Plot_Fill_Colour(i);
    Plot_Filled_Box(x, y, x + 2.5, y + 2.0);
    Plot_Rectangle(x, y, x + 2.5, y + 2.0);
    // A small box in colour 0 lies under the number, so that the sample's own filling does not run
    // through it.
    Plot_Fill_Colour(0);
    Plot_Filled_Box(x + 1.0, y + 0.75, x + 1.5, y + 1.25);
    char number[8];
    std::snprintf(number, sizeof number, "%d", i);
    Plot_Text_Centred(x + 1.25, y + 1.0, number);
    // The sixth box starts at 12.5 and ends the row at the block's width of 15; steps of 2.5 are
    // exact in binary.
    if (x >= 12.5) {
      x = 0.0;
      y += 2.0;
    } else {
      x += 2.5;
    }
  }
  Fprintf_If_Open(print_list, " -1\n");
}

int Show_Fill_Colour_Samples() {
  std::FILE* file = Open_Prefixed_File(".TMP", "w");
  if (!file) return 0;
  Plot_Fill_Colour_Samples(file);
  // Closing writes out the buffered text before the viewer reads the file.
  std::fclose(file);
  char name[kMaxPathLength + 1];
  Make_Prefixed_Name(name, ".TMP", kMaxPathLength + 1);
  return Quick_QLT_View(Get_File_Prefix(), name);
}
