// Writes an example position with the input defaults of a new position of one application:
//   write_example_position APPLICATION IDENTIFIER FILE-ID TITLE [stiffened | narrow [DEPTH]]
// gives the position file IDENTIFIER_NN.INP and the title file beside it (first four characters
// of the identifier's name, then _NN.TXT). With "stiffened" (application 160) the position is the
// stiffened plate-buckling girder of the examples instead; "narrow" moves its stiffener up to
// 24 mm below the web's upper edge, a subpanel a fiftieth of the web deep (the speed benchmark's
// largest eigenvalue problem), or DEPTH mm below it. Used by the build to fill the examples folder.
#include "base/envlib/file_names.h"
#include "base/envlib/program_state.h"
#include "base/envlib/safe_save.h"
#include "frame/new_position.h"
#include "gui/details_form.h"
#include "position/position_record.h"
#include "frame/position_file.h"
#include "frame/startup_state.h"

#include "position/load_tables.h"
#include "sections/profile_check.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// A parametric flat bar h × t of the position's steel.
void Flat_Bar(const DetailsPosition& p, ProfileRecord* bar, double h, double t) {
  Init_Profile(bar);
  Copy_Material(&p.material, &bar->material);
  bar->source = kProfileParametric;
  bar->type = kFlatBar;
  bar->h = h;
  bar->t_w = t;
  Check_Profile(bar, nullptr, 0, "");
}

// The stiffened girder: welded I h 1240, web 10, flanges 400 × 20, S355, one flat 120 × 12 on
// the right 420 mm below the top edge (narrow: `depth` mm below the web's upper edge), transverse flats 180 × 20 every 1200 mm; the reduced stress
// method with the eigenvalue tool, a rigid end post, in the span, forces on the unstiffened axis;
// two load combinations.
void Stiffened_Buckling_Girder(DetailsPosition* p, bool narrow, double depth) {
  p->material.grade = 2;
  Check_Material(&p->material, 0.0, nullptr, 0, "");
  ProfileRecord& girder = p->girder;
  Init_Profile(&girder);
  Copy_Material(&p->material, &girder.material);
  girder.source = kProfileParametric;
  girder.type = kIProfile;
  girder.h = 1240.0;
  girder.t_w = 10.0;
  girder.b_fo = girder.b_fu = 400.0;
  girder.t_fo = girder.t_fu = 20.0;
  girder.rolled = 0;
  girder.a_o = girder.a_u = 0.0;
  Check_Profile(&girder, nullptr, 0, "");
  p->longitudinal_stiffeners = 1;
  StiffenerGroup& group = p->stiffener_groups[0];
  group.count = 1;
  Flat_Bar(*p, &group.section, 120.0, 12.0);
  group.first_distance = narrow ? girder.t_fo + depth : 420.0;  // from the top of the girder
  group.spacing = 0.0;
  group.side = 0;
  for (int i = 1; i < 3; ++i) p->stiffener_groups[i].count = 0;
  p->transverse_stiffeners = 1;
  Flat_Bar(*p, &p->transverse_section, 180.0, 20.0);
  p->transverse_spacing = 1200.0;
  p->unstiffened_axis = 1;
  BucklingParams& b = p->buckling;
  b.method = kReducedStressMethod;
  b.factor_source = kFactorsByEigenvalueTool;
  b.end_post = 1;
  b.location = 0;
  Reset_Load_Tables(p, 2);
  LoadCombinationRow* rows = p->main_rows;
  std::snprintf(rows[0].name, sizeof rows[0].name, "%s", "Lk 1");
  rows[0].N_Ed = -400.0e3;
  rows[0].M_y_Ed = 1800.0e6;
  rows[0].V_z_Ed = 350.0e3;
  std::snprintf(rows[1].name, sizeof rows[1].name, "%s", "Lk 2");
  rows[1].M_y_Ed = 2400.0e6;
  rows[1].V_z_Ed = 150.0e3;
}

}  // namespace

int main(int argc, char** argv) {
  const bool narrow = (argc == 6 || argc == 7) && std::strcmp(argv[5], "narrow") == 0;
  const bool stiffened = narrow || (argc == 6 && std::strcmp(argv[5], "stiffened") == 0);
  const double depth = argc == 7 ? std::atof(argv[6]) : 24.0;
  if ((argc != 5 && !stiffened) || !(depth > 0 && depth < 1200.0)) {
    std::fprintf(stderr,
                 "usage: %s APPLICATION IDENTIFIER FILE-ID TITLE [stiffened | narrow [DEPTH]]\n",
                 argv[0]);
    return 2;
  }
  // The application number is read once, at its first use: set it before anything runs.
  setenv("DETAILS_APPLICATION", argv[1], 1);
  Refresh_Mode_Flag = 1;  // no message boxes
  const std::string identifier = argv[2];
  const int file_id = std::atoi(argv[3]);
  Set_File_Prefix(identifier.c_str());
  Set_Position_File_Names(identifier, file_id, 1);
  New_Details_Position(&Current_Position);
  if (stiffened) Stiffened_Buckling_Girder(&Current_Position, narrow, depth);
  // Taken through the pages as the window takes it after every input and before it saves: the
  // file is the one the program writes for this position, so that opening and saving it changes
  // nothing.
  Copy_Position_To_Form(&Current_Position);
  Refresh_After_Input();
  Store_Form_In_Position(&Current_Position);
  if (Save_Position_File() != 0) {
    std::fprintf(stderr, "%s: the position file of %s could not be written\n", argv[0],
                 identifier.c_str());
    return 1;
  }
  const std::size_t slash = identifier.find_last_of('/');
  const std::string directory = slash == std::string::npos ? "" : identifier.substr(0, slash + 1);
  const std::string name = identifier.substr(slash == std::string::npos ? 0 : slash + 1);
  char suffix[32];
  std::snprintf(suffix, sizeof suffix, "_%02d.TXT", file_id);
  const std::string title_path = directory + name.substr(0, 4) + suffix;
  if (Save_File_Safely(title_path.c_str(), [file_id, argv](std::FILE* title) {
        return std::fprintf(title, "%d:%s\n", file_id, argv[4]) < 0 ? 1 : 0;
      }) != 0) {
    std::fprintf(stderr, "%s: %s could not be written\n", argv[0], title_path.c_str());
    return 1;
  }
  Release_Details_Position(&Current_Position);
  return 0;
}
