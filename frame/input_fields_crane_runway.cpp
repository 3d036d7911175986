// The fields of a crane runway, in fatigue and load introduction: the rail on the top flange
// (a flat bar by its width and height, a special rail by its given values; the rails of form A and
// F take theirs from the rail table), its welds or bolts, and the wheels under the bottom flange.
#include "frame/input_fields.h"

#include "codepage/codepage.h"
#include "position/crane_runway_records/crane_runway.h"
#include "position/crane_runway_records/rail_tables.h"
#include "position/position_record.h"
#include "sections/profile_check.h"

#include <algorithm>
#include <iterator>
#include <utility>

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
// The transverse loading of load introduction takes the distance of the wheel axles of a crane
// runway on the top flange too.
bool Axles_Of_Transverse_Loading(const DetailsPosition& p, int) {
  return p.load_introduction_kind && Rail(p) && p.load_introduction.check_transverse;
}
// A wheel under the bottom flange stands on its outstand: n_y at most up to the web.
Limit Wheel_Distance_Most(const DetailsPosition& p, int) {
  return Dimension_Limit(std::max((p.girder.b_fu - p.girder.t_w) / 2.0, 0.0),
                         "(b╬\\fu╬r-t╬\\w╬r)/2"_cp, "(bfu-tw)/2");
}
// x_e counts for a wheel at the girder end (at the buffer stop, or with a supported flange).
bool Wheel_At_End(const DetailsPosition& p, int row) {
  const int position = p.transverse_loads.wheel_position;
  return Wheels_Below(p, row) && (position == 2 || position == 3);
}

// The largest rail of the rail table.
struct RailSize {
  double height;
  double width;
};
RailSize Largest_Rail() {
  static const RailSize largest = [] {
    RailSize most{0.0, 0.0};
    for (const auto& [kind, count] : {std::pair{kRailFormA, kARailCount}, {kRailFormF, kFRailCount}}) {
      for (int size = 0; size < count; ++size) {
        CraneRunway rail{};
        Init_Crane_Runway(&rail);
        rail.rail_kind = kind;
        rail.rail_size = size;
        Calc_Rail_Section_Values(&rail);
        most.height = std::max(most.height, rail.height);
        most.width = std::max({most.width, rail.foot_width, rail.head_width});
      }
    }
    return most;
  }();
  return largest;
}
// A flat bar is at most as high and as wide as the largest rail of the table. A special rail is
// given by its values: at most 200 mm high and 250 mm wide, above the largest rails the rail
// standards list (DIN 536-1 A150: 150 mm high on a foot 220 mm wide; EN 13674-1 60E1: 172 mm
// high; the crane rails CR 171 and CR 175: 152.4 mm high on a foot 152.4 mm wide).
constexpr double kSpecialRailHeightMax = 200.0;
constexpr double kSpecialRailWidthMax = 250.0;
Limit Rail_Most(const DetailsPosition& p, double special, const char* special_words,
                double table, const char* table_words) {
  if (p.crane_runway.rail_kind == kRailSpecial)
    return Dimension_Limit(special, special_words, special_words);
  return Dimension_Limit(table, table_words, table_words);
}
Limit Rail_Height_Most(const DetailsPosition& p, int) {
  return Rail_Most(p, kSpecialRailHeightMax, "größte Höhe einer Sonderform"_cp,
                   Largest_Rail().height, "größte Höhe der Schienentabelle"_cp);
}
Limit Rail_Width_Most(const DetailsPosition& p, int) {
  return Rail_Most(p, kSpecialRailWidthMax, "größte Fußbreite einer Sonderform"_cp,
                   Largest_Rail().width, "größte Breite der Schienentabelle"_cp);
}
// A flat bar or special rail is at least 30 mm wide.
const Bound kRailWidthBound{kProfileDimensionMax, "100 m", "100 m", 30.0, "30 mm", "30 mm"};

// The section values of a special rail as given: at most those of a section 100 m wide and deep.
const Bound kAreaBound{1e10, "100 m²"_cp, "100 m²"_cp};
const Bound kSecondMomentBound{1e20, "10000 m╬/4╬r"_cp, "10000 m4"};

constexpr Stage kFirst = Stage::kFirst;
constexpr Wording kDimension = Wording::kDimension;
constexpr Sign kAny = Sign::kAny;
constexpr Sign kNotNegative = Sign::kNotNegative;
const char* const kRail = "Kranschiene: ";

