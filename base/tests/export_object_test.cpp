/*
 * Writes export objects to a text stream, compares the exact text and reads them back, including
 * objects of unknown type and cut or garbled streams. An object is a header line, a further number
 * line and counted values; one with a descriptor adds its own text and data, closed by an end
 * marker. The reader has to stop exactly behind each object, because the next one follows
 * directly. Further tests cover the header and end objects, section keywords, lookup in a block
 * and the frame computed from an object's doubles.
 */
#include "base/envlib/export_object.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <string>

#include "codepage/codepage.h"
#include "base/envlib/pointer_array.h"
#include "base/tests/text_file_fixture.h"
#include "platform/zuzivazevu/environment.h"

namespace {

using text_tests::TextFile;

// Pairs objects made by New_Export_Object or Read_Export_Object with their delete function, so an
// ASSERT that leaves a test early does not leak them.
struct ObjectDeleter {
  void operator()(ExportObject* object) const { Delete_Export_Object(object); }
};
using ObjectPtr = std::unique_ptr<ExportObject, ObjectDeleter>;

// An object without descriptor or data that holds a single int; its type is 5, its number 2 and
// its ID 7.
ObjectPtr Plain_Object() {
  ObjectPtr object(New_Export_Object(5, 2, 7, "Knoten", 0, nullptr));
  const int ints[1] = {42};
  Param_Set_Values(&object->values, ints, nullptr, 1, nullptr, nullptr, nullptr, 0, nullptr,
                   nullptr, nullptr, 0, nullptr);
  return object;
}

TEST(ExportObjects, PlainObjectRoundTripsWithoutEndMarker) {
  ObjectPtr first = Plain_Object();
  ObjectPtr second(New_Export_Object(6, 0, 1, nullptr, 0, nullptr));
  TextFile file;
  ASSERT_EQ(Write_Export_Object(file, first.get()), 1);
  ASSERT_EQ(Write_Export_Object(file, second.get()), 1);
  // The header line holds the type in hexadecimal, the number, the name, the ID and a last 0. The
  // line "1 0 0" counts ints, doubles and strings. A null name is written as an empty pair of
  // quotes.
  EXPECT_EQ(file.All(), "\n0x5 2 «Knoten» 7 0\n0\n1 0 0\n 42\n\n0x6 0 «» 1 0\n0\n0 0 0\n"_cp);

  std::rewind(file);
  ObjectPtr back(Read_Export_Object(file));
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->header.Type, 5);
  EXPECT_EQ(back->header.Number, 2);
  EXPECT_EQ(back->header.ID, 7);
  EXPECT_STREQ(back->header.Name, "Knoten");
  EXPECT_EQ(back->descriptor, nullptr);
  EXPECT_EQ(back->data, nullptr);
  EXPECT_EQ(back->text, nullptr);
  EXPECT_EQ(Param_Get_Int(&back->values, 0), 42);
  // Nothing beyond the object was consumed: the next object follows.
  ObjectPtr next(Read_Export_Object(file));
  ASSERT_NE(next, nullptr);
  EXPECT_EQ(next->header.Type, 6);
  EXPECT_EQ(Read_Export_Object(file), nullptr);
}

