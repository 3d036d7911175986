/*
 * Keeps three static tables that tie dialog fields to the caller's variables: int mirrors, bounds
 * and display factors, each divided by dialog level through one template. Page builds add entries
 * to the innermost level and find them again on the next build, so a value is mirrored or scaled
 * once. When a level is applied, scaled doubles are divided back, then ints written, then the
 * register checks run on the plain values. Levels must be finished from the innermost out, since
 * dropping a level cuts entries off the table's end.
 */
#include "dialogkit/field_mirrors.h"

#include "base/widgets/scroll_view.h"
#include "dialogkit/dialog_levels.h"
#include "dialogkit/kit_page.h"
#include "dialogkit/kit_pixels.h"

namespace {

// A table of entries counted per dialog level, with one spare entry behind the counted ones.
template <class Entry>
struct LevelTable {
  Entry entries[kFieldTableEntries + 1] = {};
  int total = 0;
  int counts[kDialogLevels] = {};

  // Sums the counts of the levels below k: with counts 3 and 2, level 1 starts at index 3.
  int Start(int k) const {
    int start = 0;
    for (int i = 0; i < k; ++i) start += counts[i];
    return start;
  }
  // The entry of the innermost level holding the pointer, or null.
  template <class T>
  Entry* Find_Innermost(const T* value) {
    const int k = Dialog_Stack.depth - 1;
    if (k < 0) return nullptr;
    for (int i = total - counts[k]; i < total; ++i)
      if (entries[i].value == value) return &entries[i];
    return nullptr;
  }
  // A new entry of the innermost level; the spare one (not counted) when the table is full or no
  // level is open.
  Entry* Append(const Entry& entry, bool* counted) {
    // Only the innermost level may grow, because its entries form the tail. Counted entries fill
    // indices 0 to 98; index 99 is overwritten by each entry that finds no room.
    const int k = Dialog_Stack.depth - 1;
    *counted = k >= 0 && total < kFieldTableEntries;
    Entry* e = &entries[*counted ? total : kFieldTableEntries];
    *e = entry;
    if (*counted) {
      ++counts[k];
      ++total;
    }
    return e;
  }
  // Drops the entries of level k (the last entries when k is the innermost level).
  void Drop(int k) {
    total -= counts[k];
    counts[k] = 0;
  }
};

struct IntMirror {
  int* value;
  double mirror;
};
struct Bounds {
  double* value;
  double minimum, maximum;
};
struct Factor {
  double* value;
  double factor;
};

LevelTable<IntMirror> g_ints;
LevelTable<Bounds> g_bounds;
LevelTable<Factor> g_factors;
// While nonzero, Write_Ints_Back drops the mirrors it has written; Apply_All_Dialog_Levels holds
// it at 0 so that fields still open keep theirs.
int g_remove_ints = 1;

bool Open_Level(int k) { return k >= 0 && k < Dialog_Stack.depth; }

// A shown 25 with factor 0.001 becomes 25000 again. Dropping the entries at once keeps a later
// call from dividing a second time.
void Divide_Factors_Back(int k) {
  const int start = g_factors.Start(k);
  for (int i = start; i < start + g_factors.counts[k]; ++i) *g_factors.entries[i].value /= g_factors.entries[i].factor;
  g_factors.Drop(k);
}

void Write_Ints_Back(int k) {
  const int start = g_ints.Start(k);
  for (int i = start; i < start + g_ints.counts[k]; ++i) *g_ints.entries[i].value = _Kit_Round(g_ints.entries[i].mirror);
  if (g_remove_ints) g_ints.Drop(k);
}

int Check_Registers(int k) {
  const DialogLevel& level = Dialog_Stack.levels[k];
  for (int i = 0; i < level.register_count; ++i) {
    const RegisterPage& page = level.pages[i];
    if (!page.check_callback) continue;
    if (const int r = page.check_callback(level.tables[i])) return r;
  }
  return 0;
}

}  // namespace

double* Mirror_Int_Field(int* value) {
  // The mirror wins over the int, so a value assigned directly to a known int is lost at the next
  // build; Set_Int_Field changes both.
  if (IntMirror* e = g_ints.Find_Innermost(value)) {
    *value = _Kit_Round(e->mirror);
    return &e->mirror;
  }
  bool counted = false;
  return &g_ints.Append({value, static_cast<double>(*value)}, &counted)->mirror;
}

double* Clamp_Field_Value(double* value) {
  if (const Bounds* b = g_bounds.Find_Innermost(value)) {
    if (*value < b->minimum)
      *value = b->minimum;
    else if (*value > b->maximum)
      *value = b->maximum;
  }
  return value;
}

int Add_Density_Field(int x, int y, double* value, int* state) {
  const int colour = *state ? Kit_Page.text_colour : Kit_Grey();
  Add_View_Number_Field(Kit_Page.view, x + 7, y, value, "%8.1f", Kit_Page.font & kKitStyleBits, colour, state);
  if (!g_bounds.Find_Innermost(value)) {
    bool counted = false;
    g_bounds.Append({value, 500.0, 2200.0}, &counted);
  }
  Set_Item_Change_Callback(Kit_Page.view, Clamp_Field_Value);
  return 79;
}

// The factors and mirrors are gone even when a check refuses; the next page build records them
// afresh from the plain values.
int Apply_Dialog_Level(int k) {
  if (!Open_Level(k)) return 0;
  Divide_Factors_Back(k);
  Write_Ints_Back(k);
  return Check_Registers(k);
}

int Apply_All_Dialog_Levels() {
  g_remove_ints = 0;
  for (int k = Dialog_Stack.depth - 1; k >= 0; --k) {
    Divide_Factors_Back(k);
    Write_Ints_Back(k);
    if (const int r = Check_Registers(k)) {
      g_remove_ints = 1;
      return r;
    }
  }
  g_remove_ints = 1;
  return 0;
}

void Set_Int_Field(int* value, int v) {
  for (int i = 0; i < g_ints.total; ++i) {
    if (g_ints.entries[i].value != value) continue;
    *value = v;
    g_ints.entries[i].mirror = v;
    return;
  }
}

int Get_Int_Field(int* value) {
  for (int i = 0; i < g_ints.total; ++i)
    if (g_ints.entries[i].value == value) return *value;
  return -99999999;
}

void _Record_Display_Factor(double* value, double factor) {
  // Page builds repeat, so a recorded double must not be multiplied again: 25000 with factor 0.001
  // becomes 25 once and stays 25.
  if (factor == 1.0 || g_factors.Find_Innermost(value)) return;
  // A full table or no open dialog: the value stays unscaled, since nobody would divide it back.
  if (Dialog_Stack.depth < 1 || g_factors.total >= kFieldTableEntries) return;
  bool counted = false;
  g_factors.Append({value, factor}, &counted);
  *value *= factor;
}

double _Display_Factor_Of(const double* value) {
  const Factor* f = g_factors.Find_Innermost(value);
  return f ? f->factor : 1.0;
}

// Must run while level k is still on the stack, otherwise nothing is restored. Unlike applying, it
// runs no checks, and it is the one place where bounds are dropped.
void _End_Dialog_Level_Fields(int k) {
  if (!Open_Level(k)) return;
  Divide_Factors_Back(k);
  Write_Ints_Back(k);
  g_bounds.Drop(k);
}

int _Field_Table_Count(int table) {
  return table == 0 ? g_ints.total : table == 1 ? g_bounds.total : g_factors.total;
}
