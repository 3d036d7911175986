// The input check of a buckling panel.
#include "details/beulen/panel/panel_input_check.h"

#include <cmath>

#include "codepage/codepage.h"
#include "base/print/markup_kit.h"
#include "base/print/print_paragraphs.h"
#include "platform/zuzivazevu/message_box.h"
#include "sections/profile_check.h"
#include "sections/stiffener_foot.h"

namespace {

const char* const P = Print_Line_Prefix;

// Points of the section model that one stiffener of the type needs; 0 for a type the model
// cannot place on a plate.
int Model_Points_Per_Stiffener(int type) {
  switch (type) {
    case kFlatBar:
      return 2;
    case kAngle:
      return 3;
    case kTProfile:
    case kHalfIProfile:
      return 4;
    case kCProfile:
    case kUProfile:
    case kTrapezoid:
      return 5;
    default:
      return 0;
  }
}

void Print_Line(std::FILE* print_list, const char* text, const char* marker) {
  if (print_list) Qlt_Printf(print_list, "%s%s %s\n", P, text, marker);
}

constexpr const char* kTwoWebs =
    "Querlastbeulen: Träger mit zwei Stegen können nicht berechnet werden"_cp;

}  // namespace

int Check_Panel_Input(BucklingPanel* panel, std::FILE* print_list, int interactive) {
  if (!panel) return 1;
  ProfileRecord& girder = panel->girder;
  if (Check_Profile(&girder, print_list, interactive, "Trägerprofil: "_cp) != 0) return 1;
  const bool box = girder.type == kBoxGirder;

  // The stiffener sections, and the points the section model needs for the largest of them.
  int points = 0;
  for (PanelStiffenerBlock& block : panel->blocks) {
    if (block.count <= 0) continue;
    const int failed = Check_Profile(&block.section, print_list, interactive, "Steifen: ");
    const int c = Model_Points_Per_Stiffener(block.section.type);
    if (failed != 0 || c == 0) {
      Print_Line(print_list, "interner Datenfehler", Mark_Exclaim_Red());
      return 1;
    }
    if (c > points) points = c;
  }
  const int n_max = points > 0 ? (box ? 92 : 95) / points : 0;

  if (girder.type == kRectangularHollow && std::fabs(panel->F_z_Ed) > 0.001) {
    Print_Line(print_list, kTwoWebs, Mark_Exclaim_Red());
    panel->F_z_Ed = 0.0;
  }

  // Stiffener positions: the web, and for the box girder also both flanges.
  struct Plate {
    double t, width;
  };
  const Plate plates[3] = {{girder.t_w, girder.h - girder.t_fo - girder.t_fu},
                           {girder.t_fo, girder.b_fo - 2.0 * girder.t_w},
                           {girder.t_fu, girder.b_fu - 2.0 * girder.t_w}};
  int error = 0;
  int total = 0;  // stiffeners taken so far; each web stiffener of a box girder counts twice
  bool limit_reached = false;
  for (int k = 0; k < (box ? 3 : 1); ++k) {
    PanelStiffenerBlock& block = panel->blocks[k];
    if (block.count <= 0) continue;
    if (limit_reached) {
      block.count = 0;
      continue;
    }
    const double o = Stiffener_Foot_Width(&block.section, plates[k].t);
    const int weight = box && k == kPanelWeb ? 2 : 1;
    if (block.count > kPanelDistanceCount) block.count = kPanelDistanceCount;
    int taken = 0;
    while (taken < block.count && total + weight < n_max) {
      total += weight;
      ++taken;
    }
    if (taken < block.count) {
      block.count = taken;
      limit_reached = true;
      if (interactive) PrintMessage("Max. Anzahl Steifen > %d: Wird angepasst!", n_max);
      if (taken == 0) continue;
    }
    double rest = plates[k].width;
    for (int j = 0; j < block.count; ++j) rest -= block.distances[j];
    if (block.distances[0] - o / 2.0 < 0.001 || rest - o / 2.0 < 0.001) {
      Print_Line(print_list, "Mindestens eine Steife liegt außerhalb des Beulfelds"_cp,
                 Mark_Exclaim_Red());
      error = 1;
    }
    for (int j = 1; j < block.count; ++j) {
      if (block.distances[j] < o) {
        Print_Line(print_list, "Steifen überlappen sich"_cp, Mark_Exclaim_Red());
        error = 1;
        break;
      }
    }
  }

  if (std::fabs(panel->F_z_Ed) > 0.001) {
    if (box) {
      Print_Line(print_list, kTwoWebs, Mark_Exclaim_Red());
      panel->F_z_Ed = 0.0;
      return error;
    }
    if (panel->s_s > panel->a + 0.001) {
      Print_Line(print_list,
                 "Querlastbeulen: Lasteinleitungslänge > Beulfeldlänge, wird angepasst"_cp,
                 Mark_Exclaim_Violet());
      panel->s_s = panel->a;
    }
    if (panel->a_R > 0.1) {
      const char* dropped = nullptr;
      if (panel->a_R > panel->a + 0.001)
        dropped = "Querlastbeulen: Abstand zweier Einzellasten > Beulfeldlänge, Doppellast wird "
                  "nicht untersucht"_cp;
      else if (panel->a_R > plates[kPanelWeb].width + 0.001)
        dropped = "Querlastbeulen: Abstand zweier Einzellasten > Beulfeldhöhe, Doppellast wird "
                  "nicht untersucht"_cp;
      else if (panel->s_s > panel->a_R + 0.001)
        dropped = "Querlastbeulen: Lasteinleitungslänge > Abstand zweier Einzellasten, "
                  "Doppellast wird nicht untersucht"_cp;
      if (dropped) {
        Print_Line(print_list, dropped, Mark_Exclaim_Violet());
        panel->a_R = 0.0;
      }
    }
  }
  return error;
}
