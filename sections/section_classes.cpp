// The class of a whole profile, of single plates and stiffeners, and the comparisons with the
// class a design method allows.
#include "sections/section_classes.h"

#include <algorithm>
#include <cmath>

#include "codepage/codepage.h"
#include "base/print/markup_kit.h"
#include "base/print/print_paragraphs.h"
#include "nad/sets/active_set.h"

namespace {

const char* const P = Print_Line_Prefix;

bool Is_I_Type(int type) { return Is_Profile_Group(4, type) != 0; }

// The running result of a classification: the classes of the slots and the largest
// utilisation.
struct PartClasses {
  int top = 0, bottom = 0, web = 0;
  double utilisation = 0.0;
};

struct Classifier {
  const MaterialRecord* material;
  double gamma_M0;
  int utilisation_class;
  std::FILE* list;
  int level;
  PartClasses* result;

  int Part(const char* name, int kind, double c_t, const PartStresses& state) const {
    double u = 0.0;
    const int cls =
        Check_Part_Slenderness(material, kind, 0, c_t, state.alpha, state.alpha_plastic,
                               state.sigma, gamma_M0, utilisation_class, &u, list, level, name);
    if (list && level >= 1) Qlt_Printf(list, "\n");
    result->utilisation = std::max(result->utilisation, u);
    return cls;
  }
};

double Ratio(double c, double t) { return t > 0.0 ? c / t : 0.0; }

// A part taken as uniformly compressed without a stress: no relief.
constexpr PartStresses kUniformState{kUniformCompression, 0.0, 1.0};

const char* Method_Name(int method) {
  return method > 0 ? "Elastisch-Plastisch" : "Elastisch-Elastisch";
}
int Allowed_Class(int method) { return method > 0 ? 2 : 3; }

// The method line above the comparison, at print level 2 and more.
void Print_Method(std::FILE* list, int level, int method) {
  if (!list || level <= 1) return;
  Qlt_Printf(list, "%s", P);
  Qlt_Printf(list, "Nachweisverfahren '%s' ê zul. Q-Klasse %d"_cp, Method_Name(method),
             Allowed_Class(method));
  Qlt_Printf(list, "\n");
}

// "<heading> <class>" and its verdict against the allowed class.
int Print_Comparison(std::FILE* list, const char* heading, int cls, int allowed) {
  const bool exceeded = cls < 0 || cls > allowed;
  if (list) {
    Qlt_Printf(list, heading, P, cls);
    if (exceeded) {
      Qlt_Printf(list, " %s╬H>╬r%s "_cp, Markup_Red(), Markup_Colour_Off());
      Qlt_Printf(list, "%d", allowed);
      Qlt_Printf(list, "  ê  genauer Nachweis erforderlich %s"_cp, Mark_Exclaim_Red());
    } else {
      Qlt_Printf(list, "%s", " ¾ "_cp);
      Qlt_Printf(list, "%d", allowed);
      Qlt_Printf(list, "  %s", Mark_Ok_Violet());
    }
    Qlt_Printf(list, "\n");
  }
  return exceeded ? 1 : 0;
}

}  // namespace

