// The section descriptor: defaults and resolution, interpolation and cuts, imports, kinds by
// name, kind changes, and its text form.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "sections/imported_sections/imported_sections.h"
#include "sections/imported_sections/tests/list_fixture.h"
#include "sections/section_descriptor.h"
#include "sections/tests/library_environment.h"
#include "testing/damaged_numbers.h"
#include "testing/streams.h"
#include "testing/own_process.h"

namespace {

using imported_sections_test::Clear_List;
using imported_sections_test::Make_Entry;

ShapeDims Flat(double width, double thickness) {
  ShapeDims s{};
  s.g[0] = width;
  s.g[2] = thickness;
  return s;
}

TEST(SectionDescriptor, ANewDescriptorResolvesToIPE300ByName) {
  SectionDescriptor d;
  ASSERT_EQ(Init_Section_Descriptor(&d), 1);
  ResolvedSection request{};
  float dims[kResolvedDims] = {};
  char key[kSectionKeyText] = "";
  ASSERT_EQ(Resolve_Section_Descriptor(&d, 0.5, &request, dims, key), 1);
  EXPECT_EQ(request.shape_class, 0);
  EXPECT_EQ(request.profile_number, 311);
  EXPECT_EQ(request.grade, 5);
  EXPECT_EQ(std::string(key), "    IPE300" + std::string(29, ' '));
  d.turned = 1;
  ASSERT_EQ(Resolve_Section_Descriptor(&d, 0.5, &request, dims, key), 1);
  EXPECT_EQ(key[0], '-');
}

TEST(SectionDescriptor, TheLibraryValuesComeFromTheTable) {
  if (testing_support::Ran_Alone_In_New_Process()) return;
  sections_test::Use_Profile_Tables(false);
  SectionDescriptor d;
  Init_Section_Descriptor(&d);
  ASSERT_EQ(Set_Descriptor_Rolled(&d, 7, 100, "IPE300"), 1);
  EXPECT_GT(d.library_index, 0);
  EXPECT_NE(d.library_index, 311);
  EXPECT_NEAR(d.start[0], 30.0, 1e-5);   // h
  EXPECT_NEAR(d.start[1], 15.0, 1e-5);   // b
  EXPECT_NEAR(d.start[5], 1.07, 1e-5);   // t_f
  EXPECT_NEAR(d.start[6], 0.71, 1e-5);   // t_w
  EXPECT_EQ(std::memcmp(d.start, d.end, sizeof d.start), 0);
  double w = 0, t = 0;
  EXPECT_FALSE(Descriptor_Plate_Dims(&d, 0.5, &w, &t));
  EXPECT_EQ(w, 0.0);
}

TEST(SectionDescriptor, InterpolationAndCuts) {
  SectionDescriptor d;
  Init_Section_Descriptor(&d);
  const ShapeDims start = Flat(10, 1), end = Flat(20, 1);
  ASSERT_EQ(Set_Descriptor_Parametric(&d, 5, 100, kDescriptorFlatBar, 1, &start, &end), 1);
  ResolvedSection request{};
  float dims[kResolvedDims] = {};
  char key[kSectionKeyText] = "";
  ASSERT_EQ(Resolve_Section_Descriptor(&d, 0.5, &request, dims, key), 1);
  EXPECT_EQ(request.shape_class, 11);
  EXPECT_FLOAT_EQ(dims[0], 15.0f);
  EXPECT_FLOAT_EQ(dims[1], 1.0f);
  double w = 0, t = 0;
  EXPECT_TRUE(Descriptor_Plate_Dims(&d, 0.25, &w, &t));
  EXPECT_DOUBLE_EQ(w, 12.5);
  EXPECT_DOUBLE_EQ(t, 1.0);

  SectionDescriptor whole = d;
  ASSERT_EQ(Cut_Section_Descriptor(&whole, 0.0, 1.0), 1);
  EXPECT_EQ(std::memcmp(whole.start, d.start, sizeof d.start), 0);
  EXPECT_EQ(std::memcmp(whole.end, d.end, sizeof d.end), 0);
  ASSERT_EQ(Cut_Section_Descriptor(&whole, 0.5, 1.0), 1);
  EXPECT_DOUBLE_EQ(whole.start[0], 15.0);
  EXPECT_DOUBLE_EQ(whole.end[0], 20.0);

  SectionDescriptor at;
  ASSERT_EQ(Section_Descriptor_At(&at, &d, 0.75), 1);
  EXPECT_DOUBLE_EQ(at.start[0], 17.5);
  EXPECT_DOUBLE_EQ(at.end[0], 17.5);
  // Without interpolation the end shape is not taken.
  ASSERT_EQ(Set_Descriptor_Parametric(&d, 5, 100, kDescriptorFlatBar, 0, &start, &end), 1);
  EXPECT_DOUBLE_EQ(d.end[0], 10.0);
}

TEST(SectionDescriptor, AnImportResolvesToItsPositionInTheList) {
  Clear_List();
  Make_Entry(kImportedThinWalled, "eins", "");
  Make_Entry(kImportedThinWalled, "zwei", "");
  ImportedSection* third = Make_Entry(kImportedThinWalled, "drei", "");
  SectionDescriptor d;
  Init_Section_Descriptor(&d);
  ASSERT_EQ(Set_Descriptor_Imported(&d, 5, 100, third), 1);
  EXPECT_EQ(third->references, 1);
  SectionDescriptor copy;
  ASSERT_EQ(Copy_Section_Descriptor(&copy, &d), 1);
  EXPECT_EQ(third->references, 2);
  ResolvedSection request{};
  float dims[kResolvedDims] = {};
  char key[kSectionKeyText] = "";
  ASSERT_EQ(Resolve_Section_Descriptor(&d, 0.5, &request, dims, key), 1);
  EXPECT_EQ(std::string(key), "    #Q000003");
  EXPECT_EQ(request.shape_class, 99);
  Release_Section_Descriptor(&copy);
  Release_Section_Descriptor(&d);
  EXPECT_EQ(third->references, 0);
  // An entry no longer in the list cannot be resolved.
  Set_Descriptor_Imported(&d, 5, 100, nullptr);
  EXPECT_EQ(Resolve_Section_Descriptor(&d, 0.5, &request, dims, key), 0);
  // Nor can a parametric kind above 12.
  SectionDescriptor odd;
  Init_Section_Descriptor(&odd);
  Set_Descriptor_Parametric(&odd, 5, 100, 13, 0, nullptr, nullptr);
  EXPECT_EQ(Resolve_Section_Descriptor(&odd, 0.5, &request, dims, key), 0);
  Clear_List();
}

TEST(SectionDescriptor, KindsByName) {
  if (testing_support::Ran_Alone_In_New_Process()) return;
  sections_test::Use_Profile_Tables(false);
  struct Case {
    const char* name;
    int kind;
  };
  for (const Case& c : {Case{"L100X100X10", kDescriptorAngle}, Case{"HE400A", kDescriptorI},
                        Case{"UPN300", kDescriptorChannel}, Case{"M200X100X8", kDescriptorRectangularHollow},
                        Case{"R88.9X5", kDescriptorTube}, Case{"Z30", kDescriptorZ},
                        Case{"T50", kDescriptorTee}, Case{"F100X10", kDescriptorFlatBar},
                        Case{"QQ17", -1}, Case{"", -1}})
    EXPECT_EQ(Descriptor_Kind_From_Name(c.name), c.kind) << c.name;
}

TEST(SectionDescriptor, ChangingTheKindOfALibraryProfileTakesItsSeries) {
  if (testing_support::Ran_Alone_In_New_Process()) return;
  sections_test::Use_Profile_Tables(false);
  SectionDescriptor d;
  Init_Section_Descriptor(&d);
  Set_Descriptor_Rolled(&d, 5, 100, "IPE300");
  ASSERT_GT(Profile_Series_Length(6), 0);
  d.row = 100000;
  ASSERT_EQ(Change_Descriptor_Kind(&d, kDescriptorAngle), 1);
  EXPECT_EQ(d.series, 6);
  EXPECT_EQ(d.row, Profile_Series_Length(6) - 1);
  EXPECT_EQ(std::string(d.name), Profile_Series_Name(6, d.row));
  EXPECT_EQ(d.parametric, 0);
  EXPECT_GT(d.library_index, 0);
  // A series without names (tees are not in the tables) leaves the name.
  EXPECT_EQ(Profile_Series_Length(10), 0);
  ASSERT_EQ(Change_Descriptor_Kind(&d, kDescriptorTee), 1);
  EXPECT_EQ(d.series, 10);
  EXPECT_EQ(std::string(d.name), Profile_Series_Name(6, d.row));
  // Another kind makes it parametric with its generic shape.
  Set_Descriptor_Rolled(&d, 5, 100, "IPE300");
  ASSERT_EQ(Change_Descriptor_Kind(&d, kDescriptorFlatBar), 1);
  EXPECT_EQ(d.parametric, 1);
  EXPECT_NEAR(d.start[0], 30.0, 1e-5);
  EXPECT_NEAR(d.start[1], 0.71, 1e-5);
  // A parametric I section turned into a channel keeps its generic shape.
  const ShapeDims i_shape{{30, 15, 0.7, 1.1, 15, 6, 3, 3, 1.1, 1.1}};
  Set_Descriptor_Parametric(&d, 5, 100, kDescriptorI, 0, &i_shape, &i_shape);
  ASSERT_EQ(Change_Descriptor_Kind(&d, kDescriptorChannel), 1);
  EXPECT_EQ(d.kind, kDescriptorChannel);
  EXPECT_DOUBLE_EQ(d.start[0], 30.0);
  EXPECT_DOUBLE_EQ(d.start[6], 0.7);
}

std::string Written(const SectionDescriptor& d) {
  return testing_support::Written_By([&](std::FILE* s) { Write_Section_Descriptor(s, &d); });
}

int Read(const std::string& text, SectionDescriptor* d) {
  return testing_support::Read_From(text, [d](std::FILE* s) { return Read_Section_Descriptor(s, d); });
}

TEST(SectionDescriptor, TextFormRoundTrip) {
  Clear_List();
  Make_Entry(kImportedThinWalled, "eins", "");
  ImportedSection* second = Make_Entry(kImportedThinWalled, "zwei", "");
  SectionDescriptor d;
  Init_Section_Descriptor(&d);
  const ShapeDims start = Flat(10, 1), end = Flat(20, 2);
  Set_Descriptor_Parametric(&d, 3, 104, kDescriptorFlatBar, 1, &start, &end);
  d.turned = 1;
  d.extra[4] = 2.5;
  std::strcpy(d.name, "Blech mit Namen");
  d.import = Add_Imported_Section_Ref(second, +1);
  const std::string text = Written(d);
  SectionDescriptor back;
  ASSERT_EQ(Read(text, &back), 1) << text;
  EXPECT_EQ(Written(back), text);
  EXPECT_EQ(back.import, second);
  EXPECT_EQ(second->references, 2);
  Release_Section_Descriptor(&back);
  Release_Section_Descriptor(&d);
  Clear_List();
}

TEST(SectionDescriptor, TextFormRefusesDamagedInput) {
  Clear_List();
  SectionDescriptor d;
  Init_Section_Descriptor(&d);
  const std::string good = Written(d);
  SectionDescriptor back;
  ASSERT_EQ(Read(good, &back), 1);
  const std::string row_start = " 180.000000";
  struct Case {
    const char* what;
    std::string text;
  };
  std::string long_name = good;
  long_name.replace(long_name.find("IPE300"), 6, std::string(60, 'X'));
  const Case cases[] = {
      {"a value that is no number", std::string(good).replace(good.find(row_start), row_start.size(), " nan")},
      {"an infinite value", std::string(good).replace(good.find(row_start), row_start.size(), " inf")},
      {"an empty name", std::string(good).replace(good.find("IPE300"), 6, "")},
      {"no name", good.substr(0, good.find("\xAE"))},
      {"a name that begins with a zero byte",
       std::string(good).replace(good.find("IPE300"), 6, std::string("\0IPE", 4))},
      {"an import that is not in the list",
       std::string("999") + good.substr(1, good.rfind("0\n") - 1) + "4\n"},
  };
  for (const Case& c : cases) EXPECT_EQ(Read(c.text, &back), 0) << c.what;
  // A long name keeps its first 35 characters; a position naming no entry leaves kind 0 without
  // import.
  ASSERT_EQ(Read(long_name, &back), 1);
  EXPECT_EQ(std::string(back.name), std::string(35, 'X'));
  ASSERT_EQ(Read(good.substr(0, good.rfind("0\n")) + "4\n", &back), 1);
  EXPECT_EQ(back.import, nullptr);

  // Every integer field through the bounded reader.
  testing_support::RecordKind<SectionDescriptor> kind{
      [](SectionDescriptor* r) { Init_Section_Descriptor(r); },
      [](std::FILE* s, const SectionDescriptor* r) { return Write_Section_Descriptor(s, r) ? 0 : 1; },
      [](std::FILE* s, SectionDescriptor* r) { return Read_Section_Descriptor(s, r) ? 0 : 1; }};
  testing_support::Expect_Record_Integers_Checked(
      kind,
      {&SectionDescriptor::kind, &SectionDescriptor::grade, &SectionDescriptor::code,
       &SectionDescriptor::parametric, &SectionDescriptor::series, &SectionDescriptor::row,
       &SectionDescriptor::interpolate, &SectionDescriptor::wall_index,
       &SectionDescriptor::library_index, &SectionDescriptor::reserved_1,
       &SectionDescriptor::turned, &SectionDescriptor::reserved_2, &SectionDescriptor::ident},
      false);
}

}  // namespace
