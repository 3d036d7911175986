// The fields of fatigue: the partial factor γ_Mf, the damage equivalence factors λ as the check
// takes them, and the notch points in use with their resistances and coordinates.
#include "frame/input_fields.h"

#include "codepage/codepage.h"
#include "base/print/list_output.h"
#include "position/crane_runway_records/fatigue_params.h"
#include "position/position_record.h"

#include <algorithm>
#include <iterator>
#include <memory>

namespace input_check {

namespace {

double Gamma_Mf(const DetailsPosition& p) {
  const FatigueParams& f = p.fatigue;
  return f.gamma_mf_standard ? Get_Fatigue_Partial_Factor(f.design_concept, f.consequence_class)
                             : f.gamma_mf;
}

// λ as the check takes them: brought up to date from the crane class on a copy, so that the
// position keeps its stored values.
double Lambda(const DetailsPosition& p, double FatigueParams::*lambda) {
  auto f = std::make_unique<FatigueParams>(p.fatigue);
  Update_Damage_Equivalence_Factors(f.get(), p.crane_runway_flag ? &p.crane_runway : nullptr,
                                    nullptr);
  return (*f).*lambda;
}
// The λ of the wheel's local stresses count only where a crane runway puts a wheel on the girder.
bool Wheel_On_Girder(const DetailsPosition& p, int) { return p.crane_runway_flag != 0; }

// The λ+ of the wheel's stresses that the user gives beside the λ of crane class S9 (there is no
// higher class to take them from): at least the class's λ, so that a λ+ left from a lower class
// is not taken.
Limit Least_Of_Class(const DetailsPosition& p, double FatigueParams::*lambda, const char* list,
                     const char* box) {
  if (!p.crane_runway_flag || !Given_Lambdas_Plus_Of_Class(&p.fatigue, &p.crane_runway))
    return {0.0, "", ""};
  const double value = Lambda(p, lambda);
  const int k = p.crane_runway.crane_class;
  return {value, Format_Text("%s = %.3lf (Kranklasse S%d)", list, value, k),
          Format_Text("%s = %.3lf (Kranklasse S%d)", box, value, k)};
}
Limit Least_Sigma_Plus(const DetailsPosition& p, int) {
  return Least_Of_Class(p, &FatigueParams::lambda_sigma, "┼╬\\╠╬r"_cp, "┼╠"_cp);
}
Limit Least_Tau_Plus(const DetailsPosition& p, int) {
  return Least_Of_Class(p, &FatigueParams::lambda_tau, "┼╬\\Í╬r"_cp, "┼Í"_cp);
}

int Points(const DetailsPosition& p) { return std::clamp(p.fatigue.count, 0, kNotchPointsMax); }
bool Point_In_Use(const DetailsPosition& p, int i) {
  const NotchPoint& point = p.fatigue.points[i];
  return point.switched_on && point.kind >= 0;
}
const NotchPoint& Point(const DetailsPosition& p, int i) { return p.fatigue.points[i]; }

// The largest detail category of EN 1993-1-9 is 160 N/mm²; an own category above 1000 N/mm² is
// a typing error that would verify every point.
const Bound kCategoryBound{1000.0, "1000 N/mm²"_cp, "1000 N/mm²"_cp};

// A damage equivalence factor of EN 1993-6 Table 2.12 is at least 0.198 (crane class S0).
const Bound kLambdaBound{10.0, "10", "10", 0.1, "0.1", "0.1"};

constexpr Stage kNoted = Stage::kNoted;
constexpr Stage kPoints = Stage::kNotchPoints;

const Field kFatigueFields[] = {
    {kNoted, Wording::kFactor, Sign::kPositive, kMaterialFactorBound, "Teilsicherheitsbeiwert ",
     "└╬\\Mf╬r"_cp, "└Mf"_cp, nullptr, Always,
     [](const DetailsPosition& p, int) { return Gamma_Mf(p); }},
    {kNoted, Wording::kFactor, Sign::kPositive, kLambdaBound, "Schadensäquivalenzfaktor "_cp,
     "┼╬\\╠╬r"_cp, "┼╠"_cp, nullptr, Always,
     [](const DetailsPosition& p, int) { return Lambda(p, &FatigueParams::lambda_sigma); }},
    {kNoted, Wording::kFactor, Sign::kPositive, kLambdaBound, "Schadensäquivalenzfaktor "_cp,
     "┼╬\\Í╬r"_cp, "┼Í"_cp, nullptr, Always,
     [](const DetailsPosition& p, int) { return Lambda(p, &FatigueParams::lambda_tau); }},
    {kNoted, Wording::kFactor, Sign::kPositive, kLambdaBound, "Schadensäquivalenzfaktor "_cp,
     "┼╬\\╠+╬r"_cp, "┼╠+"_cp, nullptr, Wheel_On_Girder,
     [](const DetailsPosition& p, int) { return Lambda(p, &FatigueParams::lambda_sigma_plus); },
     nullptr, Least_Sigma_Plus},
    {kNoted, Wording::kFactor, Sign::kPositive, kLambdaBound, "Schadensäquivalenzfaktor "_cp,
     "┼╬\\Í+╬r"_cp, "┼Í+"_cp, nullptr, Wheel_On_Girder,
     [](const DetailsPosition& p, int) { return Lambda(p, &FatigueParams::lambda_tau_plus); },
     nullptr, Least_Tau_Plus},
    // The resistances of the switched-on points, own detail categories among them; 0 keeps its
    // meaning "not verified".
    {kPoints, Wording::kResistance, Sign::kNotNegative, kCategoryBound, "Kerbpunkt #: ",
     "ú╠╬\\x,Rd╬r"_cp, "ú╠x,Rd"_cp, Points, Point_In_Use,
     [](const DetailsPosition& p, int i) { return Point(p, i).dsigma_x_rd; }},
    {kPoints, Wording::kResistance, Sign::kNotNegative, kCategoryBound, "Kerbpunkt #: ",
     "ú╠╬\\z,Rd╬r"_cp, "ú╠z,Rd"_cp, Points, Point_In_Use,
     [](const DetailsPosition& p, int i) { return Point(p, i).dsigma_z_rd; }},
    {kPoints, Wording::kResistance, Sign::kNotNegative, kCategoryBound, "Kerbpunkt #: ",
     "úÍ╬\\Rd╬r"_cp, "úÍRd"_cp, Points, Point_In_Use,
     [](const DetailsPosition& p, int i) { return Point(p, i).dtau_rd; }},
    // Where a stored point lies in the section (from the web centre line, down from the top
    // face): the set-up of the points finds the user's switch and own categories of every point
    // by it, so it is taken before the set-up.
    {Stage::kFirst, Wording::kValue, Sign::kAny, kDimensionBound, "Kerbpunkt #: ", "y╬\\f╬r"_cp,
     "yf", Points, Always, [](const DetailsPosition& p, int i) { return Point(p, i).y_f; }},
    {Stage::kFirst, Wording::kValue, Sign::kAny, kDimensionBound, "Kerbpunkt #: ", "z╬\\f╬r"_cp,
     "zf", Points, Always, [](const DetailsPosition& p, int i) { return Point(p, i).z_f; }},
};

using Slot = std::int32_t&;

const IntegerField kFatigueIntegers[] = {
    {"", "Bemessungskonzept", "Bemessungskonzept", 0, 1, nullptr, Always,
     [](DetailsPosition& p, int) -> Slot { return p.fatigue.design_concept; }},
    {"", "Schadensfolgen", "Schadensfolgen", 0, 1, nullptr, Always,
     [](DetailsPosition& p, int) -> Slot { return p.fatigue.consequence_class; }},
    {"Teilsicherheitsbeiwert └╬\\Mf╬r: "_cp, "nach nationalem Anhang", "nach nationalem Anhang", 0,
     1, nullptr, Always, [](DetailsPosition& p, int) -> Slot { return p.fatigue.gamma_mf_standard; }},
    {"Schadensäquivalenzfaktoren: "_cp, "aus der Kranklasse", "aus der Kranklasse", 0, 1, nullptr,
     Always, [](DetailsPosition& p, int) -> Slot { return p.fatigue.lambdas_from_crane_class; }},
    {"Kerbpunkte: ", "Kerbfallzuordnung automatisch", "Kerbfallzuordnung automatisch", 0, 1,
     nullptr, Always, [](DetailsPosition& p, int) -> Slot { return p.fatigue.standard_categories; }},
    {"Kerbpunkte: ", "nur maßgebende Kerbpunkte"_cp, "nur maßgebende Kerbpunkte"_cp, 0, 1, nullptr,
     Always, [](DetailsPosition& p, int) -> Slot { return p.fatigue.governing_points_only; }},
    {"Kerbpunkte: ", "Seite", "Seite", 0, 2, nullptr, Always,
     [](DetailsPosition& p, int) -> Slot { return p.fatigue.side; }},
    {"Kerbpunkte: ", "Anzahl", "Anzahl", 0, kNotchPointsMax, nullptr, Always,
     [](DetailsPosition& p, int) -> Slot { return p.fatigue.count; }},
    {"Kerbpunkt #: ", "eingeschaltet", "eingeschaltet", 0, 1, Points, Always,
     [](DetailsPosition& p, int i) -> Slot { return p.fatigue.points[i].switched_on; }},
    {"", "Mittelspannungseinfluss", "Mittelspannungseinfluss", 0, 1, nullptr, Always,
     [](DetailsPosition& p, int) -> Slot { return p.fatigue.mean_stress; }},
    {"", "Begrenzung der Spannungsschwingbreiten", "Begrenzung der Spannungsschwingbreiten", 0, 1,
     nullptr, Always, [](DetailsPosition& p, int) -> Slot { return p.fatigue.range_check; }},
};

}  // namespace

FieldTable Fatigue_Field_Table() {
  return {kFatigueFields,   std::size(kFatigueFields),   nullptr, 0, nullptr, 0,
          kFatigueIntegers, std::size(kFatigueIntegers)};
}

}  // namespace input_check