int Classify_Section(const ProfileRecord* profile, double N, double M_y, double M_z,
                     double gamma_M0, int ignore_gamma_M0, int standard_E, int* class_top,
                     int* class_bottom, int* class_web, int utilisation_class, double* utilisation,
                     std::FILE* print_list, int print_level, const char* text) {
  auto write = [&](const PartClasses& c) {
    if (class_top) *class_top = c.top;
    if (class_bottom) *class_bottom = c.bottom;
    if (class_web) *class_web = c.web;
    if (utilisation) *utilisation = c.utilisation;
  };
  if (!profile) return -1;
  const ProfileRecord& p = *profile;
  if ((N <= 0.01 && std::fabs(M_y) <= 0.0001 && std::fabs(M_z) <= 0.0001) ||
      p.source == kProfileDescriptor || p.type == kTrapezoid) {
    write(PartClasses{});
    return 0;
  }
  if (ignore_gamma_M0) gamma_M0 = 0.0;
  // The material as the call sees it: with the standard modulus when asked.
  MaterialRecord material = p.material;
  if (standard_E) material.E = 0.0;
  const bool aluminium = material.kind == kMaterialAluminium;
  const double epsilon = aluminium ? (material.f_y < 0.001 ? 0.0 : std::sqrt(250.0 / material.f_y))
                                   : Calc_Epsilon(material.f_y, material.E, nullptr);

  std::FILE* const list = print_list;
  if (list && print_level >= 2) {
    Qlt_Printf(list, "%sQuerschnittsklasse", P);
    if (text) Qlt_Printf(list, "%s", text);
    Qlt_Printf(list, " (¥ = %.3lf)"_cp, epsilon);
    if (utilisation_class > 0)
      Qlt_Printf(list, ",  c/t-Ausnutzung bzgl. Q-Klasse %d", utilisation_class);
    Qlt_Printf(list, p.type == kRoundBar ? ": " : "\n");
  }
  if (p.type <= kProfileDefault || p.type >= kProfileTypeCount) return -1;

  PartClasses c;
  const Classifier part{&material, gamma_M0, utilisation_class, list, print_level, &c};
  if (p.type == kRoundBar) {
    c.web = 1;
    write(c);
    return 1;
  }
  PartStresses top, bottom, web;
  if (p.type != kZProfile &&
      Calc_Part_Stresses(&p, N, M_y, M_z, &top, &bottom, &web, print_level >= 2 ? list : nullptr) !=
          0) {
    if (list) Qlt_Printf(list, "%sQuerschnittswerte nicht ermittelbar %s\n", P, Mark_Exclaim_Red());
    return -1;
  }
  const ProfileSectionValues& v = p.values;
  switch (p.type) {
    case kFlatBar:
      c.web = part.Part(nullptr, kInternalPart, Ratio(p.h, p.t_w), web);
      break;
    case kTube:
      c.web = part.Part(nullptr, kCircularHollowPart, Ratio(p.h, p.t_w), web);
      break;
    case kAngle: {
      c.top = part.Part("Schenkel 2", kOutstandPart, Ratio(v.c_fo, p.t_fo), top);
      c.web = part.Part("Schenkel 1", kOutstandPart, Ratio(v.d_w, p.t_w), web);
      if ((c.top > 2 || c.web > 2) && top.alpha == kUniformCompression &&
          web.alpha == kUniformCompression) {
        if (list && print_level >= 1) {
          Qlt_Printf(list, "%sL-Profil auf Druck beansprucht für Querschnittsklasse > 2:"_cp, P);
          Qlt_Printf(list, "\n");
        }
        const double b_t = Ratio(p.b_fo, p.t_fo), h_t = Ratio(p.h, p.t_w);
        c.top = part.Part("Bedingung 1", kAngleFirstCondition, std::max(b_t, h_t), web);
        c.web = part.Part("Bedingung 2", kAngleSecondCondition, (b_t + h_t) / 2, web);
      }
      break;
    }
    case kCProfile:
    case kUProfile:
      c.top = part.Part("Flansche", kOutstandPart, Ratio(v.c_fo, p.t_fo), top);
      c.web = part.Part("Steg", kInternalPart, Ratio(v.d_w, p.t_w), web);
      break;
    case kRectangularHollow:
      c.top = part.Part("Flansch oben", kInternalPart, Ratio(v.c_fo, p.t_fo), top);
      c.bottom = part.Part("Flansch unten", kInternalPart, Ratio(v.c_fu, p.t_fu), bottom);
      c.web = part.Part("Stege", kInternalPart, Ratio(v.d_w, p.t_w), web);
      break;
    case kTProfile:
    case kHalfIProfile:
      c.top = part.Part("Flansch", kOutstandPart, Ratio(v.c_fo, p.t_fo), top);
      c.web = part.Part("Steg", kOutstandPart, Ratio(v.d_w, p.t_w), web);
      break;
    case kZProfile:
      c.top = part.Part("Flansche", kOutstandPart, Ratio(v.c_fo, p.t_fo), kUniformState);
      c.web = part.Part("Steg", kInternalPart, Ratio(v.d_w, p.t_w), kUniformState);
      break;
    case kBoxGirder: {
      c.top = part.Part("Flansch oben", kInternalPart, Ratio(v.c_fo, p.t_fo), top);
      if (c.top > 0 && p.b_uo > 0.001)
        c.top = std::max(c.top, part.Part("Überstand oben"_cp, kOutstandPart, Ratio(p.b_uo, p.t_fo),
                                          {kUniformCompression, top.sigma, 1}));
      c.bottom = part.Part("Flansch unten", kInternalPart, Ratio(v.c_fu, p.t_fu), bottom);
      if (c.bottom > 0 && p.b_uu > 0.001)
        c.bottom = std::max(c.bottom, part.Part("Überstand unten"_cp, kOutstandPart,
                                                Ratio(p.b_uu, p.t_fu), {kUniformCompression, bottom.sigma, 1}));
      c.web = part.Part("Stege", kInternalPart, Ratio(v.d_w, p.t_w), web);
      break;
    }
    default:
      if (Is_I_Type(p.type)) {
        c.top = part.Part("Flansch oben", kOutstandPart, Ratio(v.c_fo, p.t_fo), top);
        c.bottom =
            part.Part("Flansch unten", kOutstandPart, Ratio(v.c_fu, p.t_fu), bottom);
        c.web = part.Part("Steg", kInternalPart, Ratio(v.d_w, p.t_w), web);
      }
      break;
  }
  const int cls = std::max({c.top, c.bottom, c.web});
  if (c.utilisation > 1.0 && c.utilisation < 1.001) c.utilisation = 1.0;

  if (list && cls >= 1 && (c.top >= 1 || c.bottom >= 1)) {
    const double u = c.utilisation;
    const char* verdict = u <= 1.0 ? Mark_Ok() : Mark_Not_Ok();
    Qlt_Printf(list, "%s", P);
    if (print_level >= 1) {
      Qlt_Printf(list, "Gesamt: ");
      Qlt_Printf(list, "Q-Klasse %d", cls);
      if (u > 0.001) {
        Qlt_Printf(list, ",  ");
        Qlt_Printf(list, "c/t-Ausnutzung ");
        Qlt_Printf(list, "U╬\\c/t╬r = %.3lf"_cp, u);
        Qlt_Printf(list, "  %s  1  %s╬r"_cp, Compare_Sign_Le(static_cast<float>(u), 1.0f), verdict);
      }
      if (utilisation_class > 0)
        Qlt_Printf(list, "  (bzgl. Querschnittsklasse %d)", utilisation_class);
    } else {
      Qlt_Printf(list, "Q-Klasse %d", cls);
      if (u > 0.001) {
        Qlt_Printf(list, ",  ");
        Qlt_Printf(list, "U╬\\c/t╬r = %.3lf"_cp, u);
        Qlt_Printf(list, "  %s  1  %s╬r"_cp, Compare_Sign_Le(static_cast<float>(u), 1.0f), verdict);
      }
    }
    Qlt_Printf(list, "\n");
  }
  write(c);
  return cls;
}

