// The connection document's record: clearing, the sample connection and the stored form.
#include <gtest/gtest.h>

#include <string>

#include "connection_document/connection_document.h"
#include "connection_document/tests/document_fixture.h"
#include "testing/damaged_numbers.h"
#include "testing/message_capture.h"
#include "testing/streams.h"

namespace {

// The stored form as a string, so that two records can be compared by everything that is written,
// not field by field.
std::string Written(const ConnectionDocument& d) {
  return testing_support::Written_By([&](std::FILE* s) { Write_Connection_Document(s, &d); });
}

// Returns the reader's own result: 0 when the record was read, 1 when the text was refused.
int Read(const std::string& text, ConnectionDocument* d) {
  return testing_support::Read_From(text, [d](std::FILE* s) { return Read_Connection_Document(s, d); });
}

using document_test::Document;

TEST(ConnectionDocument, TheSampleConnection) {
  Document doc;
  Set_Connection_Document_Defaults(&doc.d);
  const ConnectionDocument& d = doc.d;
  EXPECT_EQ(d.with_loads, 1);
  // One sum for the four switches: the sample has every check active.
  EXPECT_EQ(d.bolted_active + d.weld_active + d.tstub_tension_active + d.tstub_compression_active, 4);
  EXPECT_EQ(d.bolted.plate1.t, 10.0);
  EXPECT_EQ(d.bolted.plate2.t, 16.0);
  EXPECT_EQ(d.bolted.tension_category, kTensionCategoryE);
  EXPECT_EQ(d.bolted.e1, 50.0);
  EXPECT_EQ(d.bolted.e1_2, 40.0);
  EXPECT_EQ(d.bolted.e2, 30.0);
  EXPECT_EQ(d.bolted.p1, 70.0);
  EXPECT_EQ(d.bolted.p2, 80.0);
  EXPECT_EQ(d.bolted.fastener.size_index, 6);
  EXPECT_EQ(d.weld.weld.kind, 0);  // a fillet weld
  EXPECT_EQ(d.weld.weld.a, 4.0);
  EXPECT_EQ(d.weld.weld.l_w, 130.0);
  EXPECT_EQ(d.weld.flags, 40);
  EXPECT_EQ(d.weld.side, 0);
  EXPECT_EQ(d.tstub_tension.e, 50.0);
  EXPECT_EQ(d.tstub_tension.flange_plate.t, 20.0);
  EXPECT_EQ(d.tstub_compression.base_plate.t, 20.0);
  EXPECT_EQ(d.tstub_compression.base_plate.b, 250.0);
  EXPECT_EQ(d.tstub_compression.base_plate.l, 400.0);
  EXPECT_EQ(d.safety_factors.standard, 1);
  EXPECT_GT(d.safety_factors.gamma_M2, 1.0);
  // The defaults only fill in the input; no utilisation exists before a calculation.
  EXPECT_EQ(d.u_max, 0.0);
}

TEST(ConnectionDocument, StoredFormRoundTrip) {
  Document doc;
  Set_Connection_Document_Defaults(&doc.d);
  doc.d.weld_active = 0;  // an inactive check keeps its record
  doc.d.weld.weld.a = 6.0;
  doc.d.common_material = 1;
  // A value that must not survive. The second writing equals the first although the record read
  // back holds 0, so the utilisation is not part of the stored form and has to be calculated again
  // after reading.
  doc.d.u_max = 0.7;
  const std::string text = Written(doc.d);
  Document back;
  ASSERT_EQ(Read(text, &back.d), 0) << text;
  // Covers each stored field at once; the single expectations after it name the values changed
  // from the sample.
  EXPECT_EQ(Written(back.d), text);
  EXPECT_EQ(back.d.weld_active, 0);
  EXPECT_EQ(back.d.weld.weld.a, 6.0);
  EXPECT_EQ(back.d.common_material, 1);
  EXPECT_EQ(back.d.u_max, 0.0);
}

TEST(ConnectionDocument, VersionsOfTheStoredForm) {
  Document doc;
  Set_Connection_Document_Defaults(&doc.d);
  const std::string text = Written(doc.d);
  Document back;
  // -1 gives the sample, whatever follows.
  ASSERT_EQ(Read(" -1\n garbage", &back.d), 0);
  EXPECT_EQ(back.d.bolted.p2, 80.0);
  // A stored edition other than 0 is discarded.
  std::string edition = text;
  // The edition stands directly before the four activity switches, all 1 in the sample. The search
  // includes them to hit the edition and no other 0, and only its two characters are replaced.
  edition.replace(edition.find(" 0 1 1 1 1"), 2, " 3");
  ASSERT_EQ(Read(edition, &back.d), 0);
  EXPECT_EQ(back.d.nad_edition, 0);
  // Version 0: no edition number; intermediate results and sketches come on.
  doc.d.print_options.intermediate_results = 0;
  doc.d.print_options.sketches = 0;
  const std::string plain = Written(doc.d);
  // The text is cut at the four activity switches, which drops the version and the edition, and
  // then gets the version 0 in front.
  const std::string version_0 = " 0\n" + plain.substr(plain.find(" 1 1 1 1"));
  ASSERT_EQ(Read(version_0, &back.d), 0) << version_0;
  EXPECT_EQ(back.d.print_options.intermediate_results, 1);
  EXPECT_EQ(back.d.print_options.sketches, 1);
  // A newer version is refused.
  testing_support::MessageCapture capture;
  // The version fills the first two characters, so only it changes and the rest stays a valid
  // record. The next line cuts the text in half: a record that ends early is refused too.
  EXPECT_EQ(Read(" 2" + text.substr(2), &back.d), 1);
  EXPECT_EQ(Read(text.substr(0, text.size() / 2), &back.d), 1);
  // Every switch through the bounded reader.
  testing_support::RecordKind<ConnectionDocument> kind{
      [](ConnectionDocument* r) { Init_Connection_Document(r); },
      [](std::FILE* s, const ConnectionDocument* r) { return Write_Connection_Document(s, r); },
      [](std::FILE* s, ConnectionDocument* r) { return Read_Connection_Document(s, r); },
      [](ConnectionDocument* r) { Release_Connection_Document(r); }};
  // The switches are reached through member pointers, so a new one is covered only when it is
  // added here. The edition is not in this list because reading resets it to 0.
  testing_support::Expect_Record_Integers_Checked(
      kind, {&ConnectionDocument::bolted_active,
             &ConnectionDocument::weld_active, &ConnectionDocument::tstub_tension_active,
             &ConnectionDocument::tstub_compression_active, &ConnectionDocument::extra_switch,
             &ConnectionDocument::with_loads, &ConnectionDocument::common_material},
      false);
  // The stored edition is read (and discarded) through the bounded reader too.
  for (const char* word : testing_support::kDamagedIntegerWords)
    EXPECT_EQ(Read(testing_support::With_Word(text, 1, word), &back.d), 1) << word;
}

}  // namespace
