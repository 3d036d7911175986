// The fields of load introduction: its partial factors of welds and serviceability, the ribs
// under the load, the load bearer that brings the load in (a crossing girder, a welded-on plate,
// a support or a given length) and the distance of a load at the girder end.
#include "frame/input_fields.h"

#include "codepage/codepage.h"
#include "position/crane_runway_records/load_intro_params.h"
#include "position/position_record.h"

#include <iterator>

namespace input_check {

namespace {

// The transverse stiffeners count only as ribs under the load.
bool Ribs(const DetailsPosition& p, int) {
  return p.transverse_stiffeners && p.load_introduction.with_ribs;
}

// The load bearer of a bending girder; a crane runway brings its wheels in through the rail.
bool Bearer(const DetailsPosition& p, int kind) {
  return !p.crane_runway_flag && p.load_introduction.load_kind == kind;
}

constexpr Stage kFirst = Stage::kFirst;
constexpr Stage kNoted = Stage::kNoted;
constexpr Wording kDimension = Wording::kDimension;
constexpr Sign kNotNegative = Sign::kNotNegative;

// The ribs' length (b_fo) and width (h) left at 0 take the clear web height and the flange
// outstand; their thickness builds them.
const SectionField kLoadIntroductionSections[] = {
    {"Quersteifen: ", nullptr, Ribs,
     [](const DetailsPosition& p, int) { return p.transverse_section; }, kFlatBar,
     kDimH | kDimTopWidth},
    {"Lastträger: "_cp, nullptr,
     [](const DetailsPosition& p, int) { return Bearer(p, kLoadGirderCrossing); },
     [](const DetailsPosition& p, int) { return p.load_introduction.load_bearer; }, kIProfile, 0u},
};

const Field kLoadIntroductionFields[] = {
    {kNoted, Wording::kFactor, Sign::kPositive, kMaterialFactorBound, "Teilsicherheitsbeiwert ",
     "└╬\\M2╬r"_cp, "└M2"_cp, nullptr, Always,
     [](const DetailsPosition& p, int) { return Partial_Factors(p).gamma_M2; }},
    {kNoted, Wording::kFactor, Sign::kPositive, kMaterialFactorBound, "Teilsicherheitsbeiwert ",
     "└╬\\M,ser╬r"_cp, "└M,ser"_cp, nullptr, Always,
     [](const DetailsPosition& p, int) { return Partial_Factors(p).gamma_M_ser; }},
    // The cut-out at 0 takes its default from the girder's corner; no rib dimension is below 0.
    {kFirst, kDimension, kNotNegative, kDimensionBound, "Quersteifen: ", "c╬\\st,q╬r"_cp, "cst,q",
     nullptr, Ribs, [](const DetailsPosition& p, int) { return p.transverse_cut_out; }},
    {kFirst, kDimension, kNotNegative, kDimensionBound, "Quersteifen: ", "a╬\\st,qf╬r"_cp,
     "ast,qf", nullptr, Ribs,
     [](const DetailsPosition& p, int) { return p.transverse_weld_flange; },
     Transverse_Flange_Weld_Most},
    {kFirst, kDimension, kNotNegative, kDimensionBound, "Quersteifen: ", "a╬\\st,qw╬r"_cp,
     "ast,qw", nullptr, Ribs, [](const DetailsPosition& p, int) { return p.transverse_weld_web; },
     Transverse_Web_Weld_Most},
    {kFirst, kDimension, kNotNegative, kDimensionBound, "Lastträger: "_cp, "t╬\\p╬r"_cp, "tp",
     nullptr, [](const DetailsPosition& p, int) { return Bearer(p, kLoadWeldedPlate); },
     [](const DetailsPosition& p, int) { return p.load_introduction.bearer_plate_thickness; }},
    {kFirst, kDimension, kNotNegative, kDimensionBound, "Lastträger: "_cp, "a╬\\w╬r"_cp, "aw",
     nullptr, [](const DetailsPosition& p, int) { return Bearer(p, kLoadWeldedPlate); },
     [](const DetailsPosition& p, int) { return p.load_introduction.bearer_weld_throat; },
     [](const DetailsPosition& p, int) {
       return Thinner({{p.load_introduction.bearer_plate_thickness, "t╬\\p╬r"_cp, "tp"},
                       {p.girder.t_fo, "t╬\\fo╬r"_cp, "tfo"}});
     }},
    {kFirst, kDimension, kNotNegative, kDimensionBound, "Auflager: ", "b╬\\eff╬r"_cp, "beff",
     nullptr, [](const DetailsPosition& p, int) { return Bearer(p, kLoadSupport); },
     [](const DetailsPosition& p, int) { return p.load_introduction.bearer_plate_thickness; }},
    {kFirst, kDimension, kNotNegative, kDimensionBound, "", "s╬\\s╬r"_cp, "ss", nullptr,
     [](const DetailsPosition& p, int) { return Bearer(p, kLoadOther); },
     [](const DetailsPosition& p, int) { return p.transverse_loads.s_s; }},
    // The load at the girder end of the transverse-loading check.
    {kNoted, Wording::kValue, kNotNegative, kDimensionBound, "", "Abstand vom Trägerende c"_cp,
     "Abstand vom Trägerende c"_cp, nullptr,
     [](const DetailsPosition& p, int) {
       const LoadIntroParams& li = p.load_introduction;
       return li.check_transverse && li.location == 2;
     },
     [](const DetailsPosition& p, int) { return p.load_introduction.end_distance; }},
};

using Slot = std::int32_t&;

const IntegerField kLoadIntroductionIntegers[] = {
    {"", "Nachweis GZG", "Nachweis GZG", 0, 1, nullptr, Always,
     [](DetailsPosition& p, int) -> Slot { return p.load_introduction.check_sls; }},
    {"", "Nachweis GZT", "Nachweis GZT", 0, 1, nullptr, Always,
     [](DetailsPosition& p, int) -> Slot { return p.load_introduction.check_uls; }},
    {"", "Nachweis Querbelastung", "Nachweis Querbelastung", 0, 1, nullptr, Always,
     [](DetailsPosition& p, int) -> Slot { return p.load_introduction.check_transverse; }},
    {"", "Lastträger"_cp, "Lastträger"_cp, kLoadGirderCrossing, kLoadOther, nullptr,
     [](const DetailsPosition& p, int) { return !p.crane_runway_flag; },
     [](DetailsPosition& p, int) -> Slot { return p.load_introduction.load_kind; }},
    {"", "Nachweisort", "Nachweisort", 0, 2, nullptr, Always,
     [](DetailsPosition& p, int) -> Slot { return p.load_introduction.location; }},
    {"", "Quersteifen als Rippen", "Quersteifen als Rippen", 0, 1, nullptr, Always,
     [](DetailsPosition& p, int) -> Slot { return p.load_introduction.with_ribs; }},
};

}  // namespace

FieldTable Load_Introduction_Field_Table() {
  return {kLoadIntroductionFields,   std::size(kLoadIntroductionFields),
          kLoadIntroductionSections, std::size(kLoadIntroductionSections),
          nullptr,                   0,
          kLoadIntroductionIntegers, std::size(kLoadIntroductionIntegers)};
}

}  // namespace input_check
