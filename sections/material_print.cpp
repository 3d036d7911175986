#include "sections/material_print.h"

#include <cstring>
#include <string>

#include "codepage/codepage.h"
#include "base/envlib/text_stream.h"
#include "base/print/markup_kit.h"
#include "base/print/print_paragraphs.h"
#include "sections/concrete_laws/concrete_laws.h"
#include "sectionlib/steel_grades/steel_grade_table.h"
#include "sections/aluminium_grades.h"
#include "sections/steel_grades.h"

namespace {

constexpr double kInverseRoot3 = 0.5773502691896258;

// The material's name without surrounding blanks; a name of at most one character counts as
// absent (empty result).
std::string Present_Name(const MaterialRecord* m) {
  char name[kMaterialNameSize];
  std::memcpy(name, m->name, sizeof name);
  name[sizeof name - 1] = '\0';
  std::string trimmed = Trim_Blanks_Copy(name);
  return trimmed.size() > 1 ? trimmed : std::string();
}

// Raises the paragraph indent for the value lines and lowers it again afterwards.
class IndentedLines {
 public:
  IndentedLines() { Qlt_Set_Indent(Qlt_Get_Indent() + 0.3); }
  ~IndentedLines() { Qlt_Set_Indent(Qlt_Get_Indent() - 0.3); }
  IndentedLines(const IndentedLines&) = delete;
  IndentedLines& operator=(const IndentedLines&) = delete;
};

const char* Prefix() { return Print_Line_Prefix; }
const char* Point() { return Print_Multiplication_Point; }

void Print_Beta_And_E(const MaterialRecord* m, std::FILE* list, int flags, const char* label) {
  if (flags & kPrintBetaW)
    Qlt_Printf(list, "%s%s%s%s = %.2lf\n", Prefix(), "Korrelationsbeiwert für Kehlnähte ╗╬\\w"_cp,
               label, "╬r"_cp, m->beta_w);
  if (flags & kPrintE)
    Qlt_Printf(list, "%s%s%s%s = %.1lf %s\n", Prefix(), "Elastizitätsmodul E╬\\"_cp, label,
               "╬r"_cp, m->E, "N/mm²"_cp);
}

// The block's first line for a table grade: the designation, the own name in brackets, and
// either the line end or ", Rechenparameter:". Gives whether value lines follow.
bool Print_Grade_Head(std::FILE* list, const std::string& designation, const std::string& name,
                      int computational_parameters) {
  Qlt_Printf(list, "%s%s", Prefix(), designation.c_str());
  if (!name.empty()) Qlt_Printf(list, "  (%s)", name.c_str());
  if (!computational_parameters) {
    Qlt_Printf(list, "\n");
    return false;
  }
  Qlt_Printf(list, ", Rechenparameter:\n");
  return true;
}

void Print_Own_Head(std::FILE* list, const std::string& name, const char* what) {
  Qlt_Printf(list, "%s", Prefix());
  if (!name.empty()) Qlt_Printf(list, "%s, ", name.c_str());
  Qlt_Printf(list, "%s\n", what);
}

void Print_Steel(const MaterialRecord* m, std::FILE* list, int flags, int computational_parameters,
                 const char* label) {
  const std::string name = Present_Name(m);
  if (m->own_values) {
    Print_Own_Head(list, name, "Stahlparameter:");
  } else if (!Print_Grade_Head(list, std::string("Stahlgüte "_cp) + Steel_Grade_Name(0, m->grade),
                               name, computational_parameters)) {
    return;
  }
  IndentedLines indent;
  Qlt_Printf(list, "%s%s%s%s = %.1lf %s", Prefix(), "char. Streckgrenze f╬\\y"_cp, label,
             "╬r"_cp, m->f_y, "N/mm²"_cp);
  Qlt_Printf(list, "%s%s%s = %.1lf %s", ", char. Zugfestigkeit f╬\\u"_cp, label, "╬r"_cp, m->f_u,
             "N/mm²"_cp);
  Qlt_Printf(list, "\n");
  Print_Beta_And_E(m, list, flags, label);
  if (flags & kPrintAlphaT)
    Qlt_Printf(list, "%s%s%s%s = %.2lf%s%s 1/K\n", Prefix(),
               "Temperaturausdehnungskoeffizient ║╬\\T"_cp, label, "╬r"_cp, m->alpha_T, Point(),
               "10╬/-5╬r"_cp);
}

void Print_Aluminium(const MaterialRecord* m, std::FILE* list, int flags,
                     int computational_parameters, const char* label) {
  const std::string name = Present_Name(m);
  if (m->own_values) {
    Print_Own_Head(list, name, "Parameter:");
  } else {
    const std::string designation = std::string("Legierung ") + Alu_Grade_Alloy(m->grade) + ", " +
                                    Alu_Grade_Temper(m->grade);
    if (!Print_Grade_Head(list, designation, name, computational_parameters)) return;
  }
  IndentedLines indent;
  Qlt_Printf(list, "%s%s = %.1lf %s\n", Prefix(), "char. Wert der 0,2%-Dehngrenze f╬\\o╬r"_cp,
             m->f_y, "N/mm²"_cp);
  Qlt_Printf(list, "%s%s%s%s = %.1lf %s\n", Prefix(), "char. Zugfestigkeit f╬\\u"_cp, label,
             "╬r"_cp, m->f_u, "N/mm²"_cp);
  if (flags & kPrintE)
    Qlt_Printf(list, "%s%s%s%s = %.1lf %s\n", Prefix(), "Elastizitätsmodul E╬\\"_cp, label,
               "╬r"_cp, m->E, "N/mm²"_cp);
  Qlt_Printf(list, "%sBeulklasse %c\n", Prefix(), 'A' + m->buckling_class);
}

const char* Symbol_Of(const char* label) {
  return label && std::strlen(label) == 1 ? label : "h";
}

}  // namespace

