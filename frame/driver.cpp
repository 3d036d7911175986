#include "frame/driver.h"

#include "codepage/codepage.h"
#include "base/envlib/allocation.h"
#include "base/envlib/checked_memory.h"
#include "base/envlib/file_names.h"
#include "base/envlib/program_state.h"
#include "base/envlib/text_helpers.h"
#include "base/print/list_output.h"
#include "base/print/headings.h"
#include "base/print/markup_kit.h"
#include "base/print/print_paragraphs.h"
#include "base/print/title_file.h"
#include "base/print/print_list_aux.h"
#include "details/beulen/buckling_check.h"
#include "details/ermued/fatigue_check.h"
#include "details/ermued/load_introduction_check.h"
#include "details/ermued/wheel_loads.h"
#include "drawings/plot_palette.h"
#include "drawings/position_drawings.h"
#include "position/combination_result.h"
#include "position/crane_runway_records/fatigue_params.h"
#include "frame/failure_text.h"
#include "frame/input_check.h"
#include "frame/input_protocol.h"
#include "position/position_record.h"
#include "position/print_list_frame.h"
#include "frame/position_file.h"
#include "gui/details_form.h"
#include "frame/preconditions.h"
#include "frame/result_file.h"
#include "base/envlib/save_failure.h"
#include "viewer/print_list_viewer.h"
#include "base/norm_designations/norm_designations.h"
#include "nad/print/ec3_annex_print.h"
#include "nad/print/literature_list.h"
#include "nad/sets/active_set.h"
#include "platform/zizuviverav/layout_records.h"
#include "platform/zuzivazevu/environment.h"
#include "sections/material_print.h"
#include "sections/safety_factors.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

// The level of the chapter headings: 1, or in application 181 the caller's current level.
int kChapterLevel = 1;
const char* const P = "";  // the line prefix of every print line

void Space(std::FILE* list) {
  if (list != nullptr) Qlt_Add_Space_Before(0.3);
}

void Chapter(std::FILE* list, const char* title) {
  Qlt_End_Paragraph(list);
  QLT_reserveSpaceCM(list, 3.0);
  Current_Heading_Level = kChapterLevel;
  Print_Heading(list, kChapterLevel, "%s", title);
  Current_Heading_Level = kChapterLevel + 1;
}

void Close_Heading_Level(std::FILE* list) {
  Qlt_End_Paragraph(list);
  QLT_setBookmark(list, 0x11, nullptr);
  QLT_setBookmark(list, 0x14, nullptr);
}

// The norm code of the title block: 24 buckling (and load introduction without crane runway),
// 26 fatigue, 27 load introduction with crane runway.
int Title_Norm_Code(const DetailsPosition* p) {
  if (p->fatigue_kind) return 26;
  if (p->load_introduction_kind && p->crane_runway_flag) return 27;
  return 24;
}

void Print_Title_Block(const DetailsPosition* p, std::FILE* list) {
  Qlt_Printf(list, "%s", "Sonderprobleme nach Eurocode 3  ╬S"_cp);
  Qlt_Printf(list, "%s, ", Get_Norm_Designation(Title_Norm_Code(p), 1, 1));
  const char* title = Get_Active_NAD_Title();
  Qlt_Printf(list, "NA: %s", title != nullptr ? title : "");
  Qlt_Printf(list, "\n");
  const char* preface = p->print_options.preface;
  if (CurOb_Application_Number() != 181 && preface != nullptr && *preface != '\0') {
    Space(list);
    Print_Preface(list, preface);
  }
}

// The safety-factor selection of the load-introduction kind.
int Load_Intro_Factor_Selection(const DetailsPosition* p) {
  const LoadIntroParams& li = p->load_introduction;
  const bool top = p->transverse_loads.bottom_flange == 0;
  int selection = 0;
  if (li.check_uls) selection += 4;
  if (li.check_sls && p->crane_runway_flag) selection += 0x400;
  if (li.check_transverse && top) selection += 8;
  if (top && p->crane_runway_flag && p->crane_runway.connection == kRailShearFixed &&
      p->crane_runway.fixing != 0) {
    selection += 2;
  }
  return selection;
}

