// The fields of a crane runway, in fatigue and load introduction: the rail on the top flange
// (a flat bar by its width and height, a special rail by its given values; the rails of form A and
// F take theirs from the rail table), its welds or bolts, and the wheels under the bottom flange.
#include "frame/input_fields.h"

#include "codepage/codepage.h"
#include "position/crane_runway_records/crane_runway.h"
#include "position/position_record.h"

#include <iterator>

namespace input_check {

namespace {

bool Rail(const DetailsPosition& p) {
  return p.crane_runway_flag && !p.transverse_loads.bottom_flange;
}
bool Rail_Kind(const DetailsPosition& p, int kind) {
  return Rail(p) && p.crane_runway.rail_kind == kind;
}
bool Flat_Bar(const DetailsPosition& p, int) { return Rail_Kind(p, kRailFlatBar); }
bool Special_Rail(const DetailsPosition& p, int) { return Rail_Kind(p, kRailSpecial); }
bool Flat_Bar_Or_Special_Rail(const DetailsPosition& p, int row) {
  return Flat_Bar(p, row) || Special_Rail(p, row);
}
bool Welded(const DetailsPosition& p, int) { return Rail(p) && p.crane_runway.fixing > 0; }
// Fatigue welds a rail continuously (its fixing becomes at most 2 with no section length).
bool Intermittent_Welds(const DetailsPosition& p, int) {
  return Rail(p) && p.load_introduction_kind && p.crane_runway.fixing >= 2;
}
bool Bolted(const DetailsPosition& p, int) { return Rail(p) && p.crane_runway.fixing == 0; }
// The holes of the rail bolts weaken the top flange at the rail's notch points in fatigue.
bool Bolt_Holes(const DetailsPosition& p, int row) {
  return (p.fatigue_kind && p.crane_runway_flag) || Bolted(p, row);
}
bool Wheels_Below(const DetailsPosition& p, int) {
  return p.crane_runway_flag && p.transverse_loads.bottom_flange;
}
// x_e counts for a wheel at the girder end (at the buffer stop, or with a supported flange).
bool Wheel_At_End(const DetailsPosition& p, int row) {
  const int position = p.transverse_loads.wheel_position;
  return Wheels_Below(p, row) && (position == 2 || position == 3);
}

// The section values of a special rail as given: at most those of a section 100 m wide and deep.
const Bound kAreaBound{1e10, "100 m²"_cp, "100 m²"_cp};
const Bound kSecondMomentBound{1e20, "10000 m╬/4╬r"_cp, "10000 m4"};

constexpr Stage kFirst = Stage::kFirst;
constexpr Wording kDimension = Wording::kDimension;
constexpr Sign kAny = Sign::kAny;
constexpr Sign kNotNegative = Sign::kNotNegative;
const char* const kRail = "Kranschiene: ";

const Field kCraneRunwayFields[] = {
    // A width below 30 mm is taken as 30 mm.
    {kFirst, kDimension, kNotNegative, kDimensionBound, kRail, "b╬\\r╬r"_cp, "br", nullptr,
     Flat_Bar_Or_Special_Rail, [](const DetailsPosition& p, int) { return p.crane_runway.foot_width; }},
    // The heights have their own message when they are missing.
    {kFirst, kDimension, kAny, kDimensionBound, kRail, "h", "h", nullptr, Flat_Bar,
     [](const DetailsPosition& p, int) { return p.crane_runway.height; }},
    {kFirst, kDimension, kAny, kDimensionBound, kRail, "h╬\\r╬r"_cp, "hr", nullptr, Special_Rail,
     [](const DetailsPosition& p, int) { return p.crane_runway.worn_height; }},
    {kFirst, kDimension, kNotNegative, kAreaBound, kRail, "A╬\\r╬r"_cp, "Ar", nullptr,
     Special_Rail, [](const DetailsPosition& p, int) { return p.crane_runway.area; }},
    {kFirst, kDimension, kNotNegative, kSecondMomentBound, kRail, "I╬\\y,r╬r"_cp, "Iy,r", nullptr,
     Special_Rail, [](const DetailsPosition& p, int) { return p.crane_runway.i_y; }},
    {kFirst, kDimension, kNotNegative, kSecondMomentBound, kRail, "I╬\\z,r╬r"_cp, "Iz,r", nullptr,
     Special_Rail, [](const DetailsPosition& p, int) { return p.crane_runway.i_z; }},
    {kFirst, kDimension, kNotNegative, kSecondMomentBound, kRail, "I╬\\t,r╬r"_cp, "It,r", nullptr,
     Special_Rail, [](const DetailsPosition& p, int) { return p.crane_runway.i_t; }},
    // The throat has its own message when it is missing.
    {kFirst, kDimension, kAny, kDimensionBound, kRail, "a╬\\w╬r"_cp, "aw", nullptr, Welded,
     [](const DetailsPosition& p, int) { return p.crane_runway.weld_throat; }},
    {kFirst, kDimension, kNotNegative, kDimensionBound, kRail, "l╬\\w╬r"_cp, "lw", nullptr,
     Intermittent_Welds, [](const DetailsPosition& p, int) { return p.crane_runway.weld_length; }},
    // The edge distance counts with its magnitude.
    {kFirst, kDimension, kAny, kDimensionBound, kRail, "e╬\\s╬r"_cp, "es", nullptr, Bolted,
     [](const DetailsPosition& p, int) { return p.crane_runway.bolt_edge_distance; }},
    {kFirst, kDimension, kNotNegative, kDimensionBound, kRail, "d", "d", nullptr, Bolt_Holes,
     [](const DetailsPosition& p, int) { return p.crane_runway.bolts.d; }},
    {kFirst, kDimension, kNotNegative, kDimensionBound, kRail, "úd"_cp, "úd"_cp, nullptr,
     Bolt_Holes, [](const DetailsPosition& p, int) { return p.crane_runway.bolts.nominal_clearance; }},
    {kFirst, kDimension, kNotNegative, kDimensionBound, kRail, "d╬\\p╬r"_cp, "dp", nullptr, Bolted,
     [](const DetailsPosition& p, int) { return p.crane_runway.bolts.washer_diameter; }},
    // The wheel distances have their own messages when they are missing.
    {kFirst, Wording::kValue, kAny, kDimensionBound, "", "a╬\\R╬r"_cp, "aR", nullptr,
     Wheels_Below, [](const DetailsPosition& p, int) { return p.transverse_loads.a_R; }},
    {kFirst, Wording::kValue, kAny, kDimensionBound, "", "n╬\\y╬r"_cp, "ny", nullptr,
     Wheels_Below, [](const DetailsPosition& p, int) { return p.transverse_loads.n_y; }},
    {kFirst, Wording::kValue, kNotNegative, kDimensionBound, "", "x╬\\e╬r"_cp, "xe", nullptr,
     Wheel_At_End, [](const DetailsPosition& p, int) { return p.transverse_loads.x_e; }},
};

// The rail's steel enters the welds of the rail in load introduction.
const MaterialField kCraneRunwayMaterials[] = {
    {"Schienenstahl: ",
     [](const DetailsPosition& p) { return Rail(p) && p.load_introduction_kind != 0; },
     [](const DetailsPosition& p) -> const MaterialRecord& { return p.crane_runway.rail_steel; }},
};

}  // namespace

FieldTable Crane_Runway_Field_Table() {
  return {kCraneRunwayFields, std::size(kCraneRunwayFields), nullptr, 0, kCraneRunwayMaterials,
          std::size(kCraneRunwayMaterials)};
}

}  // namespace input_check
