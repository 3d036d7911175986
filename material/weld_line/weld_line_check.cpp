// The weld-line section check in one pass: the line cross-section, the stresses at the weld end
// points and their verification, with the derivation written into the print list on the way.
#include <cmath>

#include "codepage/codepage.h"
#include "base/print/markup_kit.h"
#include "base/print/print_paragraphs.h"
#include "material/weld_line/weld_line.h"
#include "material/weld_line/weld_line_internal.h"
#include "platform/zizuviverav/layout_records.h"

using namespace weld_line;

namespace {

// The switches that the check forces on for a fully penetrated butt weld come back as they were.
class RestoredSwitches {
 public:
  explicit RestoredSwitches(WeldLineSection& s)
      : s_(s), tips_(s.section_switch), throat_(s.skip_input_check) {}
  ~RestoredSwitches() {
    s_.section_switch = tips_;
    s_.skip_input_check = throat_;
  }
  RestoredSwitches(const RestoredSwitches&) = delete;
  RestoredSwitches& operator=(const RestoredSwitches&) = delete;

 private:
  WeldLineSection& s_;
  int tips_, throat_;
};

void Clear_Results(WeldLineSection& s) {
  s.U_max = 0.0;
  for (int k = 0; k < kWeldLineCount; ++k) {
    s.U_position[k] = 0.0;
    s.sigma_x_max[k] = s.sigma_x_min[k] = s.tau_y_max[k] = s.tau_z_max[k] = 0.0;
  }
  s.sigma_perp = s.tau_perp = s.tau_par = 0.0;
  s.sigma_1w_Ed = s.f_1w_d = s.sigma_2w_Ed = s.f_2w_d = 0.0;
  s.sigma_w_x = s.tau_w_y = s.tau_w_z = 0.0;
  s.F_w_Ed = s.F_w_Rd = 0.0;
}

// The list of the welds without a drawing.
void Print_Weld_Table(const WeldLineSection& s, const LineSection& ls, const PrintSwitches& out) {
  std::FILE* const list = out.list;
  if (!list || out.detail < 1) return;
  // The first stop lies beyond the longest label, "Linie 12: " (10 characters of 0.18 cm), so
  // that every row's values start at the same stops.
  const double tabs[2] = {2.0, 4.5};
  Qlt_Set_Tabs(1, nullptr, tabs, 2);
  if (ls.line_mode)
    Qlt_Printf(list, "%s╬HQuerschnittslinien:\n"_cp, Print_Line_Prefix);
  else
    Qlt_Printf(list, "%s╬HSchweißnähte:\n"_cp, Print_Line_Prefix);
  const double indent = Qlt_Get_Indent();
  if (out.detail >= 2) Qlt_Set_Indent(indent + 0.3);
  Print_Weld_List(s, ls, list, false);
  Qlt_Set_Indent(indent);
  if (out.detail >= 2) Qlt_Add_Space_Before(0.3);
}

}  // namespace

int Check_Weld_Line_Section(WeldLineSection* section, std::FILE* print_list, int detail,
                            int details_flag, int drawing_flag, int distribution_flag) {
  if (!section) return 1;
  WeldLineSection& s = *section;
  PrintSwitches out;
  out.list = print_list;
  out.detail = detail;
  out.details = details_flag != 0;
  out.drawing = drawing_flag != 0;
  out.distribution = distribution_flag != 0;
  std::FILE* const list = print_list;

  Clear_Results(s);
  const RestoredSwitches restored(s);
  LineSection ls;
  for (WeldLine& line : ls.lines)
    for (double& v : line.v) v = -1.0;
  const double indent = Qlt_Get_Indent();
  auto error_end = [&]() {
    s.U_max = -1.0;
    Qlt_Set_Indent(indent);
    return 1;
  };

  if (Build_Line_Section(s, ls, out)) return error_end();
  if (list && detail >= 2) Qlt_Add_Space_Before(0.3);
  if (list && out.drawing) {
    if (detail >= 1) {
      QLT_reserveSpaceCM(list, 6.0);
      Qlt_Printf(list, "%s╬HBerechnungsquerschnitt:\n"_cp, Print_Line_Prefix);
    }
    Draw_Line_Section(s, ls, list);
  } else {
    Print_Weld_Table(s, ls, out);
  }
  Prepare_Torsion(ls);
  Print_Design_Forces(s, ls, out);
  Print_Section_Values(s, ls, out);
  if (Distribute_Forces(s, ls, out)) {
    Qlt_Add_Space_Before(0.3);
    return error_end();
  }
  Print_End_Points(ls, out);
  Print_Stresses(s, ls, out);
  Add_Torsion_Stresses(ls);
  Print_Extremes(ls, out);
  Qlt_Set_Indent(indent);

  int failed = 0;
  if (ls.line_mode) {
    for (int n = 0; n < kWeldLineCount; ++n) {
      const Extremes e = Line_Extremes(&ls.lines[n], 1);
      s.sigma_x_max[n] = e.sigma_max;
      s.sigma_x_min[n] = e.sigma_min;
      s.tau_y_max[n] = e.tau_y_max;
      s.tau_z_max[n] = e.tau_z_max;
    }
  }
  if (s.verification >= 1 && !ls.line_mode) {
    Print_Verification_Head(s, ls, out);
    failed = Verify_Welds(s, ls, out);
    Qlt_Set_Indent(indent);
    Print_Result(s, ls, out);
    Qlt_Set_Indent(indent);
    if (list && detail >= 1) Qlt_Add_Space_Before(0.3);
  } else if (list) {
    Qlt_Add_Space_Before(0.3);
  }
  Qlt_End_Paragraph(list);
  // An M_x that the lines cannot carry leaves the welds unverified for it.
  if (ls.torsion_refused) return error_end();
  return failed;
}