void Print_Input_Part(DetailsPosition* p, std::FILE* list, int level) {
  const PrintOptions& o = p->print_options;
  if (o.input_parameters) Chapter(list, "Eingabeprotokoll");
  // An input that is no number or beyond the bound of its domain can be neither printed nor drawn,
  // nor what is computed from it; the input check names it.
  if (Has_Unprintable_Inputs(p)) {
    Current_Heading_Level = kChapterLevel;
    return;
  }
  if (o.graphics) {
    Qlt_End_Paragraph(list);
    double scale = Print_Position_Sketch(p, list);
    if (p->buckling_kind && o.additional_information) Draw_Buckling_Panel(p, list, scale);
  }
  if (o.input_parameters) {
    Qlt_Printf(list, "%s╬HStahlsorte\n"_cp, P);
    Print_Material_Input(&p->material, list, 5, o.additional_information, "");
    Print_Details_Input(p, list, level, o.additional_information);
  }
  if (p->fatigue_kind) {
    Print_Detail_Categories(&p->fatigue, list);
    if (o.safety_factors) {
      Qlt_Printf(list, "%s╬HMaterialsicherheitsbeiwert\n"_cp, P);
      Print_Fatigue_Safety_Factor(&p->fatigue, list);
    }
  } else if (o.safety_factors) {
    int selection = 0;
    if (p->buckling_kind) selection = 4 | 8;
    if (p->load_introduction_kind) selection = Load_Intro_Factor_Selection(p);
    if (selection != 0) {
      Qlt_Printf(list, "%s╬HMaterialsicherheitsbeiwerte\n"_cp, P);
      Print_Safety_Factors(&p->safety_factors, list, selection);
    }
  }
  Current_Heading_Level = kChapterLevel;
}

void Release_Results(DetailsPosition* p) {
  if (p->main_results != nullptr) Kvx_Free(__FILE__, __LINE__, "null", p->main_results);
  if (p->ultimate_results != nullptr) Kvx_Free(__FILE__, __LINE__, "null", p->ultimate_results);
  p->main_results = nullptr;
  p->ultimate_results = nullptr;
}

CombinationResult* New_Results(int count) {
  if (count <= 0) return nullptr;
  void* rows = Kvx_Calloc(__FILE__, __LINE__, "null", static_cast<std::size_t>(count),
                          sizeof(CombinationResult));
  if (rows == nullptr) Abort_Out_Of_Memory();
  return static_cast<CombinationResult*>(rows);
}

void Allocate_Results(DetailsPosition* p) {
  Release_Results(p);
  p->main_results = New_Results(p->main_count);
  p->ultimate_results = New_Results(p->ultimate_count);
  p->max_utilisation = 0.0;
  p->governing = 0;
  p->preconditions = 0;
  p->error = 0;
}

// The heading text of a combination: its name in grey, or its non-zero forces.
std::string Combination_Heading(const LoadCombinationRow& row, int number, int in_plane) {
  char part[96];
  std::snprintf(part, sizeof part, "Lk %d: ", number);
  std::string text = part;
  char name[sizeof row.name + 1];
  std::snprintf(name, sizeof name, "%s", row.name);
  Trim_Blanks(name);
  if (*name != '\0') {
    text += Grey_Text(name);
  } else {
    const char* sep = "";
    auto add = [&](const char* format, double value) {
      if (std::fabs(value) <= 0.001) return;
      text += Format_Text(format, sep, value);
      sep = ", ";
    };
    add("%sN╬\\Ed╬r = %.1lf kN"_cp, row.N_Ed * 0.001);
    add("%sM╬\\y,Ed╬r = %.1lf kNm"_cp, row.M_y_Ed * 0.000001);
    add("%sV╬\\z,Ed╬r = %.1lf kN"_cp, row.V_z_Ed * 0.001);
    if (!in_plane) {
      add("%sM╬\\z,Ed╬r = %.1lf kNm"_cp, row.M_z_Ed * 0.000001);
      add("%sV╬\\y,Ed╬r = %.1lf kN"_cp, row.V_y_Ed * 0.001);
      add("%sM╬\\x,Ed╬r = %.1lf kNm"_cp, row.M_x_Ed * 0.000001);
    }
  }
  if (text.size() > 99) text = text.substr(0, 98) + " ...";
  return text;
}

struct PassState {
  int level = 1;      // print detail level of the checks
  int in_plane = 1;   // only N, M_y and V_z count
  int first_failed = 0;  // number of the first failed combination, 0 none
  FailureText failures;
};

// Runs the buckling check of combination i (from 0); with a print list under its heading.
void Check_Buckling_Combination(DetailsPosition* p, int i, std::FILE* list, PassState& s,
                                bool heading, const char* suffix) {
  const LoadCombinationRow& row = p->main_rows[i];
  if (list != nullptr && heading) {
    std::string text = Combination_Heading(row, i + 1, s.in_plane);
    if (suffix != nullptr) text += suffix;
    Print_Heading_With_Flags(list, Current_Heading_Level, 0x13, "%s", text.c_str());
    Space(list);
  }
  const PrintOptions& o = p->print_options;
  int failed = Calc_Buckling_Load_Case(p, &row, &p->main_results[i], i, list, s.level, o.sketches,
                                       o.additional_information);
  if (failed != 0) {
    s.failures.Add(i + 1);
    p->error = 1;
    if (s.first_failed == 0) s.first_failed = i + 1;
  }
  if (list != nullptr && heading) Close_Heading_Level(list);
}