const Field kCraneRunwayFields[] = {
    {kFirst, kDimension, Sign::kPositive, kRailWidthBound, kRail, "b╬\\r╬r"_cp, "br", nullptr,
     Flat_Bar_Or_Special_Rail, [](const DetailsPosition& p, int) { return p.crane_runway.foot_width; },
     Rail_Width_Most},
    // The heights have their own message when they are missing.
    {kFirst, kDimension, kAny, kDimensionBound, kRail, "h", "h", nullptr, Flat_Bar,
     [](const DetailsPosition& p, int) { return p.crane_runway.height; }, Rail_Height_Most},
    {kFirst, kDimension, kAny, kDimensionBound, kRail, "h╬\\r╬r"_cp, "hr", nullptr, Special_Rail,
     [](const DetailsPosition& p, int) { return p.crane_runway.worn_height; }, Rail_Height_Most},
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
     [](const DetailsPosition& p, int) { return p.crane_runway.weld_throat; },
     [](const DetailsPosition& p, int) {
       return Thinner({{p.girder.t_fo, "t╬\\fo╬r"_cp, "tfo"}});
     }},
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
    // The dimensions of the bolt that only its drawing takes.
    {kFirst, kDimension, kNotNegative, kGivenDimensionBound, kRail, "d╬\\e╬r"_cp, "de", nullptr,
     Bolted, [](const DetailsPosition& p, int) { return p.crane_runway.bolts.width_across_corners; }},
    {kFirst, kDimension, kNotNegative, kGivenDimensionBound, kRail, "t╬\\p╬r"_cp, "tp", nullptr,
     Bolted, [](const DetailsPosition& p, int) { return p.crane_runway.bolts.washer_thickness; }},
    {kFirst, kDimension, kNotNegative, kGivenDimensionBound, kRail, "t╬\\k╬r"_cp, "tk", nullptr,
     Bolted, [](const DetailsPosition& p, int) { return p.crane_runway.bolts.head_height; }},
    {kFirst, kDimension, kNotNegative, kGivenDimensionBound, kRail, "t╬\\m╬r"_cp, "tm", nullptr,
     Bolted, [](const DetailsPosition& p, int) { return p.crane_runway.bolts.nut_height; }},
    // The wheel distances have their own messages when they are missing.
    {kFirst, Wording::kValue, kAny, kDimensionBound, "", "a╬\\R╬r"_cp, "aR", nullptr,
     Wheels_Below, [](const DetailsPosition& p, int) { return p.transverse_loads.a_R; }},
    {kFirst, kDimension, kAny, kDimensionBound, "", "n╬\\y╬r"_cp, "ny", nullptr,
     Wheels_Below, [](const DetailsPosition& p, int) { return p.transverse_loads.n_y; },
     Wheel_Distance_Most},
    {kFirst, Wording::kDimension, kNotNegative, kDimensionBound, "", "a╬\\R╬r"_cp, "aR", nullptr,
     Axles_Of_Transverse_Loading,
     [](const DetailsPosition& p, int) { return p.transverse_loads.a_R; }},
    {kFirst, Wording::kValue, kNotNegative, kDimensionBound, "", "x╬\\e╬r"_cp, "xe", nullptr,
     Wheel_At_End, [](const DetailsPosition& p, int) { return p.transverse_loads.x_e; }},
};

// The rail's steel, which enters the welds of the rail in load introduction, is the position's:
// the update after input hands it to the rail, so it is no input of its own and is judged as
// the position's steel.

using Slot = std::int32_t&;

bool Crane_Runway(const DetailsPosition& p, int) { return p.crane_runway_flag != 0; }
// A size below 0 is one not chosen, which has its own message.
bool Rail_Table_Kind(const DetailsPosition& p, int) {
  return (Rail_Kind(p, kRailFormA) || Rail_Kind(p, kRailFormF)) && p.crane_runway.rail_size >= 0;
}
// The rows of the rail table of the kind.
std::int32_t Rail_Sizes_Most(const DetailsPosition& p) {
  return (p.crane_runway.rail_kind == kRailFormF ? kFRailCount : kARailCount) - 1;
}

const IntegerField kCraneRunwayIntegers[] = {
    {kRail, "Schienenart", "Schienenart", kRailFlatBar, kRailSpecial, nullptr, Crane_Runway,
     [](DetailsPosition& p, int) -> Slot { return p.crane_runway.rail_kind; }},
    {kRail, "Schienengröße"_cp, "Schienengröße"_cp, 0, 0, nullptr, Rail_Table_Kind,
     [](DetailsPosition& p, int) -> Slot { return p.crane_runway.rail_size; }, Rail_Sizes_Most},
    {kRail, "Abnutzung", "Abnutzung", 0, 2, nullptr, Crane_Runway,
     [](DetailsPosition& p, int) -> Slot { return p.crane_runway.wear; }},
    {kRail, "Lagerung", "Lagerung", kRailShearFixed, kRailFloating, nullptr, Crane_Runway,
     [](DetailsPosition& p, int) -> Slot { return p.crane_runway.connection; }},
    {kRail, "Befestigung", "Befestigung", 0, 3, nullptr, Crane_Runway,
     [](DetailsPosition& p, int) -> Slot { return p.crane_runway.fixing; }},
    {kRail, "elastische Unterlage", "elastische Unterlage", 0, 1, nullptr, Crane_Runway,
     [](DetailsPosition& p, int) -> Slot { return p.crane_runway.rail_pad; }},
    {"", "Kranklasse", "Kranklasse", 0, 9, nullptr, Crane_Runway,
     [](DetailsPosition& p, int) -> Slot { return p.crane_runway.crane_class; }},
    {"", "Radstellung", "Radstellung", 0, 3, nullptr, Wheels_Below,
     [](DetailsPosition& p, int) -> Slot { return p.transverse_loads.wheel_position; }},
    {"", "verstärkter Untergurt"_cp, "verstärkter Untergurt"_cp, 0, 1, nullptr, Wheels_Below,
     [](DetailsPosition& p, int) -> Slot { return p.transverse_loads.flange_reinforced; }},
};

}  // namespace

FieldTable Crane_Runway_Field_Table() {
  return {kCraneRunwayFields,    std::size(kCraneRunwayFields),    nullptr, 0,
          nullptr,               0,
          kCraneRunwayIntegers,  std::size(kCraneRunwayIntegers)};
}

}  // namespace input_check