TEST(ExportObjects, TypeOneObjectWithTextAndData) {
  // The fifth argument, 1, attaches the kExportType1 descriptor; the object's type in the header
  // stays 3.
  ObjectPtr object(New_Export_Object(3, 1, 9, "Stab", 1, nullptr));
  ASSERT_NE(object, nullptr);
  EXPECT_EQ(object->descriptor, &kExportType1);
  ASSERT_EQ(Export_Set_Text(object.get(), "Hinweis"), 1);
  Type3Record record;
  for (int i = 0; i < 5; ++i) record.ints[i] = i + 1;
  for (int i = 0; i < 8; ++i) record.doubles[i] = 0.5 * i;
  record.text = "Profil";
  ASSERT_EQ(Set_Type3_Record(object.get(), &record), 1);

  TextFile file;
  ASSERT_EQ(Write_Export_Object(file, object.get()), 1);
  // The 7 in "TXB7" is the length of "Hinweis", and "5 8 1" counts the ints, doubles and strings
  // of the record.
  EXPECT_EQ(file.All(),
            "\n0x3 1 «Stab» 9 0\n268435457\n0 0 0\nTXB7\n«Hinweis»\n#KZR_OBJECT_EOC\n1\n"
            "5 8 1\n 1 2 3 4 5\n 0.000000e+00 5.000000e-01 1.000000e+00 1.500000e+00 "
            "2.000000e+00 2.500000e+00 3.000000e+00 3.500000e+00\n«Profil»\n\n#KZR_OBJECT_EOD\n"_cp);

  std::rewind(file);
  ObjectPtr back(Read_Export_Object(file));
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->descriptor, &kExportType1);
  EXPECT_STREQ(Export_Get_Text(back.get()), "Hinweis");
  Type3Record read;
  ASSERT_EQ(Get_Type3_Record(back.get(), &read), 1);
  EXPECT_EQ(read.ints[4], 5);
  EXPECT_DOUBLE_EQ(read.doubles[7], 3.5);
  EXPECT_STREQ(read.text, "Profil");
  // An empty rest shows that the end marker was consumed together with the object.
  EXPECT_EQ(file.Rest(), "");

  // A null record clears the stored one. The get call still succeeds, and the variable, which held
  // 1 in its first int from the read above, is cleared by it.
  ASSERT_EQ(Set_Type3_Record(back.get(), nullptr), 1);
  ASSERT_EQ(Get_Type3_Record(back.get(), &read), 1);
  EXPECT_EQ(read.ints[0], 0);  // flag bit 0 is clear: nothing is filled
  EXPECT_EQ(read.text, nullptr);
  EXPECT_EQ(static_cast<ExportData1*>(back->data)->values.Strings[0], nullptr);
  // A plain object has no data of this kind to hold a record, so the call is refused.
  EXPECT_EQ(Set_Type3_Record(Plain_Object().get(), &record), 0);
}

TEST(ExportObjects, UnknownTypeIsSkippedToItsEndMarker) {
  // The line after the first header is 5, not the 0 of a plain object, so the reader runs on to
  // the end marker although it knows no descriptor for the type. The header survives, and the
  // numbers in the skipped lines are not taken for values.
  TextFile file(std::string(
      "\n0x4 0 «Fremd» 2 0\n5\n0 0 0\nirgendwelche Daten\n1 2 3\n\n#KZR_OBJECT_EOD\n"
      "\n0x7 0 «Nächstes» 3 0\n0\n0 0 0\n"_cp));
  ObjectPtr unknown(Read_Export_Object(file));
  ASSERT_NE(unknown, nullptr);
  EXPECT_EQ(unknown->descriptor, nullptr);
  EXPECT_EQ(unknown->data, nullptr);
  EXPECT_EQ(unknown->header.ID, 2);
  ObjectPtr next(Read_Export_Object(file));
  ASSERT_NE(next, nullptr);
  EXPECT_STREQ(next->header.Name, "Nächstes"_cp);
}

TEST(ExportObjects, TruncatedStreamsNeverCrash) {
  ObjectPtr object(New_Export_Object(3, 1, 9, "Stab", 1, nullptr));
  // The line break inside the text makes some of the cuts fall between two lines of one string.
  Export_Set_Text(object.get(), "Text\nmit Zeilen");
  Type3Record record;
  record.text = "Profil";
  Set_Type3_Record(object.get(), &record);
  TextFile whole;
  Write_Export_Object(whole, object.get());
  const std::string bytes = whole.All();
  for (std::size_t cut = 0; cut < bytes.size(); ++cut) {
    TextFile file(bytes.substr(0, cut));
    // The result is not checked, since a late cut may still yield an object. A null result goes to
    // the delete function as well.
    Delete_Export_Object(Read_Export_Object(file));
  }
  // The garbage has a name that never closes, a text length far beyond the bytes that follow, and
  // a data block that ends after its first number.
  for (const char* garbage : {"\n0x3 1 \xAE", "0x3 1 x 2 1\nTXB99999\n\xAE", "0x1 0 \xAE\xAF 0 0\n1\n0 0 0\n7"}) {
    TextFile file(garbage);
    Delete_Export_Object(Read_Export_Object(file));
  }
  EXPECT_EQ(Read_Export_Object(nullptr), nullptr);
}

