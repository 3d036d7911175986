// The window driven by headless scripts as a user types and switches choices: a key the field
// drops keeps the first key replacing the text, a name's box takes a click over its whole drawn
// width, a committed value opens no list, a choice switched and back keeps what it hid, and a
// fillet weld thinner than 3 mm is refused on -refresh as in the window.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "codepage/codepage.h"
#include "frame/tests/built_positions.h"
#include "frame/tests/changed_examples.h"
#include "frame/tests/example_runs.h"
#include "position/position_record.h"
#include "testing/golden.h"

namespace {

using frame_test::Example;
using frame_test::Field_Differences;
using frame_test::ProgramRun;
using testing_support::Read_Whole_File;
using testing_support::TempDir;

const std::string& kSave = frame_test::kWindowSave;  // 1280 x 900
// "Ende" and "speichern und beenden" on the screen of 1024 x 700 of a changed example.
const std::string kSaveSmall = "wait 10\nclick 996 27\nwait 10\nclick 596 403\nwait 10\n";

struct Saved {
  int code = -1;
  std::string position, list;
};

// The window on the example's files in a fresh folder, played by the script (1280 x 900).
Saved Run_Window(const std::string& name, const std::string& script) {
  Saved saved;
  Example e;
  if (!frame_test::Find_Example(name, &e)) return saved;
  TempDir folder, temp;
  frame_test::Copy_Example(e, folder.path());
  std::string said;
  saved.code = frame_test::Run_Example(e, folder.path(), temp.path(), &script, &said);
  Read_Whole_File(folder.file(name + ".INP"), saved.position);
  Read_Whole_File(folder.file(name + ".QLT"), saved.list);
  return saved;
}

// The window (1024 x 700) on the example changed as given; false when the application number
// could not be set in this process.
bool Run_Changed_Window(const char* example, const std::function<void(DetailsPosition*)>& change,
                        const std::string& script, Saved* saved) {
  TempDir dir;
  ProgramRun run;
  if (!frame_test::Run_Changed(dir, example, change, run, &script)) return false;
  saved->code = 1;
  Read_Whole_File(dir.file(std::string(example) + ".INP"), saved->position);
  saved->list = run.list;
  return true;
}

// A blank and a letter that a number field drops leave the text as it was shown: the first key
// the field takes still replaces it. M_y,Ed of row 1 of M160_02 (1200 kNm), "  3 " typed over it,
// is saved as 3 kNm, "ä4" as 4 kNm.
TEST(ChoicesAndTyping, AKeyTheFieldDropsKeepsTheFirstKeyReplacingTheText) {
  const std::string load_register = "wait 10\nclick 182 30\nwait 10\n";
  const Saved plain = Run_Window("M160_02", load_register + kSave);
  ASSERT_EQ(plain.code, 1);
  for (const auto& c : {std::pair<const char*, const char*>{"  3 ", " 3000000.000000"}, {"ä4", " 4000000.000000"}}) {
    SCOPED_TRACE(c.first);
    std::string expected = plain.position;
    const std::size_t at = expected.find(" 1200000000.000000");
    ASSERT_NE(at, std::string::npos);
    expected.replace(at, 18, c.second);
    const Saved s = Run_Window("M160_02", load_register + "click 175 240\ntype " + c.first + "\nkey Enter\n" +
                                              "wait 10\nkey Esc\nwait 10\n" + kSave);
    ASSERT_EQ(s.code, 1);
    EXPECT_EQ(Field_Differences(expected, s.position), "");
  }
}

// The name of a load row of a box girder under biaxial loading with online calculation is drawn
// 40 characters wide; a click on its 30th character opens it (End and Backspace take its last
// letter).
TEST(ChoicesAndTyping, ANamesBoxTakesAClickOverItsWholeDrawnWidth) {
  Saved s;
  if (!Run_Changed_Window("M160_02", frame_test::Biaxial_Box_Girder_Online,
                          "wait 10\nclick 182 30\nwait 10\nclick 790 261\nwait 10\nkey End\nkey Backspace\nkey Enter\n"
                          "wait 10\nkey Esc\nwait 10\n" + kSaveSmall, &s))
    GTEST_SKIP() << "the application number is fixed in this process";
  EXPECT_NE(s.position.find("\n Eigengewicht~+~Schne~~~"), std::string::npos);
}

// On the crane-runway page of F162_01, after S3 was picked from the list of crane classes, a_w
// typed and committed with Enter is stored and opens no list: the keys that follow (Down, Enter)
// pick no other class.
TEST(ChoicesAndTyping, AValueCommittedWithEnterOpensNoList) {
  const std::string pick = "wait 10\nclick 110 30\nwait 10\nclick 275 642\nwait 10\nkey Down\nkey Enter\nwait 10\n"
                           "click 262 461\ntype 6\nkey Enter\nwait 10\n";
  const Saved expected = Run_Window("F162_01", pick + "key Esc\nwait 10\n" + kSave);
  ASSERT_EQ(expected.code, 1);
  ASSERT_NE(expected.position.find(" 1 1 6.000000 0.000000 0 25.000000"), std::string::npos);  // welded, a_w
  const Saved s = Run_Window("F162_01", pick + "key Down\nkey Enter\nwait 10\n" + kSave);
  ASSERT_EQ(s.code, 1);
  EXPECT_EQ(Field_Differences(expected.position, s.position), "");
}

// "Verfahren der wirksamen Fläche" and back to "Methode der reduzierten Spannungen" on S160_03 keeps
// "Beulwerte mit Z7-Werkzeug", which the other method does not offer.
TEST(ChoicesAndTyping, TheMethodSwitchedAndBackKeepsTheEigenvalueTool) {
  const std::string page = "wait 10\nclick 110 30\nwait 10\n";
  const Saved plain = Run_Window("S160_03", page + kSave);
  const Saved s = Run_Window("S160_03", page + "click 55 183\nwait 10\nclick 55 205\nwait 10\n" + kSave);
  ASSERT_EQ(s.code, 1);
  EXPECT_EQ(Field_Differences(plain.position, s.position), "");
  EXPECT_NE(s.list.find("Beulwerte mit Z7-Werkzeug"), std::string::npos);
}

// A stiffener of the class L-Profil switched to Flachstahl and back keeps its second leg l_2 and
// its thickness (the flat bar has neither).
TEST(ChoicesAndTyping, AnAngleSwitchedToAFlatBarAndBackKeepsItsSecondLeg) {
  Saved plain, s;
  if (!Run_Changed_Window("B160_01", frame_test::Angle_Stiffener_On_The_Web, kSaveSmall, &plain))
    GTEST_SKIP() << "the application number is fixed in this process";
  ASSERT_TRUE(Run_Changed_Window("B160_01", frame_test::Angle_Stiffener_On_The_Web,
                                 "wait 10\nclick 695 365\nwait 10\nkey Up\nkey Up\nkey Enter\nwait 10\n"
                                 "click 695 365\nwait 10\nkey Down\nkey Down\nkey Enter\nwait 10\n" + kSaveSmall,
                                 &s));
  ASSERT_NE(plain.position.find(" 0 3 100.000000 10.000000 75.000000 10.000000"), std::string::npos);
  EXPECT_EQ(Field_Differences(plain.position, s.position), "");
}

// A fillet weld thinner than 3 mm (EN 1993-1-8 4.5.2(2)) is an input error on -refresh, named
// with its bound, as the window refuses it where it is typed: B160_01 with a_o = a_u = 2 mm
// computed nothing (before, it was raised to 3 mm and the list said "Nachweis erbracht").
TEST(ChoicesAndTyping, AFilletWeldThinnerThan3mmIsAnInputErrorOnRefresh) {
  TempDir dir;
  ProgramRun run;
  if (!frame_test::Run_Changed(dir, "B160_01", [](DetailsPosition* p) { p->girder.a_o = p->girder.a_u = 2.0; }, run))
    GTEST_SKIP() << "the application number is fixed in this process";
  ASSERT_TRUE(run.listed);
  EXPECT_TRUE(frame_test::Has(run.list, "Fehler: Trägerprofil: Abmessung a╬\\o╬r = 2.0 mm < kleinste Kehlnahtdicke = 3.0 mm"));
  EXPECT_TRUE(frame_test::Has(run.list, "Fehler: Trägerprofil: Abmessung a╬\\u╬r = 2.0 mm < kleinste Kehlnahtdicke = 3.0 mm"));
  EXPECT_FALSE(frame_test::Has(run.list, "Nachweis erbracht"));
  EXPECT_FALSE(frame_test::Has(run.list, "Kehlnaht a = 3.0 mm"));
  // 3 mm itself is taken.
  TempDir at_bound;
  ASSERT_TRUE(frame_test::Run_Changed(at_bound, "B160_01", [](DetailsPosition* p) { p->girder.a_o = p->girder.a_u = 3.0; },
                                      run));
  EXPECT_FALSE(frame_test::Has(run.list, "kleinste Kehlnahtdicke"));
  EXPECT_TRUE(frame_test::Has(run.list, "Kehlnaht a = 3.0 mm"));
}

}  // namespace

