#include "nad/parameters/ec0_parameters.h"

#include "base/envlib/bounded_int.h"
#include "nad/parameters/part_io.h"
#include "nad/parameters/section_search.h"

using nad_io::PartWriter;
using nad_io::Same_Value;

namespace {

constexpr const char* kOlderTitle = " Lastfaktoren";
constexpr int kR7 = 6;  // road traffic
constexpr int kR8 = 7;  // pedestrian traffic, missing in records of version 3 or lower

// γ_F,sup and γ_F,inf per building action kind B1-B7, one row per situation.
const double kBuildingFactors[kEC0Situations][kEC0BuildingKinds][2] = {
    {{1.35, 1}, {1.5, 0}, {1.35, 0}, {1, 0}, {1, 1}, {0, 0}, {0, 0}},
    {{1, 1}, {1, 0}, {1, 0}, {1, 0}, {1, 1}, {1, 1}, {0, 0}},
    {{1, 1}, {1, 0}, {1, 0}, {1, 0}, {1, 1}, {0, 0}, {1, 1}},
    {{1, 1}, {1, 0}, {1, 0}, {1, 0}, {1, 1}, {0, 0}, {0, 0}},
};

// ψ0, ψ1, ψ2, ψ2E per category C1-C12.
const double kBuildingPsi[kEC0BuildingCategories][4] = {
    {0.7, 0.5, 0.3, 0.3}, {0.7, 0.7, 0.6, 0.6}, {1, 0.9, 0.8, 0.8}, {0.7, 0.7, 0.6, 0.6},
    {0.7, 0.5, 0.3, 0.3}, {0, 0, 0, 0},         {0.5, 0.2, 0, 0.5},  {0.7, 0.5, 0.2, 0.5},
    {0.6, 0.2, 0, 0},     {0.6, 0.5, 0, 0},     {1, 1, 1, 1},        {0.8, 0.7, 0.5, 0.5},
};

// γ_F,sup and γ_F,inf per bridge action kind R1-R15: persistent and transient, then the other
// three situations alike.
const double kBridgePersistent[kEC0BridgeKinds][2] = {
    {1.35, 1}, {1, 1},   {1, 1},   {1.2, 1}, {1.2, 0}, {1.35, 0}, {1.5, 0}, {1.5, 0},
    {1.45, 0}, {1.2, 0}, {1.5, 0}, {1.5, 0}, {1.5, 0}, {0, 0},    {0, 0},
};
const double kBridgeOther[kEC0BridgeKinds][2] = {
    {1, 1}, {1, 1}, {1, 1}, {1, 1}, {1, 0}, {1, 0}, {1, 0}, {1, 0},
    {1, 0}, {1, 0}, {1, 0}, {1, 0}, {1, 0}, {0, 0}, {0, 0},
};

const double kRoadBridgePsi[kEC0RoadBridgeActions][3] = {
    {0.75, 0.75, 0}, {0.4, 0.4, 0}, {0.4, 0.4, 0}, {0, 0.75, 0}, {0, 0, 0},
    {0, 0.4, 0},     {0, 0, 0},     {0, 0, 0},     {0.6, 0.2, 0}, {0.8, 0, 0},
    {1, 0, 0},       {0.6, 0.6, 0.5}, {0.8, 0, 0}, {1, 0, 1},
};

const double kFootbridgePsi[kEC0FootbridgeActions][3] = {
    {0.4, 0.4, 0}, {0, 0, 0}, {0, 0, 0}, {0.3, 0.2, 0}, {0.6, 0.6, 0.5}, {0.8, 0, 0}, {1, 0, 1},
};

const double kRailwayPsi[kEC0RailwayActions][3] = {
    {0.8, -0.1, 0}, {0.8, -0.1, 0}, {0, 1, 0},      {1, 0, 0},      {1, 1, 0},
    {1, 0.8, 0},    {0.8, 0.5, 0},  {1, 1, 0},      {0.8, -0.2, 0}, {0.8, 0.5, 0},
    {0.8, 0.8, 0},  {0.8, 0.8, 0},  {0.8, 0.8, 0},  {0.8, 0.8, 0},  {0.8, 0.8, 0},
    {0.8, 0.8, 0},  {0.8, 0.8, 0},  {0.8, 0.7, 0},  {0.8, 0.7, 0},  {0.8, 0.7, 0},
    {0.8, 0.7, 0},  {0.8, 0.7, 0},  {0.8, 0.7, 0},  {0.8, 0.6, 0},  {0.8, 0.5, 0},
    {0.8, 0.5, 0},  {0.75, 0.5, 0}, {1, 0, 0},      {0.6, 0.6, 0.5}, {0.8, 0, 0},
    {1, 0, 1},
};

const double kFactorA[3] = {0.8, 0.7, 0.6};

// Reads "%lf%lf" or "%lf%lf%lf" into consecutive slots; gives the count of the read.
int Read_Pair(std::FILE* stream, double* values) {
  return std::fscanf(stream, "%lf%lf", &values[0], &values[1]);
}
int Read_Triple(std::FILE* stream, double* values) {
  return std::fscanf(stream, "%lf%lf%lf", &values[0], &values[1], &values[2]);
}

}  // namespace