std::string Steel_Text(const MaterialRecord* material) {
  if (material == nullptr) return "";
  if (!material->own_values) return std::string("Stahlgüte "_cp) + Steel_Grade_Name(0, material->grade);
  const std::string name = Present_Name(material);
  return name.empty() ? "Stahlparameter" : "Stahlparameter " + name;
}

void Print_Material(const MaterialRecord* material, std::FILE* print_list, int flags,
                    int computational_parameters, const char* label) {
  if (material && print_list)
    _Print_Material(material, print_list, flags, computational_parameters, label);
}

void _Print_Material(const MaterialRecord* material, std::FILE* print_list, int flags,
                     int computational_parameters, const char* label) {
  if (!material || !print_list) return;
  if (!label) label = "";
  if (material->kind == kMaterialSteelByIndex || material->kind == kMaterialSteelByTable)
    Print_Steel(material, print_list, flags, computational_parameters, label);
  else if (material->kind == kMaterialAluminium)
    Print_Aluminium(material, print_list, flags, computational_parameters, label);
}

void Print_Material_Input(const MaterialRecord* material, std::FILE* print_list, int flags,
                          int computational_parameters, const char* label) {
  if (!material || !print_list) return;
  if (!label) label = "";
  const MaterialRecord* m = material;
  if (m->kind == kMaterialAluminium) {
    _Print_Material(m, print_list, flags, computational_parameters, label);
    return;
  }
  if (m->kind != kMaterialSteelByIndex && m->kind != kMaterialSteelByTable) return;
  double f_y[3];
  double f_u[3];
  if (m->kind == kMaterialSteelByTable) {
    if (m->grade >= 0 && m->grade <= 10) {
      const int row = Grade_Table_Row(m->grade);
      Set_Steel_Grade_Edition(0);
      f_y[0] = Steel_Grade_Strength(row, 40.0);
      f_y[1] = Steel_Grade_Strength(row, 80.0);
      f_y[2] = Steel_Grade_Strength(row, 81.0);
      f_u[0] = f_u[1] = f_u[2] = Steel_Grade_Record(row)->f_u;
    } else {
      f_y[0] = f_y[1] = f_y[2] = m->f_y;
      f_u[0] = f_u[1] = f_u[2] = m->f_u;
    }
  } else {
    const double stored_y[3] = {m->f_y_40, m->f_y_80, m->f_y_above};
    const double stored_u[3] = {m->f_u_40, m->f_u_80, m->f_u_above};
    const double thickness[3] = {40.0, 80.0, 81.0};
    for (int i = 0; i < 3; ++i) {
      f_y[i] = Grade_Yield_Strength(m->own_values, m->grade, stored_y[i], thickness[i]);
      f_u[i] = Grade_Tensile_Strength(m->own_values, m->grade, stored_u[i], thickness[i]);
    }
  }
  const std::string name = Present_Name(m);
  if (m->own_values) {
    Print_Own_Head(print_list, name, "Stahlparameter:");
  } else if (!Print_Grade_Head(print_list,
                               std::string("Stahlgüte "_cp) + Steel_Grade_Name(0, m->grade), name,
                               computational_parameters)) {
    return;
  }
  IndentedLines indent;
  if (Is_Standard_Grade(m->grade)) {
    Qlt_Printf(print_list, "%s%s%s%s = %.1lf %s", Prefix(), "char. Streckgrenze f╬\\y"_cp, label,
               ",t¾40mm╬r"_cp, f_y[0], "N/mm², "_cp);
    Qlt_Printf(print_list, "%s%s%s = %.1lf %s", "f╬\\y"_cp, label, ",t¾80mm╬r"_cp, f_y[1],
               "N/mm², "_cp);
    Qlt_Printf(print_list, "%s%s%s = %.1lf %s\n", "f╬\\y"_cp, label, ",t>80mm╬r"_cp, f_y[2],
               "N/mm²"_cp);
    Qlt_Printf(print_list, "%s%s%s%s = %.1lf %s", Prefix(), "char. Zugfestigkeit f╬\\u"_cp, label,
               ",t¾40mm╬r"_cp, f_u[0], "N/mm², "_cp);
    Qlt_Printf(print_list, "%s%s%s = %.1lf %s", "f╬\\u"_cp, label, ",t¾80mm╬r"_cp, f_u[1],
               "N/mm², "_cp);
    Qlt_Printf(print_list, "%s%s%s = %.1lf %s\n", "f╬\\u"_cp, label, ",t>80mm╬r"_cp, f_u[2],
               "N/mm²"_cp);
  } else {
    Qlt_Printf(print_list, "%s%s%s%s = %.1lf %s", Prefix(), "char. Streckgrenze f╬\\y"_cp, label,
               "╬r"_cp, m->f_y, "N/mm², "_cp);
    Qlt_Printf(print_list, "%s%s%s = %.1lf %s", "char. Zugfestigkeit f╬\\u"_cp, label, "╬r"_cp,
               m->f_u, "N/mm²"_cp);
    Qlt_Printf(print_list, "\n");
  }
  Print_Beta_And_E(m, print_list, flags, label);
}

