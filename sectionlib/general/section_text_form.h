// Text form of the general section model: write, read back, and a readable listing.
//
// Objects refer to each other by their element numbers. Texts are code page 850 bytes; names
// stand between the guillemets 0xAE and 0xAF. Line breaks are free on input.
//
// The text form comes from outside, so the readers are strict and bounded: every item must be
// present and well-formed, numbers must fit their fields (a type word in 32 bits, counts and
// numbers in int32), keys and names have bounded lengths (a name at most 99 bytes; a longer one
// is a read error), and any mismatch, truncation or garbage gives null, freeing what was made.
#pragma once

#include <cstddef>
#include <cstdio>

struct GeneralSection;
struct GeneralNode;
struct GeneralEdge;
struct StressStrainLine;
struct SectionGroup;

inline constexpr int kMaxMaterialNameLength = 99;

// 1 on success; 0 when an argument is missing, a write fails or an array holds a null object.
int Write_General_Section(std::FILE* stream, const GeneralSection* section);
int Write_Section_Node(std::FILE* stream, const GeneralNode* node);
int Write_Section_Edge(std::FILE* stream, const GeneralEdge* edge);
int Write_Stress_Strain_Line(std::FILE* stream, const StressStrainLine* line);
int Write_Section_Group(std::FILE* stream, const SectionGroup* group);

// A new section read from the stream, or null.
GeneralSection* Read_General_Section(std::FILE* stream);
// The same from a byte buffer (which need not end with a null byte).
GeneralSection* Read_General_Section_From_Buffer(const void* data, std::size_t size);

// Read one object, number it and append it to the section; give it or null. A node or a line
// may be read without a section (then it is only returned); an edge or a group needs the
// section to resolve its numbers.
GeneralNode* Read_Section_Node(std::FILE* stream, GeneralSection* section);
GeneralEdge* Read_Section_Edge(std::FILE* stream, GeneralSection* section);
StressStrainLine* Read_Stress_Strain_Line(std::FILE* stream, GeneralSection* section);
SectionGroup* Read_Section_Group(std::FILE* stream, GeneralSection* section);

// The readable listing; nothing for a missing argument.
void Dump_General_Section(std::FILE* stream, const GeneralSection* section);
void Dump_Section_Node(std::FILE* stream, const GeneralNode* node);
void Dump_Section_Edge(std::FILE* stream, const GeneralEdge* edge);
void Dump_Stress_Strain_Line(std::FILE* stream, const StressStrainLine* line);
void Dump_Section_Group(std::FILE* stream, const SectionGroup* group);
