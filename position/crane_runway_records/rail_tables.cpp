#include "position/crane_runway_records/rail_tables.h"

#include <cmath>

#include "sections/profile_record.h"

namespace {

// Section values of one state of wear: h_r in mm, A in cm², I_y, I_z, I_t in cm⁴.
struct RailWearValues {
  double h_r, A, I_y, I_z, I_t;
};

struct RailRow {
  double head_width, foot_width, height;
  RailWearValues wear[3];  // new, worn by 12.5 %, worn by 25 %
};

constexpr RailRow kARails[kARailCount] = {
    {45, 125, 55, {{55, 28.2, 90, 169, 39.1}, {52.5, 27.1, 78.3, 167, 34.7}, {50.0, 26.0, 67.4, 165, 30.8}}},
    {55, 150, 65, {{65, 40.6, 179, 336, 88.1}, {61.8, 38.8, 155, 332, 77.9}, {58.7, 37.1, 132, 327, 68.5}}},
    {65, 175, 75, {{75, 55.1, 322, 608, 173}, {71.2, 52.7, 276, 599, 152}, {67.5, 50.3, 235, 590, 133}}},
    {75, 200, 85, {{85, 71.8, 536, 1010, 310}, {80.6, 68.5, 459, 995, 271}, {76.2, 65.2, 388, 979, 237}}},
    {100, 200, 95, {{95, 95.1, 870, 1342, 671}, {90.0, 90.0, 744, 1301, 581}, {85.0, 85.1, 629, 1259, 499}}},
    {120, 220, 105, {{105, 128.6, 1382, 2345, 1308}, {99.0, 120.7, 1165, 2258, 1121}, {93.1, 113.6, 973, 2173, 954}}},
    {150, 220, 150, {{150, 193.6, 4413, 3652, 3013}, {143.7, 183.4, 3891, 3475, 2667}, {137.5, 174.5, 3412, 3301, 2359}}},
};

constexpr RailRow kFRails[kFRailCount] = {
    {100, 100, 80, {{80, 73.6, 413, 548, 604}, {75, 68.5, 341, 506, 511}, {70, 63.6, 279, 464, 427}}},
    {120, 120, 80, {{80, 89.5, 498, 971, 907}, {75, 83.5, 412, 899, 765}, {70, 77.6, 336, 827, 637}}},
};

double Flat_Bar_Wear_Factor(int wear) {
  if (wear == 1) return 0.875;
  if (wear == 2) return 0.75;
  return 1.0;
}

void Set_From_Table(CraneRunway* r, const RailRow& row) {
  r->head_width = row.head_width;
  r->foot_width = row.foot_width;
  r->height = row.height;
  // Any wear but new and 12.5 % takes the column of 25 %.
  const RailWearValues& w = row.wear[r->wear == 0 ? 0 : r->wear == 1 ? 1 : 2];
  r->worn_height = w.h_r;
  r->area = w.A * 100.0;
  r->i_y = w.I_y * 1e4;
  r->i_z = w.I_z * 1e4;
  r->i_t = w.I_t * 1e4;
}

void Clear_Rail_Values(CraneRunway* r) {
  r->head_width = r->foot_width = r->height = 0.0;
  r->worn_height = r->area = r->i_y = r->i_z = r->i_t = 0.0;
}

}  // namespace

double Get_A_Rail_Size(int index) {
  return index >= 0 && index < kARailCount ? kARails[index].head_width : 0.0;
}

double Get_F_Rail_Size(int index) {
  return index >= 0 && index < kFRailCount ? kFRails[index].head_width : 0.0;
}

double Rail_Table_Height(int rail_kind, int rail_size) {
  if (rail_size < 0) return 0.0;
  if (rail_kind == kRailFormA) return kARails[rail_size < kARailCount ? rail_size : kARailCount - 1].height;
  if (rail_kind == kRailFormF) return kFRails[rail_size < kFRailCount ? rail_size : kFRailCount - 1].height;
  return 0.0;
}

void Calc_Rail_Section_Values(CraneRunway* runway) {
  if (!runway) return;
  CraneRunway* r = runway;
  if (r->connection <= 0) r->connection = kRailShearFixed;
  if (r->connection > 2) r->connection = kRailFloating;
  if (r->bolt_edge_distance < 0.0) r->bolt_edge_distance = -r->bolt_edge_distance;
  switch (r->rail_kind) {
    case kRailFlatBar: {
      // A flat bar or special rail narrower than 30 mm keeps its width: the input check refuses
      // it, rather than computing with a wider rail than the one given.
      const double b = r->foot_width;
      r->head_width = b;
      const double h_r = r->height * Flat_Bar_Wear_Factor(r->wear);
      r->worn_height = h_r;
      r->area = b * h_r;
      r->i_y = b * h_r * h_r * h_r / 12.0;
      r->i_z = h_r * b * b * b / 12.0;
      r->i_t = Rectangle_Torsion_Constant(b, h_r, nullptr);
      break;
    }
    case kRailFormA:
    case kRailFormF: {
      if (r->rail_size < 0) {
        Clear_Rail_Values(r);
        break;
      }
      const int count = r->rail_kind == kRailFormA ? kARailCount : kFRailCount;
      if (r->rail_size >= count) r->rail_size = count - 1;
      Set_From_Table(r, r->rail_kind == kRailFormA ? kARails[r->rail_size] : kFRails[r->rail_size]);
      break;
    }
    case kRailSpecial:
      r->head_width = r->foot_width;
      r->height = r->worn_height;
      break;
    default:
      break;
  }
}
