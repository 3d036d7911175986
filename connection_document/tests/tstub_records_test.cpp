/*
 * Writes T-stub records to a stream, reads them back and compares them, reads hand-built texts of
 * older record versions, and checks copying and the input checks. Full_Tension supplies a record
 * with distinctive values and Expect_Same_Tension compares it field by field, so both must grow
 * with each new stored field. Older_Form builds the part that older tension versions share, and
 * each test adds its own tail. The readers fill an existing record, which is why tests initialise
 * it first or preset a field to see whether the read replaces it. The input tests change one value
 * of the sample and compare the result and the reported lines.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "codepage/codepage.h"
#include "connection_document/tests/tstub_fixture.h"
#include "sections/tests/record_streams.h"
#include "testing/message_capture.h"

namespace {

using testing_support::Read_From;
using testing_support::Written_By;
using tstub_test::Printed;
using tstub_test::Sample_Compression;
using tstub_test::Sample_Tension;

// A T-stub in tension with a value of its own in every stored field.
TStubTension Full_Tension() {
  TStubTension t = Sample_Tension();
  t.bolts_per_row = 4;
  t.row_count = 3;
  t.row_individual = 1;
  t.inner_row = 1;
  t.row_next_to_flange = 1;
  t.row_at_free_edge = 1;
  t.extension_stiffener = 1;
  t.p = 70.5;
  t.m2 = 41.25;
  t.w_plate = 101.5;
  t.b_p = 220.0;
  t.w = 61.0;
  t.b_st = 150.0;
  t.a_st = 5.5;
  t.four_bolt_model = 1;
  t.leff_given = 1;
  t.leff_1 = 123.456;
  t.leff_2 = 234.567;
  // The current form keeps the flange's length in l and leaves b at 0; only the oldest versions
  // read here carry the length in b.
  t.flange_plate.b = 0.0;
  // Initialise before setting t and l, so that the remaining fields of the plate are defined when
  // it is written.
  Init_Plate(&t.second_plate);
  t.second_plate.t = 12.0;
  t.second_plate.l = 150.0;
  t.backing_plates = 1;
  t.t_bp = 8.0;
  t.component = 1;
  t.method = 1;
  t.t_2 = 15.0;
  t.t_w = 9.5;
  t.joint_variant = 1;
  t.skip_weld_check = 1;
  t.lstub_model = 1;
  t.lstub_factor = 0.75;
  t.one_bolt_in_extension = 1;
  // These fractions are exact in binary, so a difference after reading comes from the stored text
  // and not from the literals.
  t.row_bolt_force[0] = 1000.5;
  t.row_bolt_force[1] = 2000.25;
  t.row_bolt_force[2] = 3000.125;
  return t;
}

// The stored parts of two plates agree (the derived strengths are completed on copies).
bool Same_Stored_Plate(PlateRecord a, PlateRecord b) {
  Check_Material(&a.material, a.t, nullptr, 0, "");
  Check_Material(&b.material, b.t, nullptr, 0, "");
  return Same_Plate(&a, &b) != 0;
}

// Uses only non-fatal expectations, so one run lists every field that differs.
void Expect_Same_Tension(const TStubTension& a, const TStubTension& b) {
  EXPECT_EQ(a.bolts_per_row, b.bolts_per_row);
  EXPECT_EQ(a.row_count, b.row_count);
  EXPECT_EQ(a.row_individual, b.row_individual);
  EXPECT_EQ(a.inner_row, b.inner_row);
  EXPECT_EQ(a.row_next_to_flange, b.row_next_to_flange);
  EXPECT_EQ(a.row_at_free_edge, b.row_at_free_edge);
  EXPECT_EQ(a.extension_stiffener, b.extension_stiffener);
  // The list holds pointers to double members and needs one common type, so int fields are
  // compared one by one outside it.
  for (auto field : {&TStubTension::e, &TStubTension::p, &TStubTension::m_input, &TStubTension::m2,
                     &TStubTension::e1, &TStubTension::m1, &TStubTension::w_plate,
                     &TStubTension::b_p, &TStubTension::w, &TStubTension::b_st,
                     &TStubTension::a_st, &TStubTension::leff_1, &TStubTension::leff_2,
                     &TStubTension::t_bp, &TStubTension::t_2, &TStubTension::t_w,
                     &TStubTension::lstub_factor})
    EXPECT_DOUBLE_EQ(a.*field, b.*field);
  EXPECT_EQ(a.four_bolt_model, b.four_bolt_model);
  EXPECT_EQ(a.leff_given, b.leff_given);
  EXPECT_TRUE(Same_Stored_Plate(a.flange_plate, b.flange_plate));
  EXPECT_TRUE(Same_Stored_Plate(a.second_plate, b.second_plate));
  EXPECT_DOUBLE_EQ(a.second_plate.t, b.second_plate.t);
  EXPECT_EQ(a.backing_plates, b.backing_plates);
  EXPECT_TRUE(Same_Fastener(&a.fastener, &b.fastener));
  EXPECT_EQ(a.component, b.component);
  EXPECT_EQ(a.method, b.method);
  EXPECT_EQ(a.joint_variant, b.joint_variant);
  EXPECT_EQ(a.skip_weld_check, b.skip_weld_check);
  EXPECT_EQ(a.lstub_model, b.lstub_model);
  EXPECT_EQ(a.one_bolt_in_extension, b.one_bolt_in_extension);
  // Runs over all slots and not just row_count, so a force left behind in an unused row is noticed
  // too.
  for (int i = 0; i < kTStubMaxRows; ++i) EXPECT_DOUBLE_EQ(a.row_bolt_force[i], b.row_bolt_force[i]);
}

// Reads into the caller's record and returns the reader's result, 0 for success and 1 for a
// refused form. What the record held before stays visible to the test where the read does not
// replace it.
int Read_Tension(const std::string& text, TStubTension& t) {
  return Read_From(text, [&](std::FILE* s) { return Read_TStub_Tension(s, &t); });
}

TEST(TStubTensionStoreTest, WriteThenReadKeepsEveryStoredField) {
  // Both values are tried, because a switch that the read left at its initial value would still
  // match one of them.
  for (int skip : {0, 1}) {
    SCOPED_TRACE(skip);
    TStubTension t = Full_Tension();
    t.skip_weld_check = skip;
    const std::string text = Written_By([&](std::FILE* s) { EXPECT_EQ(Write_TStub_Tension(s, &t), 0); });
    TStubTension back;
    Init_TStub_Tension(&back);
    // Stops here on a failed read, as comparing a half-filled record would only add misleading
    // failures.
    ASSERT_EQ(Read_Tension(text, back), 0);
    Expect_Same_Tension(t, back);
  }
}

// A stored form of an older record version with the bolt-row part of version 0: the head, the
// flange (width wide), the backing plate, the fastener, the component line and what follows.
std::string Older_Form(int version, double width, int row_count, const std::string& tail) {
  TStubTension t = Sample_Tension();
  // Versions 0 and 1 are tested with the flange length in this field: a width of 140 must come
  // back as l = 140 and b = 0.
  t.flange_plate.b = width;
  t.flange_plate.l = 0.0;
  PlateRecord backing;
  Init_Plate(&backing);
  backing.t = 8.0;
  // The first number is the record version and the second the version of the bolt-row part, here
  // 0. The row count stands between 60 and 70, which RefusedForms relies on to find and replace
  // it.
  std::string text = " " + std::to_string(version) + "\n 0\n 0 1 0\n 0 0 50 60 " +
                     std::to_string(row_count) + " 70 30 0 0 25\n";
  text += Written_By([&](std::FILE* s) { Write_Plate(s, &t.flange_plate); });
  text += Written_By([&](std::FILE* s) { Write_Plate(s, &backing); });
  text += Written_By([&](std::FILE* s) { Write_Fastener(s, &t.fastener); });
  // 1500 is the force of the first row. The text ends without a line break, so the tail can add
  // more forces to the same line and must end the line itself.
  text += " 0 0 1500";
  return text + tail;
}

TEST(TStubTensionStoreTest, OlderVersions) {
  TStubTension v0;
  Init_TStub_Tension(&v0);
  ASSERT_EQ(Read_Tension(Older_Form(0, 140.0, 2, "\n"), v0), 0);
  EXPECT_EQ(v0.flange_plate.l, 140.0);
  EXPECT_EQ(v0.flange_plate.b, 0.0);
  // The same 8 mm backing plate is in each of these texts: version 0 turns the switch on because
  // of it, while version 5 below leaves it off.
  EXPECT_EQ(v0.backing_plates, 1);
  EXPECT_EQ(v0.row_count, 2);
  EXPECT_EQ(v0.row_bolt_force[0], 1500.0);
  EXPECT_EQ(v0.row_bolt_force[1], 0.0);  // version 0 stores one force
  EXPECT_EQ(v0.four_bolt_model, 2);      // not in bolt-row part 0

  TStubTension v1;
  Init_TStub_Tension(&v1);
  ASSERT_EQ(Read_Tension(Older_Form(1, 140.0, 2, " 1600\n"), v1), 0);
  EXPECT_EQ(v1.flange_plate.l, 140.0);
  EXPECT_EQ(v1.flange_plate.b, 0.0);
  // From version 1 on there is a force for each row, so a count of 2 takes 1500 from the common
  // part and 1600 from the tail.
  EXPECT_EQ(v1.row_bolt_force[1], 1600.0);

  // Version 5 has no weld switch: the weld limit stays in force.
  PlateRecord second;
  Init_Plate(&second);
  second.l = 99.0;
  // After the second force come t_2 = 12.5, the second plate, then t_w = 9.5 and the joint variant
  // 1.
  const std::string v5_tail = " 1700\n 0 12.5\n" +
                              Written_By([&](std::FILE* s) { Write_Plate(s, &second); }) +
                              " 9.5 1\n";
  TStubTension v5;
  Init_TStub_Tension(&v5);
  // Preset to 1, so the expected 0 shows that the read itself clears the switch.
  v5.skip_weld_check = 1;
  ASSERT_EQ(Read_Tension(Older_Form(5, 0.0, 2, v5_tail), v5), 0);
  EXPECT_EQ(v5.skip_weld_check, 0);
  EXPECT_EQ(v5.backing_plates, 0);
  EXPECT_EQ(v5.t_2, 12.5);
  EXPECT_EQ(v5.second_plate.l, 99.0);
  EXPECT_EQ(v5.t_w, 9.5);
  EXPECT_EQ(v5.joint_variant, 1);
  // The tail holds no factor, so this is the default.
  EXPECT_EQ(v5.lstub_factor, 0.5);
}

TEST(TStubTensionStoreTest, RefusedForms) {
  // The forces go into an array of kTStubMaxRows slots, so a count outside the valid range has to
  // be refused and not used as a loop limit.
  for (int count : {0, 21}) {
    SCOPED_TRACE(count);
    TStubTension t;
    Init_TStub_Tension(&t);
    EXPECT_EQ(Read_Tension(Older_Form(1, 140.0, count, "\n"), t), 1);
  }
  {
    // A count beyond the range of an int is refused, not wrapped round to a valid count of 2.
    std::string text = Older_Form(1, 140.0, 2, " 1600\n");
    TStubTension t;
    Init_TStub_Tension(&t);
    // The unchanged text must be readable first; the refusal further down is then due to the
    // replaced count alone.
    ASSERT_EQ(Read_Tension(text, t), 0);
    const std::size_t at = text.find(" 60 2 70");
    ASSERT_NE(at, std::string::npos);
    // 4294967298 is 2^32 + 2, which cut to 32 bits would be 2, the valid count it replaces. The 8
    // characters replaced are the whole search text.
    text.replace(at, 8, " 60 4294967298 70");
    Init_TStub_Tension(&t);
    EXPECT_EQ(Read_Tension(text, t), 1);
  }
  testing_support::MessageCapture capture;
  TStubTension t = Full_Tension();
  const TStubTension before = t;
  // Record version 10 is refused before anything is written, so the record still equals the copy
  // taken above.
  EXPECT_EQ(Read_Tension(" 10\n 6\n 0 0 0\n", t), 1);
  Expect_Same_Tension(before, t);
  // Record version 9 is accepted but version 7 of the bolt-row part is not. By then that part has
  // been reset, while component and t_w, which are read later, keep their old values.
  EXPECT_EQ(Read_Tension(" 9\n 7\n 0 0 0\n", t), 1);
  EXPECT_EQ(t.bolts_per_row, 0);  // the bolt-row part is reset
  EXPECT_EQ(t.component, 1);
  EXPECT_EQ(t.t_w, 9.5);
  TStubTension none;
  EXPECT_EQ(Write_TStub_Tension(nullptr, &t), 1);
  EXPECT_EQ(Read_TStub_Tension(nullptr, &none), 1);
}

TEST(TStubTensionStoreTest, CopyKeepsGivenLengths) {
  const TStubTension source = Full_Tension();
  TStubTension target;
  Copy_TStub_Tension(&source, &target);
  Expect_Same_Tension(source, target);
  // A null source sets the target to its defaults. The source had model 1 and a length of 123.456,
  // so 2 and 0.0 cannot be left over from the first copy.
  Copy_TStub_Tension(nullptr, &target);
  EXPECT_EQ(target.four_bolt_model, 2);
  EXPECT_EQ(target.leff_1, 0.0);
}

TEST(TStubCompressionStoreTest, WriteReadAndVersionZero) {
  TStubCompression c = Sample_Compression();
  c.beta_j = 0.75;
  c.area_ratio = 2.5;
  c.f_ck = 30.0;
  c.fc_ed = 200000.0;
  c.c2 = 35.0;
  const std::string text = Written_By([&](std::FILE* s) { EXPECT_EQ(Write_TStub_Compression(s, &c), 0); });
  TStubCompression back;
  Init_TStub_Compression(&back);
  ASSERT_EQ(Read_From(text, [&](std::FILE* s) { return Read_TStub_Compression(s, &back); }), 0);
  // Goes through Same_Stored_Plate, because a plate that was read holds only its stored part until
  // its material is checked.
  EXPECT_TRUE(Same_Stored_Plate(c.base_plate, back.base_plate));
  for (auto field : {&TStubCompression::beta_j, &TStubCompression::area_ratio,
                     &TStubCompression::f_ck, &TStubCompression::fc_ed, &TStubCompression::c1,
                     &TStubCompression::c2, &TStubCompression::t_s, &TStubCompression::b_s})
    EXPECT_DOUBLE_EQ(c.*field, back.*field);

  // Version 0 has no column plate width and no length for the base plate: b_s is taken from the
  // plate's width of 250, and the length becomes c1 + t_s + c2 = 40 + 10 + 5 = 55 mm in place of
  // the plate's stored one.
  const std::string v0 = " 0\n" + Written_By([&](std::FILE* s) { Write_Plate(s, &c.base_plate); }) +
                         " 0.6 1 20 0 40 5 10\n";
  TStubCompression old;
  Init_TStub_Compression(&old);
  ASSERT_EQ(Read_From(v0, [&](std::FILE* s) { return Read_TStub_Compression(s, &old); }), 0);
  EXPECT_EQ(old.b_s, 250.0);
  EXPECT_EQ(old.base_plate.l, 55.0);
  EXPECT_EQ(old.beta_j, 0.6);

  TStubCompression copy;
  Copy_TStub_Compression(&c, &copy);
  EXPECT_EQ(copy.fc_ed, 200000.0);
  // Compared directly, without completing the material first: a copy in memory takes the derived
  // strengths along.
  EXPECT_TRUE(Same_Plate(&c.base_plate, &copy.base_plate));
}

// One change to the tension sample with the expected result of the check. A null line means that
// only the result is compared.
struct InputCase {
  const char* what;
  std::function<void(TStubTension&)> set;
  int result;
  const char* line;  // a text the print list holds, or null
};

TEST(TStubTensionInputTest, CheckCompletesAndRefuses) {
  const InputCase cases[] = {
      {"sample", [](TStubTension&) {}, 0, nullptr},
      {"extended part too short", [](TStubTension& t) {
         // Two edge distances and the washer must fit into the flange length: 2 * 50 + 44 = 144 mm
         // exceeds 140 mm and is refused.
         t.component = 2; t.fastener.washer_diameter = 44.0;
       }, 1, "Abstand 2╬/.╬re+d╬\\p╬r = 144.0 mm ‗ Flanschlänge l╬\\f╬r = 140.0 mm\n"_cp},
      {"extended part long enough", [](TStubTension& t) {
         // With e = 45 the sum is 2 * 45 + 44 = 134 mm, which fits into 140 mm.
         t.component = 2; t.e = 45.0; t.fastener.washer_diameter = 44.0;
       }, 0, nullptr},
      {"no flange thickness", [](TStubTension& t) { t.flange_plate.t = 0.0; }, 1,
       "Fehler in den Abmessungen des T-Stummelflanschs\n"},
  };
  for (const InputCase& c : cases) {
    SCOPED_TRACE(c.what);
    TStubTension t = Sample_Tension();
    c.set(t);
    // Check_Fastener takes the washer from the tables again: keep the one the case gives.
    const double washer = t.fastener.washer_diameter;
    // 37.0 is the washer of the sample, so only a case that changed it marks the fastener as
    // having its own size; the others go through the table lookup.
    t.fastener.own_size = washer != 37.0;
    int result = -1;
    const std::string lines = Printed([&](std::FILE* l) {
      result = Check_TStub_Tension_Input(&t, l, 0, 0);
    });
    EXPECT_EQ(result, c.result) << lines;
    if (c.line) {
      EXPECT_NE(lines.find(c.line), std::string::npos) << lines;
    }
  }
}

TEST(TStubTensionInputTest, CompletedFields) {
  TStubTension t = Sample_Tension();
  // The check overwrites this width with 0 and the factor below with 0.5, whatever they held, and
  // b_st ends as the flange length of 140 mm.
  t.flange_plate.b = 99.0;
  t.lstub_factor = 0.9;
  EXPECT_EQ(Check_TStub_Tension_Input(&t, nullptr, 0, 0), 0);
  EXPECT_EQ(t.bolts_per_row, 2);
  EXPECT_EQ(t.flange_plate.b, 0.0);
  EXPECT_EQ(t.b_st, 140.0);
  EXPECT_EQ(t.lstub_factor, 0.5);

  TStubTension given = Sample_Tension();
  given.leff_given = 1;
  given.leff_1 = given.leff_2 = 150.0;
  // Given effective lengths leave no extended part to consider, so component 2 falls back to 0.
  given.component = 2;
  Check_TStub_Tension_Input(&given, nullptr, 0, 0);
  EXPECT_EQ(given.component, 0);
  // The same record is checked a second time. Four bolts per row with model 0 and a row next to
  // the flange now force component 1 and method 1.
  given.bolts_per_row = 4;
  given.w = 60.0;
  given.four_bolt_model = 0;
  given.row_next_to_flange = 1;
  Check_TStub_Tension_Input(&given, nullptr, 0, 0);
  EXPECT_EQ(given.component, 1);
  EXPECT_EQ(given.method, 1);
}

TEST(TStubCompressionInputTest, Checks) {
  struct Case {
    const char* what;
    std::function<void(TStubCompression&)> set;
    int result;
    const char* line;
  };
  // The pairs sit at the limits: f_ck = 5.0 passes and 4.9 fails, and a column plate of 250.01 mm
  // is too wide for the 250 mm plate. The value of c2 decides between base plate, up to 0.09 here,
  // and T-stub flange from 0.1 on, and with it which dimension must reach 1 mm.
  const Case cases[] = {
      {"sample", [](TStubCompression&) {}, 0, nullptr},
      {"f_ck 5.0", [](TStubCompression& c) { c.f_ck = 5.0; }, 0, nullptr},
      {"f_ck 4.9", [](TStubCompression& c) { c.f_ck = 4.9; }, 1,
       " Betonfestigkeit f╬\\ck╬r < 5 N/mm²\n"_cp},
      {"column plate wider", [](TStubCompression& c) { c.b_s = 250.01; }, 1,
       " Breite des Stützenblechs > Breite der Fußplatte\n"_cp},
      {"β_j 0", [](TStubCompression& c) { c.beta_j = 0.0; }, 1, " Anschlussbeiwert ╗╬\\j╬r ¾ 0\n"_cp},
      {"c2 0.09 is a base plate: b_s counts", [](TStubCompression& c) { c.c2 = 0.09; c.b_s = 0.5; },
       1, " Fehler in den Geometriedaten\n"},
      {"c2 0.1 is a T-stub flange: c2 below 1 mm", [](TStubCompression& c) { c.c2 = 0.1; }, 1,
       " Fehler in den Geometriedaten\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TStubCompression r = Sample_Compression();
    // Too large on purpose. The check cuts it to 9.0 in every case, the refused ones included.
    r.area_ratio = 12.0;
    c.set(r);
    int result = -1;
    const std::string lines = Printed([&](std::FILE* l) {
      result = Check_TStub_Compression_Input(&r, l, 0, 0);
    });
    EXPECT_EQ(result, c.result) << lines;
    EXPECT_EQ(r.area_ratio, 9.0);
    if (c.line) {
      EXPECT_NE(lines.find(c.line), std::string::npos) << lines;
    } else {
      // Accepted input prints nothing at all, so the ratio is cut without a line in the print.
      EXPECT_EQ(lines, "");
    }
  }
  testing_support::MessageCapture capture;
  TStubCompression r = Sample_Compression();
  r.f_ck = 1.0;
  r.beta_j = -1.0;
  // With 1 as the third argument the errors are shown as messages, and the check goes on after the
  // first one: f_ck and beta_j are both reported, in this order.
  EXPECT_EQ(Check_TStub_Compression_Input(&r, nullptr, 1, 0), 1);
  // Asserted, because the next lines index into the list.
  ASSERT_EQ(capture.shown().size(), 2u);
  // The shown message has the same wording as the printed line but without the control marks.
  EXPECT_EQ(capture.shown()[0], std::string("Betonfestigkeit fck < 5 N/mm²"_cp));
  EXPECT_EQ(capture.shown()[1], std::string("Anschlussbeiwert ╗j ¾ 0"_cp));
}

}  // namespace