bool Combination_Skipped(const DetailsPosition* p, int i, int in_plane) {
  return i > 0 && !Is_Load_Row_Nonzero(&p->main_rows[i], in_plane);
}

void Given_Stress_Rows(DetailsPosition* p, std::FILE* list, PassState& s) {
  PrintOptions& o = p->print_options;
  const BucklingParams& b = p->buckling;
  std::FILE* row_list = list;
  if (o.result_detail == 3 && o.tabular_detail == 0) row_list = nullptr;
  if (o.result_detail >= 3) o.result_detail = 1;
  if (p->main_results == nullptr) {
    p->error = 1;
    return;
  }
  // Every calculated row is kept: the largest utilisation and the flags of all rows count, so
  // that a failed or governing row is not lost behind a later one.
  CombinationResult governing{};
  bool any = false;
  int any_failed = 0;
  int flags = 0;
  for (int r = 0; r < kGivenStressStates; ++r) {
    const bool z = b.transverse_load != 0;
    if (!(std::fabs(b.sigma_top[r]) >= 0.001 || std::fabs(b.sigma_bottom[r]) >= 0.001 ||
          std::fabs(b.tau[r]) >= 0.001 || (z && std::fabs(b.sigma_z[r]) >= 0.001))) {
      continue;
    }
    if (row_list != nullptr) {
      std::string text;
      const char* sep = "";
      if (std::fabs(b.sigma_top[r]) > 0.001 || std::fabs(b.sigma_bottom[r]) > 0.001) {
        text += Format_Text("%s╠╬\\o╬r = %.1lf N/mm²"_cp, sep, b.sigma_top[r]);
        sep = ", ";
        text += Format_Text("%s╠╬\\u╬r = %.1lf N/mm²"_cp, sep, b.sigma_bottom[r]);
      }
      if (std::fabs(b.tau[r]) > 0.001) {
        text += Format_Text("%sÍ = %.1lf N/mm²"_cp, sep, b.tau[r]);
        sep = ", ";
      }
      if (z && std::fabs(b.sigma_z[r]) > 0.001) {
        text += Format_Text("%s╠╬\\z╬r = %.1lf N/mm²"_cp, sep, b.sigma_z[r]);
      }
      Print_Heading_No_Bookmark(row_list, Current_Heading_Level, "%s", text.c_str());
      Space(row_list);
    }
    CombinationResult* row = &p->main_results[0];
    *row = CombinationResult{};
    int failed = Calc_Buckling_Load_Case(p, nullptr, row, r, row_list, s.level, o.sketches,
                                         o.additional_information);
    if (failed != 0) {
      any_failed = 1;
      s.failures.Add(r + 1);
      if (s.first_failed == 0) s.first_failed = 1;
    }
    flags |= row->preconditions;
    if (!any || row->u > governing.u || row->u < -0.001) governing = *row;
    any = true;
    if (row_list != nullptr) Close_Heading_Level(row_list);
  }
  if (any) {
    governing.preconditions = flags;
    p->main_results[0] = governing;
  }
  if (any_failed) p->error = 1;
}

