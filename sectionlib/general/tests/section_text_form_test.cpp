/*
 * Checks the text form of a section by writing it to memory streams and reading it back, and
 * checks the readable listing. A sample section with nodes, straight and curved edges, two linked
 * lines and the four kinds of group feeds the round trip and the tests with damaged text. Objects
 * carry an id chosen by the caller and a running number given by the section; the text refers to
 * objects by number, the listing by id. Input that cannot be read must give null, and the caller
 * frees whatever section or line comes back.
 */
#include "sectionlib/general/section_text_form.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <random>
#include <string>

#include "codepage/codepage.h"
#include "sectionlib/general/general_section.h"

namespace {

// Everything written to a memory stream by `write`.
template <typename Write>
std::string Written(Write write) {
  char* data = nullptr;
  std::size_t size = 0;
  std::FILE* stream = open_memstream(&data, &size);
  write(stream);
  // The stream sets data and size when it is flushed or closed, so the text may be taken only
  // after this call. The buffer then belongs to the caller and comes from malloc, hence std::free.
  std::fclose(stream);
  std::string text(data, size);
  std::free(data);
  return text;
}

GeneralSection* Read_Text(const std::string& text) {
  // The length is passed along, so the text may hold zero bytes, as the randomly damaged texts
  // can.
  return Read_General_Section_From_Buffer(text.data(), text.size());
}

// Two nodes and an arc, a concrete area, a bar and a line group; a second line linked to the
// first.
GeneralSection* Sample_Section() {
  GeneralSection* section = New_General_Section(42, 0);
  GeneralNode* a = New_Section_Node(101, 0.0, 0.0);
  // More digits than the text keeps: it is written as 30.1235, which is off by 4.3e-5 and just
  // within the 5e-5 allowed in the round trip.
  GeneralNode* b = New_Section_Node(102, 30.1234567, 0.0);
  GeneralNode* c = New_Section_Node(103, 15.0, -50.5);
  for (GeneralNode* n : {a, b, c}) Add_Node_To_Section(section, n);
  GeneralEdge* ab = New_Section_Edge(201, a, b, 0.0);
  GeneralEdge* bc = New_Section_Edge(202, b, c, -2.5);
  GeneralEdge* ca = New_Section_Edge(203, c, a, 0.0);
  // Numbers follow the order of adding: nodes 1 to 3, edges 4 to 6, then two lines and four groups
  // up to 12. Other tests search for texts with these numbers, so a change of the order here
  // breaks them.
  for (GeneralEdge* e : {ab, bc, ca}) Add_Edge_To_Section(section, e);

  StressStrainLine* concrete = Copy_Stress_Strain_Line(Find_Material_By_Name("C30/37"));
  concrete->header.id = 301;
  LawParams p = {};
  p.betaD = 435000;
  p.betaZ = 435000;
  p.epsD = -2.175;
  p.epsZ = 2.175;
  p.epsu = 25;
  p.exponent = 1;
  p.stiffening_level = 0.4;
  // This field lies beyond the ten parameters of the short line record, so it survives the round
  // trip only if the longer parameter list is written.
  p.reserved13 = 7.5;
  StressStrainLine* steel = New_Stress_Strain_Line(302, 2 | (3u << 24), "B500 «own»", &p);
  steel->name[5] = static_cast<char>(0xAB);  // any byte but the closing guillemet
  Add_Material_To_Section(section, concrete);
  Add_Material_To_Section(section, steel);
  // The link is made after both lines are in the section and points back to the line added first.
  Set_Second_Material(steel, concrete, 0.25);

  SectionGroup* area = New_Area_Group(401, concrete);
  for (GeneralEdge* e : {ab, bc, ca}) Add_Group_Edge(area, e);
  SectionGroup* bars = New_Point_Group(402, steel);
  Add_Group_Point(bars, a, 3.14);
  Add_Group_Point(bars, c, 2.01);
  SectionGroup* circle = New_Circle_Group(403, steel, b, 1.25);
  SectionGroup* plates = New_Line_Group(404, steel);
  Add_Group_Line(plates, bc, 0.8);
  for (SectionGroup* g : {area, bars, circle, plates}) Add_Group_To_Section(section, g);
  return section;
}

std::string Sample_Text() {
  GeneralSection* section = Sample_Section();
  const std::string text = Written([&](std::FILE* s) { EXPECT_EQ(Write_General_Section(s, section), 1); });
  Free_General_Section(section);
  return text;
}

TEST(SectionTextForm, RoundTripKeepsTheModel) {
  GeneralSection* original = Sample_Section();
  const std::string text = Written([&](std::FILE* s) { ASSERT_EQ(Write_General_Section(s, original), 1); });
  GeneralSection* copy = Read_Text(text);
  ASSERT_NE(copy, nullptr) << text;
  EXPECT_EQ(copy->header.id, 42);
  ASSERT_EQ(Section_Node_Count(copy), 3);
  ASSERT_EQ(Section_Edge_Count(copy), 3);
  ASSERT_EQ(Section_Material_Count(copy), 2);
  ASSERT_EQ(Section_Group_Count(copy), 4);
  for (int i = 0; i < 3; ++i) {
    const GeneralNode* a = Section_Node_At(original, i);
    const GeneralNode* b = Section_Node_At(copy, i);
    EXPECT_EQ(b->header.id, a->header.id);
    EXPECT_EQ(b->header.number, a->header.number);
    EXPECT_NEAR(b->y, a->y, 5e-5);  // six significant digits
    // A section just read has an unmoved frame, so the coordinates in the frame equal the plain
    // ones.
    EXPECT_EQ(b->y_frame, b->y);
    // Compared exactly, since 0 and -50.5 need no more than six digits.
    EXPECT_EQ(b->z, a->z);
    const GeneralEdge* e = Section_Edge_At(original, i);
    const GeneralEdge* f = Section_Edge_At(copy, i);
    EXPECT_EQ(f->header.number, e->header.number);
    EXPECT_EQ(f->stich, e->stich);
    EXPECT_EQ(f->type, e->type);
    EXPECT_EQ(f->anf->header.number, e->anf->header.number);
  }
  const StressStrainLine* steel = Section_Material_At(copy, 1);
  // In the text, bit 22 announces a counted parameter list and bit 23 a second line. The word read
  // back equals the original, so these two bits do not stay in typ.
  EXPECT_EQ(steel->typ, 2 | (3u << 24));
  EXPECT_EQ(std::string(steel->name), std::string(Section_Material_At(original, 1)->name));
  EXPECT_EQ(steel->params.epsD, -2.175);
  EXPECT_EQ(steel->params.stiffening_level, 0.4);
  EXPECT_EQ(steel->params.reserved13, 7.5);
  EXPECT_EQ(steel->second, Section_Material_At(copy, 0));
  EXPECT_EQ(steel->second_factor, 0.25);
  const StressStrainLine* concrete = Section_Material_At(copy, 0);
  EXPECT_EQ(concrete->typ, 0x8001u);
  EXPECT_EQ(concrete->params.betaD, 30000);  // an extern line takes the built-in values
  EXPECT_EQ(concrete->header.id, 301);

  const SectionGroup* area = Section_Group_At(copy, 0);
  EXPECT_EQ(area->kind, kAreaGroup);
  EXPECT_EQ(area->material, concrete);
  ASSERT_EQ(Group_Edge_Count(area), 3);
  EXPECT_EQ(Group_Edge_At(area, 1), Section_Edge_At(copy, 1));
  const SectionGroup* bars = Section_Group_At(copy, 1);
  ASSERT_EQ(Group_Point_Count(bars), 2);
  EXPECT_EQ(Group_Point_At(bars, 1)->area, 2.01);
  EXPECT_EQ(Group_Point_At(bars, 1)->node, Section_Node_At(copy, 2));
  const SectionGroup* circle = Section_Group_At(copy, 2);
  EXPECT_EQ(circle->centre, Section_Node_At(copy, 1));
  EXPECT_EQ(circle->radius, 1.25);
  const SectionGroup* plates = Section_Group_At(copy, 3);
  ASSERT_EQ(Group_Line_Count(plates), 1);
  EXPECT_EQ(Group_Line_At(plates, 0)->thickness, 0.8);
  EXPECT_EQ(Group_Line_At(plates, 0)->edge, Section_Edge_At(copy, 1));
  EXPECT_EQ(copy->top_number, original->top_number);

  // Written again, the copy gives the same text.
  EXPECT_EQ(Written([&](std::FILE* s) { Write_General_Section(s, copy); }), text);
  Free_General_Section(copy);
  Free_General_Section(original);
}

TEST(SectionTextForm, LineRecords) {
  // Without bit 22 ten parameters follow; the word may be hexadecimal.
  const std::string ten = "M 5 6\n0x2 " "\xAE" "S" "\xAF" " 1 2 -3 4 5 6 7 8 9 10\n";
  // The third of the ten values is epsD, here -3. The stiffening level is not among the ten and
  // must come out as 0.
  std::FILE* in = fmemopen(const_cast<char*>(ten.data()), ten.size(), "r");
  StressStrainLine* line = Read_Stress_Strain_Line(in, nullptr);
  std::fclose(in);
  ASSERT_NE(line, nullptr);
  EXPECT_EQ(line->typ, 2u);
  EXPECT_EQ(line->header.number, 6);
  EXPECT_EQ(line->params.epsD, -3.0);
  EXPECT_EQ(line->params.stiffening_level, 0.0);
  Free_Stress_Strain_Line(line);

  struct Case {
    const char* text;
    bool ok;
  };
  const Case cases[] = {
      {"M 1 1\n4227073 \xAE" "C30/37\xAF\n", true},   // extern 0x408001
      {"M 1 1\n4227073 \xAE" "C31/37\xAF\n", false},  // not built in
      {"M 1 1\n4194306 \xAE\xAF 2 5 6\n", true},      // empty name, two parameters
      {"M 1 1\n4194306 \xAE" "S\xAF 0\n", true},      // no parameters: all zero
      {"M 1 1\n4194306 \xAE" "S\xAF 3 5 6\n", false},  // one parameter missing
      {"E 1 1\n2 \xAE" "S\xAF\n", false},              // another key
      {"M 1 1\n12582914 \xAE" "S\xAF 0 0.5 1\n", false},  // second line without a section
      {"M 1 1\n12582914 \xAE" "S\xAF 0 0.5 0\n", true},   // second number 0: no link
      {"M 1 1\n99999999999 \xAE" "S\xAF 0\n", false},     // word beyond 32 bits
      {"M 1 99999999999\n2 \xAE" "S\xAF\n", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    std::string text = c.text;
    std::FILE* stream = fmemopen(text.data(), text.size(), "r");
    StressStrainLine* read = Read_Stress_Strain_Line(stream, nullptr);
    std::fclose(stream);
    EXPECT_EQ(read != nullptr, c.ok);
    // Called for the failing cases too, so it has to accept null.
    Free_Stress_Strain_Line(read);
  }

  // Names of up to 99 bytes are read; longer ones are an error.
  for (const auto& [length, ok] : {std::pair{99, true}, {100, false}}) {
    std::string text = "M 1 1\n2 \xAE" + std::string(length, 'x') + "\xAF 1 2 3 4 5 6 7 8 9 10\n";
    std::FILE* stream = fmemopen(text.data(), text.size(), "r");
    StressStrainLine* read = Read_Stress_Strain_Line(stream, nullptr);
    std::fclose(stream);
    EXPECT_EQ(read != nullptr, ok) << length;
    Free_Stress_Strain_Line(read);
  }
  // Such a name is not written either, since it could not be read back.
  LawParams p{};
  StressStrainLine* longer = New_Stress_Strain_Line(1, 2, std::string(100, 'x').c_str(), &p);
  // The writer refuses before it puts out a byte, so the stream stays empty.
  EXPECT_EQ(Written([&](std::FILE* s) { EXPECT_EQ(Write_Stress_Strain_Line(s, longer), 0); }), "");
  Free_Stress_Strain_Line(longer);
}

TEST(SectionTextForm, BrokenReferencesFail) {
  const std::string text = Sample_Text();
  // The first edge names node 1 as its start; name a node that does not exist.
  std::string broken = text;
  // Edge 201 has number 4, type 0, and runs from node 1 to node 2. The replacement has the same 14
  // characters but starts at 9, while the node numbers end at 3. The ASSERT guards against a
  // search text that no longer occurs.
  const std::size_t at = broken.find("E 201 4\n0 1 2 ");
  ASSERT_NE(at, std::string::npos) << text;
  broken.replace(at, 14, "E 201 4\n0 9 2 ");
  EXPECT_EQ(Read_Text(broken), nullptr);
  EXPECT_EQ(Read_Text("Q 1 0\n-1\n0\n0\n0\n"), nullptr);  // negative count
  // Five numbers follow the id: the top number and the counts of nodes, edges, lines and groups.
  // Spaces separate them as well as line ends do.
  GeneralSection* empty = Read_Text("Q 1 0 0 0 0 0");
  ASSERT_NE(empty, nullptr);
  Free_General_Section(empty);
}

// Every cut of a valid text, and texts with random bytes changed, read without harm: either a
// section or null, never a crash or a leak (the sanitizer build checks).
TEST(SectionTextForm, DamagedInputIsAReadError) {
  const std::string text = Sample_Text();
  // A cut inside the last number leaves a shorter number, which is still a complete text.
  const std::size_t last_number = text.find_last_of(' ') + 1;
  // The longest cut ends just before the last number, so that number is missing altogether. Each
  // shorter cut must fail too, which shows that no count or reference is taken as complete too
  // early.
  for (std::size_t length = 0; length <= last_number; ++length) {
    GeneralSection* section = Read_Text(text.substr(0, length));
    EXPECT_EQ(section, nullptr) << length;
    Free_General_Section(section);
  }
  // The fixed seed gives the same 2000 texts in each run, so a failure can be repeated. One to
  // four bytes change per round. The result is not checked, because a changed digit can still
  // leave a valid text.
  std::mt19937 random(12345);
  for (int round = 0; round < 2000; ++round) {
    std::string damaged = text;
    const int changes = 1 + static_cast<int>(random() % 4);
    for (int i = 0; i < changes; ++i)
      damaged[random() % damaged.size()] = static_cast<char>(random() % 256);
    Free_General_Section(Read_Text(damaged));
  }
  EXPECT_EQ(Read_General_Section_From_Buffer(nullptr, 0), nullptr);
  EXPECT_EQ(Read_Text(std::string(1000, '\xAE')), nullptr);
}

TEST(SectionTextForm, ReadableListing) {
  GeneralNode* a = New_Section_Node(11, 1.5, 2.0);
  GeneralNode* b = New_Section_Node(12, 3.0, 4.0);
  // These nodes belong to no section, which would otherwise number them, so the numbers are set by
  // hand.
  a->header.number = 1;
  b->header.number = 2;
  GeneralEdge* edge = New_Section_Edge(21, a, b, 0.5);
  edge->header.number = 3;
  // The brackets show the number and the reference count. The edge is held by nobody (R0), while
  // node 11 is held by the edge (R1). The listing names the ends by their ids 11 and 12, the text
  // form below by their numbers 1 and 2.
  EXPECT_EQ(Written([&](std::FILE* s) { Dump_Section_Edge(s, edge); }),
            " Querschnittskante 21 (3, R0)\n     type = 1, anf = 11, end = 12, stich = 0.5\n");
  EXPECT_EQ(Written([&](std::FILE* s) { Write_Section_Edge(s, edge); }), "E 21 3\n1 1 2 0.5\n");
  EXPECT_EQ(Written([&](std::FILE* s) { Dump_Section_Node(s, a); }),
            " Querschnittsknoten 11 (1, R1)\n     y = 1.5, z = 2\n");

  StressStrainLine* line = Copy_Stress_Strain_Line(Find_Material_By_Name("B25"));
  SectionGroup* group = New_Circle_Group(31, line, a, 2.5);
  // The circle group holds its centre as well, so node 11 now shows R2, one reference from the
  // edge and one from the group.
  EXPECT_EQ(Written([&](std::FILE* s) { Dump_Section_Group(s, group); }),
            " Querschnittsgruppe 31 (0, R0)\n Spannungsdehnungslinie -25 (0, R2)\n"
            " Querschnittskreis mit Radius 2.5 und  Querschnittsknoten 11 (1, R2)\n");
  const std::string listing = Written([&](std::FILE* s) { Dump_Stress_Strain_Line(s, line); });
  EXPECT_NE(listing.find("     typ = 1, fkt = 0 (extern)\n     name = B25\n"), std::string::npos);
  EXPECT_NE(listing.find("     epsu = -3.5 (Grenzdehnung in mm/m)\n"), std::string::npos);

  GeneralSection* section = Sample_Section();
  const std::string whole = Written([&](std::FILE* s) { Dump_General_Section(s, section); });
  // Searching backwards from position 0 can match only at the start, so this tests the beginning
  // of the listing. The top number 12 is 3 nodes + 3 edges + 2 lines + 4 groups.
  EXPECT_EQ(whole.rfind(" Querschnitt 42 (0, R0)\n Groesste interne Elementnummer: 12\n"
                        " *** 3 Querschnittsknoten ***\n", 0), 0u)
      << whole;
  EXPECT_NE(whole.find(" *** 4 Querschnittsgruppen ***\n"), std::string::npos);
  Free_General_Section(section);

  // Holders go before what they hold: the group before its line and centre, the edge before its
  // end nodes.
  Free_Section_Group(group);
  Free_Stress_Strain_Line(line);
  Free_Section_Edge(edge);
  Free_Section_Node(a);
  Free_Section_Node(b);
}

}  // namespace
