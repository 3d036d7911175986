// The fields of plate buckling: the given stress states of a single plate panel, the buckling parameters (shear lag, the free edge, the curved web, given critical load
// factors) and the transverse load's length of load introduction and distance.
#include "frame/input_fields.h"

#include "codepage/codepage.h"
#include "position/plate_buckling_records/buckling_params.h"
#include "position/position_record.h"

#include <iterator>

namespace input_check {

namespace {

int States(const DetailsPosition&) { return kGivenStressStates; }
// The single plate panel under given stress states of the reduced stress method checks them
// instead of the load combinations; σ_z only with the transverse load.
bool Given_States(const DetailsPosition& p, int) {
  const BucklingParams& b = p.buckling;
  return p.buckling_object != 0 && b.method == kReducedStressMethod && b.given_stresses != 0;
}
bool Given_Transverse_States(const DetailsPosition& p, int row) {
  return Given_States(p, row) && p.buckling.transverse_load != 0;
}

bool Transverse_Load(const DetailsPosition& p, int) { return p.buckling.transverse_load != 0; }
bool Two_Single_Loads(const DetailsPosition& p, int) {
  return p.buckling.transverse_load != 0 && !p.transverse_loads.bottom_flange;
}

// Given critical load factors: the web's, and in a box girder those of both flanges.
bool Given_Factor(const DetailsPosition& p, int) {
  return p.buckling.factor_source == kFactorsGiven;
}
bool Given_Flange_Factor(const DetailsPosition& p, int row) {
  return Given_Factor(p, row) && p.girder.type == kBoxGirder;
}

// A flange radius of a curved web: 0 is a straight web; a radius of kilometres is one in effect.
const Bound kRadiusBound{1e7, "10 km", "10 km"};
// A given critical load factor above a million leaves no buckling to check.
const Bound kLoadFactorBound{1e6, "10╬/6╬r"_cp, "1e6"};

constexpr Stage kNoted = Stage::kNoted;
constexpr Wording kValue = Wording::kValue;

const Field kBucklingFields[] = {
    {kNoted, kValue, Sign::kAny, kStressBound, "Spannungszustand #: ", "╠╬\\x,Ed,o╬r"_cp,
     "╠x,Ed,o"_cp, States, Given_States,
     [](const DetailsPosition& p, int k) { return p.buckling.sigma_top[k]; }},
    {kNoted, kValue, Sign::kAny, kStressBound, "Spannungszustand #: ", "╠╬\\x,Ed,u╬r"_cp,
     "╠x,Ed,u"_cp, States, Given_States,
     [](const DetailsPosition& p, int k) { return p.buckling.sigma_bottom[k]; }},
    {kNoted, kValue, Sign::kAny, kStressBound, "Spannungszustand #: ", "Í╬\\Ed╬r"_cp, "ÍEd"_cp,
     States, Given_States, [](const DetailsPosition& p, int k) { return p.buckling.tau[k]; }},
    {kNoted, kValue, Sign::kAny, kStressBound, "Spannungszustand #: ", "╠╬\\z,Ed╬r"_cp,
     "╠z,Ed"_cp, States, Given_Transverse_States,
     [](const DetailsPosition& p, int k) { return p.buckling.sigma_z[k]; }},
    // 0 neglects shear lag.
    {kNoted, kValue, Sign::kNotNegative, kDimensionBound, "Schubverzerrung: ", "L╬\\e╬r"_cp, "Le",
     nullptr, [](const DetailsPosition& p, int) { return p.buckling.shear_lag != 0; },
     [](const DetailsPosition& p, int) { return p.buckling.shear_lag_length; }},
    {kNoted, kValue, Sign::kNotNegative, kDimensionBound, "", "Abstand vom freien Rand c",
     "Abstand vom freien Rand c", nullptr,
     [](const DetailsPosition& p, int) { return p.buckling.location == 2; },
     [](const DetailsPosition& p, int) { return p.buckling.end_distance; }},
    {kNoted, kValue, Sign::kNotNegative, kRadiusBound, "",
     "Krümmungsradius des Druckflanschs r"_cp, "Krümmungsradius des Druckflanschs r"_cp, nullptr,
     Always, [](const DetailsPosition& p, int) { return p.buckling.flange_radius; }},
    {kNoted, kValue, Sign::kPositive, kLoadFactorBound, "", "║╬\\cr╬r"_cp, "║cr"_cp, nullptr,
     Given_Factor, [](const DetailsPosition& p, int) { return p.buckling.alpha_cr[0]; }},
    {kNoted, kValue, Sign::kPositive, kLoadFactorBound, "", "║╬\\cr,fo╬r"_cp, "║cr,fo"_cp,
     nullptr, Given_Flange_Factor,
     [](const DetailsPosition& p, int) { return p.buckling.alpha_cr[1]; }},
    {kNoted, kValue, Sign::kPositive, kLoadFactorBound, "", "║╬\\cr,fu╬r"_cp, "║cr,fu"_cp,
     nullptr, Given_Flange_Factor,
     [](const DetailsPosition& p, int) { return p.buckling.alpha_cr[2]; }},
    {kNoted, kValue, Sign::kNotNegative, kDimensionBound, "", "s╬\\s╬r"_cp, "ss", nullptr,
     Transverse_Load, [](const DetailsPosition& p, int) { return p.transverse_loads.s_s; }},
    {kNoted, kValue, Sign::kNotNegative, kDimensionBound, "", "a╬\\R╬r"_cp, "aR", nullptr,
     Two_Single_Loads, [](const DetailsPosition& p, int) { return p.transverse_loads.a_R; }},
};

using Slot = std::int32_t&;

const IntegerField kBucklingIntegers[] = {
    {"", "Beulobjekt", "Beulobjekt", 0, 1, nullptr, Always,
     [](DetailsPosition& p, int) -> Slot { return p.buckling_object; }},
    {"", "Nachweisverfahren", "Nachweisverfahren", kEffectiveAreaMethod, kReducedStressMethod,
     nullptr, Always, [](DetailsPosition& p, int) -> Slot { return p.buckling.method; }},
    {"", "Nachweisort", "Nachweisort", 0, 2, nullptr, Always,
     [](DetailsPosition& p, int) -> Slot { return p.buckling.location; }},
    {"", "Auflagersteife", "Auflagersteife", 0, 2, nullptr, Always,
     [](DetailsPosition& p, int) -> Slot { return p.buckling.end_post; }},
    {"", "Ermittlung der Verzweigungslasten", "Ermittlung der Verzweigungslasten", kFactorsByCode,
     kFactorsGiven, nullptr, Always,
     [](DetailsPosition& p, int) -> Slot { return p.buckling.factor_source; }},
    {"", "ohne Iteration", "ohne Iteration", 0, 1, nullptr, Always,
     [](DetailsPosition& p, int) -> Slot { return p.buckling.no_iteration; }},
    {"", "Stabilitätsnachweis"_cp, "Stabilitätsnachweis"_cp, 0, 1, nullptr, Always,
     [](DetailsPosition& p, int) -> Slot { return p.buckling.stability_check; }},
    {"", "getrennte wirksame Querschnittswerte", "getrennte wirksame Querschnittswerte", 0, 1,
     nullptr, Always,
     [](DetailsPosition& p, int) -> Slot { return p.buckling.separate_effective_values; }},
    {"", "Schubverzerrung", "Schubverzerrung", 0, 1, nullptr, Always,
     [](DetailsPosition& p, int) -> Slot { return p.buckling.shear_lag; }},
    {"", "Verzweigungslast der kombinierten Beanspruchung",
     "Verzweigungslast der kombinierten Beanspruchung", 0, 1, nullptr, Always,
     [](DetailsPosition& p, int) -> Slot { return p.buckling.combined_loading; }},
    {"", "orthotrope Platte", "orthotrope Platte", 0, 1, nullptr, Always,
     [](DetailsPosition& p, int) -> Slot { return p.buckling.orthotropic; }},
    {"", "Einzelfeldbeulen unterdrücken"_cp, "Einzelfeldbeulen unterdrücken"_cp, 0, 1, nullptr,
     Always, [](DetailsPosition& p, int) -> Slot { return p.buckling.suppress_local_buckling; }},
    {"", "vorgegebene Spannungszustände"_cp, "vorgegebene Spannungszustände"_cp, 0, 1, nullptr,
     Always, [](DetailsPosition& p, int) -> Slot { return p.buckling.given_stresses; }},
    {"", "Querbelastung", "Querbelastung", 0, 1, nullptr, Always,
     [](DetailsPosition& p, int) -> Slot { return p.buckling.transverse_load; }},
    {"", "ohne Prüfung der Voraussetzungen"_cp, "ohne Prüfung der Voraussetzungen"_cp, 0, 1,
     nullptr, Always, [](DetailsPosition& p, int) -> Slot { return p.buckling.no_precondition_check; }},
    {"", "nur Querschnittsklasse 4", "nur Querschnittsklasse 4", 0, 1, nullptr, Always,
     [](DetailsPosition& p, int) -> Slot { return p.buckling.class4_only; }},
    {"", "zweiachsige Beanspruchung", "zweiachsige Beanspruchung", 0, 1, nullptr, Always,
     [](DetailsPosition& p, int) -> Slot { return p.biaxial; }},
    {"", "Ergebnisdatei", "Ergebnisdatei", 0, 1, nullptr, Always,
     [](DetailsPosition& p, int) -> Slot { return p.result_file; }},
};

}  // namespace

FieldTable Buckling_Field_Table() {
  return {kBucklingFields,   std::size(kBucklingFields),   nullptr, 0, nullptr, 0,
          kBucklingIntegers, std::size(kBucklingIntegers)};
}

}  // namespace input_check