void Print_Result_Table(DetailsPosition* p, std::FILE* list) {
  const int count = p->main_count;
  const CombinationResult* rows = p->main_results;
  bool show_f = false, show_p = false, show_v = false, show_pvi = false, show_vfi = false;
  double table_max = 0.0;
  for (int i = 0; rows != nullptr && i < count; ++i) {
    show_f = show_f || rows[i].u_f > 0.001;
    show_p = show_p || rows[i].u_p > 0.001;
    show_v = show_v || rows[i].u_v > 0.001;
    show_pvi = show_pvi || rows[i].u_pvi > 0.001;
    show_vfi = show_vfi || rows[i].u_vfi > 0.001;
    if (i == 0 || rows[i].u > table_max) table_max = rows[i].u;
  }
  const bool precondition_column = p->buckling.no_precondition_check == 0;
  const int n = show_f + show_p + show_v + show_pvi + show_vfi;
  const int m = n + (precondition_column ? 1 : 0);
  if (m == 1) show_f = show_p = show_v = show_pvi = show_vfi = false;

  Chapter(list, "Ergebnistabelle");
  Qlt_Printf(list, "%s╬HAusnutzungen\n"_cp, P);
  Qlt_End_Paragraph(list);
  QLT_setFlags(list, 0x280);
  std::fprintf(list, "#SHOWTABLE\n0 0 0\n1 1 -1 -1 5");
  if (count > 20) std::fprintf(list, " 0 0 0 0 0 0 0 %d", 2);
  std::fprintf(list, "\n4.4 4.6 %.1lf %.1lf %.1lf\n", 8.0 * n + 4.5, 8.0 * n + 4.5, 8.0 * m + 4.5);
  std::fprintf(list, " Lk  ");
  if (show_f) std::fputs("  U╬\\f╬r    "_cp, list);
  if (show_p) std::fputs("  U╬\\p╬r    "_cp, list);
  if (show_v) std::fputs("  U╬\\v╬r    "_cp, list);
  if (show_pvi) std::fputs("  U╬\\pvi╬r  "_cp, list);
  if (show_vfi) std::fputs("  U╬\\vfi╬r  "_cp, list);
  std::fputs("   U    ", list);
  if (precondition_column) std::fputs(" Vorauss.", list);
  std::fputs("\n --  ", list);
  for (int c = 0; c < (show_f + show_p + show_v + show_pvi + show_vfi) + 1; ++c) {
    std::fputs("  ---   ", list);
  }
  if (precondition_column) std::fputs(" erfüllt"_cp, list);
  std::fputs("\n", list);
  for (int i = 0; rows != nullptr && i < count; ++i) {
    const CombinationResult& r = rows[i];
    std::fprintf(list, " %-4d", i + 1);
    if (show_f) Print_Utilisation_Cell(list, r.u, r.u_f);
    if (show_p) Print_Utilisation_Cell(list, r.u, r.u_p);
    if (show_v) Print_Utilisation_Cell(list, r.u, r.u_v);
    if (show_pvi) Print_Utilisation_Cell(list, r.u, r.u_pvi);
    if (show_vfi) Print_Utilisation_Cell(list, r.u, r.u_vfi);
    if (r.u <= 0.001) {
      std::fputs("  ---   ", list);
    } else {
      const bool red = r.u > 1.001;
      const bool top = std::fabs(r.u - table_max) < 0.0001;
      if (red) {
        std::fputs(Markup_Red(), list);
      } else if (top) {
        std::fputs(Markup_Blue(), list);
      }
      List_Printf(list, "%7.3lf", r.u);
      std::fputs(top ? "╬H*╬r"_cp : red ? "╬H!╬r"_cp : " ", list);
      if (red || top) std::fputs(Markup_Colour_Off(), list);
    }
    if (precondition_column) {
      if (r.preconditions == 0) {
        std::fprintf(list, "    %sja%s  ", Markup_Blue(), Markup_Colour_Off());
      } else {
        std::fprintf(list, "   %snein%s ", Markup_Red(), Markup_Colour_Off());
      }
    }
    std::fputs("\n", list);
  }
  std::fputs("#END_OF_TEXT\n", list);
  QLT_setYPositionCM(list, 1, -0.5);
  QLT_setFlags(list, 0x380);
  Qlt_Set_Para_Style(3);
  int item = 0;
  if (show_f) Print_List_Item(list, item++, 3, "U╬\\f╬r: Ausnutzung aus Querlastbeulen"_cp);
  if (show_p) Print_List_Item(list, item++, 3, "U╬\\p╬r: Ausnutzung aus Plattenbeulen"_cp);
  if (show_v) Print_List_Item(list, item++, 3, "U╬\\v╬r: Ausnutzung aus Schubbeulen"_cp);
  if (show_pvi) {
    Print_List_Item(list, item++, 3, "U╬\\pvi╬r: Ausnutzung aus Interaktion Platte/Schub"_cp);
  }
  if (show_vfi) {
    Print_List_Item(list, item++, 3, "U╬\\vfi╬r: Ausnutzung aus Interaktion Schub/Querlast"_cp);
  }
  Print_List_Item(list, item++, 3, "U: Gesamtausnutzung");
  Qlt_Printf(list, "\n");
  Qlt_Printf(list, "%s", "╬H*╬r) maximale Ausnutzung\n"_cp);
  Qlt_Set_Para_Style(4);
  Space(list);
}

