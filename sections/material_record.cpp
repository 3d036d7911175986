#include "sections/material_record.h"

#include <cmath>
#include <cstring>

#include "codepage/codepage.h"
#include "base/envlib/bounded_int.h"
#include "base/envlib/stored_record.h"
#include "base/envlib/text_helpers.h"
#include "base/print/markup_kit.h"
#include "base/print/print_paragraphs.h"
#include "platform/zuzivazevu/message_box.h"
#include "sectionlib/steel_grades/steel_grade_table.h"
#include "nad/sets/active_set.h"
#include "sections/aluminium_grades.h"
#include "sections/record_text_fields.h"
#include "sections/steel_grades.h"

namespace {

constexpr double kShearModulusRatio = 0.3846153846153846;  // G = E / 2.6
constexpr double kMinimum = 1.0;  // smallest usable strength or modulus

// Writes an input error into the print list and, with the message flag, into a message box.
// Both formats take the label first; the print-list format has the line prefix before it and
// the red marker at its end.
struct ErrorReporter {
  std::FILE* print_list;
  int message_flag;
  const char* label;

  template <class... Values>
  void Report(const char* list_format, const char* box_format, Values... values) const {
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
#pragma GCC diagnostic ignored "-Wformat-security"
    if (print_list) Qlt_Printf(print_list, list_format, Print_Line_Prefix, label, values..., Mark_Not_Ok());
    if (message_flag) PrintMessage(box_format, label, values...);
#pragma GCC diagnostic pop
  }
};

// The own-values range pair of the thickness: up to 40 mm, up to 80 mm, above.
void Select_Range_Pair(MaterialRecord* m, double t) {
  if (t < 40.001) {
    m->f_y = m->f_y_40;
    m->f_u = m->f_u_40;
  } else if (t < 80.001) {
    m->f_y = m->f_y_80;
    m->f_u = m->f_u_80;
  } else {
    m->f_y = m->f_y_above;
    m->f_u = m->f_u_above;
  }
}

int Check_Own_Aluminium(MaterialRecord* m, const ErrorReporter& report) {
  int error = 0;
  m->f_y = m->f_y_40;
  m->f_u = m->f_u_40;
  if (m->f_y < kMinimum) {
    report.Report("%s%s0,2%%-Dehngrenze f╬\\o╬r = %.1lf N/mm² < %.0lf N/mm²  %s\n"_cp,
                  "%s0,2%%-Dehngrenze fo = %.1lf N/mm² < %.0lf N/mm²"_cp, m->f_y, kMinimum);
    error = 1;
  } else if (m->f_y - 1.0 > m->f_u) {
    report.Report("%s%sZugfestigkeit f╬\\u╬r = %.1lf N/mm² < f╬\\o╬r = %.0lf N/mm²  %s\n"_cp,
                  "%sZugfestigkeit fu = %.1lf N/mm² < fo = %.0lf N/mm²"_cp, m->f_u, m->f_y);
    error = 1;
  } else if (m->f_y > m->f_u) {
    m->f_u = m->f_y;
  }
  m->equivalent_grade = 0;
  return error;
}

int Check_Own_Steel(MaterialRecord* m, double t, double v, const ErrorReporter& report) {
  int error = 0;
  const bool standard = Is_Standard_Grade(m->grade);
  // The user's values above 80 mm serve thicknesses above 80 mm.
  if (standard) Select_Range_Pair(m, t);
  if (m->f_y < kMinimum) {
    report.Report("%s%sStreckgrenze f╬\\y╬r = %.1lf N/mm² < %.0lf N/mm²  %s\n"_cp,
                  "%sStreckgrenze fy = %.1lf N/mm² < %.0lf N/mm²"_cp, m->f_y, kMinimum);
    error = 1;
  }
  if (m->f_y - 0.001 > m->f_u) {
    report.Report(
        "%s%sZugfestigkeit f╬\\u╬r = %.1lf N/mm² < Streckgrenze f╬\\y╬r = %.1lf N/mm²  %s\n"_cp,
        "%sZugfestigkeit fu = %.1lf N/mm² < Streckgrenze fy = %.1lf N/mm²"_cp, m->f_u, m->f_y);
    error = 1;
  } else if (m->f_y > m->f_u) {
    m->f_u = m->f_y;
  }
  if (standard) {
    int nearest = 0;
    double smallest = 0.0;
    for (int i = 0; i < Grade_Families[kStandardGrades].count; ++i) {
      const double difference = std::fabs(Grade_Yield_Strength(0, i, 0.0, v) - m->f_y);
      if (i == 0 || difference < smallest) {
        nearest = i;
        smallest = difference;
      }
    }
    m->equivalent_grade = nearest;
  }
  return error;
}

int Check_Steel_By_Index(MaterialRecord* m, double v, const ErrorReporter& report) {
  int error = 0;
  const EC3Parameters* annex = Get_Active_NAD_EC3();
  if (m->grade < 0) {
    m->grade = 0;
    error = 1;
  }
  const int g = m->grade;
  if (g >= kSteelGradeCount) {
    // No table values: the previous strengths would pass for a grade that does not exist.
    report.Report("%s%sStahlgüte Nr. %d ist unbekannt  %s\n"_cp,
                  "%sStahlgüte Nr. %d ist unbekannt"_cp, g);
    error = 1;
  }
  m->f_y = Grade_Yield_Strength(0, g, m->f_y, v);
  m->f_u = Grade_Tensile_Strength(0, g, m->f_u, v);
  m->f_y_40 = Grade_Yield_Strength(0, g, m->f_y_40, 1.0);
  m->f_u_40 = Grade_Tensile_Strength(0, g, m->f_u_40, 1.0);
  m->f_y_80 = Grade_Yield_Strength(0, g, m->f_y_80, 41.0);
  m->f_u_80 = Grade_Tensile_Strength(0, g, m->f_u_80, 41.0);
  m->f_y_above = Grade_Yield_Strength(0, g, m->f_y_above, 81.0);
  m->f_u_above = Grade_Tensile_Strength(0, g, m->f_u_above, 81.0);
  if (g < kSteelGradeCount) {
    m->beta_w = Grade_Weld_Factor(g);
    m->E = 210000.0;
  }
  m->alpha_T = 1.2;
  if (annex && annex->variant) {
    if (Is_S420_Grade(g)) m->beta_w = 0.88;
    if (Is_S460_Grade(g)) m->beta_w = 0.85;
  }
  m->equivalent_grade = g;
  if (g < kSteelGradeCount) {
    const char* name = Steel_Grade_Name(0, g);
    if (m->f_y < kMinimum || m->f_u < kMinimum) {
      report.Report("%s%sStahlgüte %s: keine Festigkeitswerte für t = %.1lf mm  %s\n"_cp,
                    "%sStahlgüte %s: keine Festigkeitswerte für t = %.1lf mm"_cp, name, v);
      error = 1;
    }
  }
  return error;
}

int Check_Steel_By_Table(MaterialRecord* m, double v) {
  int error = 0;
  if (m->grade > 11 || m->grade < 0) {
    m->grade = 0;
    error = 1;
  }
  if (m->grade == 3 || m->grade == 7 || m->grade == 11) m->grade -= 1;
  const int g = m->grade;
  const int row = Grade_Table_Row(g);
  Set_Steel_Grade_Edition(0);
  const SteelGradeRecord* record = Steel_Grade_Record(row);
  m->f_y = Steel_Grade_Strength(row, v);
  m->f_u = m->f_u_40 = m->f_u_80 = m->f_u_above = record->f_u;
  m->f_y_40 = Steel_Grade_Strength(row, 1.0);
  m->f_y_80 = Steel_Grade_Strength(row, 41.0);
  m->f_y_above = Steel_Grade_Strength(row, 81.0);
  m->beta_w = record->beta_w;
  m->E = 210000.0;
  m->alpha_T = 1.2;
  m->equivalent_grade = g;
  return error;
}

void Set_Aluminium_Grade_Values(MaterialRecord* m) {
  const int g = m->grade;
  m->f_y = m->f_y_40 = m->f_y_80 = m->f_y_above = Alu_Grade_F_O(g);
  m->f_u = m->f_u_40 = m->f_u_80 = m->f_u_above = Alu_Grade_F_U(g);
  m->buckling_class = Alu_Grade_Buckling_Class(g);
  m->E = 70000.0;
  m->alpha_T = 2.3;
  m->equivalent_grade = g;
}

}  // namespace