void _Print_Concrete_Material(const MaterialRecord* material, std::FILE* print_list,
                              int computational_parameters) {
  if (!material || !print_list) return;
  const std::string name = Present_Name(material);
  if (!name.empty()) Qlt_Printf(print_list, "%s", name.c_str());
  if (material->own_values) {
    Qlt_Printf(print_list, "%sBetonparameter:", name.empty() ? "" : ", ");
  } else if (!computational_parameters) {
    // The line of the grade name ends here.
    Qlt_Printf(print_list, "\n");
    return;
  } else {
    Qlt_Printf(print_list, ", Rechenparameter:");
  }
  Qlt_Printf(print_list, "%s = %.1lf %s\n", " char. Druckfestigkeit f╬\\ck╬r"_cp, material->f_y,
             "N/mm²"_cp);
}

void Print_Concrete_Material(const MaterialRecord* material, std::FILE* print_list,
                             int computational_parameters) {
  if (material && print_list) _Print_Concrete_Material(material, print_list, computational_parameters);
}

void Set_Concrete_Material_Values(MaterialRecord* material) {
  if (!material) return;
  if (material->own_values) {
    std::strcpy(material->name, " ");
    return;
  }
  material->f_y = Concrete_Strength_By_Index(4, material->grade);
  material->E = Concrete_Elastic_Modulus(4, material->grade, material->f_y, 2200.0, nullptr);
  Copy_String_Limited(material->name, Concrete_Grade_Name(material->grade), kMaterialNameSize);
}

void Default_Concrete_Material(MaterialRecord* material) {
  if (!material) return;
  material->own_values = 0;
  material->grade = 7;
  Set_Concrete_Material_Values(material);
}