// The governing values of the end result (without error flag and with combinations).
void Find_Governing(DetailsPosition* p) {
  p->governing = -1;
  if (p->error) return;
  if (p->buckling_kind) {
    const int count = p->main_count;
    const CombinationResult* rows = p->main_results;
    if (rows == nullptr || count <= 0) return;
    double best = 0.0;
    int found = 0;
    for (int i = 0; i < count; ++i) {
      if (rows[i].preconditions != 0 && (found == 0 || rows[i].u > best)) {
        best = rows[i].u;
        found = i + 1;
      }
    }
    if (found != 0) p->preconditions = found;
    p->governing = 1;
    p->max_utilisation = rows[0].u;
    for (int i = 0; i < count; ++i) {
      if (rows[i].u < -0.001) {
        p->governing = i + 1;
        p->max_utilisation = rows[i].u;
        break;
      }
      if (rows[i].u > p->max_utilisation) {
        p->max_utilisation = rows[i].u;
        p->governing = i + 1;
      }
    }
  } else if (p->fatigue_kind) {
    const FatigueParams& f = p->fatigue;
    if (f.count <= 0) return;
    p->governing = 1;
    p->max_utilisation = f.points[0].utilisation;
    for (int i = 0; i < f.count && i < kNotchPointsMax; ++i) {
      const double u = f.points[i].utilisation;
      if (u < -0.001) {
        p->governing = i + 1;
        p->max_utilisation = u;
        break;
      }
      if (u > p->max_utilisation) {
        p->max_utilisation = u;
        p->governing = i + 1;
      }
    }
  } else if (p->load_introduction_kind) {
    double max_u = 0.0;
    bool stop = false;
    auto scan = [&](const CombinationResult* rows, int count) {
      for (int i = 0; rows != nullptr && i < count && !stop; ++i) {
        if (rows[i].u < -0.001) {
          max_u = rows[i].u;
          stop = true;
        } else if (rows[i].u > max_u) {
          max_u = rows[i].u;
        }
      }
    };
    scan(p->main_results, p->main_count);
    if (!(max_u < -0.001)) scan(p->ultimate_results, p->ultimate_count);
    const double li = p->load_introduction.max_u;
    if (!(max_u < -0.001) && (li > max_u || li < -0.001)) max_u = li;
    p->max_utilisation = max_u;
  }
}

void Print_End_Result(DetailsPosition* p, std::FILE* list, PassState& s, int detail) {
  const double u = p->max_utilisation;
  const int count = p->main_count;
  if (p->error || u < -0.001 || u > 999.999) {
    Print_Red_Line(list, "Fehler bei den Nachweisen");
    Space(list);
    Qlt_Printf(list, "%s╬B%s\n"_cp, P, Verdict_Not_Satisfied());
    if (p->error) {
      Space(list);
      Print_Check_Not_Possible(list, s.failures.Text().c_str());
      if (s.first_failed != 0) p->governing = s.first_failed;
    }
    Space(list);
    return;
  }
  const bool preconditions_shown = p->buckling_kind && p->buckling.no_precondition_check == 0;
  const bool preconditions_met = p->buckling.failed_preconditions == 0;
  if (u > 0.001) {
    Qlt_Set_Tab(0, p->fatigue_kind ? 25.0 : 23.0);
    const char* emphasis = detail >= 1 ? "╬H"_cp : "";
    char label[96];
    if (p->fatigue_kind) {
      std::snprintf(label, sizeof label, "%s%sErmüdungsnachweis"_cp, P, emphasis);
      Qlt_Printf(list, "%s", label);
      if (p->fatigue.count > 1 && p->governing > 0) Qlt_Printf(list, " [Pkt. %d]", p->governing);
    } else {
      std::snprintf(label, sizeof label, "%s%sMaximale Ausnutzung", P, emphasis);
      Qlt_Printf(list, "%s", label);
      if (p->buckling_kind && count > 1 && p->governing > 0) {
        Qlt_Printf(list, " [Lk %d]", p->governing);
      }
    }
    Qlt_Printf(list, "%s", ":╬r ╬t"_cp);
    Qlt_Printf(list, "max U = %.3lf  %s  1  %s", u,
               Compare_Sign_Le(static_cast<float>(u), 1.0f), u > 1.0 ? Mark_Not_Ok() : Mark_Ok());
    Qlt_Printf(list, "\n");
  }
  if (preconditions_shown) {
    Qlt_Printf(list, "%s%sVoraussetzungen", P, detail >= 1 ? "╬H"_cp : "");
    if (count > 1 && p->preconditions > 0 &&
        p->preconditions != p->governing) {
      Qlt_Printf(list, " [Lk %d]", p->preconditions);
    }
    Qlt_Printf(list, "%s", ":╬r ╬t"_cp);
    if (!preconditions_met) Qlt_Printf(list, "%s╬Hnicht╬r "_cp, Markup_Red());
    Qlt_Printf(list, "%s", "erfüllt "_cp);
    Qlt_Printf(list, " %s", !preconditions_met ? Mark_Exclaim_Red() : Mark_Ok());
    if (!preconditions_met) Qlt_Printf(list, "%s", Markup_Colour_Off());
    Qlt_Printf(list, "\n");
  }
  const bool met = !preconditions_shown || preconditions_met;
  const double tolerance = p->print_options.tolerance;
  if (u <= 0.001 && met) {
    // No check gave a utilisation: the switches or the loads left nothing to verify, and the
    // list says so, at every detail, in place of a verdict.
    Space(list);
    Qlt_Printf(list, "%s╬BNachweis wird nicht geführt %s\n"_cp, P, Mark_Exclaim_Violet());
  } else if (u >= -0.001 && u <= 1.0 && met) {
    if (detail >= 1) {
      Space(list);
      Qlt_Printf(list, "%s╬B%s\n"_cp, P, Verdict_Satisfied());
    }
  } else if (!met) {
    Space(list);
    Qlt_Printf(list, "%s╬B%s\n"_cp, P, Verdict_Not_Satisfied());
  } else if (u > 1.0 && u < 1.0 + tolerance * 0.01) {
    Qlt_Printf(list, "%s╬B%s╬r  (%.0lf%% Toleranz)\n"_cp, P, Verdict_Satisfied(), tolerance);
  } else {
    Qlt_Printf(list, "%s╬B%s\n"_cp, P, Verdict_Not_Satisfied());
  }
  Space(list);
}

