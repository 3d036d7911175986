// The "Parameter" block of the buckling input in the input protocol.
#include <algorithm>

#include "codepage/codepage.h"
#include "base/print/markup_kit.h"
#include "base/print/print_paragraphs.h"
#include "position/plate_buckling_records/buckling_params.h"

namespace {

const char* Method_Text(int method) {
  if (method == kEffectiveAreaMethod) return "Verfahren der wirksamen Querschnittsfläche"_cp;
  if (method == kReducedStressMethod) return "Methode der reduzierten Spannungen"_cp;
  return "";
}

const char* End_Post_Text(int end_post) {
  switch (end_post) {
    case 0: return ", keine Auflagersteife"_cp;
    case 1: return ", starre Auflagersteife"_cp;
    case 2: return ", verformbare Auflagersteife"_cp;
    default: return "";
  }
}

void Print_Location(const BucklingParams* p, std::FILE* list) {
  const char* prefix = Print_Line_Prefix;
  Qlt_Printf(list, "%s", prefix);
  if (p->location == 0)
    Qlt_Printf(list, "%s", "Nachweis im Trägerfeld"_cp);
  else if (p->location == 1)
    Qlt_Printf(list, "%s", "Nachweis am Zwischenauflager"_cp);
  else if (p->location == 2)
    Qlt_Printf(list, "Nachweis am Trägerende, Abstand vom freien Rand c = %.1lf mm"_cp,
               p->end_distance);
  Qlt_Printf(list, "%s\n", End_Post_Text(p->end_post));
}

void Print_Factor_Source(const BucklingParams* p, const BucklingPrintFacts* f, std::FILE* list) {
  const char* prefix = Print_Line_Prefix;
  if (p->factor_source == kFactorsByCode) {
    Qlt_Printf(list, "%sBeulwerte nach EC 3-1-5\n", prefix);
    if (!f->longitudinal_stiffeners || !p->orthotropic) return;
    const char* line =
        "%sGesamtfeld%s als äquivalente orthotrope Platte (bei drei oder mehr Längssteifen)\n"_cp;
    if (f->box_girder) {
      const int largest = std::max({f->stiffener_counts[0], f->stiffener_counts[1],
                                    f->stiffener_counts[2]});
      if (largest >= 3) Qlt_Printf(list, line, prefix, "er ggf.");
    } else if (f->stiffener_counts[0] >= 3) {
      Qlt_Printf(list, line, prefix, "");
    }
  } else if (p->factor_source == kFactorsByEigenvalueTool) {
    Qlt_Printf(list, "%sBeulwerte mit Z7-Werkzeug%s\n", prefix,
               p->method == kEffectiveAreaMethod && p->combined_loading == 1
                   ? " (für kombinierte Beanspruchung)"_cp
                   : "");
  } else if (p->factor_source == kFactorsGiven) {
    const char* heading =
        "%sVergrößerungsfaktor%s zum Erreichen der elastischen Verzweigungslast (nur Gesamtfeld) "_cp;
    if (f->box_girder) {
      Qlt_Printf(list, heading, prefix, "en");
      Qlt_Printf(list, "\n");
      Qlt_Set_Indent(Qlt_Get_Indent() + 0.3);
      Qlt_Printf(list, "%s", prefix);
      static const char* const kIndex[3] = {",w", ",fo", ",fu"};
      for (int i = 0; i < 3; ++i)
        Qlt_Printf(list, "%s║╬\\cr%s╬r = %.3lf"_cp, i ? ",  " : "", kIndex[i], p->alpha_cr[i]);
      Qlt_Printf(list, "\n");
      Qlt_Set_Indent(Qlt_Get_Indent() - 0.3);
    } else {
      Qlt_Printf(list, heading, prefix, "");
      Qlt_Printf(list, "║╬\\cr%s╬r = %.3lf"_cp, "", p->alpha_cr[0]);
      Qlt_Printf(list, "\n");
    }
  }
}

void Print_Effective_Values(const BucklingParams* p, std::FILE* list) {
  const char* prefix = Print_Line_Prefix;
  if (p->separate_effective_values) {
    Qlt_Printf(list,
               "%seffektive Querschnittswerte: A╬\\eff╬r allein aus Druck-, W╬\\eff╬r allein aus "
               "Biegebeanspruchung\n"_cp,
               prefix);
  } else {
    Qlt_Printf(list, "%seffektive Querschnittsgrößen aus resultierender Verteilung der "
                     "Längsspannungen\n"_cp,
               prefix);
    if (p->no_iteration)
      Qlt_Printf(list, "%skeine Iteration zur Berücksichtigung von Spannungsumlagerungen infolge "
                       "ausfallender Querschnittsteile\n"_cp,
                 prefix);
  }
  if (p->stability_check) Qlt_Printf(list, "%sStabilitätsnachweis nach EC 3-1-1, 6.3\n"_cp, prefix);
}

void Print_Transverse_Load(const BucklingParams* p, const BucklingPrintFacts* f, std::FILE* list) {
  const char* prefix = Print_Line_Prefix;
  if (f->single_plate && p->method == kReducedStressMethod && p->given_stresses) return;
  Qlt_Printf(list, "%sQuerlastbeulen: ", prefix);
  Qlt_Printf(list, "%s",
             f->load_on_bottom_flange ? "Einzellast am Untergurt " : "Einzellast am Obergurt ");
  Qlt_Printf(list, "F╬\\z,Ed╬r = %.2lf kN\n"_cp, f->transverse_load / 1000.0);
  Qlt_Printf(list, "%sstarre Lasteinleitungslänge s╬\\s╬r = %.1lf mm\n"_cp, prefix,
             f->bearing_length);
  if (!f->load_on_bottom_flange && f->load_distance > 0.1)
    Qlt_Printf(list, "%sAbstand zweier Einzellasten a╬\\R╬r = %.1lf cm\n"_cp, prefix,
               f->load_distance / 10.0);
}

}  // namespace

void Print_Buckling_Params(const BucklingParams* params, const BucklingPrintFacts* facts,
                           std::FILE* print_list) {
  if (!print_list || !params || !facts || !facts->buckling_kind) return;
  const BucklingParams* p = params;
  std::FILE* list = print_list;
  const char* prefix = Print_Line_Prefix;
  Qlt_Printf(list, "%s╬HParameter\n"_cp, prefix);
  if (!facts->transverse_stiffeners)
    Qlt_Printf(list, "%sLänge des Beulfelds a = %.1lf cm\n"_cp, prefix, facts->panel_length / 10.0);
  Qlt_Printf(list, "%s%s\n", prefix, Method_Text(p->method));
  Print_Location(p, list);
  if (p->shear_lag && p->shear_lag_length > 0.001)
    Qlt_Printf(list, "%smittragende Trägerlänge (Schubverzerrung) L╬\\e╬r = %.1lf cm\n"_cp, prefix,
               p->shear_lag_length / 10.0);
  Print_Factor_Source(p, facts, list);
  if (p->method == kEffectiveAreaMethod) Print_Effective_Values(p, list);
  if (p->flange_radius > 0.01)
    Qlt_Printf(list, "%sflanschinduziertes Stegbeulen bei gekrümmtem Steg: Krümmungsradius des "
                     "Druckflanschs r = %.1lf mm\n"_cp,
               prefix, p->flange_radius);
  if (p->transverse_load) Print_Transverse_Load(p, facts, list);
}