double Print_Shear_Resistance(double f_y, double f_u, double t, double l, double l_net,
                              double gamma_M0, double gamma_M2, std::FILE* print_list, int detail,
                              const char* symbol) {
  const double V_pl = gamma_M0 > 0.01 ? f_y * t * l * kInverseRoot3 / gamma_M0 : 0.0;
  const bool net_differs = l < 0.01 || l_net < l - 0.01;
  const double V_u =
      gamma_M2 > 0.01 && net_differs ? t * l_net * f_u * kInverseRoot3 / gamma_M2 : 0.0;
  const bool both = V_pl > 0.01 && V_u > 0.01;
  double V_Rd;
  if (both)
    V_Rd = V_pl < V_u ? V_pl : V_u;
  else
    V_Rd = V_pl > 0.01 ? V_pl : V_u;
  if (!print_list) return V_Rd;
  const char* s = Symbol_Of(symbol);
  if (!both) Qlt_Printf(print_list, "%s%s", Prefix(), "Schubtragfähigkeit V╬\\Rd╬r"_cp);
  if (V_pl > 0.01) {
    if (both) Qlt_Printf(print_list, "%s%s", Prefix(), "V╬\\pl,Rd╬r"_cp);
    Qlt_Printf(print_list, "%s%s%s", " = (A╬\\v╬r"_cp, Point(), "f╬\\y╬r) / ("_cp);
    Qlt_Printf(print_list, "%s%s%s = %.2lf kN", "3╬/1/2╬r"_cp, Point(), "└╬\\M0╬r)"_cp,
               V_pl * 0.001);
    if (detail > 1)
      Qlt_Printf(print_list, "%s%s%st = %.2lf %s,  %s = %.1lf mm", ",  A╬\\v╬r = "_cp, s, Point(),
                 l * t * 0.01, "cm²"_cp, s, l);
    Qlt_Printf(print_list, "\n");
  }
  if (V_u > 0.01) {
    if (both) Qlt_Printf(print_list, "%s%s", Prefix(), "V╬\\u,Rd╬r"_cp);
    Qlt_Printf(print_list, "%s%s%s%s%s = %.2lf kN", " = (A╬\\v,net╬r"_cp, Point(),
               "f╬\\u╬r) / (3╬/1/2╬r"_cp, Point(), "└╬\\M2╬r)"_cp, V_u * 0.001);
    if (detail > 1)
      Qlt_Printf(print_list, "%s%s%s%st = %.2lf %s,  %s%s = %.1lf mm", ",  A╬\\v,net╬r = "_cp, s,
                 "╬\\net╬r"_cp, Point(), l_net * t * 0.01, "cm²"_cp, s, "╬\\net╬r"_cp, l_net);
    Qlt_Printf(print_list, "\n");
  }
  if (both) {
    Qlt_Printf(print_list, "%s%s", Prefix(), "Schubtragfähigkeit V╬\\Rd╬r"_cp);
    if (detail > 0) Qlt_Printf(print_list, "%s", " = min(V╬\\pl,Rd╬r, V╬\\u,Rd╬r)"_cp);
    Qlt_Printf(print_list, " = %.2lf kN\n", V_Rd * 0.001);
  }
  return V_Rd;
}