TEST(ExportObjects, HeaderObjectNamesTheWritingProgram) {
  TextFile file;
  ASSERT_EQ(Write_Export_Header(file, nullptr), 1);
  // Six strings are written, of which only index 3 is filled. The middle int is asked from the
  // running program, so the expected text fits whatever number that returns.
  const std::string expected = "\n0x2 1 «KVXExportObject_Header» 0 0\n0\n3 0 6\n 1 "_cp +
                               std::to_string(CurOb_Application_Number()) +
                               " 0\n«»\n«»\n«»\n«details»\n«»\n«»\n"_cp;
  EXPECT_EQ(file.All(), expected);
  std::rewind(file);
  ObjectPtr header(Read_Export_Header(file));
  ASSERT_NE(header, nullptr);
  EXPECT_EQ(header->values.StringCount, 6);
  EXPECT_STREQ(Param_Get_String(&header->values, 3), "details");

  TextFile other;
  Write_Export_Object(other, Plain_Object().get());
  std::rewind(other);
  // An ordinary object, here of type 5, is not accepted in place of the header.
  EXPECT_EQ(Read_Export_Header(other), nullptr);
}

TEST(ExportObjects, EndObjectCarriesTheNumber) {
  TextFile file;
  // The given number lands in the second field of the header line; type 1, the fixed name and ID
  // -1 are the same for both end objects.
  ASSERT_EQ(Write_Export_End(file, 3), 1);
  ASSERT_EQ(Write_Export_End(file, 5), 1);
  EXPECT_EQ(file.All(),
            "\n0x1 3 «End_Of_KVXExportBlock» -1 0\n0\n0 0 0\n"
            "\n0x1 5 «End_Of_KVXExportBlock» -1 0\n0\n0 0 0\n"_cp);
  EXPECT_EQ(Write_Export_End(nullptr, 1), 0);
}

TEST(ExportObjects, SectionKeywords) {
  // Only sections 1 to 4 have keywords; 0 and 5 lie outside and give the placeholder.
  const char* expected[] = {"#KZR_??????", "#KZR_HEADER", "#KZR_EINWNCHW", "#KZR_OBJECTS",
                            "#KZR_PARAM",  "#KZR_??????"};
  for (int i = 0; i < 6; ++i) EXPECT_STREQ(Section_Keyword(i), expected[i]);
  TextFile file;
  Write_Section_Keyword(file, 3);
  Write_Section_Keyword(file, 1);
  EXPECT_EQ(file.All(), "\n#KZR_OBJECTS\n\n#KZR_HEADER\n");
  // The last argument decides where the search begins. Once section 1 is found, section 3 lies
  // behind the read position, so it is missed with 0 and found with 1.
  EXPECT_EQ(Find_Section(file, 1, 1), 1);
  EXPECT_EQ(Find_Section(file, 3, 0), 0);
  EXPECT_EQ(Find_Section(file, 3, 1), 1);
}

