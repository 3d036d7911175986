// The window of the program driven by headless scripts as an engineer types a position in, on the
// bundled examples with the real checks: only what the user pointed at or typed changes, and the
// saved position and print list show it. The screen is 1280 x 900 pixels.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "codepage/codepage.h"
#include "frame/tests/example_runs.h"
#include "testing/golden.h"

namespace {

using frame_test::Example;
using frame_test::Field_Differences;
using testing_support::Read_Whole_File;
using testing_support::TempDir;

const std::string& kSave = frame_test::kWindowSave;
// The third tab: the load register of application 160.
const std::string kLoadRegister = "wait 10\nclick 182 30\nwait 10\n";
// The button of the automatic recalculation.
const std::string kOnline = "click 919 27\nwait 10\n";

struct Saved {
  int code = -1;
  std::string position, list;
};

// Runs the window on the example's files (or on the given position file) in a fresh folder with
// the script; the saved position file and print list.
Saved Run_Window(const std::string& name, const std::string& script, const std::string* position = nullptr) {
  Saved saved;
  Example e;
  if (!frame_test::Find_Example(name, &e)) return saved;
  TempDir folder, temp;
  frame_test::Copy_Example(e, folder.path());
  if (position) std::ofstream(folder.file(name + ".INP"), std::ios::binary) << *position;
  std::string said;
  saved.code = frame_test::Run_Example(e, folder.path(), temp.path(), &script, &said);
  Read_Whole_File(folder.file(name + ".INP"), saved.position);
  Read_Whole_File(folder.file(name + ".QLT"), saved.list);
  return saved;
}

bool Holds(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

// B160_01 saved with S235 fails ("1.289 > 1 nicht ok"). The open list of "Stahlsorte" does not
// hold the pointer: a press on the empty page below it or right of it closes it without a change,
// and so does the press on "Ende" after Enter on an unchanged "Kennung" has opened the list of
// "Profilklasse". The position saved afterwards is byte for byte the one saved before.
TEST(WindowInput, APressOutsideAnOpenListChangesNothing) {
  const Saved s235 = Run_Window("B160_01", "wait 10\nclick 220 103\nwait 10\nclick 150 121\n" + kSave);
  ASSERT_EQ(s235.code, 1);
  ASSERT_TRUE(Holds(s235.list, "Stahlgüte S235\n"_cp));
  ASSERT_TRUE(Holds(s235.list, "U = 1.289  >  1"));
  const char* const scripts[] = {
      "wait 10\nclick 220 103\nwait 10\nclick 600 700\n",
      "wait 10\nclick 220 103\nwait 10\nclick 634 171\n",
      "wait 10\nclick 200 125\nkey Enter\nwait 10\nclick 1252 27\nwait 10\n",
  };
  for (const char* script : scripts) {
    SCOPED_TRACE(script);
    const Saved s = Run_Window("B160_01", script + kSave, &s235.position);
    EXPECT_EQ(s.code, 1);
    EXPECT_EQ(s.position, s235.position);
    EXPECT_TRUE(Holds(s.list, "Stahlgüte S235\n"_cp));
    EXPECT_TRUE(Holds(s.list, "U = 1.289  >  1"));
    EXPECT_TRUE(Holds(s.list, "nicht ok !!"));
  }
}

// The names of the load rows of M160_02 are padded with blanks to 40 characters: End and "Z"
// append the Z to the name of row 1, and a name typed over the selected one of row 4 is saved as
// typed, each padded again.
TEST(WindowInput, TypingIntoAPaddedNameKeepsEveryCharacter) {
  const Saved s = Run_Window("M160_02", kLoadRegister + "click 450 240\nkey End\ntype Z\nkey Enter\nwait 10\n" +
                                            "click 450 306\ntype XMontage neu\nkey Enter\n" + kSave);
  ASSERT_EQ(s.code, 1);
  EXPECT_TRUE(Holds(s.position, "\n Eigengewicht~+~SchneeZ~~~~~~~~~~~~~~~~~~\n"));
  EXPECT_TRUE(Holds(s.position, "\n XMontage~neu~~~~~~~~~~~~~~~~~~~~~~~~~~~~\n"));
  EXPECT_FALSE(Holds(s.position, "Montagezustand"));
}

// With the automatic recalculation on, duplicating a row hides the results until the next
// calculation; the table stays where it was, so that a second click on the button of row 3 of
// M160_02 duplicates row 3 again: "Volllast" three times between the rows around it.
TEST(WindowInput, DuplicatingARowTwiceWithOnlineOnCopiesTheSameRow) {
  const Saved s =
      Run_Window("M160_02", kLoadRegister + kOnline + "click 42 284\nwait 10\nclick 42 284\nwait 10\n" + kSave);
  ASSERT_EQ(s.code, 1);
  const std::string volllast = "\n Volllast~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~\n"
                               " -1000000.000000 300000.000000 1500000000.000000 0.000000 0.000000 0.000000";
  const std::string wind = "-600000.000000 250000.000000 900000000.000000 0.000000 0.000000 0.000000";
  EXPECT_TRUE(Holds(s.position, (wind + volllast + volllast + volllast + "\n Montagezustand").c_str()));
}

// Opened and saved without a change, each example written by this version is saved byte for byte
// as it was read.
TEST(WindowInput, APositionSavedWithoutAChangeIsTheFileRead) {
  for (const char* name : {"B160_01", "F162_01", "L163_01", "S160_03"}) {
    SCOPED_TRACE(name);
    std::string example;
    ASSERT_TRUE(Read_Whole_File(frame_test::Example_File(std::string(name) + ".INP"), example));
    const Saved s = Run_Window(name, kSave);
    ASSERT_EQ(s.code, 1);
    EXPECT_EQ(Field_Differences(example, s.position), "");
  }
}

// A look at another choice and back changes nothing: the girder's source ("Profil aus
// Profilmanager" and back to "parametrisiertes Stahlprofil"), the examined object ("Beulfeld" and
// back to "Träger") on the first register, and the kind of the rail.
TEST(WindowInput, AChoiceSwitchedAndBackKeepsWhatWasThere) {
  struct Case {
    const char* example;
    const char* script;
  } cases[] = {
      {"B160_01", "wait 10\nclick 15 285\nwait 10\nclick 15 303\nwait 10\n"},
      {"S160_03", "wait 10\nclick 15 285\nwait 10\nclick 15 303\nwait 10\n"},
      {"B160_01", "wait 10\nclick 15 245\nwait 10\nclick 15 307\nwait 10\n"},
      // A flat rail 60 × 30 of F162_01, "Form A" and back to "Flachstahl".
      {"F162_01", "wait 10\nclick 110 30\nwait 10\nclick 239 245\ntype 60\nkey Enter\nwait 10\nclick 1150 840\n"
                  "wait 10\nclick 110 223\nwait 10\nkey Down\nkey Enter\nwait 10\nclick 110 223\nwait 10\nkey Up\n"
                  "key Enter\nwait 10\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.example) + "\n" + c.script);
    std::string example;
    ASSERT_TRUE(Read_Whole_File(frame_test::Example_File(std::string(c.example) + ".INP"), example));
    // Without the look at the other choice (the script up to its first switch, the typed values).
    const std::string script = c.script, typed = script.substr(0, script.find("click 110 223"));
    const Saved plain = Run_Window(c.example, (typed == script ? "" : typed) + kSave),
                s = Run_Window(c.example, script + kSave);
    ASSERT_EQ(s.code, 1);
    EXPECT_EQ(Field_Differences(plain.position, s.position), "");
  }
}

// A text that is no number is refused where it was typed: Enter leaves M_y,Ed of row 1 of M160_02
// open with the text, which is mended there; only that field changes (1200 -> 1300 kNm), not the
// next one that the Enter would have opened.
TEST(WindowInput, ATextThatIsNoNumberStaysInItsFieldUntilMended) {
  const std::string mend = "key Backspace\nkey Backspace\nkey Backspace\nkey Backspace\nkey Backspace\n"
                           "key Backspace\nkey Backspace\ntype 1300\nkey Enter\nwait 10\n";
  const Saved plain = Run_Window("M160_02", kLoadRegister + kSave);
  ASSERT_EQ(plain.code, 1);
  std::string expected = plain.position;
  const std::size_t at = expected.find(" 1200000000.000000");
  ASSERT_NE(at, std::string::npos);
  expected.replace(at, 18, " 1300000000.000000");
  for (const char* typed : {"1.234,5", "1,2,3", "7-", "1e400"}) {
    SCOPED_TRACE(typed);
    const Saved s = Run_Window("M160_02", kLoadRegister + "click 175 240\ntype " + typed + "\nkey Enter\n" + mend + kSave);
    ASSERT_EQ(s.code, 1);
    EXPECT_EQ(Field_Differences(expected, s.position), "");
  }
}

// Plate buckling and fatigue share the name of the export file: B160_01 refuses the export of
// F162_01 and keeps its own position, and takes its own export back.
TEST(WindowInput, AnImportRefusesTheExportOfAnotherApplication) {
  Example b160, f162;
  ASSERT_TRUE(frame_test::Find_Example("B160_01", &b160));
  ASSERT_TRUE(frame_test::Find_Example("F162_01", &f162));
  const std::string kExport = "wait 10\nclick 90 169\nwait 10\nkey Enter\nwait 10\n";
  const std::string kImport = "wait 10\nclick 90 191\nwait 10\nkey Enter\nwait 10\n";
  TempDir temp;
  auto run = [&](const Example& e, const std::string& script) {
    TempDir folder;
    frame_test::Copy_Example(e, folder.path());
    std::string said, position;
    EXPECT_EQ(frame_test::Run_Example(e, folder.path(), temp.path(), &script, &said), 1) << e.name;
    Read_Whole_File(folder.file(e.name + ".INP"), position);
    return position;
  };
  std::string b160_file;
  ASSERT_TRUE(Read_Whole_File(frame_test::Example_File("B160_01.INP"), b160_file));
  run(f162, kExport + kSave);
  EXPECT_EQ(Field_Differences(b160_file, run(b160, kImport + kSave)), "");
  // Its own export comes back: the girder exported as 900 mm high is imported over 1000 mm.
  run(b160, "click 232 343\ntype 900\nkey Enter\nwait 10\n" + kExport + kSave);
  const std::string imported = run(b160, kImport + kSave);
  EXPECT_NE(imported.find(" 900.000000 8.000000 400.000000"), std::string::npos);
}

}  // namespace