int Default_Material(MaterialRecord* material) {
  if (!material) return 0;
  std::memset(material, 0, sizeof *material);
  Pad_With_Blanks(material->name, kMaterialNameWidth);
  material->kind = kMaterialSteelByIndex;
  material->grade = 0;
  material->own_values = 0;
  material->E = 210000.0;
  material->G = 80769.23076923077;
  material->nu = 0.3;
  material->alpha_T = 1.2;
  material->beta_w = 0.8;
  Reset_Grade_Families();
  return material->kind;
}

void Init_Material(MaterialRecord* material) {
  if (!material) return;
  Default_Material(material);
  material->grade = 0;
  Check_Material(material, 0.0, nullptr, 0, "");
}

int Check_Material(MaterialRecord* material, double thickness, std::FILE* print_list,
                   int message_flag, const char* label) {
  if (!material) return 0;
  const ErrorReporter report{print_list, message_flag, label ? label : ""};
  MaterialRecord* m = material;
  const double v = thickness < 80.0 ? thickness : 80.0;
  const bool known_kind = m->kind >= kMaterialSteelByIndex && m->kind <= kMaterialAluminium;
  int error = 0;
  if (m->own_values) {
    if (m->kind == kMaterialAluminium)
      error |= Check_Own_Aluminium(m, report);
    else
      error |= Check_Own_Steel(m, thickness, v, report);
    if (m->E < kMinimum) {
      report.Report("%s%sE-Modul E = %.1lf N/mm² < %.1lf N/mm²  %s\n"_cp,
                    "%sE-Modul E = %.1lf N/mm² < %.1lf N/mm²"_cp, m->E, kMinimum);
      error = 1;
    }
  } else if (m->kind == kMaterialSteelByIndex) {
    error |= Check_Steel_By_Index(m, v, report);
  } else if (m->kind == kMaterialSteelByTable) {
    error |= Check_Steel_By_Table(m, v);
  } else if (m->kind == kMaterialAluminium) {
    Set_Aluminium_Grade_Values(m);
  } else {
    m->equivalent_grade = m->grade;
    return error;
  }
  if (known_kind) {
    m->nu = 0.3;
    m->G = m->E * kShearModulusRatio;
    Pad_With_Blanks(m->name, kMaterialNameWidth);
  }
  return error;
}

