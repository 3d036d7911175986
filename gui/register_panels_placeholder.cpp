// Panels of the input pages not built yet; these stand-ins show a line that says so.
#include "gui/register_panels.h"

#include "base/codepage/codepage.h"
#include "base/widgets/scroll_view.h"
#include "platform/zuzivazevu/graphics.h"

namespace {

void Not_Built_Note(int view, int x, int* y, const char* what) {
  if (!y) return;
  Add_View_Text(view, x, *y + 14, what, 0x1000, Nearest_Color_Index(150, 0, 0), 0);
  *y += 22;
}

}  // namespace

// not built yet
int Build_Stiffener_Page(DetailsPosition*, int view, int x, int* y, int, int, int, int) {
  Not_Built_Note(view, x, y, "Eingabe der Steifen: noch nicht verfügbar"_cp);
  return y ? *y : 0;
}

// not built yet
void Build_Crane_Runway_Page(DetailsPosition*, int view, int x, int* y, int, int, int, int) {
  Not_Built_Note(view, x, y, "Eingabe der Kranbahn: noch nicht verfügbar"_cp);
}

// not built yet
void Build_Fatigue_Factor_Page(DetailsPosition*, int view, int x, int* y, int, int, int, int) {
  Not_Built_Note(view, x, y, "Schadensäquivalente Beiwerte: noch nicht verfügbar"_cp);
}

// not built yet
void Build_Check_Selection_Page(DetailsPosition*, int view, int x, int* y, int, int, int, int) {
  Not_Built_Note(view, x, y, "Auswahl der Nachweise: noch nicht verfügbar"_cp);
}
