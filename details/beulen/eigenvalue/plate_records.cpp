// Creating, sizing, addressing and releasing the eigenvalue tool's records.
#include <algorithm>
#include <cmath>
#include <iterator>
#include <new>

#include "details/beulen/eigenvalue/plate_eigenvalue.h"

namespace plate_eigenvalue {
namespace {

// Grows the buffer p (holding `keep` valid records) to exactly `count` records; the records
// behind `keep` are value-initialised. False and p untouched when memory is exhausted.
template <typename T>
bool Grow_Buffer(T*& p, int keep, int count) {
  T* grown = new (std::nothrow) T[static_cast<std::size_t>(count)]();
  if (grown == nullptr) return false;
  if (p != nullptr && keep > 0) std::copy(p, p + std::min(keep, count), grown);
  delete[] p;
  p = grown;
  return true;
}

// One stiffener array: grown to exactly `count` when the capacity is smaller, else the count only.
bool Resize_Stiffener_Array(PlateStiffener*& records, int& size, int& capacity, int count) {
  count = std::max(count, 0);
  if (capacity < count) {
    if (!Grow_Buffer(records, capacity, count)) return false;
    for (int i = capacity; i < count; ++i) Init_Plate_Stiffener(&records[i]);
    capacity = count;
  }
  size = count;
  return true;
}

}  // namespace

PlateModel* New_Plate_Model() { return new (std::nothrow) PlateModel(); }
PlateLoadCases* New_Plate_Load_Cases() { return new (std::nothrow) PlateLoadCases(); }
PlateResult* New_Plate_Result() { return new (std::nothrow) PlateResult(); }

int Init_Plate_Model(PlateModel* model) {
  if (model == nullptr) return 0;
  PlateModel fresh;
  fresh.transverse_capacity = model->transverse_capacity;
  fresh.transverse = model->transverse;
  fresh.longitudinal_capacity = model->longitudinal_capacity;
  fresh.longitudinal = model->longitudinal;
  *model = fresh;
  return 1;
}

int Init_Plate_Stiffener(PlateStiffener* stiffener) {
  if (stiffener == nullptr) return 0;
  *stiffener = PlateStiffener();
  return 1;
}

int Init_Plate_Local_Load(PlateLocalLoad* load) {
  if (load == nullptr) return 0;
  *load = PlateLocalLoad();
  return 1;
}

int Clear_Plate_Load_Case(PlateLoadCase* load_case) {
  if (load_case == nullptr) return 0;
  PlateLoadCase fresh;
  fresh.local_capacity = load_case->local_capacity;
  fresh.local_loads = load_case->local_loads;
  *load_case = fresh;
  return 1;
}

int Clear_Plate_Load_Cases(PlateLoadCases* list) {
  if (list == nullptr) return 0;
  for (int i = 0; i < list->capacity; ++i) Clear_Plate_Load_Case(&list->cases[i]);
  list->count = 0;
  return 1;
}

int Clear_Plate_Stiffeners(PlateModel* model) {
  if (model == nullptr) return 0;
  model->transverse_count = 0;
  model->longitudinal_count = 0;
  return 1;
}

int Init_Plate_Result(PlateResult* result) {
  if (result == nullptr) return 0;
  result->reserved = result->solved = result->cases = result->modes = result->error = 0;
  result->error_bound = 0;
  std::fill(std::begin(result->slot), std::end(result->slot), -1);
  return 1;
}

int Resize_Plate_Arrays(PlateModel* model, int transverse, int longitudinal) {
  if (model == nullptr) return 0;
  const bool ok_t = Resize_Stiffener_Array(model->transverse, model->transverse_count,
                                           model->transverse_capacity, transverse);
  const bool ok_l = Resize_Stiffener_Array(model->longitudinal, model->longitudinal_count,
                                           model->longitudinal_capacity, longitudinal);
  return ok_t && ok_l ? 1 : 0;
}

int Resize_Local_Loads(PlateLoadCase* load_case, int count) {
  if (load_case == nullptr) return 0;
  count = std::max(count, 0);
  if (load_case->local_capacity < count) {
    if (!Grow_Buffer(load_case->local_loads, load_case->local_capacity, count)) return 0;
    for (int i = load_case->local_capacity; i < count; ++i)
      Init_Plate_Local_Load(&load_case->local_loads[i]);
    load_case->local_capacity = count;
  }
  load_case->local_count = count;
  return 1;
}

// Growing within the capacity raises the count too: the records there were cleared when the
// list last shrank (or are fresh), so they are valid empty cases.
int Resize_Plate_Load_Cases(PlateLoadCases* list, int count) {
  if (list == nullptr) return 0;
  count = std::max(count, 0);
  if (list->capacity < count) {
    if (!Grow_Buffer(list->cases, list->capacity, count)) return 0;
    list->capacity = count;
  }
  for (int i = count; i < list->count; ++i) Clear_Plate_Load_Case(&list->cases[i]);
  list->count = count;
  return 1;
}

int Free_Plate_Stiffeners(PlateModel* model) {
  if (model == nullptr) return 0;
  delete[] model->transverse;
  delete[] model->longitudinal;
  model->transverse = model->longitudinal = nullptr;
  model->transverse_count = model->transverse_capacity = 0;
  model->longitudinal_count = model->longitudinal_capacity = 0;
  return 1;
}

int Free_Local_Loads(PlateLoadCase* load_case) {
  if (load_case == nullptr) return 0;
  delete[] load_case->local_loads;
  load_case->local_loads = nullptr;
  load_case->local_count = load_case->local_capacity = 0;
  return 1;
}

int Free_Plate_Load_Case_Items(PlateLoadCases* list) {
  if (list == nullptr) return 0;
  for (int i = 0; i < list->capacity; ++i) Free_Local_Loads(&list->cases[i]);
  delete[] list->cases;
  list->cases = nullptr;
  list->count = list->capacity = 0;
  return 1;
}

int Release_Plate_Result(PlateResult* result) {
  if (result == nullptr) return 0;
  delete[] result->values;
  result->values = nullptr;
  result->reserved = result->cases = result->modes = result->capacity = 0;
  std::fill(std::begin(result->slot), std::end(result->slot), -1);
  return 1;
}

int Delete_Plate_Model(PlateModel* model) {
  if (model == nullptr) return 0;
  Free_Plate_Stiffeners(model);
  delete model;
  return 1;
}

int Delete_Plate_Load_Cases(PlateLoadCases* list) {
  if (list == nullptr) return 0;
  Free_Plate_Load_Case_Items(list);
  delete list;
  return 1;
}

int Empty_Plate_Result(PlateResult* result) {
  if (result == nullptr) return 0;
  Release_Plate_Result(result);  // the record itself stays the caller's (it may be on the stack)
  return 1;
}

PlateStiffener* Get_Transverse_Stiffener(PlateModel* model, int i) {
  if (model == nullptr || i < 0 || i >= model->transverse_count) return nullptr;
  return &model->transverse[i];
}

PlateStiffener* Get_Longitudinal_Stiffener(PlateModel* model, int i) {
  if (model == nullptr || i < 0 || i >= model->longitudinal_count) return nullptr;
  return &model->longitudinal[i];
}

PlateLocalLoad* Get_Local_Load(PlateLoadCase* load_case, int i) {
  if (load_case == nullptr || i < 0 || i >= load_case->local_count) return nullptr;
  return &load_case->local_loads[i];
}

PlateLoadCase* Get_Plate_Load_Case(PlateLoadCases* list, int i) {
  if (list == nullptr || i < 0 || i >= list->count) return nullptr;
  return &list->cases[i];
}

int Prepare_Plate_Result(PlateResult* result, int flags, int cases, int modes) {
  if (result == nullptr) return 0;
  cases = std::max(cases, 0);
  modes = std::max(modes, 0);
  if (static_cast<long long>(cases) * modes == 0) flags = 0;
  int slots = 0;
  int slot[5];
  for (int k = 0; k < 5; ++k) slot[k] = (flags >> k) & 1 ? slots++ : -1;
  const long long need = static_cast<long long>(slots) * cases * modes;
  result->reserved = result->solved = result->error = 0;
  result->error_bound = 0;
  if (need > 0x7fffffffLL ||
      (need > result->capacity &&
       !Grow_Buffer(result->values, 0, static_cast<int>(need)))) {
    result->cases = result->modes = 0;
    std::fill(std::begin(result->slot), std::end(result->slot), -1);
    return 0;
  }
  if (need > result->capacity) result->capacity = static_cast<int>(need);
  std::fill(result->values, result->values + need, 0.0);
  result->cases = cases;
  result->modes = modes;
  std::copy(std::begin(slot), std::end(slot), std::begin(result->slot));
  return 1;
}

double Get_Plate_Result(const PlateResult* result, int load_case, int mode, int component) {
  if (result == nullptr || load_case < 0 || mode < 0 || component < 0) return 0;
  if (load_case >= result->cases || component > 4 || mode >= result->modes) return 0;
  const int s = result->slot[component];
  if (s < 0 || result->values == nullptr) return 0;
  return result->values[mode + result->modes * (load_case + result->cases * s)];
}

double Get_Plate_Frequency(const PlateResult* result, int mode) {
  if (result == nullptr || mode < 0 || result->cases <= 0 || mode >= result->modes) return 0;
  int s = -1;
  for (int k = 0; k < 5 && s < 0; ++k) s = result->slot[k] == 0 ? 0 : -1;
  if (s < 0 || result->values == nullptr) return 0;
  const double v = result->values[mode];
  if (std::abs(v) < 1e-6) return v;
  return (v < 0 ? -1.0 : 1.0) * std::sqrt(std::abs(v)) / (2.0 * 3.141592653589793);
}

int Is_Zero_Eigenvalue(double x) { return std::abs(x) < 1e-6 ? 1 : 0; }

}  // namespace plate_eigenvalue
