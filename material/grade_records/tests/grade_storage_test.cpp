/*
 * Checks that concrete and steel grade records survive a write and read through the versioned data
 * file, and that shorter, older record forms are filled up with defaults. The first test compares
 * the written text literally and then feeds that text back to the readers. The second runs a table
 * of hand-written records through the concrete reader. Both go through one helper that puts a
 * data-version line in front, because the grade readers take their stream and version from the
 * state that Begin_Data_File_Read sets up.
 */
#include "material/grade_records/grade_storage.h"

#include "material/grade_records/versioned_data_file.h"
#include "testing/message_capture.h"
#include "testing/streams.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using testing_support::MessageCapture;
using testing_support::Stream_Of;
using testing_support::Written_By;

// Runs the reader on the records behind a data-version line.
template <class Reader>
int Read_Records(const std::string& records, Reader read) {
  // The file version equals the program version 1.0, so the begin step succeeds and the result is
  // what the record reader returned.
  std::FILE* stream = Stream_Of(" 1.000000  # Datenversionsnummer\n" + records);
  int result = Begin_Data_File_Read(stream, 1.0);
  if (result == 0) result = read();
  std::fclose(stream);
  return result;
}

TEST(GradeStorage, RecordsReadBackAsWritten) {
  ConcreteGrade concrete{};
  Init_Concrete_Grade_1045_1(&concrete, 3, 1, 1800);
  std::snprintf(concrete.name, sizeof concrete.name, "%s", "LC25/28 frei");
  // The flag 0 differs from the default 1 that older forms receive, so reading back 0 shows that
  // the stored flag was used.
  concrete.auto_modulus = 0;
  RebarGrade steel{};
  Init_Rebar_Grade_EN1992(&steel, 1);
  const std::string written = Written_By([&](std::FILE* stream) {
    Begin_Data_File_Write(stream, 1.0);
    EXPECT_EQ(Write_Concrete_Grade(&concrete), 0);
    EXPECT_EQ(Write_Rebar_Grade(&steel), 0);
  });
  // The data-version line is cut off before comparing. The literal is split after \x8C because the
  // "f" of "frei" is a hex digit and would otherwise join the escape.
  EXPECT_EQ(written.substr(written.find('\n') + 1),
            " 1.200000 # Strukturversionsnummer\n"
            " LC25/28\x8C" "frei  2.500000e+04  8.000000e-01  -2.000000e-03  -3.500000e-03 "
            " 2.000000e+00  1  1.800000e+03  0.000000e+00  0  1.784854e+07 \n"
            " 1.000000 # Strukturversionsnummer\n"
            " B500B  5.000000e+05  5.250000e+05  2.500000e-02  2.000000e+08  0.000000e+00 \n");

  ConcreteGrade concrete_back{};
  RebarGrade steel_back{};
  ASSERT_EQ(Read_Records(written.substr(written.find('\n') + 1),
                         [&] { return Read_Concrete_Grade(&concrete_back) + Read_Rebar_Grade(&steel_back); }),
            0);
  EXPECT_STREQ(concrete_back.name, "LC25/28 frei");
  EXPECT_DOUBLE_EQ(concrete_back.f_ck, 25000);
  EXPECT_DOUBLE_EQ(concrete_back.density, 1800);
  EXPECT_EQ(concrete_back.lightweight, 1);
  EXPECT_EQ(concrete_back.auto_modulus, 0);
  // The writer's %e keeps seven significant digits: 17848536.8 goes out as 1.784854e+07 and comes
  // back as 17848540.
  EXPECT_DOUBLE_EQ(concrete_back.E_cm, 17848540);
  EXPECT_STREQ(steel_back.name, "B500B");
  EXPECT_DOUBLE_EQ(steel_back.f_tk, 525000);
  EXPECT_DOUBLE_EQ(steel_back.E_s, 200000000);
}

TEST(GradeStorage, OlderFormsTakeTheDefaultsOfNewerFields) {
  const double e_cm_25 = Concrete_Ecm_1045_1(25000);
  // For rows that expect result 1 the remaining columns are fillers and are not compared. With
  // lightweight flag 0 the stored densities 1234 and 2400 must come back as 2200, while the
  // flagged row keeps its 1800. Form 1.2 puts the modulus flag in front of E_cm.
  struct Case {
    const char* record;
    int result;
    int auto_modulus;
    double E_cm, density;
  } cases[] = {
      // Without a structure version: the first token is the name.
      {"B25 2.5e4 0.85 -0.002 -0.0035 2 0 1234 0", 0, 1, e_cm_25, 2200},
      // Version 1.0: E_cm from f_ck (and the density of a lightweight grade).
      {"1.0 C25/30 2.5e4 0.85 -0.002 -0.0035 2 0 2400 0", 0, 1, e_cm_25, 2200},
      {"1.0 LC25/28 2.5e4 0.8 -0.002 -0.0035 2 1 1800 0", 0, 1, 17848536.8, 1800},
      // Version 1.1: E_cm stored, the flag still its default.
      {"1.1 C25/30 2.5e4 0.85 -0.002 -0.0035 2 0 2200 0 3.1e7", 0, 1, 3.1e7, 2200},
      {"1.2 C25/30 2.5e4 0.85 -0.002 -0.0035 2 0 2200 0 0 3.1e7", 0, 0, 3.1e7, 2200},
      // A newer version, a missing field, a lightweight flag beyond int.
      {"1.3 C25/30 2.5e4 0.85 -0.002 -0.0035 2 0 2200 0 0 3.1e7", 1, 0, 0, 0},
      {"1.2 C25/30 2.5e4 0.85 -0.002 -0.0035 2 0 2200 0 0", 1, 0, 0, 0},
      {"1.2 C25/30 2.5e4 0.85 -0.002 -0.0035 2 9999999999 2200 0 0 3e7", 1, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.record);
    // A capture per row keeps the message of the refused 1.3 record out of the count made after
    // the loop.
    MessageCapture messages;
    ConcreteGrade grade{};
    ASSERT_EQ(Read_Records(c.record, [&] { return Read_Concrete_Grade(&grade); }), c.result);
    if (c.result != 0) continue;
    EXPECT_EQ(grade.auto_modulus, c.auto_modulus);
    // The tolerance 0.5 still tells a computed 17848536.8 from the 17848540 that a stored %e value
    // would give.
    EXPECT_NEAR(grade.E_cm, c.E_cm, 0.5);
    EXPECT_DOUBLE_EQ(grade.density, c.density);
    EXPECT_DOUBLE_EQ(grade.f_ck, 25000);
  }
  MessageCapture messages;
  ConcreteGrade grade{};
  Read_Records("1.3 C25/30", [&] { return Read_Concrete_Grade(&grade); });
  ASSERT_EQ(messages.shown().size(), 1u);
  EXPECT_EQ(messages.shown()[0], "Alte Programmversion -> kann Daten nicht lesen!");

  RebarGrade steel{};
  // No structure version here, so the first token is the name. Its two markers must come back as
  // blanks.
  EXPECT_EQ(Read_Records("BSt\x8C" "500\x8C" "S 5e5 5e5 0.005 2.1e8 0", [&] { return Read_Rebar_Grade(&steel); }),
            0);
  EXPECT_STREQ(steel.name, "BSt 500 S");
  EXPECT_DOUBLE_EQ(steel.E_s, 2.1e8);
  EXPECT_EQ(Read_Records("1.1 B500A 5e5", [&] { return Read_Rebar_Grade(&steel); }), 1);
}

}  // namespace