void Print_Annex_Chapter(const DetailsPosition* p, std::FILE* list) {
  Chapter(list, "Ausgewählte Bemessungsparameter des nationalen Anhangs"_cp);
  Print_EC3_1_1_Parameters(list);
  if (p->buckling_kind || (p->load_introduction_kind && p->load_introduction.check_transverse)) {
    Print_EC3_1_5_Parameters(list);
  }
  if (p->fatigue_kind) Print_EC3_1_9_Parameters(list);
  if (p->crane_runway_flag) Print_EC3_6_Parameters(list);
}

void Print_Regulations(const DetailsPosition* p, std::FILE* list) {
  Chapter(list, "Vorschriften");
  int topics[5];
  int n = 0;
  topics[n++] = 11;
  topics[n++] = 12;
  if (p->buckling_kind || (p->load_introduction_kind && p->load_introduction.check_transverse)) topics[n++] = 24;
  if (p->fatigue_kind) topics[n++] = 26;
  if (p->crane_runway_flag) topics[n++] = 27;
  for (int t = 0; t < n; ++t)
    if (Print_NAD_Literature(list, topics[t]) > 0) Space(list);
  Qlt_End_Paragraph(list);
}

// The local bottom-flange stresses under the wheels of a crane runway, reduced to 75 % with the
// rules of the German annex. Only wheels that run on the bottom flange stress it so; for a rail
// on the top flange they stay 0 and nothing is printed.
void Local_Runway_Stresses(DetailsPosition* p, std::FILE* list, int level) {
  if (!p->transverse_loads.bottom_flange) return;
  double* ux = &p->local_stresses[0];
  double* uy = &p->local_stresses[3];
  if (level >= 1) {
    if (level >= 2) {
      Space(list);
      Qlt_Printf(list, "%s", "╬_lokale Spannungen aus der Kranbahn (GZG) am Unterflansch:\n"_cp);
    } else {
      Qlt_Printf(list, "%s", "lokale Spannungen aus der Kranbahn (GZG):\n");
    }
  }
  const TransverseLoads& t = p->transverse_loads;
  // The switch is set when both integer switches of the wheel (position, reinforcement) are 0.
  const int both_zero = t.wheel_position == 0 && t.flange_reinforced == 0;
  Calc_Bottom_Flange_Stresses(&p->girder, t.n_y, t.a_R, t.F_z_Ed, both_zero, ux, uy, list, level);
  const bool variant = Get_Active_NAD_Variant() != 0;
  const double factor = variant ? 0.75 : 1.0;
  for (double& stress : p->local_stresses) stress *= factor;
  if (variant && level >= 1) {
    Qlt_Printf(list, "%s%.0lf%% der lokalen Spannungen aus der Kranbahn:\n", P, 75.0);
    Print_Bottom_Flange_Stresses(list, ux, uy);
  }
}

void Load_Introduction_Part(DetailsPosition* p, std::FILE* list, int level, int combination) {
  const LoadIntroParams& li = p->load_introduction;
  const bool top = p->transverse_loads.bottom_flange == 0;
  if (!((li.check_sls && p->crane_runway_flag) || li.check_uls || (li.check_transverse && top))) {
    return;
  }
  for (double& stress : p->local_stresses) stress = 0.0;
  if (p->crane_runway_flag && !top) {
    Local_Runway_Stresses(p, list, level);
  } else if (level >= 1) {
    Qlt_Printf(list, "%s", "Länge der starren Lasteinleitung:\n"_cp);
  }
  (void)combination;
  if (Check_Transverse_Loading(p, list, level) != 0) p->error = 1;
  if (list != nullptr) Close_Heading_Level(list);
}

}  // namespace