void Default_EC0_Parameters(EC0Parameters* record) {
  if (!record) return;
  EC0Parameters& r = *record;
  for (double& v : r.slots) v = 0;
  for (int s = 0; s < kEC0Situations; ++s)
    for (int k = 0; k < kEC0BuildingKinds; ++k)
      for (int i = 0; i < 2; ++i) EC0_Building_Factor(r, s, k, i) = kBuildingFactors[s][k][i];
  for (int c = 0; c < kEC0BuildingCategories; ++c)
    for (int p = 0; p < 4; ++p) EC0_Building_Psi(r, c, p) = kBuildingPsi[c][p];
  for (int s = 0; s < kEC0Situations; ++s)
    for (int k = 0; k < kEC0BridgeKinds; ++k)
      for (int i = 0; i < 2; ++i)
        EC0_Bridge_Factor(r, s, k, i) =
            s == kEC0Persistent ? kBridgePersistent[k][i] : kBridgeOther[k][i];
  for (int a = 0; a < kEC0RoadBridgeActions; ++a)
    for (int p = 0; p < 3; ++p) EC0_Road_Bridge_Psi(r, a, p) = kRoadBridgePsi[a][p];
  for (int a = 0; a < kEC0FootbridgeActions; ++a)
    for (int p = 0; p < 3; ++p) EC0_Footbridge_Psi(r, a, p) = kFootbridgePsi[a][p];
  for (int a = 0; a < kEC0RailwayActions; ++a)
    for (int p = 0; p < 3; ++p) EC0_Railway_Psi(r, a, p) = kRailwayPsi[a][p];
  for (int t = 0; t < 3; ++t) EC0_Factor_A(r, t) = kFactorA[t];
}

int Write_EC0_Parameters(std::FILE* stream, const EC0Parameters* record) {
  if (!stream || !record) return 0;
  const double* v = record->slots;
  PartWriter w(stream);
  for (int i = 0; i < kEC0Situations * kEC0BuildingKinds; ++i)
    w.Put(" %.2f %.2f\n", v[kEC0BuildingFactorSlot + 2 * i], v[kEC0BuildingFactorSlot + 2 * i + 1]);
  for (int c = 0; c < kEC0BuildingCategories; ++c) {
    const double* psi = v + kEC0BuildingPsiSlot + 4 * c;
    w.Put(" %.2f %.2f %.2f\n", psi[0], psi[1], psi[2]);
  }
  w.Put(" %d\n", kEC0RecordVersion);
  for (int i = 0; i < kEC0Situations * kEC0BridgeKinds; ++i)
    w.Put(" %.2f %.2f\n", v[kEC0BridgeFactorSlot + 2 * i], v[kEC0BridgeFactorSlot + 2 * i + 1]);
  // Road bridges, footbridges, railway bridges and the factor a follow one another as triples.
  for (int slot = kEC0RoadBridgePsiSlot; slot < kEC0Slots; slot += 3)
    w.Put(" %.2f %.2f %.2f\n", v[slot], v[slot + 1], v[slot + 2]);
  for (int c = 0; c < kEC0BuildingCategories; ++c) w.Put(" %.2f", v[kEC0BuildingPsiSlot + 4 * c + 3]);
  return w.result();
}

int Read_EC0_Parameters(std::FILE* stream, EC0Parameters* record, int status) {
  if (!stream || !record) return 0;
  double* v = record->slots;
  int layout = 1;
  if (status == 0 && Find_Section_Line(stream, kOlderTitle, kSetStopKeyword, &layout) != 1)
    return 0;

  int n = 0;
  const int building_pairs = kEC0BuildingKinds * (layout > 0 ? kEC0Situations : 1);
  for (int i = 0; i < building_pairs; ++i) n = Read_Pair(stream, v + kEC0BuildingFactorSlot + 2 * i);
  for (int c = 0; c < kEC0BuildingCategories; ++c)
    n = Read_Triple(stream, v + kEC0BuildingPsiSlot + 4 * c);

  int version = 2;
  n = Read_Int_Field(stream, &version) ? 1 : 0;
  Set_EC0_Version(*record, version);
  if (n != 1) return n;

  for (int s = 0; s < kEC0Situations; ++s) {
    for (int k = 0; k < kEC0BridgeKinds; ++k) {
      if (version <= 3 && k == kR8) continue;
      n = Read_Pair(stream, &EC0_Bridge_Factor(*record, s, k, 0));
    }
    if (version <= 3)
      for (int i = 0; i < 2; ++i)
        EC0_Bridge_Factor(*record, s, kR8, i) = EC0_Bridge_Factor(*record, s, kR7, i);
  }
  for (int slot = kEC0RoadBridgePsiSlot; slot < kEC0Slots; slot += 3) n = Read_Triple(stream, v + slot);
  if (version > 4)
    for (int c = 0; c < kEC0BuildingCategories; ++c)
      n = std::fscanf(stream, "%lf", v + kEC0BuildingPsiSlot + 4 * c + 3);
  return n;
}

int Compare_EC0_Parameters(const EC0Parameters* a, const EC0Parameters* b) {
  if (!a || !b) return 1;
  for (int i = 1; i < kEC0Slots; ++i)
    if (!Same_Value(a->slots[i], b->slots[i])) return 1;
  return 0;
}

void Copy_EC0_Parameters(EC0Parameters* destination, const EC0Parameters* source) {
  if (!destination || !source) return;
  for (int i = 1; i < kEC0Slots; ++i) destination->slots[i] = source->slots[i];
}

int Check_EC0_Parameters(const EC0Parameters*) { return 0; }
