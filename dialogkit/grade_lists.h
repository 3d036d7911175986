// Grade choice lists of the material panels: concrete grades of DIN 1045 (7.88), DIN 1045-1 and
// lightweight concrete, reinforcing steels, separators between the groups and an entry for a
// freely defined material, each entry with a text, a colour, flag bits and an id. The grade
// choice of the input items shows such a list; the panels turn the chosen entry's id and flags
// into a grade record.
#pragma once

// Flag bits of an entry.
inline constexpr int kChoiceOldConcrete = 0x1;     // DIN 1045 (7.88)
inline constexpr int kChoiceLightweight = 0x2;
inline constexpr int kChoiceFreeConcrete = 0x4;
inline constexpr int kChoiceOldRebar = 0x10;       // DIN 1045 (7.88)
inline constexpr int kChoiceFreeRebar = 0x20;
inline constexpr int kChoiceSeparator = 0x1000;    // text "-------", id -1

struct ChoiceList {
  int kind = 0;        // the builder's kind; 0 builds the short list
  int option_bit = 0;  // bit 3 of the concrete options (0 or 1); 0 for steel
  int count = 0;
  int text_stride = 0;       // bytes per text slot: 9 for concrete, 13 for steel
  char* texts = nullptr;     // count slots of text_stride bytes, each ended by a zero byte
  int* colours = nullptr;
  int* flags = nullptr;
  int* ids = nullptr;        // -1 for separators
};

// Options: bit 0 the old grades (ids 0 to 4), bit 1 the lightweight grades (ids 5 to 15, the id
// of the normal grade in the same place), bit 2 the entry "frei" (id 20), bit 3 kept in
// option_bit. Kind 0 lists the old grades alone (with bit 0) or nothing; any other kind the 15
// grades C12/15 to C100/115 (ids 5 to 19) and the groups chosen, separated.
ChoiceList* Concrete_Grade_List(int kind, unsigned options);
// Kind 0: the three old steels (ids 0 to 2); otherwise also the two current steels (ids 3, 4;
// named "B500A", "B500B" for kind 2, "BSt 500 (A)", "BSt 500 (B)" else) and "frei" (id 5).
ChoiceList* Rebar_Grade_List(int kind);
// The index of the first entry with the id (and, with a mask, sharing a flag bit with it); 0 when
// none matches or the list is empty.
int Find_Choice_By_Id(const ChoiceList* list, int id, int flag_mask);
// The id and flags of the entry at index, a separator giving way to the entry before it (entry 0
// is taken as it is); -1 and 0 for an index at or beyond the count. flags may be null.
void Choice_At(const ChoiceList* list, int index, int* id, int* flags);
// Nothing for null.
void Free_Choice_List(ChoiceList* list);