void Calculate_And_Print_Position(DetailsPosition* p, std::FILE* list, int combination) {
  if (p == nullptr) return;
  PrintOptions& o = p->print_options;
  const int saved_detail = o.result_detail;
  PassState s;
  s.level = o.result_detail < 3 ? o.result_detail : 1;
  s.in_plane = !(p->biaxial && p->buckling.method == kReducedStressMethod);
  const int interactive = Refresh_Mode_Flag ? 0 : 1;
  p->error = 0;
  p->max_utilisation = 0.0;
  const int application = CurOb_Application_Number();
  if (application == 160 || application == 162 || application == 163) EC3_1_8_Note_Flag = 0;
  // What the checks take is brought up to date here, before anything is printed or checked: the
  // print of the input reads it and changes nothing, whichever options it runs with.
  if (p->safety_factors.standard) Apply_NAD_Safety_Factors(&p->safety_factors);
  if (p->fatigue_kind) {
    Update_Damage_Equivalence_Factors(&p->fatigue, p->crane_runway_flag ? &p->crane_runway : nullptr,
                                      nullptr);
  }
  const bool edition_181 = application == 181;
  kChapterLevel = edition_181 ? Current_Heading_Level : 1;
  if (list != nullptr) {
    QLT_setFlags(list, 0x380);
    if (o.graphics || o.sketches) Init_Plot_Palette();
    Current_Heading_Level = kChapterLevel;
    if (!(edition_181 && p->load_introduction_kind && p->end_plate.detail)) {
      Print_Title_Block(p, list);
    }
    Print_Input_Part(p, list, s.level);
  }

  Allocate_Results(p);
  const int main_count = p->main_count;
  bool given_rows = false;
  if (p->buckling_kind) {
    Clear_Buckling_Results(&p->buckling);
    if (list != nullptr) Chapter(list, "Beulnachweise");
  } else if (p->fatigue_kind) {
    Clear_Fatigue_Results(&p->fatigue);
    if (list != nullptr) Chapter(list, "Ermüdungsnachweis"_cp);
  } else if (p->load_introduction_kind) {
    Clear_Load_Introduction_Results(&p->load_introduction);
    if (list != nullptr) {
      Qlt_End_Paragraph(list);
      QLT_reserveSpaceCM(list, 3.0);
      Current_Heading_Level = kChapterLevel;
      if (combination == 0) {
        if (edition_181 && !p->crane_runway_flag) {
          Print_Heading_With_Flags(list, kChapterLevel, 0x13,
                                   "Nachweis der Lasteinleitung ╬rfür F╬\\z,Ed╬r = %.2lf kN"_cp,
                                   p->transverse_loads.F_z_Ed_uls * 0.001);
        } else {
          Print_Heading_With_Flags(list, kChapterLevel, 0x13, "%s",
                                   p->crane_runway_flag ? "Nachweis der Lasteinleitung aus Kranbahn"
                                                        : "Nachweis der Lasteinleitung");
        }
      } else if (combination > 0) {
        Print_Heading_With_Flags(list, kChapterLevel, 0x13, "Lk %d (maßgebend)"_cp, combination);
      } else {
        Print_Heading_With_Flags(list, kChapterLevel, 0x13, "Lk %d", -combination);
      }
      Current_Heading_Level = kChapterLevel + 1;
    }
  }
  if (list != nullptr && Print_Preconditions(p, list)) Space(list);

  bool input_error = false;
  if (Check_Details_Input(p, list, s.level, interactive) != 0) {
    input_error = true;
    if (list != nullptr) {
      Qlt_Printf(list, "%s╬H%sFehler in den Eingabedaten !!%s\n"_cp, P, Markup_Red(),
                 Markup_Colour_Off());
      Space(list);
    }
    p->error = 1;
  }

  if (!input_error) {
    if (p->buckling_kind) {
      const BucklingParams& b = p->buckling;
      given_rows = p->buckling_object != 0 && b.method == kReducedStressMethod &&
                   b.given_stresses != 0;
      if (given_rows) {
        Given_Stress_Rows(p, list, s);
      } else if (o.result_detail <= 2) {
        for (int i = 0; i < main_count && p->main_results != nullptr; ++i) {
          if (Combination_Skipped(p, i, s.in_plane)) continue;
          Check_Buckling_Combination(p, i, list, s, true, nullptr);
        }
      } else {
        for (int i = 0; i < main_count && p->main_results != nullptr; ++i) {
          if (Combination_Skipped(p, i, s.in_plane)) continue;
          Check_Buckling_Combination(p, i, nullptr, s, false, nullptr);
        }
        if (o.result_detail == 3 && list != nullptr) Print_Result_Table(p, list);
      }
    } else if (p->fatigue_kind) {
      for (double& stress : p->local_stresses) stress = 0.0;
      if (p->crane_runway_flag) Local_Runway_Stresses(p, list, s.level);
      if (Run_Fatigue_Check(p, list, s.level) != 0) p->error = 1;
    } else if (p->load_introduction_kind) {
      Load_Introduction_Part(p, list, s.level, combination);
    }

    // End result.
    const bool has_combinations =
        main_count > 0 || (p->load_introduction_kind && p->ultimate_count > 0);
    Find_Governing(p);
    if (list != nullptr && !(edition_181 && !o.design_values)) {
      const bool chapter_follows = o.annex_parameters || o.regulations;
      if (has_combinations || chapter_follows) {
        if (!(o.result_detail == 4 && has_combinations)) Chapter(list, "Endergebnis");
        Print_End_Result(p, list, s, s.level);
      }
    } else if (p->error && s.first_failed != 0) {
      p->governing = s.first_failed;
    }
  } else {
    p->governing = -1;
  }

  if (list != nullptr) {
    const bool closing_chapters = !(edition_181 && !o.design_values);
    if (closing_chapters && o.annex_parameters) Print_Annex_Chapter(p, list);
    if (closing_chapters && o.regulations) Print_Regulations(p, list);
    // The governing combination once more in full.
    if (!input_error && p->buckling_kind && !given_rows && p->main_results != nullptr &&
        (o.result_detail == 4 || (o.result_detail == 3 && o.tabular_detail != 0))) {
      int number = -1;
      if (o.result_detail == 3 && o.tabular_detail < 0) {
        number = -o.tabular_detail;
      } else if (p->governing > 0) {
        number = p->preconditions > 0 ? p->preconditions : p->governing;
      }
      if (number >= 1 && number <= main_count) {
        const int detail = o.result_detail;
        o.result_detail = 1;
        s.level = 1;
        const bool marked = o.tabular_detail > 0;
        Qlt_End_Paragraph(list);
        Current_Heading_Level = kChapterLevel;
        Print_Heading_With_Flags(list, kChapterLevel, 0x13, marked ? "Lk %d (maßgebend)"_cp : "Lk %d",
                                 number);
        Current_Heading_Level = kChapterLevel + 1;
        Space(list);
        Calc_Buckling_Load_Case(p, &p->main_rows[number - 1], &p->main_results[number - 1],
                                number - 1, list, 1, o.sketches, o.additional_information);
        Close_Heading_Level(list);
        Space(list);
        Print_EC3_1_8_Note(list);
        o.result_detail = detail;
      }
    }
    Qlt_End_Paragraph(list);
    Qlt_New_Paragraph();
    Current_Heading_Level = kChapterLevel;
  }
  o.result_detail = saved_detail;

  if (p->result_file && p->buckling_kind) {
    Write_Buckling_Result_File_In_Temp(p->main_results, main_count,
                                       p->buckling.no_precondition_check == 0);
  }
}

