/*
 * Rebuilds the older annex list, a doubly linked chain of parameter sets, so that the values
 * stored in an older position file can be traced back to a named set. Build_NAD_List puts the
 * built-in entry first and adds an entry for each "#NAD" block of the older file.
 * Read_Local_NAD_Entry then appends the position's values, compares them with the entries before
 * them and points current at the first match. Read_Local_NAD_Set and Get_Current_NAD_Entry_Name
 * build the list on first use.
 */
#include "nad/sets/older_list.h"

#include "codepage/codepage.h"
#include "base/envlib/allocation.h"
#include "base/envlib/bounded_int.h"
#include "base/envlib/text_stream.h"
#include "nad/parameters/ec0_parameters.h"
#include "platform/zuzivazevu/environment.h"
#include "platform/zuzivazevu/input_files.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

constexpr int kLineLength = 200;

NADListEntry* head = nullptr;
NADListEntry* tail = nullptr;
int count = 0;
NADListEntry* current = nullptr;
int built = 0;

void Default_Load_Factors(NADListEntry* entry) {
  EC0Parameters defaults;
  Default_EC0_Parameters(&defaults);
  // The pairs lie situation by situation, 7 kinds each: situation 2, kind 3 goes to pair 2 * 7 + 3
  // = 17 of 0 to 27.
  for (int situation = 0; situation < 4; ++situation)
    for (int kind = 0; kind < 7; ++kind)
      for (int inf = 0; inf < 2; ++inf)
        entry->factors[situation * 7 + kind][inf] =
            EC0_Building_Factor(defaults, situation, kind, inf);
  for (int category = 0; category < kOlderPsiTriples; ++category)
    for (int psi = 0; psi < 3; ++psi) entry->psi[category][psi] = EC0_Building_Psi(defaults, category, psi);
}

void Default_Parts(NADListEntry* entry) {
  Default_EC2_Parameters(&entry->ec2);
  Default_EC3_Parameters(&entry->ec3);
  Default_EC5_Parameters(&entry->ec5);
}

void Read_Parts(std::FILE* stream, NADListEntry* entry) {
  Read_EC2_Parameters(stream, &entry->ec2);
  Read_EC3_Parameters(stream, &entry->ec3, 0);
  Read_EC5_Parameters(stream, &entry->ec5, 0);
}

// The block "Lastfaktoren": another word ends it without effect and stays in the stream (it may
// begin the next set); the first value that does not read ends it with the values read so far.
void Read_Load_Factor_Block(std::FILE* stream, NADListEntry* entry) {
  const long start = std::ftell(stream);
  char word[64];
  if (std::fscanf(stream, "%63s", word) != 1 || std::strcmp(word, "Lastfaktoren") != 0) {
    if (start >= 0) std::fseek(stream, start, SEEK_SET);
    return;
  }
  int layout;
  if (!Read_Int_Field(stream, &layout)) return;
  // A layout above 0 carries all 28 pairs; otherwise the file holds just the 7 of situation 0, and
  // the other 21 keep their defaults.
  const int pairs = layout > 0 ? kOlderFactorPairs : 7;
  for (int i = 0; i < pairs; ++i)
    if (std::fscanf(stream, "%lf%lf", &entry->factors[i][0], &entry->factors[i][1]) != 2) return;
  for (auto& triple : entry->psi)
    if (std::fscanf(stream, "%lf%lf%lf", &triple[0], &triple[1], &triple[2]) != 3) return;
}

// The values may come from decimal text, so equality has a tolerance: 1.35 and 1.35005 count as
// the same, 1.35 and 1.3502 do not.
bool Same_Load_Factors(const NADListEntry* a, const NADListEntry* b) {
  for (int i = 0; i < kOlderFactorPairs; ++i)
    for (int j = 0; j < 2; ++j)
      if (std::fabs(a->factors[i][j] - b->factors[i][j]) > 0.0001) return false;
  for (int i = 0; i < kOlderPsiTriples; ++i)
    for (int j = 0; j < 3; ++j)
      if (std::fabs(a->psi[i][j] - b->psi[i][j]) > 0.0001) return false;
  return true;
}

// Two ways lead to a match: equal EC2, EC3 and EC5 parameters and load factors, or a variant flag
// set on both sides in the same part. With ec2.variant 1 in both, different load factors do not
// matter.
bool Matches(const NADListEntry* entry, const NADListEntry* local) {
  if (Compare_EC2_Parameters(&entry->ec2, &local->ec2) == 0 &&
      Compare_EC3_Parameters(&entry->ec3, &local->ec3) == 0 &&
      Compare_EC5_Parameters(&entry->ec5, &local->ec5) == 0 && Same_Load_Factors(entry, local))
    return true;
  return (entry->ec2.variant && local->ec2.variant) || (entry->ec3.variant && local->ec3.variant) ||
         (entry->ec5.variant && local->ec5.variant);
}