double Print_Tension_Resistance(double f_y, double f_u, double t, double b, double b_net,
                                double /*k*/, int net_yield, double gamma_M0, double gamma_M2,
                                std::FILE* print_list, int detail) {
  const double k = 0.9;
  const bool net = b_net > 0.01 && b_net < b - 0.01;
  const double N_pl = gamma_M0 > 0.01 ? b * f_y * t / gamma_M0 : 0.0;
  double N_net = 0.0;
  if (net) {
    if (net_yield)
      N_net = gamma_M0 > 0.01 ? b_net * t * f_y / gamma_M0 : 0.0;
    else
      N_net = gamma_M2 > 0.01 ? k * b_net * t * f_u / gamma_M2 : 0.0;
  }
  const bool both = N_pl > 0.01 && N_net > 0.01;
  const bool only_net = !both && N_net > 0.01;
  double N_t;
  if (both)
    N_t = N_pl < N_net ? N_pl : N_net;
  else if (only_net)
    N_t = N_net;
  else
    N_t = N_pl;
  if (!print_list) return N_t;

  const char* title = "Zugtragfähigkeit N╬\\t,Rd╬r"_cp;
  auto gross_area_text = [&]() {
    Qlt_Printf(print_list, "A = b%st = %.2lf %s,  b = %.1lf mm", Point(), b * t * 0.01, "cm²"_cp,
               b);
  };
  auto net_area_text = [&]() {
    Qlt_Printf(print_list, "%s%st = %.2lf %s,  %s = %.1lf mm", ",  A╬\\net╬r = b╬\\net╬r"_cp,
               Point(), b_net * t * 0.01, "cm²"_cp, "b╬\\net╬r"_cp, b_net);
  };
  auto net_line = [&]() {
    if (net_yield)
      Qlt_Printf(print_list, "%s%s%s = %.2lf kN", "N╬\\net,Rd╬r = (A╬\\net╬r"_cp, Point(),
                 "f╬\\y╬r) / └╬\\M0╬r"_cp, N_net * 0.001);
    else
      Qlt_Printf(print_list, "%s%s%s%s%s = %.2lf kN", "N╬\\u,Rd╬r = (k"_cp, Point(),
                 "A╬\\net╬r"_cp, Point(), "f╬\\u╬r) / └╬\\M2╬r"_cp, N_net * 0.001);
  };

  if (both) {
    if (detail > 0) {
      Qlt_Printf(print_list, "%s", Prefix());
      Qlt_Printf(print_list, "%s%s%s = %.2lf kN", "N╬\\pl,Rd╬r = (A"_cp, Point(),
                 "f╬\\y╬r) / └╬\\M0╬r"_cp, N_pl * 0.001);
      if (detail == 1) {
        Qlt_Printf(print_list, "\n");
        Qlt_Printf(print_list, "%s", Prefix());
        net_line();
      } else {
        Qlt_Printf(print_list, ",  ");
        gross_area_text();
        Qlt_Printf(print_list, "\n");
        Qlt_Printf(print_list, "%s", Prefix());
        net_line();
        if (!net_yield) Qlt_Printf(print_list, ",  k = %.2lf", k);
        net_area_text();
      }
      Qlt_Printf(print_list, "\n");
      Qlt_Printf(print_list, "%s%s", Prefix(), title);
      Qlt_Printf(print_list, "%s", " = min(N╬\\pl,Rd╬r, N╬\\u,Rd╬r)"_cp);
    } else {
      Qlt_Printf(print_list, "%s%s", Prefix(), title);
    }
    Qlt_Printf(print_list, " = %.2lf kN\n", N_t * 0.001);
  } else if (only_net) {
    Qlt_Printf(print_list, "%s%s", Prefix(), title);
    if (detail <= 0) {
      Qlt_Printf(print_list, " = %.2lf kN", N_t * 0.001);
    } else if (net_yield) {
      Qlt_Printf(print_list, "%s%s%s", " = N╬\\net,Rd╬r = (A╬\\net╬r"_cp, Point(),
                 "f╬\\y╬r) / └╬\\M0╬r"_cp);
      Qlt_Printf(print_list, " = %.2lf kN", N_t * 0.001);
      if (detail > 1) net_area_text();
    } else {
      Qlt_Printf(print_list, "%s%s%s%s%s", " = N╬\\u,Rd╬r = (k"_cp, Point(), "A╬\\net╬r"_cp, Point(),
                 "f╬\\u╬r) / └╬\\Mu╬r"_cp);
      Qlt_Printf(print_list, " = %.2lf kN", N_t * 0.001);
      if (detail > 1) {
        Qlt_Printf(print_list, ",  k = %.2lf", k);
        net_area_text();
        Qlt_Printf(print_list, "%s = %.2lf", ",  └╬\\Mu╬r"_cp, gamma_M2);
      }
    }
    Qlt_Printf(print_list, "\n");
  } else if (N_t > 0.01) {
    Qlt_Printf(print_list, "%s%s", Prefix(), title);
    if (detail > 0) {
      Qlt_Printf(print_list, "%s%s%s", " = N╬\\pl,Rd╬r = (A"_cp, Point(), "f╬\\y╬r) / └╬\\M0╬r"_cp);
      Qlt_Printf(print_list, " = %.2lf kN", N_t * 0.001);
      if (detail > 1) {
        Qlt_Printf(print_list, ",  ");
        gross_area_text();
      }
    } else {
      Qlt_Printf(print_list, " = %.2lf kN", N_t * 0.001);
    }
    Qlt_Printf(print_list, "\n");
  }
  return N_t;
}

double Print_Torsion_Resistance(double f_y, double t, double h, double gamma_M0,
                                std::FILE* print_list, int detail, const char* symbol) {
  if (gamma_M0 <= 0.01) return 0.0;
  const double design_shear = f_y * kInverseRoot3 / gamma_M0;
  if (design_shear <= 0.01) return 0.0;
  const double W_t = t * h * h / 6.0;
  const double M_Rd = W_t * design_shear;
  if (print_list && detail > 0) {
    const char* s = Symbol_Of(symbol);
    Qlt_Printf(print_list, "%s%s", Prefix(), "Schubtragfähigkeit infolge Torsion M╬\\Rd╬r"_cp);
    Qlt_Printf(print_list, "%s%s%s%s%s = %.2lf kNm", " = W╬\\t╬r"_cp, Point(),
               "f╬\\y╬r/(3╬/1/2╬r"_cp, Point(), "└╬\\M0╬r)"_cp, M_Rd * 1e-6);
    if (detail > 1)
      Qlt_Printf(print_list, "%s%s%s%s = %.2lf %s,  %s = %.1lf mm", ",  W╬\\t╬r = t"_cp, Point(),
                 s, "²/6"_cp, W_t * 0.001, "cm·"_cp, s, h);
    Qlt_Printf(print_list, "\n");
  }
  return M_Rd;
}