void Copy_Material(const MaterialRecord* source, MaterialRecord* target) {
  if (!target || source == target) return;
  Default_Material(target);
  if (source) *target = *source;
}

void Material_For_Thickness(const MaterialRecord* source, MaterialRecord* target,
                            double thickness) {
  if (!target) return;
  Copy_Material(source, target);
  Select_Range_Pair(target, thickness);
}

int Same_Material(const MaterialRecord* a, const MaterialRecord* b) {
  if (!a || !b) return 0;
  auto near = [](double x, double y) { return std::fabs(x - y) <= 0.01; };
  if (a->own_values != b->own_values || a->grade != b->grade || a->kind != b->kind ||
      a->buckling_class != b->buckling_class)
    return 0;
  if (a->own_values &&
      !(near(a->f_y_40, b->f_y_40) && near(a->f_u_40, b->f_u_40) && near(a->f_y_80, b->f_y_80) &&
        near(a->f_u_80, b->f_u_80) && near(a->f_y_above, b->f_y_above) &&
        near(a->f_u_above, b->f_u_above) && near(a->E, b->E) && near(a->beta_w, b->beta_w)))
    return 0;
  return near(a->f_y, b->f_y) && near(a->f_u, b->f_u) && near(a->nu, b->nu) &&
                 near(a->G, b->G) && near(a->alpha_T, b->alpha_T)
             ? 1
             : 0;
}

int Write_Material(std::FILE* stream, const MaterialRecord* material) {
  if (!stream || !material) return 1;
  const MaterialRecord* m = material;
  if (std::fprintf(stream, " %d\n", kMaterialRecordVersion) < 0) return 1;
  if (std::fprintf(stream, " %d %d %lf %lf %lf", m->grade, m->own_values, 0.0, 0.0, m->beta_w) < 0)
    return 1;
  if (std::fprintf(stream, " %lf %lf %lf %lf", m->E, m->nu, m->G, m->alpha_T) < 0) return 1;
  if (std::fprintf(stream, " %lf %lf %lf %lf %lf %lf\n", m->f_y_40, m->f_u_40, m->f_y_80,
                   m->f_u_80, m->f_y_above, m->f_u_above) < 0)
    return 1;
  char name[kMaterialNameSize];
  std::memcpy(name, m->name, sizeof name);
  name[sizeof name - 1] = '\0';
  if (Write_Text_Token(stream, name)) return 1;
  if (std::fprintf(stream, " %d\n", m->buckling_class) < 0) return 1;
  return 0;
}

int Read_Material(std::FILE* stream, MaterialRecord* material) {
  if (!stream || !material) return 1;
  MaterialRecord* m = material;
  int version = 0;
  if (!Read_Int_Field(stream, &version)) return 1;
  if (!Check_Record_Version(version, kMaterialRecordVersion, 0)) return 1;
  double f_y = 0.0;
  double f_u = 0.0;
  if (!Read_Fields(stream, &m->grade, &m->own_values, &f_y, &f_u, &m->beta_w)) return 1;
  if (std::fscanf(stream, "%lf%lf%lf%lf", &m->E, &m->nu, &m->G, &m->alpha_T) != 4) return 1;
  if (version <= 0) {
    m->f_y_40 = m->f_y_80 = m->f_y_above = f_y;
    m->f_u_40 = m->f_u_80 = m->f_u_above = f_u;
    return 0;
  }
  if (std::fscanf(stream, "%lf%lf%lf%lf%lf%lf", &m->f_y_40, &m->f_u_40, &m->f_y_80, &m->f_u_80,
                  &m->f_y_above, &m->f_u_above) != 6)
    return 1;
  if (version >= 2) {
    char name[kMaterialNameSize];
    if (Read_Text_Token(stream, name, kMaterialNameSize)) return 1;
    std::memcpy(m->name, name, sizeof name);
  }
  if (version >= 3 && !Read_Int_Field(stream, &m->buckling_class)) return 1;
  return 0;
}