void Append(NADListEntry* entry) {
  entry->previous = tail;
  entry->next = nullptr;
  if (tail) tail->next = entry;
  else head = entry;
  tail = entry;
  ++count;
}

// Takes the entry out of the chain without freeing it; head or tail moves when the entry stood at
// that end.
void Unlink(NADListEntry* entry) {
  if (entry->previous) entry->previous->next = entry->next;
  else head = entry->next;
  if (entry->next) entry->next->previous = entry->previous;
  else tail = entry->previous;
  --count;
}

NADListEntry* First_Numbered_18() {
  for (NADListEntry* e = head; e; e = e->next)
    if (e->number == 18) return e;
  return nullptr;
}

void Ensure_Built() {
  if (!built) Build_NAD_List();
}

}  // namespace

NADListEntry* New_NAD_List_Entry() {
  auto* entry = static_cast<NADListEntry*>(KVX_CALLOC(1, sizeof(NADListEntry)));
  if (!entry) return nullptr;
  entry->number = 19;
  entry->kind = 1;
  std::snprintf(entry->name, sizeof entry->name, "%s", "EC-Standardparameter");
  Default_Parts(entry);
  Default_Load_Factors(entry);
  Append(entry);
  return entry;
}

// Adds to the list without emptying it first, so it belongs at the start of a run or after
// Discard_Older_NAD_List; Ensure_Built sees to that through built.
NADListEntry* Build_NAD_List() {
  if (NADListEntry* builtin = New_NAD_List_Entry()) builtin->kind = 0;
  if (const char* dram = KVXGetEnv("DRAM")) {
    const std::string path = std::string(dram) + "/NADs-EC2.DEF";
    if (std::FILE* stream = Open_Input_File(path.c_str())) {
      char line[kLineLength + 1];
      while (std::fgets(line, sizeof line, stream)) {
        if (std::strncmp(line, "#NAD", 4) != 0) continue;
        NADListEntry* entry = New_NAD_List_Entry();
        if (!entry) break;
        Read_Int_Field(stream, &entry->number);
        char name[kGuillemetTextMax + 1];
        Read_Guillemet_String(stream, name);
        Copy_String_Limited(entry->name, name, kOlderNameMax + 1);
        Read_Parts(stream, entry);
        Read_Load_Factor_Block(stream, entry);
      }
      std::fclose(stream);
    }
  }
  NADListEntry* germany = First_Numbered_18();
  // Without a set numbered 18 the first entry, normally the built-in one, becomes current, though
  // the result is then null.
  current = germany ? germany : head;
  built = 1;
  return germany;
}

int Read_Local_NAD_Entry(std::FILE* stream) {
  auto* local = static_cast<NADListEntry*>(KVX_CALLOC(1, sizeof(NADListEntry)));
  if (!local) return 1;
  Append(local);
  local->number = 17;
  local->kind = 2;
  std::snprintf(local->name, sizeof local->name, "%s", "lokale Definitionen");
  Default_Parts(local);
  Read_Parts(stream, local);
  Default_Load_Factors(local);
  Read_Load_Factor_Block(stream, local);
  current = local;
  for (NADListEntry* e = head; e && e != local; e = e->next) {
    if (!Matches(e, local)) continue;
    // current must leave the local entry before that is freed, and the break is needed because a
    // further round would read the freed entry.
    current = e;
    Unlink(local);
    KVX_FREE(local);
    break;
  }
  return 1;
}

int Read_Local_NAD_Set(std::FILE* stream) {
  Ensure_Built();
  if (!stream || !Find_Keyword_Line("ACTIV_NAD_EC2", stream, nullptr)) return 0;
  Read_Local_NAD_Entry(stream);
  return 1;
}

const char* Get_Current_NAD_Entry_Name() {
  Ensure_Built();
  // The pointer refers into the entry and ends with Discard_Older_NAD_List; the fixed text appears
  // only when no entry could be allocated.
  return current ? current->name : "*** unbekannt ***";
}

void Discard_Older_NAD_List() {
  while (head) {
    NADListEntry* next = head->next;
    KVX_FREE(head);
    head = next;
  }
  tail = current = nullptr;
  count = 0;
  // Makes the next reader build the list afresh.
  built = 0;
}