namespace {

// Calculates the position into the print list opened for it and closes the list. 0, or 1 when
// the list could not be created or written: the old list stays and the failure is reported.
int Print_Into_List(DetailsPosition* p, std::FILE* list) {
  int failed = 1;
  if (list != nullptr) {
    Calculate_And_Print_Position(p, list, 0);
    failed = Close_Print_List(list);
  }
  if (failed) {
    const int reason = errno;
    const char* name = Prefixed_Name(Print_List_Name);
    Report_Failed_Save("Die Druckliste konnte nicht gespeichert werden",
                       name ? name : Print_List_Name, reason);
  }
  return failed;
}

}  // namespace

int Write_Print_List() {
  DetailsPosition* p = &Current_Position;
  const PrintOptions& o = p->print_options;
  const double reserved = o.graphics ? 16.0 : 6.0;
  if (!Refresh_Mode_Flag) Store_Form_In_Position(p);
  std::FILE* list = Open_Print_List(Position_Title.number, Position_Title.title, 1, reserved,
                                    o.no_section_numbers);
  const int result = Print_Into_List(p, list);
  if (!Refresh_Mode_Flag) Copy_Position_To_Form(p);
  return result;
}

void Recalculate_Position() {
  DetailsPosition* p = &Current_Position;
  Store_Form_In_Position(p);
  Calculate_And_Print_Position(p, nullptr, 0);
  Copy_Position_To_Form(p);
  Results_Current_Flag = 1;
}

void Quick_Preview() {
  DetailsPosition* p = &Current_Position;
  PrintOptions saved{};
  Copy_Print_Options(&p->print_options, &saved);
  PrintOptions& o = p->print_options;
  o.graphics = o.additional_information = o.safety_factors = o.input_parameters = 0;
  o.annex_parameters = o.regulations = o.design_values = 0;
  o.intermediate_results = 1;
  o.sketches = 1;
  o.result_detail = 4;
  Store_Form_In_Position(p);
  std::FILE* list = Open_Print_List(Position_Title.number, Position_Title.title, 1, 6.0,
                                    o.no_section_numbers);
  const int failed = Print_Into_List(p, list);
  Copy_Position_To_Form(p);
  char name[kMaxPathLength];
  if (!failed && Make_Prefixed_Name(name, Print_List_Name, kMaxPathLength) != nullptr) {
    Quick_QLT_View(Get_File_Prefix(), name);
  }
  Copy_Print_Options(&saved, &p->print_options);
  Default_Print_Options(&saved);
}