int Classify_Plate_Part(int part_kind, double c, double t, const MaterialRecord* material,
                        double N, double gamma_M0, std::FILE* print_list, int print_level) {
  if (t < 0.001 || c < 0.001) return 0;
  return Check_Part_Slenderness(material, part_kind, 1, c / t, kUniformCompression, 1.0, N / (c * t),
                                gamma_M0, 0, nullptr, print_list, print_level, nullptr);
}

int Check_Stiffener_Class(double c, double t, const MaterialRecord* material, double N,
                          double gamma_M0, std::FILE* print_list, int print_level) {
  const bool heading = print_list && print_level > 0;
  if (heading) {
    Qlt_Printf(print_list, "%sVoraussetzung: Steifen nicht beulgefährdet:"_cp, P);
    if (print_level == 1)
      Qlt_Printf(print_list, "  ");
    else
      Qlt_Printf(print_list, "\n%s", P);
  }
  int cls = 0;
  if (t >= 0.001 && c >= 0.001) {
    cls = Check_Part_Slenderness(material, kOutstandPart, 1, c / t, kUniformCompression, 1.0,
                                 N / (c * t), gamma_M0, 0, nullptr, print_list, print_level,
                                 nullptr);
  }
  if (!print_list) return cls > 3 ? 1 : 0;
  if (heading)
    Qlt_Printf(print_list, ",  Q-Klasse %d", cls);
  else
    Qlt_Printf(print_list, "%sQ-Klasse der Steifen %d", P, cls);
  if (cls <= 3) {
    if (heading) Qlt_Printf(print_list, " ¾ %d"_cp, 3);
    Qlt_Printf(print_list, "  %s", Mark_Ok_Violet());
    Qlt_Printf(print_list, "\n");
    return 0;
  }
  Qlt_Printf(print_list, " %s╬H>╬r%s "_cp, Markup_Red(), Markup_Colour_Off());
  Qlt_Printf(print_list, "%d", 3);
  Qlt_Printf(print_list, "  %s", Mark_Not_Ok());
  Qlt_Printf(print_list, "\n");
  return 1;
}

int Check_Profile_Class_For_Method(const ProfileRecord* profile, int method, double N, double M_y,
                                   double M_z, double gamma_M0, std::FILE* print_list,
                                   int print_level) {
  if (!profile || method < 0 || profile->source == kProfileDescriptor) return 0;
  Print_Method(print_list, print_level, method);
  const int cls = Classify_Section(profile, N, M_y, M_z, gamma_M0, 1, 0, nullptr, nullptr, nullptr,
                                   0, nullptr, nullptr, print_level, nullptr);
  return Print_Comparison(print_list, "%sPlattenbeulen: Q-Klasse des Profils %d", cls,
                          Allowed_Class(method));
}

