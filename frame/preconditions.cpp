#include "frame/preconditions.h"

#include "codepage/codepage.h"
#include "base/print/markup_kit.h"
#include "base/print/print_paragraphs.h"
#include "position/position_record.h"

#include <cmath>

namespace {

const char* const P = "";

bool Buckling_Block(const DetailsPosition* p, std::FILE* list) {
  const BucklingParams& b = p->buckling;
  const bool longitudinal = p->longitudinal_stiffeners != 0;
  const bool transverse = p->transverse_stiffeners != 0;
  if (b.transverse_load) {
    Qlt_Printf(list, "%sVoraussetzung: Flanschinduziertes Stegbeulen ist ausgeschlossen"_cp, P);
    Qlt_Printf(list, ".\n");
  }
  if (longitudinal || transverse) {
    Qlt_Printf(list, "%sVoraussetzung: Lokales Beulen der Steifen ist ausgeschlossen.\n", P);
    if (longitudinal && b.method == kEffectiveAreaMethod) {
      Qlt_Printf(list,
                 "%sVoraussetzung: Rotationsfähigkeit der Steifen zur Spannungsumlagerung ist ausreichend.\n"_cp,
                 P);
    }
    if (transverse) {
      Qlt_Printf(list, "%sVoraussetzung: Quersteifen dienen als starre Lagerung des Blechfelds.\n",
                 P);
    } else {
      Qlt_Printf(list, "%sVoraussetzung: Das Blechfeld ist starr gelagert.\n", P);
    }
  } else {
    Qlt_Printf(list, "%sVoraussetzung: Das Blechfeld ist starr gelagert.\n", P);
  }
  const bool given_rows = p->buckling_object != 0 && b.method == kReducedStressMethod &&
                          b.given_stresses != 0;
  if (b.transverse_load && p->transverse_loads.F_z_Ed > 0.001 && b.location == 2 && !given_rows) {
    Qlt_Printf(list, "%sVoraussetzung: Die Einzellast steht mit der Querkraft im Gleichgewicht.\n",
               P);
  }
  if (b.no_precondition_check && (longitudinal || transverse)) {
    Qlt_Printf(list, "%sDie Voraussetzungen werden nicht überprüft %s\n"_cp, P, Mark_Exclaim_Red());
  }
  if (b.class4_only) {
    Qlt_Printf(list, "%sDer Beulnachweis erfolgt nur für Querschnitte der Klasse 4.\n"_cp, P);
  }
  if (!b.no_precondition_check && longitudinal && b.factor_source == kFactorsByEigenvalueTool &&
      b.combined_loading) {
    Qlt_Printf(list, "%sBeulwertberechnung mit dem Z7-Werkzeug für das Gesamtfeld:\n"_cp, P);
    Qlt_Printf(list, "%s", P);
    Qlt_Printf(list, "%s", "╬/*╬r) "_cp);
    Qlt_Printf(list, "%s",
               "Bei reiner Normalspannung (Í = ╠╬\\z╬r = 0) wird nur das globale Beulversagen berücksichtigt.\n"_cp);
  }
  return true;
}

bool Fatigue_Block(const DetailsPosition* p, std::FILE* list) {
  bool printed = false;
  const FatigueParams& f = p->fatigue;
  if (f.mean_stress) {
    Qlt_Printf(list,
               "%sDer Mittelspannungseinfluss wird für ungeschweißte Konstruktionsdetails berücksichtigt.\n"_cp,
               P);
    printed = true;
  }
  if (f.range_check) {
    Qlt_Printf(list, "%sÜberprüfung der Spannungsschwingbreiten.\n"_cp, P);
    printed = true;
  }
  if (p->print_options.result_detail == 4) {
    Qlt_Printf(list, "%sProtokoll des maßgebenden Kerbpunkts.\n"_cp, P);
    printed = true;
  }
  if (p->fatigue_kind && p->end_plate.detail) {
    if (p->end_plate.bolted == 1) {
      Qlt_Printf(list,
                 "%sDie Schraubenkraftverteilung wird bei Biegung mit Normalkraft vereinfachend linear angenommen.\n",
                 P);
      printed = true;
    }
    if (p->end_plate.second_plate_switch) {
      Qlt_Printf(list, "%sDie Dreieckrippe wird nicht untersucht.\n", P);
      printed = true;
    }
  }
  if (p->fatigue_kind && !p->crane_runway_flag && p->transverse_loads.F_z_Ed > 0.001) {
    Qlt_Printf(list,
               "%sDie Einzellast bewirkt einen Kerbfall aus dem Kerbfallkatalog EC 3-1-9, Tab.8.10 (Kranbahnträger).\n"_cp,
               P);
    printed = true;
  }
  return printed;
}

bool Load_Introduction_Block(const DetailsPosition* p, std::FILE* list) {
  if (!p->load_introduction.check_transverse) return false;
  Qlt_Printf(list, "%sVoraussetzung: Flanschinduziertes Stegbeulen ist ausgeschlossen.\n", P);
  Qlt_Printf(list, "%sVoraussetzung: Platten-/Schubbeulen ist ausgeschlossen.\n", P);
  const bool bottom_runway = p->crane_runway_flag && p->transverse_loads.bottom_flange;
  if (!bottom_runway && p->transverse_stiffeners) {
    Qlt_Printf(list, "%sVoraussetzung: Quersteifen dienen als starre Lagerung des Blechfelds.\n",
               P);
  }
  if (p->longitudinal_stiffeners || p->transverse_stiffeners) {
    Qlt_Printf(list, "%sVoraussetzung: Lokales Beulen der Steifen ist ausgeschlossen.\n", P);
  }
  return true;
}

bool Girder_End_Block(const DetailsPosition* p, std::FILE* list) {
  const TransverseLoads& t = p->transverse_loads;
  if (!(p->crane_runway_flag && t.bottom_flange && t.wheel_position == 0)) return false;
  if (!t.flange_reinforced) {
    Qlt_Printf(list, "%sunverstärkter Unterflansch am Trägerende\n"_cp, P);
  } else {
    Qlt_Printf(list,
               "%sVerstärkung des Unterflanschs am Trägerende: Mindestabmessungen t╬\\p╬r = %.1lf mm x b╬\\p╬r = %.1lf mm\n"_cp,
               P, p->girder.t_fu, p->girder.b_fu);
  }
  return true;
}

}  // namespace

int Print_Preconditions(const DetailsPosition* p, std::FILE* list) {
  if (p == nullptr || list == nullptr) return 0;
  bool printed = false;
  if (p->buckling_kind || Application_145_Flag) printed = Buckling_Block(p, list) || printed;
  if (p->fatigue_kind || Application_145_Flag) printed = Fatigue_Block(p, list) || printed;
  if (p->load_introduction_kind) printed = Load_Introduction_Block(p, list) || printed;
  if (p->fatigue_kind || p->load_introduction_kind || Application_145_Flag) {
    printed = Girder_End_Block(p, list) || printed;
  }
  return printed ? 1 : 0;
}