TEST(ExportBlocks, FindsObjectsByTypeAndId) {
  // Both objects have ID 1, so a lookup that ignored the type could return the wrong one.
  ObjectPtr a(New_Export_Object(3, 0, 1, "a", 1, nullptr));
  ObjectPtr b(New_Export_Object(4, 0, 1, "b", 0, nullptr));
  PtrArray list;
  PtrArr_Init(&list, 0);
  PtrArr_Insert(&list, 0, a.get());
  PtrArr_Insert(&list, 1, b.get());
  const ExportBlock block{&list};
  EXPECT_EQ(Find_Export_Object(4, 1, &block), b.get());
  // The ID comes first and the type second, the reverse of the arguments of Find_Export_Object.
  const int key[7] = {1, 3, 0, 0, 0, 0, 0};
  EXPECT_EQ(Find_KVXExportParam_Obj(key, &block), a.get());
  const int missing[7] = {2, 3, 0, 0, 0, 0, 0};
  ::testing::internal::CaptureStdout();
  // A miss is reported on standard output as well as by the null result, hence the capture around
  // the call.
  EXPECT_EQ(Find_KVXExportParam_Obj(missing, &block), nullptr);
  EXPECT_EQ(::testing::internal::GetCapturedStdout(),
            "Find_KVXExportParam_Obj: (type=3, ID=2) nicht gefunden\n");
  // This empties only the list. The objects stay with their smart pointers and are used again
  // below.
  PtrArr_Clear(&list);

  // Values are given only for an object with data of the asked type.
  const int ints[3] = {7, 8, 9};
  Param_Set_Values(&a->values, ints, nullptr, 3, nullptr, nullptr, nullptr, 0, nullptr, nullptr,
                   nullptr, 0, nullptr);
  // Gives b the same ints as a, so the differing results below come from b having no data, not
  // from missing values.
  Param_Copy_Values(&b->values, &a->values);
  EXPECT_EQ(Get_Object_Int(a.get(), 3, 1), 8);
  EXPECT_EQ(Get_Object_Int(a.get(), 4, 1), 0);
  EXPECT_EQ(Get_Object_Int(b.get(), 4, 1), 0);  // no data
  EXPECT_STREQ(Get_Object_String(a.get(), 3, 0), "");
  EXPECT_EQ(Get_Object_Third_Int(a.get()), 9);
  // Unlike Get_Object_Int, this getter does not depend on the object having data.
  EXPECT_EQ(Get_Object_Third_Int(b.get()), 9);
}

// A frame is an origin followed by three axes of three numbers. Type 3 takes it from doubles 1 to
// 12, type 4 from doubles 0 to 11, and type 5 gets the origin at zero with unit axes.
TEST(ExportFrames, FrameOfTypeThreeAndFourObjects) {
  const double pi = std::numbers::pi;
  struct Case {
    int type;
    int mode;
    int transpose;
    double angle;
    double expected[12];
  };
  // Mode 0 copies the axes, mode 1 turns them by the angle and mode 2 turns unit axes instead. At
  // a quarter turn an axis (a, b, c) becomes (a, -c, b), so (4, 5, 6) gives (4, -6, 5).
  // Transposing swaps rows and columns of the axes and leaves the origin. The angle 1e-11 must
  // count as zero: its sine would exceed the tolerance of 1e-12.
  const Case cases[] = {
      {3, 2, 0, 1e-11, {1, 2, 3, 1, 0, 0, 0, 1, 0, 0, 0, 1}},
      {3, 2, 0, pi / 2, {1, 2, 3, 1, 0, 0, 0, 0, 1, 0, -1, 0}},
      {3, 0, 0, pi / 2, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
      {3, 1, 0, pi / 2, {1, 2, 3, 4, -6, 5, 7, -9, 8, 10, -12, 11}},
      {3, 0, 1, 0, {1, 2, 3, 4, 7, 10, 5, 8, 11, 6, 9, 12}},
      {4, 0, 0, 0, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
      {5, 0, 0, 0, {0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1}},
  };
  for (const auto& c : cases) {
    ObjectPtr object(New_Export_Object(c.type, 0, 0, nullptr, 0, nullptr));
    double doubles[14];
    for (int i = 0; i < 13; ++i) doubles[i] = i;
    doubles[13] = c.angle;
    Param_Set_Values(&object->values, nullptr, nullptr, 0, nullptr, doubles, nullptr, 14, nullptr,
                     nullptr, nullptr, 0, nullptr);
    double frame[12];
    ASSERT_EQ(Export_Object_Frame(object.get(), frame, c.mode, c.transpose), 1);
    for (int i = 0; i < 12; ++i)
      EXPECT_NEAR(frame[i], c.expected[i], 1e-12) << "type " << c.type << " mode " << c.mode
                                                  << " at " << i;
  }
  double frame[12];
  // Without an object the call fails, yet it still fills in the default frame.
  EXPECT_EQ(Export_Object_Frame(nullptr, frame, 0, 0), 0);
  EXPECT_DOUBLE_EQ(frame[11], 1.0);
}

}  // namespace