int Classify_Profile_Class_For_Method(const ProfileRecord* profile, int method, double N,
                                      double M_y, double M_z, double gamma_M0, int ignore_gamma_M0,
                                      int standard_E, std::FILE* print_list, int print_level) {
  if (!profile || method < 0 || profile->source == kProfileDescriptor) return 0;
  Print_Method(print_list, print_level, method);
  const int cls = Classify_Section(profile, N, M_y, M_z, gamma_M0, ignore_gamma_M0, standard_E,
                                   nullptr, nullptr, nullptr, 0, nullptr, print_list, print_level,
                                   nullptr);
  return Print_Comparison(print_list, "%sQ-Klasse des Profils %d", cls, Allowed_Class(method));
}

double Section_Class_Utilisation(const ProfileRecord* profile, int method, double N, double M_y,
                                 double M_z, double gamma_M0, int ignore_gamma_M0, int standard_E,
                                 std::FILE* print_list, int print_level) {
  if (!profile || method < 0 || profile->source == kProfileDescriptor) return 0.0;
  double u = 0.0;
  Classify_Section(profile, N, M_y, M_z, gamma_M0, ignore_gamma_M0, standard_E, nullptr, nullptr,
                   nullptr, Allowed_Class(method), &u, print_list, print_level, nullptr);
  return u;
}

int Check_Web_Class_For_Method(const ProfileRecord* profile, int method, double N, double M_y,
                               double M_z, double gamma_M0, std::FILE* print_list,
                               int print_level) {
  if (!profile || method < 0 || profile->source == kProfileDescriptor) return 0;
  Print_Method(print_list, print_level, method);
  int web = 0;
  const int cls = Classify_Section(profile, N, M_y, M_z, gamma_M0, 1, 0, nullptr, nullptr, &web, 0,
                                   nullptr, nullptr, 0, nullptr);
  return Print_Comparison(print_list, "%sPlattenbeulen: Q-Klasse des Stegblechs %d",
                          cls < 0 ? cls : web, Allowed_Class(method));
}

int Check_Shear_Buckling_Slenderness(double h_p, double t_p, double f_y, double E,
                                     std::FILE* print_list, int print_level) {
  const EC3Parameters* annex = Get_Active_NAD_EC3();
  const double eta = annex ? annex->part8.eta : 1.0;
  const double epsilon = Calc_Epsilon(f_y, E, nullptr);
  const double bound = 72.0 * epsilon / eta;
  const double ratio = h_p / t_p;
  const bool exceeded = ratio > bound + 0.001;
  if (print_list) {
    Qlt_Printf(print_list, "%sSchubbeulen: ", P);
    Qlt_Printf(print_list, "h╬\\p╬r/t╬\\p╬r = %.2lf"_cp, ratio);
    if (exceeded)
      Qlt_Printf(print_list, " %s╬H>╬r%s "_cp, Markup_Red(), Markup_Colour_Off());
    else
      Qlt_Printf(print_list, "%s", " ¾ "_cp);
    Qlt_Printf(print_list, "72%s¥/┴ = %.2lf"_cp, Print_Multiplication_Point, bound);
    if (print_level > 1)
      Qlt_Printf(print_list, ",  h╬\\p╬r = %.1lf mm,  t╬\\p╬r = %.1lf mm"_cp, h_p, t_p);
    if (exceeded)
      Qlt_Printf(print_list, "  ê  genauer Nachweis erforderlich %s"_cp, Mark_Exclaim_Red());
    else
      Qlt_Printf(print_list, "  %s", Mark_Ok_Violet());
    Qlt_Printf(print_list, "\n");
  }
  return exceeded ? 1 : 0;
}

double Flange_Outstand_Width(const ProfileRecord* profile) {
  if (!profile) return 0.0;
  const ProfileRecord& p = *profile;
  return std::max(0.0, (p.b_fo - p.t_w - std::max(p.b_fo - p.b_fu, 0.0)) / 2);
}

int Flanges_Too_Narrow(const ProfileRecord* profile) {
  if (!profile || profile->source != kProfileParametric || !Is_I_Type(profile->type)) return 0;
  const ProfileRecord& p = *profile;
  constexpr double kRoot2 = 1.4142135623730951;
  const double k_o = p.rolled ? p.r : p.full_penetration_top ? 0.0 : kRoot2 * p.a_o;
  const double k_u = p.rolled ? p.r_bottom : p.full_penetration_bottom ? 0.0 : kRoot2 * p.a_u;
  return 3 * p.t_w + 2 * k_o > p.b_fo || 3 * p.t_w + 2 * k_u > p.b_fu ? 1 : 0;
}
