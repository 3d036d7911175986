// The main window driven by headless scripts: registers, recalculation, the end of editing and
// the pictures of the window.
#include "frame/main_window.h"

#include "codepage/codepage.h"
#include "base/envlib/file_names.h"
#include "base/envlib/program_state.h"
#include "frame/driver.h"
#include "frame/new_position.h"
#include "position/load_tables.h"
#include "position/position_record.h"
#include "frame/position_file.h"
#include "frame/startup.h"
#include "frame/startup_state.h"
#include "frame/tests/check_doubles.h"
#include "frame/window/main_window_state.h"
#include "platform/zuzivazevu/environment.h"
#include "platform/zuzivazevu/graphics.h"
#include "platform/zuzivazevu/headless.h"
#include "platform/zuzivazevu/prop_sheet.h"
#include "base/widgets/scroll_view.h"
#include "base/widgets/view_internal.h"
#include "gui/details_form.h"
#include "sections/profile_record.h"
#include "testing/golden.h"
#include "testing/own_mounts.h"
#include "testing/screen_pictures.h"
#include "testing/own_process.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace {

using testing_support::TempDir;

constexpr int kW = 1024, kH = 700;
// The buttons of the bar (x1 = W - 428, y1 = 3, buttons 37 high at y 6) and the end question.
constexpr int kOnlineX = kW - 428 + 67, kPreviewX = kW - 428 + 221, kEndX = kW - 428 + 400;
constexpr int kBarY = 27;
constexpr int kEndBreakX = (kW - 260) / 2 + 35, kEndOkX = (kW - 260) / 2 + 259 - 45;
constexpr int kEndButtonY = (kH - 155) / 2 + 154 - 23;

std::string Click(int x, int y) { return "click " + std::to_string(x) + " " + std::to_string(y) + "\n"; }
std::string Tab(int n) { return Click(40 + 71 * (n - 1), 30); }  // the n-th tab from the left

class MainWindow : public testing::Test {
 protected:
  // Runs the program for the position with the script; the application must be the one wanted.
  void SetUp() override {
    setenv("DETAILS_APPLICATION", "160", 0);
    setenv("EXEC", DETAILS_ENV_DIR, 1);
    setenv("DATA", DETAILS_ENV_DIR, 1);
    setenv("DRAM", dir_.path().c_str(), 1);
    setenv("TEMP", dir_.path().c_str(), 1);
    setenv("DETAILS_PRIVATE_DATAPATH", dir_.path().c_str(), 1);
    Buckling_Double() = BucklingDouble{};
    Current_Register = 1;
    Long_List_Hint_Flag = 1;
  }
  bool Application_Is(int wanted) { return CurOb_Application_Number() == wanted; }

  void TearDown() override {
    Close_Screen();
    unsetenv("TEMP");  // the folder goes with the test
    unsetenv("DRAM");
  }
  void Close_Screen() {
    Delete_All_Scroll_Views();
    Exit_Prop_Sheets();
    if (Grafik_Mode_Active()) Exit_Grafik_Mode();
  }
  // The screen stays as the script's end left it, until the next run or the end of the test.
  int Run(const std::string& script, const std::string& fifth = "") {
    Close_Screen();
    std::string error;
    EXPECT_TRUE(Use_Headless_Screen(width_, height_, script, &error)) << error;
    std::vector<std::string> args = {"details", id_, "0", "1", "1"};
    if (!fifth.empty()) args.push_back(fifth);
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    testing::internal::CaptureStdout();
    const int code = Run_Program(static_cast<int>(args.size()), argv.data());
    output_ = testing::internal::GetCapturedStdout();
    return code;
  }

  // A position file of the buckling kind with the combinations and the automatic recalculation.
  void Write_Position(int combinations, int online, int result_detail = 1) {
    Set_File_Prefix(id_.c_str());
    Set_Position_File_Names(id_, 1, 1);
    DetailsPosition* p = &Current_Position;
    New_Details_Position(p);
    Reset_Load_Tables(p, combinations);
    for (int i = 0; i < combinations; ++i) p->main_rows[i].M_y_Ed = 1e6 * (i + 1);
    p->automatic_recalculation = online;
    p->print_options.result_detail = result_detail;
    ASSERT_EQ(Save_Position_File(), 0);
  }
  // Register 4 after the check double gave two combinations, the second one governing (U 0.75
  // and 1.25).
  void Show_Register_Four_With_Second_Combination_Governing() {
    Buckling_Double() = BucklingDouble{};
    Buckling_Double().rows.resize(2);
    Buckling_Double().rows[0].u = 0.75;
    Buckling_Double().rows[1].u = 1.25;
    Current_Register = 4;
    EXPECT_EQ(Run("wait 10\n"), 0);
  }
  std::string Position_File() const { return id_ + "_01.INP"; }
  bool Exists(const std::string& path) const {
    struct stat st {};
    return stat(path.c_str(), &st) == 0;
  }

  TempDir dir_;
  std::string id_ = dir_.file("ABCD");
  std::string output_;
  int width_ = kW, height_ = kH;  // the screen of the next run
};

TEST_F(MainWindow, RegisterChangesRecalculateOnlyOnTheLoadAndDetailPagesWithOnlineOn) {
  if (!Application_Is(160)) GTEST_SKIP() << "application 160 only";
  Write_Position(2, 1);
  EXPECT_EQ(Run(""), 0);  // the opening recalculates a position stored with online on
  const int opening = Buckling_Double().calls;
  ASSERT_GT(opening, 0);
  struct Case {
    int tab;
    int recalculations;
  } cases[] = {{1, 0}, {2, 1}, {3, 1}, {1, 0}};  // in 160 the third tab is register 4
  for (const Case& c : cases) {
    Buckling_Double().calls = 0;
    Current_Register = 1;
    EXPECT_EQ(Run(Tab(c.tab)), 0);
    EXPECT_EQ(Buckling_Double().calls, opening * (1 + c.recalculations)) << "tab " << c.tab;
  }
  EXPECT_EQ(Current_Register, 1);
  Run(Tab(3));
  EXPECT_EQ(Current_Register, 4);

  Write_Position(2, 0);
  Buckling_Double().calls = 0;
  Current_Register = 1;
  EXPECT_EQ(Run(Tab(2) + Tab(3)), 0);
  EXPECT_EQ(Buckling_Double().calls, 0);
}

TEST_F(MainWindow, SwitchingOnlineOnWaitsOnRegisterOneAndRecalculatesOnRegisterFour) {
  if (!Application_Is(160)) GTEST_SKIP() << "application 160 only";
  Write_Position(2, 0);
  Current_Register = 1;
  EXPECT_EQ(Run(Click(kOnlineX, kBarY)), 0);
  EXPECT_EQ(Buckling_Double().calls, 0);
  EXPECT_EQ(Current_Position.automatic_recalculation, 1);
  Current_Register = 4;
  EXPECT_EQ(Run(Click(kOnlineX, kBarY)), 0);
  EXPECT_EQ(Buckling_Double().calls, 2);
}

TEST_F(MainWindow, EndThenCancelKeepsEverythingAndSaveWritesThePositionFile) {
  if (testing_support::Ran_Alone_In_New_Process()) return;
  if (!Application_Is(160)) GTEST_SKIP() << "application 160 only";
  EXPECT_EQ(Run(Click(kOnlineX, kBarY) + Click(kEndX, kBarY) + Click(kEndBreakX, kEndButtonY)), 0);
  EXPECT_FALSE(Exists(Position_File()));
  EXPECT_EQ(Run(Click(kOnlineX, kBarY) + Click(kEndX, kBarY) + Click(kEndOkX, kEndButtonY)), 1);
  ASSERT_TRUE(Exists(Position_File()));
  Current_Position.automatic_recalculation = 0;
  EXPECT_EQ(Run(""), 0);
  EXPECT_EQ(Current_Position.automatic_recalculation, 1);  // read back from the saved file
}

// The position's folder is mounted read-only, with the position file and its print list in it:
// "speichern und beenden" shows why neither could be saved, keeps both files as they were and
// leaves the window open.
TEST_F(MainWindow, AFailingSaveKeepsTheProgramRunningWithTheMessage) {
  if (testing_support::Ran_Alone_In_New_Process()) return;
  if (!Application_Is(160)) GTEST_SKIP() << "application 160 only";
  const std::string folder = dir_.file("closed");
  ASSERT_EQ(mkdir(folder.c_str(), 0755), 0);
  id_ = folder + "/ABCD";
  Write_Position(2, 0);
  std::ofstream(id_ + "_01.QLT") << "old list\n";
  std::string position;
  ASSERT_TRUE(testing_support::Read_Whole_File(Position_File(), position));
  const std::string script = Click(kEndX, kBarY) + Click(kEndOkX, kEndButtonY) + "png " +
                             dir_.file("after.png") + "\n";
  const int code = testing_support::In_Own_Mounts([&] {
    if (!testing_support::Make_Read_Only(folder)) return testing_support::kMountsNotAllowed;
    if (Run(script) != 0) return 1;  // the script ran on to its end: the window stayed
    if (!Exists(dir_.file("after.png"))) return 2;
    bool position_said = false, list_said = false;
    for (const std::string& text : Headless_Drawn_Texts()) {
      position_said = position_said || text == "Die Eingabedaten konnten nicht gespeichert werden!";
      list_said = list_said || text == "Die Druckliste konnte nicht gespeichert werden!";
    }
    if (!position_said || !list_said) return 3;
    std::string kept, list;
    if (!testing_support::Read_Whole_File(Position_File(), kept) || kept != position) return 4;
    if (!testing_support::Read_Whole_File(id_ + "_01.QLT", list) || list != "old list\n") return 5;
    return 0;
  });
  if (code == testing_support::kMountsNotAllowed) GTEST_SKIP() << testing_support::kMountsNotAllowedReason;
  EXPECT_EQ(code, 0);
}

// A position file that could not be read at the start: "nein" to replacing it writes nothing at
// all; "ja" writes the position file, its print list and its drawing file and keeps the
// unreadable file beside them.
TEST_F(MainWindow, AnUnreadablePositionIsReplacedOnlyAfterYes) {
  if (testing_support::Ran_Alone_In_New_Process()) return;
  if (!Application_Is(160)) GTEST_SKIP() << "application 160 only";
  Set_File_Prefix(id_.c_str());
  const std::string list = id_ + "_01.QLT", drawing = id_ + "0001.SPF";
  const std::string broken = " 22\n broken\n";
  std::ofstream(Position_File()) << broken;
  std::ofstream(list) << "old list\n";
  std::ofstream(drawing) << "old drawing\n";
  auto text_of = [](const std::string& path) {
    std::string text;
    return testing_support::Read_Whole_File(path, text) ? text : std::string("(none)");
  };
  const std::string save = Click(kEndX, kBarY) + Click(kEndOkX, kEndButtonY);
  EXPECT_EQ(Run(save + "answer no\n"), 0);  // the window stays open until the script ends
  EXPECT_EQ(text_of(Position_File()), broken);
  EXPECT_EQ(text_of(list), "old list\n");
  EXPECT_EQ(text_of(drawing), "old drawing\n");
  EXPECT_FALSE(Exists(Position_File() + ".unreadable"));

  EXPECT_EQ(Run(save + "answer yes\n"), 1);
  EXPECT_EQ(text_of(Position_File() + ".unreadable"), broken);
  EXPECT_NE(text_of(Position_File()), broken);
  EXPECT_NE(text_of(list).find("#CONTENTS"), std::string::npos);
  EXPECT_NE(text_of(drawing), "old drawing\n");
  EXPECT_NE(text_of(drawing), "(none)");
  EXPECT_EQ(Run(""), 0);
  EXPECT_EQ(Position_File_Unreadable, 0);  // the saved file reads
}

TEST_F(MainWindow, LongPrintListIsAskedOnceAboveTenCombinations) {
  if (testing_support::Ran_Alone_In_New_Process()) return;
  if (!Application_Is(160)) GTEST_SKIP() << "application 160 only";
  std::string error;
  for (int n : {10, 11}) {
    Write_Position(n, 0, 1);
    Long_List_Hint_Flag = 1;
    ASSERT_TRUE(Use_Headless_Screen(kW, kH, "", &error)) << error;
    ASSERT_EQ(Init_Grafik_Mode(), 0);
    Init_Prop_Sheets();
    // The script holds no click: an asked question ends cancelled.
    EXPECT_EQ(Confirm_Long_Print_List(), n == 10 ? 1 : 0) << n;
    EXPECT_EQ(Long_List_Hint_Flag, n == 10 ? 1 : 0) << n;
    Exit_Prop_Sheets();
    Exit_Grafik_Mode();
  }
  // With the hint given once, a second preview asks nothing (the preview writes the print list).
  Write_Position(11, 0, 1);
  Long_List_Hint_Flag = 0;
  EXPECT_EQ(Run(Click(kPreviewX, kBarY)), 0);
  EXPECT_TRUE(Exists(id_ + "_01.QLT"));
}

// Register 1: a partial factor typed with the annex switch cleared goes into the position.
TEST_F(MainWindow, TypedSafetyFactorIsStoredInThePosition) {
  if (!Application_Is(160)) GTEST_SKIP() << "application 160 only";
  Write_Position(1, 0);
  Current_Position.safety_factors.standard = 0;
  ASSERT_EQ(Save_Position_File(), 0);
  // The field of γ_M0 in the right column of register 1.
  EXPECT_EQ(Run("click 925 103\ntype 1,05\nkey Enter\nwait 10\n"), 0);
  EXPECT_EQ(Current_Position.safety_factors.standard, 0);
  EXPECT_DOUBLE_EQ(Current_Position.safety_factors.gamma_M0, 1.05);
}

// The screen point of the first item of the kind on the value (a number field's double or a
// list's selection), or with a label of that text, in any scroll view of the window; {-1, -1}
// when there is none.
struct ScreenPoint {
  int x = -1, y = -1;
};
ScreenPoint Item_Point(int kind, const void* value, const std::string& label = "") {
  for (int v = 0; v < 16; ++v) {
    const ScrollViewSlot* slot = Scroll_View_Slot(v);
    if (!slot) continue;
    for (const ViewItem* i = slot->first_item; i; i = i->next) {
      if (i->kind != kind) continue;
      const bool on_value = i->number == value || static_cast<const void*>(i->value) == value;
      if (label.empty() ? !on_value : i->text != label) continue;
      int left = 0, top = 0;
      view_detail::Screen_Origin(*slot, &left, &top);
      return {left + i->x1 + 8, top + i->y1 - 4};
    }
  }
  return {};
}

// Register 1 switched to a single panel: the typed thickness of the panel plate is saved in mm as
// the girder's web; register 4 shows one utilisation line per combination of the check.
TEST_F(MainWindow, SinglePanelTypedOnRegisterOneIsSavedAndRegisterFourShowsTheResults) {
  if (testing_support::Ran_Alone_In_New_Process()) return;
  if (!Application_Is(160)) GTEST_SKIP() << "application 160 only";
  Write_Position(2, 0);
  const std::string save = Click(kEndX, kBarY) + "wait 10\n" + Click(kEndOkX, kEndButtonY);
  EXPECT_EQ(Run("wait 10\n"), 0);
  const ScreenPoint panel = Item_Point(kViewRadioButton, nullptr, "Beulfeld");
  ASSERT_GE(panel.x, 0);
  EXPECT_EQ(Run(Click(panel.x, panel.y) + "wait 10\n" + save), 1);
  ASSERT_EQ(Read_Position_File(), 0);
  EXPECT_EQ(Current_Position.buckling_object, 1);
  EXPECT_EQ(Run("wait 10\n"), 0);
  const ScreenPoint thickness = Item_Point(kViewNumberField, &Details_Form.plate.t);
  ASSERT_GE(thickness.x, 0);
  EXPECT_EQ(Run(Click(thickness.x + 20, thickness.y) + "type 12,5\nkey Enter\nwait 10\n" +
                Click(700, 600) + "wait 10\n" + save),
            1);
  std::string file;
  ASSERT_TRUE(testing_support::Read_Whole_File(Position_File(), file));
  Refresh_Mode_Flag = 1;  // the position as the file holds it, without page units
  ASSERT_EQ(Read_Position_File(), 0);
  Refresh_Mode_Flag = 0;
  EXPECT_EQ(Current_Position.buckling_object, 1);
  EXPECT_EQ(Current_Position.girder.type, kFlatBar);
  EXPECT_DOUBLE_EQ(Current_Position.girder.t_w, 12.5);
  EXPECT_NE(file.find(" 12.500000"), std::string::npos);

  // Register 4 with the automatic recalculation: the lines of the rows the check double gives.
  Write_Position(2, 1);
  Show_Register_Four_With_Second_Combination_Governing();
  bool ok = false, failed = false, governing = false;
  for (const std::string& text : Headless_Drawn_Texts()) {
    ok = ok || text == "0.750";
    failed = failed || text == "1.250  > 1  nicht ok !!";
    governing = governing || text == "maßgeb. Lk";  // drawn texts are UTF-8
  }
  EXPECT_TRUE(ok);
  EXPECT_TRUE(failed);
  EXPECT_TRUE(governing);
  // The heading "Ausnutzung", "U", "-" stands above the rows, whose frames (15 pixels above a
  // row's text) stay below it.
  const ScreenPoint heading = Item_Point(kViewText, nullptr, "Ausnutzung");
  const ScreenPoint symbol = Item_Point(kViewText, nullptr, "U");
  const ScreenPoint unit = Item_Point(kViewText, nullptr, "-");
  const ScreenPoint first = Item_Point(kViewText, nullptr, "0.750");
  ASSERT_GE(heading.x, 0);
  ASSERT_GE(first.x, 0);
  EXPECT_EQ(symbol.y, heading.y);
  EXPECT_EQ(unit.y, heading.y);
  EXPECT_LT(heading.x, symbol.x);
  EXPECT_LT(symbol.x, unit.x);
  EXPECT_GE(first.y - 15, heading.y + 4);
}

// Register 2 of a buckling position shows the buckling options page.
TEST_F(MainWindow, RegisterTwoShowsTheBucklingOptions) {
  if (!Application_Is(160)) GTEST_SKIP() << "application 160 only";
  Write_Position(1, 0);
  EXPECT_EQ(Run(Tab(2) + "wait 10\n"), 0);
  EXPECT_EQ(Current_Register, 2);
  bool heading = false, method = false;
  for (const std::string& text : Headless_Drawn_Texts()) {
    heading = heading || text == "Beulnachweise";
    method = method || text == "Methode der reduzierten Spannungen";
    EXPECT_EQ(text.find("Beulsteifen und des Beulfelds"), std::string::npos) << text;
  }
  EXPECT_TRUE(heading);
  EXPECT_TRUE(method);
}

TEST_F(MainWindow, AFifthArgumentOtherThanRefreshOpensTheWindow) {
  if (!Application_Is(160)) GTEST_SKIP() << "application 160 only";
  EXPECT_EQ(Run("png " + dir_.file("window.png") + "\n", "-Refresh"), 0);
  EXPECT_TRUE(Exists(dir_.file("window.png")));
}

// Runs the body in a child process under the application number (which a process reads once);
// the child's exit code: 0 passed, 77 the number was already fixed, others failed.
template <typename Body>
int In_Child(int application, Body body) {
  std::fflush(nullptr);
  const pid_t pid = fork();
  if (pid == 0) {
    setenv("DETAILS_APPLICATION", std::to_string(application).c_str(), 1);
    if (CurOb_Application_Number() != application) _exit(77);
    _exit(body());
  }
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 99;
}

std::string Golden(const char* kind, int application) {
  return std::string(DETAILS_TEST_DATA_DIR) + "/window/tests/golden/" + kind + "_" +
         std::to_string(application) + ".png";
}

// 0 when the screen matches the stored picture (1 % of the pixels may differ by font rendering).
int Matches_Picture(const std::string& golden) {
  const double difference = Screen_Png_Difference(golden, 24);
  if (difference < 0 || difference >= 0.01) {
    std::fprintf(stderr, "%s differs: %f\n", golden.c_str(), difference);
    return 1;
  }
  return 0;
}

// The window of each application as the headless back-end draws it, against the stored picture;
// 160 has three tabs (the third is register 4), 162 and 163 four.
TEST_F(MainWindow, HeadlessPictureAndTabsOfEachApplication) {
  if (testing_support::Ran_Alone_In_New_Process()) return;
  for (int application : {160, 162, 163}) {
    const int code = In_Child(application, [&] {
      Run("wait 10\n");
      if (Matches_Picture(Golden("window", application)) != 0) return 1;
      Current_Register = 1;
      Run(Tab(3));
      if (Current_Register != (application == 160 ? 4 : 3)) return 2;
      Current_Register = 1;
      Run(Tab(4));
      if (Current_Register != (application == 160 ? 1 : 4)) return 3;
      return 0;
    });
    if (code == 77) GTEST_SKIP() << "the application number is fixed in this process";
    EXPECT_EQ(code, 0) << application;
  }
}

// Every register of each application against its stored picture: the tabs carry the
// application's labels, the load pages their column heads and sign conventions, the pages their
// sketches (no picture shown as its file name).
TEST_F(MainWindow, HeadlessPictureOfEveryRegister) {
  if (testing_support::Ran_Alone_In_New_Process()) return;
  for (int application : {160, 162, 163}) {
    const int code = In_Child(application, [&] {
      const int tabs = application == 160 ? 3 : 4;
      for (int tab = 2; tab <= tabs; ++tab) {
        Current_Register = 1;
        Run(Tab(tab) + "wait 10\n");
        const std::string kind = "window_tab" + std::to_string(tab);
        if (Matches_Picture(Golden(kind.c_str(), application)) != 0) return tab;
      }
      return 0;
    });
    if (code == 77) GTEST_SKIP() << "the application number is fixed in this process";
    EXPECT_EQ(code, 0) << application << ": tab " << code;
  }
}

// The load registers with the automatic recalculation on, against their stored pictures: the
// line of the largest utilisation ("U max =" of fatigue on register 4 of 162, "U GZT =" of the
// ultimate state on register 3 of 163) with its "=" clear of the index.
TEST_F(MainWindow, HeadlessPictureOfTheUtilisationLineOfTheLoadRegisters) {
  const struct {
    int application, reg;
  } cases[] = {{162, 4}, {163, 3}};
  for (const auto& c : cases) {
    const int code = In_Child(c.application, [&] {
      Set_File_Prefix(id_.c_str());
      Set_Position_File_Names(id_, 1, 1);
      New_Details_Position(&Current_Position);
      Current_Position.automatic_recalculation = 1;
      if (Save_Position_File() != 0) return 1;
      Current_Register = c.reg;
      Run("wait 10\n");
      const std::string kind = "window_online_tab" + std::to_string(c.reg);
      return Matches_Picture(Golden(kind.c_str(), c.application)) != 0 ? 2 : 0;
    });
    if (code == 77) GTEST_SKIP() << "the application number is fixed in this process";
    EXPECT_EQ(code, 0) << c.application << " register " << c.reg;
  }
}

// Registers edited through the window and saved; -refresh on the saved file shows the change.
// 162: the consequence class "niedrig" on register 1 gives γ_Mf 1.00; standard categories off
// with Δσ_z,Rd 80 at the rail weld root (point 21) on register 3 leave point 23 governing.
// 163: the annex switch cleared and γ_M0 1.1 on register 1 raise the web pressure's U.
TEST_F(MainWindow, RegistersEditedAndSavedChangeTheResult) {
  struct Case {
    int application;
    const char* script;
    std::vector<std::string> texts;
  } cases[] = {
      {162, "wait 10\nclick 751 121\nwait 10\n", {"Mf\xCEr = 1.00", "[Pkt. 21]:\xCEr \xCEtmax U = 1.143"}},
      {162,
       "wait 10\nclick 182 30\nwait 10\nclick 102 81\nwait 10\nclick 367 257\ntype 80\n"
       "key Enter\nwait 10\nclick 700 600\nwait 10\n",
       {"Mf\xCEr = 1.15", "[Pkt. 23]:\xCEr \xCEtmax U = 1.314", "= 0.657"}},
      {163, "wait 10\nclick 643 81\nwait 10\nclick 930 103\ntype 1,1\nkey Enter\nwait 10\n"
            "click 700 600\nwait 10\n",
       {"M0\xCEr = 1.10", "U = 0.276"}},
  };
  for (const Case& c : cases) {
    const int code = In_Child(c.application, [&] {
      Set_File_Prefix(id_.c_str());
      Set_Position_File_Names(id_, 1, 1);
      New_Details_Position(&Current_Position);
      if (Save_Position_File() != 0) return 1;
      if (Run(std::string(c.script) + Click(kEndX, kBarY) + "wait 10\n" +
              Click(kEndOkX, kEndButtonY)) != 1)
        return 2;  // not saved
      Run("", "-refresh");
      std::string list;
      if (!testing_support::Read_Whole_File(id_ + "_01.QLT", list)) return 3;
      for (const std::string& text : c.texts)
        if (list.find(text) == std::string::npos) {
          std::fprintf(stderr, "no text \"%s\"\n", text.c_str());
          return 4;
        }
      return 0;
    });
    if (code == 77) GTEST_SKIP() << "the application number is fixed in this process";
    EXPECT_EQ(code, 0) << c.application << ": " << c.script;
  }
}

// The wheel load typed on register 2 (in kN) reaches the saved position: -refresh on it gives the
// result of the new load. 162: 79.6 → 39.8 kN leaves the rail weld root at U 0.657; 163: the
// ultimate wheel load 100 → 200 kN gives the load alone U 0.502.
TEST_F(MainWindow, WheelLoadTypedOnRegisterTwoChangesTheResult) {
  struct Case {
    int application;
    double TransverseLoads::*load;
    const char* typed;
    const char* text;
  } cases[] = {
      {162, &TransverseLoads::F_z_Ed, "39,8", "[Pkt. 21]:\xCEr \xCEtmax U = 0.657"},
      {163, &TransverseLoads::F_z_Ed_uls, "200", "U = 0.502"},
  };
  for (const Case& c : cases) {
    const int code = In_Child(c.application, [&] {
      Set_File_Prefix(id_.c_str());
      Set_Position_File_Names(id_, 1, 1);
      New_Details_Position(&Current_Position);
      if (Save_Position_File() != 0) return 1;
      Current_Register = 2;
      Run("wait 10\n");
      const ScreenPoint field = Item_Point(kViewNumberField, &(Current_Position.transverse_loads.*c.load));
      if (field.x < 0) return 2;
      Current_Register = 2;
      if (Run(Click(field.x + 20, field.y) + "type " + c.typed + "\nkey Enter\nwait 10\n" +
              Click(kW - 60, kH - 40) + "wait 10\n" + Click(kEndX, kBarY) + "wait 10\n" +
              Click(kEndOkX, kEndButtonY)) != 1)
        return 3;  // not saved
      Run("", "-refresh");
      std::string list;
      if (!testing_support::Read_Whole_File(id_ + "_01.QLT", list)) return 4;
      if (list.find(c.text) == std::string::npos) {
        std::fprintf(stderr, "no text \"%s\"\n", c.text);
        return 5;
      }
      return 0;
    });
    if (code == 77) GTEST_SKIP() << "the application number is fixed in this process";
    EXPECT_EQ(code, 0) << c.application;
  }
}

// The crane class chosen on register 2 of 162: S2 → S3 (λ_σ+ 0.500) raises the rail weld root to
// U 1.656.
TEST_F(MainWindow, CraneClassChosenOnRegisterTwoChangesTheResult) {
  const int code = In_Child(162, [&] {
    Set_File_Prefix(id_.c_str());
    Set_Position_File_Names(id_, 1, 1);
    New_Details_Position(&Current_Position);
    if (Current_Position.crane_runway.crane_class != 2) return 1;
    if (Save_Position_File() != 0) return 1;
    Current_Register = 2;
    Run("wait 10\n");
    const ScreenPoint list = Item_Point(kViewOptionList, &Current_Position.crane_runway.crane_class);
    if (list.x < 0) return 2;
    Current_Register = 2;
    if (Run(Click(list.x + 10, list.y) + "wait 10\nkey Down\nkey Enter\nwait 10\n" + Click(kEndX, kBarY) +
            "wait 10\n" + Click(kEndOkX, kEndButtonY)) != 1)
      return 3;
    Run("", "-refresh");
    std::string text;
    if (!testing_support::Read_Whole_File(id_ + "_01.QLT", text)) return 4;
    if (text.find("[Pkt. 21]:\xCEr \xCEtmax U = 1.656") == std::string::npos) return 5;
    return 0;
  });
  if (code == 77) GTEST_SKIP() << "the application number is fixed in this process";
  EXPECT_EQ(code, 0);
}

// A value typed into the first cell of a load table (register 4, and in 163 the ultimate table of
// register 3) is saved in N or Nmm and changes the print list of -refresh. The new position of
// 163 checks no serviceability state, so its register-4 rows leave the print list as it was.
TEST_F(MainWindow, LoadRowEditedOnALoadRegisterReachesTheSavedPositionAndItsPrintList) {
  const struct {
    int application, reg;
    bool changes_result;
  } cases[] = {{162, 4, true}, {163, 3, true}, {163, 4, false}};
  for (const auto& c : cases) {
    const int code = In_Child(c.application, [&] {
      Set_File_Prefix(id_.c_str());
      Set_Position_File_Names(id_, 1, 1);
      New_Details_Position(&Current_Position);
      if (Save_Position_File() != 0) return 1;
      Run("", "-refresh");
      std::string before, after, file;
      if (!testing_support::Read_Whole_File(id_ + "_01.QLT", before)) return 2;
      Current_Register = c.reg;
      Run("wait 10\n");
      const ScreenPoint cell = Item_Point(kViewNumberField, nullptr, "%8.2f");
      if (cell.x < 0) return 3;
      Current_Register = c.reg;
      if (Run(Click(cell.x + 20, cell.y) + "type -55,5\nkey Enter\nwait 10\n" + Click(kW - 60, kH - 40) +
              "wait 10\n" + Click(kEndX, kBarY) + "wait 10\n" + Click(kEndOkX, kEndButtonY)) != 1)
        return 4;
      if (!testing_support::Read_Whole_File(Position_File(), file)) return 5;
      if (file.find(" -55500") == std::string::npos) return 6;  // kN or kNm into N or Nmm
      Run("", "-refresh");
      if (!testing_support::Read_Whole_File(id_ + "_01.QLT", after)) return 7;
      return (after != before) == c.changes_result ? 0 : 8;
    });
    if (code == 77) GTEST_SKIP() << "the application number is fixed in this process";
    EXPECT_EQ(code, 0) << c.application << " register " << c.reg;
  }
}

// 160: an edit on registers 4 (a load value), 1 (the web thickness) and 2 (the method), each
// saved, changes the largest utilisation that the program itself (with the real buckling check,
// which these tests replace by a double) prints with -refresh.
TEST_F(MainWindow, EditsOnTheRegistersOfTheBucklingKindChangeItsResult) {
  if (testing_support::Ran_Alone_In_New_Process()) return;
  if (!Application_Is(160)) GTEST_SKIP() << "application 160 only";
  Write_Position(1, 0);
  auto program_list = [&](std::string* list) {
    std::fflush(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
      execl(DETAILS_PROGRAM, "details", id_.c_str(), "0", "1", "1", "-refresh", static_cast<char*>(nullptr));
      _exit(127);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    std::string text;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 1) return false;
    if (!testing_support::Read_Whole_File(id_ + "_01.QLT", text)) return false;
    // The end result: the last utilisation of the list.
    const std::size_t at = text.rfind("U = ");
    if (at == std::string::npos) return false;
    *list = text.substr(at, 9);
    return true;
  };
  const std::string save = Click(kEndX, kBarY) + "wait 10\n" + Click(kEndOkX, kEndButtonY);
  std::string before;
  ASSERT_TRUE(program_list(&before));
  const struct {
    int reg;
    int kind;
    const void* value;
    const char* label;
    const char* typed;  // null: a click
  } edits[] = {
      {4, kViewNumberField, nullptr, "%8.2f", "-800"},
      {1, kViewNumberField, &Current_Position.girder.t_w, "", "10"},
      {2, kViewRadioButton, nullptr, "Methode der reduzierten Spannungen", nullptr},
  };
  for (const auto& e : edits) {
    Current_Register = e.reg;
    EXPECT_EQ(Run("wait 10\n"), 0);
    const ScreenPoint point = Item_Point(e.kind, e.value, e.label);
    ASSERT_GE(point.x, 0) << e.reg;
    std::string script = Click(point.x + (e.typed ? 20 : 0), point.y) + "wait 10\n";
    if (e.typed) script += std::string("type ") + e.typed + "\nkey Enter\nwait 10\n" + Click(kW - 60, kH - 40);
    Current_Register = e.reg;
    EXPECT_EQ(Run(script + "wait 10\n" + save), 1) << e.reg;
    std::string after;
    ASSERT_TRUE(program_list(&after)) << e.reg;
    EXPECT_NE(after, before) << "register " << e.reg << ": " << after;
    before = after;
  }
}

// Register 4 with the automatic recalculation: the preview of the governing combination, opened
// from the result line and closed again, leaves the load table as the user typed it, on the
// screen and in the saved position (the preview stores the tables while the page shows them).
TEST_F(MainWindow, PreviewOfTheGoverningCombinationKeepsTheTypedLoadRows) {
  if (testing_support::Ran_Alone_In_New_Process()) return;
  if (!Application_Is(160)) GTEST_SKIP() << "application 160 only";
  Write_Position(2, 1);
  std::snprintf(Current_Position.main_rows[1].name, sizeof Current_Position.main_rows[1].name,
                "Wind links");
  ASSERT_EQ(Save_Position_File(), 0);
  Show_Register_Four_With_Second_Combination_Governing();
  const ScreenPoint cell = Item_Point(kViewNumberField, nullptr, "%8.2f");
  const ScreenPoint governing = Item_Point(kViewText, nullptr, "maßgeb. Lk"_cp);
  ASSERT_GE(cell.x, 0);
  ASSERT_GE(governing.x, 0);
  // The viewer fills the screen; its button "schließen" sits right of the middle at the foot.
  const std::string close = Click(kW / 2 + 70 + 40, kH - 1 - 36 + 10);
  Current_Register = 4;
  // The value is typed into the page as the preview left it.
  EXPECT_EQ(Run(Click(governing.x, governing.y) + "wait 10\n" + close + "wait 10\n" +
                Click(cell.x + 20, cell.y) + "type -55,5\nkey Enter\nwait 10\n" +
                Click(kW - 60, kH - 40) + "wait 10\n" + Click(kEndX, kBarY) + "wait 10\n" +
                Click(kEndOkX, kEndButtonY)),
            1);
  Refresh_Mode_Flag = 1;  // the position as the file holds it
  ASSERT_EQ(Read_Position_File(), 0);
  Refresh_Mode_Flag = 0;
  ASSERT_EQ(Current_Position.main_count, 2);
  EXPECT_DOUBLE_EQ(Current_Position.main_rows[0].N_Ed, -55500);
  EXPECT_DOUBLE_EQ(Current_Position.main_rows[0].M_y_Ed, 1e6);
  EXPECT_EQ(std::string(Current_Position.main_rows[1].name).rfind("Wind links", 0), 0u)
      << Current_Position.main_rows[1].name;
  EXPECT_DOUBLE_EQ(Current_Position.main_rows[1].M_y_Ed, 2e6);
}

// Clicks made at once after moving onto a button, as a quick hand makes them: the online button
// reached straight from the page (whose hover took the move onto the bar) and the clearing of
// the load table followed at once by the end; every one of the ten acts.
TEST_F(MainWindow, ClicksAtOnceAfterMovingOntoAButtonAllAct) {
  if (testing_support::Ran_Alone_In_New_Process()) return;
  if (!Application_Is(160)) GTEST_SKIP() << "application 160 only";
  // The clearing band where it stands with the results of the two rows shown, as after the
  // ninth switch.
  Write_Position(2, 1);
  Current_Register = 4;
  EXPECT_EQ(Run("wait 10\n"), 0);
  const ScreenPoint clear = Item_Point(kViewText, nullptr, "Tabelle löschen"_cp);
  ASSERT_GE(clear.x, 0);
  Write_Position(2, 0);
  std::string script;
  for (int i = 0; i < 9; ++i) script += "move 500 400\n" + Click(kOnlineX, kBarY);
  script += Click(clear.x, clear.y);
  Current_Register = 4;
  EXPECT_EQ(Run(script + Click(kEndX, kBarY) + "wait 10\n" + Click(kEndOkX, kEndButtonY)), 1);
  Refresh_Mode_Flag = 1;  // the position as the file holds it
  ASSERT_EQ(Read_Position_File(), 0);
  Refresh_Mode_Flag = 0;
  EXPECT_EQ(Current_Position.automatic_recalculation, 1);  // switched nine times
  ASSERT_EQ(Current_Position.main_count, 1);               // cleared: one blank row
  EXPECT_EQ(Current_Position.main_rows[0].M_y_Ed, 0);
}

// "plotten" without the plan-editing tool in the environment says so and names the drawing file
// the program wrote.
TEST_F(MainWindow, PlottingWithoutThePlanEditorNamesTheDrawingFile) {
  if (!Application_Is(160)) GTEST_SKIP() << "application 160 only";
  Write_Position(1, 0);
  constexpr int kPlotX = kW - 428 + 311;
  EXPECT_EQ(Run(Click(kPlotX, kBarY) + "wait 10\n"), 0);
  bool missing = false, named = false;
  for (const std::string& text : Headless_Drawn_Texts()) {
    missing = missing || text == "ist nicht installiert!";
    named = named || text == Drawing_File_Name;
  }
  EXPECT_TRUE(missing);
  EXPECT_TRUE(named) << Drawing_File_Name;
  EXPECT_TRUE(Exists(Drawing_File_Name)) << Drawing_File_Name;
}

// "plotten" when the print list cannot be written (a folder stands in its place): the box of the
// failed print list is all that comes, no tool is started on the drawing of an older list.
TEST_F(MainWindow, PlottingAfterAFailedPrintListShowsOnlyTheFailure) {
  if (!Application_Is(160)) GTEST_SKIP() << "application 160 only";
  Write_Position(1, 0);
  ASSERT_EQ(mkdir((id_ + "_01.QLT").c_str(), 0755), 0);
  constexpr int kPlotX = kW - 428 + 311;
  EXPECT_EQ(Run(Click(kPlotX, kBarY) + "wait 10\n"), 0);
  bool failure = false, missing = false;
  for (const std::string& text : Headless_Drawn_Texts()) {
    failure = failure || text == "Die Druckliste konnte nicht gespeichert werden!";
    missing = missing || text == "ist nicht installiert!";
  }
  EXPECT_TRUE(failure);
  EXPECT_FALSE(missing);
}

// A typed value with which the input check finds a fault is refused where it was typed, with the
// check's words under the field, and Esc gives the old value back: b_fo = 5 mm under a web of
// 8 mm, a fillet weld a_o = 12 mm on that web and one of 2 mm (EN 1993-1-8 4.5.2(2): at least
// 3 mm). The position saved afterwards is the one written; a value the check takes (b_fo = 380)
// is saved.
TEST_F(MainWindow, AValueTheInputCheckRefusesStaysWhereItWasTypedWithTheReason) {
  if (testing_support::Ran_Alone_In_New_Process()) return;
  if (!Application_Is(160)) GTEST_SKIP() << "application 160 only";
  Write_Position(1, 0);
  const std::string save = Click(kEndX, kBarY) + "wait 10\n" + Click(kEndOkX, kEndButtonY) + "wait 10\n";
  // The position as the window saves it without a change.
  ASSERT_EQ(Run(save), 1);
  std::string written;
  ASSERT_TRUE(testing_support::Read_Whole_File(Position_File(), written));
  const struct {
    const char* field;
    const char* typed;
    const char* reason;  // UTF-8, as drawn
  } cases[] = {
      {"click 232 387\n", "5", "Fehler: Trägerprofil: Abmessung bfo = 5.0 mm < tw = 8.0 mm !"},
      {"click 232 511\n", "12", "Fehler: Trägerprofil: Abmessung ao = 12.0 mm > tw = 8.0 mm !"},
      {"click 232 511\n", "2", "Fehler: Trägerprofil: Abmessung ao = 2.0 mm < kleinste Kehlnahtdicke = 3.0 mm !"},
      {"click 232 551\n", "2,5", "Fehler: Trägerprofil: Abmessung au = 2.5 mm < kleinste Kehlnahtdicke = 3.0 mm !"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    EXPECT_EQ(Run("wait 10\n" + std::string(c.field) + "type " + c.typed + "\nkey Enter\nwait 10\nkey Tab\n" +
                  "wait 10\nkey Esc\nwait 10\n" + save),
              1);
    bool said = false;
    for (const std::string& text : Headless_Drawn_Texts()) said = said || text == c.reason;
    EXPECT_TRUE(said) << c.reason;
    std::string saved;
    ASSERT_TRUE(testing_support::Read_Whole_File(Position_File(), saved));
    EXPECT_TRUE(saved == written) << "the refused value reached the saved position";
  }
  EXPECT_EQ(Run("wait 10\nclick 232 387\ntype 380\nkey Enter\nwait 10\nkey Esc\nwait 10\n" + save), 1);
  std::string saved;
  ASSERT_TRUE(testing_support::Read_Whole_File(Position_File(), saved));
  EXPECT_NE(saved.find(" 1000.000000 8.000000 380.000000 15.000000 400.000000 15.000000"), std::string::npos);
}

// The same window in a real SDL2 window (under Xvfb in make test); skipped without a display.
TEST_F(MainWindow, WindowPictureOfTheSdlBackEnd) {
  if (testing_support::Ran_Alone_In_New_Process()) return;
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display";
  for (int application : {160, 162, 163}) {
    const int code = In_Child(application, [&] {
      unsetenv("DETAILS_SCREEN_SCRIPT");
      setenv("DETAILS_SCREEN_SIZE", "1024x700", 1);
      // The window waits for a person; a watcher compares the picture until it stands (a busy
      // machine may take long to draw it) and ends the process with the result.
      std::thread([application] {
        int result = 1;
        for (int look = 0; look < 40 && result != 0; ++look) {
          std::this_thread::sleep_for(std::chrono::milliseconds(500));
          result = Matches_Picture(Golden("sdl_window", application));
        }
        _exit(result);
      }).detach();
      std::vector<std::string> args = {"details", id_, "0", "1", "1"};
      std::vector<char*> argv;
      for (std::string& a : args) argv.push_back(a.data());
      argv.push_back(nullptr);
      Run_Program(static_cast<int>(args.size()), argv.data());
      return 5;  // the window should still be open when the watcher looks
    });
    if (code == 77) GTEST_SKIP() << "the application number is fixed in this process";
    EXPECT_EQ(code, 0) << application;
  }
}

}  // namespace

namespace {

// Every length of a section the sketches draw.
void Damage_Section(ProfileRecord* s, double v) {
  for (double* d : {&s->h, &s->t_w, &s->b_fo, &s->t_fo, &s->b_fu, &s->t_fu, &s->b_uo, &s->b_uu, &s->r,
                    &s->r_bottom, &s->r_2, &s->r_2_bottom, &s->a_o, &s->a_u})
    *d = v;
}

// A damaged position opened in the window: every register is drawn, and no drawing call walks
// more pixels than the screen holds (the sanitizer build reports any conversion beyond int).
TEST_F(MainWindow, DamagedPositionsDrawEveryRegisterWithinTheScreen) {
  if (!Application_Is(160)) GTEST_SKIP() << "application 160 only";
  const std::string every_register =
      "wait 10\n" + Tab(2) + "wait 10\n" + Tab(3) + "wait 10\n" + Tab(1) + "wait 10\n";
  struct Damage {
    const char* what;
    void (*apply)(DetailsPosition*);
  } damages[] = {
      {"S160_03, web 1e308", [](DetailsPosition* p) { p->girder.t_w = 1e308; }},
      {"every dimension 1e308", [](DetailsPosition* p) {
         Damage_Section(&p->girder, 1e308);
         Damage_Section(&p->transverse_section, 1e308);
         Damage_Section(&p->stiffener_groups[0].section, 1e308);
         p->transverse_spacing = p->transverse_cut_out = p->stiffener_groups[0].first_distance = 1e308;
       }},
      {"every dimension -1e308", [](DetailsPosition* p) {
         Damage_Section(&p->girder, -1e308);
         Damage_Section(&p->transverse_section, -1e308);
         Damage_Section(&p->stiffener_groups[0].section, -1e308);
         p->transverse_spacing = p->transverse_cut_out = p->stiffener_groups[0].first_distance = -1e308;
       }},
      {"every dimension NaN", [](DetailsPosition* p) {
         const double nan = std::nan("");
         Damage_Section(&p->girder, nan);
         Damage_Section(&p->transverse_section, nan);
         Damage_Section(&p->stiffener_groups[0].section, nan);
         p->transverse_spacing = p->transverse_cut_out = p->stiffener_groups[0].first_distance = nan;
       }},
  };
  for (const Damage& d : damages) {
    SCOPED_TRACE(d.what);
    Set_File_Prefix(id_.c_str());
    Set_Position_File_Names(id_, 1, 1);
    {
      std::ifstream in(std::string(DETAILS_ENV_DIR) + "/../examples/S160_03.INP", std::ios::binary);
      std::ofstream out(Position_File(), std::ios::binary);
      out << in.rdbuf();
    }
    ASSERT_EQ(Read_Position_File(), 0);
    d.apply(&Current_Position);
    ASSERT_EQ(Save_Position_File(), 0);
    Reset_Pixels_Walked();
    Current_Register = 1;
    Run(every_register);
    EXPECT_EQ(Headless_Commands_Left(), 0);
    EXPECT_LE(Most_Pixels_Walked(), static_cast<long long>(kW) * kH);
  }
}

}  // namespace

namespace {

// The screen of a new user.
constexpr int kUserW = 1280, kUserH = 900;

std::string Item_Name(const ViewItem& item) {
  view_detail::ItemArea a;
  if (!view_detail::Drawn_Area(item, &a)) view_detail::Click_Area(item, &a);
  const std::string label = !item.text.empty() ? item.text : item.text2;
  return "kind " + std::to_string(item.kind) + " \"" + label + "\" (" + std::to_string(a.x1) + ", " +
         std::to_string(a.y1) + ")-(" + std::to_string(a.x2) + ", " + std::to_string(a.y2) + ")";
}

bool Is_Field_Kind(int kind) {
  return kind == kViewNumberField || kind == kViewTextField || kind == kViewOptionList || kind == kViewBitmapList;
}

// Items that hide what lies under them: pictures, painted areas, bands.
bool Covers(const ViewItem& item) {
  return item.kind == kViewBitmap || item.kind == kViewDrawingArea || item.kind == kViewPicture ||
         item.kind == kViewFilledRectangle || item.kind == kViewBitmapButton || item.kind == kViewIcon;
}

bool Any_Overlap(const std::vector<view_detail::ItemArea>& words, const view_detail::ItemArea& area) {
  for (const view_detail::ItemArea& word : words)
    if (view_detail::Areas_Overlap(word, area)) return true;
  return false;
}

// Two words that cannot be read apart: they overlap, or a word follows an index (a lower word)
// with less than two pixels between them; an index right behind its symbol is how it is written.
bool Run_Into_Each_Other(const view_detail::ItemArea& a, const view_detail::ItemArea& b) {
  if (view_detail::Areas_Overlap(a, b)) return true;
  if (a.y1 >= b.y2 || b.y1 >= a.y2) return false;
  auto after_index = [](const view_detail::ItemArea& index, const view_detail::ItemArea& word) {
    return index.y2 - index.y1 < word.y2 - word.y1 && word.x1 >= index.x2 && word.x1 - index.x2 < 2;
  };
  return after_index(a, b) || after_index(b, a);
}

// The texts that cannot be read: a word of a text that a picture drawn after it covers, and two
// texts whose words run into each other (an index in the gap of its label stands clear of the
// label's words).
void Text_Faults(const std::vector<const ViewItem*>& items, std::vector<std::string>& faults) {
  std::vector<std::vector<view_detail::ItemArea>> words_of;
  for (const ViewItem* item : items) words_of.push_back(view_detail::Drawn_Words(*item));
  for (std::size_t t = 0; t < items.size(); ++t) {
    const std::vector<view_detail::ItemArea>& words = words_of[t];
    if (words.empty()) continue;
    for (std::size_t o = t + 1; o < items.size(); ++o) {
      bool fault = false;
      for (const view_detail::ItemArea& other : words_of[o])
        for (const view_detail::ItemArea& word : words) fault = fault || Run_Into_Each_Other(word, other);
      view_detail::ItemArea area;
      if (fault)
        faults.push_back("texts run into each other: " + Item_Name(*items[t]) + " and " + Item_Name(*items[o]));
      else if (Covers(*items[o]) && view_detail::Drawn_Area(*items[o], &area) && Any_Overlap(words, area))
        faults.push_back("text " + Item_Name(*items[t]) + " under " + Item_Name(*items[o]));
    }
  }
}

// The collisions on the pages of the window: two click targets that overlap, a click target that
// an item drawn after it (over it) covers, and a text that cannot be read, each as a line.
std::vector<std::string> Layout_Faults() {
  std::vector<std::string> faults;
  for (int v = 0; v < 16; ++v) {
    const ScrollViewSlot* slot = Scroll_View_Slot(v);
    if (!slot) continue;
    std::vector<const ViewItem*> items;
    for (const ViewItem* i = slot->first_item; i; i = i->next) items.push_back(i);
    Text_Faults(items, faults);
    for (std::size_t t = 0; t < items.size(); ++t) {
      view_detail::ItemArea target;
      // A field, also one switched off, drawn over a picture without a key colour cuts into it.
      if (Is_Field_Kind(items[t]->kind) && view_detail::Drawn_Area(*items[t], &target))
        for (std::size_t o = 0; o < t; ++o) {
          view_detail::ItemArea picture;
          if (items[o]->kind == kViewBitmap && items[o]->colour == -1 && view_detail::Drawn_Area(*items[o], &picture) &&
              view_detail::Areas_Overlap(target, picture))
            faults.push_back("field " + Item_Name(*items[t]) + " over " + Item_Name(*items[o]));
        }
      if (!view_detail::Click_Area(*items[t], &target)) continue;
      for (std::size_t o = t + 1; o < items.size(); ++o) {
        view_detail::ItemArea other;
        const bool clickable = view_detail::Click_Area(*items[o], &other);
        if (clickable && view_detail::Areas_Overlap(target, other)) {
          faults.push_back("targets overlap: " + Item_Name(*items[t]) + " and " + Item_Name(*items[o]));
          continue;
        }
        if (!view_detail::Drawn_Area(*items[o], &other) || !view_detail::Areas_Overlap(target, other))
          continue;
        // A text inside the target's area is the index in a gap of its label.
        const bool own_index = items[o]->kind == kViewText && other.x1 >= target.x1 &&
                               other.x2 <= target.x2 && other.y1 >= target.y1 - 2 && other.y2 <= target.y2 + 4;
        if (!own_index)
          faults.push_back("target " + Item_Name(*items[t]) + " under " + Item_Name(*items[o]));
      }
    }
  }
  return faults;
}

// Every register of the three applications, with 0 to 10 load combinations (in 163 in both load
// tables), the automatic recalculation on and off: no click target overlaps another, and none
// lies under an item drawn after it, where it would be seen covered and take a click meant for
// what is seen; no text lies under a picture drawn after it or runs into another text. The
// buckling results are all equal, so that every row carries its button. A second round has the
// force-selection tool in the environment (the import row of the load pages) and the girder from
// the profile manager, with fewer combinations.
TEST_F(MainWindow, NoClickTargetOverlapsOrLiesUnderAnotherItemOnAnyRegister) {
  for (int application : {160, 162, 163}) {
   for (const bool tool : {false, true}) {
    const int code = In_Child(application, [&] {
      width_ = kUserW;
      height_ = kUserH;
      if (tool) {
        // The environment folder as it is, with the tool beside its files.
        const std::string exec = dir_.file("exec" + std::to_string(application));
        if (mkdir(exec.c_str(), 0755) != 0) return 91;
        for (const auto& entry : std::filesystem::directory_iterator(DETAILS_ENV_DIR))
          std::filesystem::create_symlink(entry.path(), exec + "/" + entry.path().filename().string());
        std::filesystem::copy_file("/bin/true", exec + "/Lastkor.exe");
        setenv("EXEC", exec.c_str(), 1);
      }
      const std::vector<int> registers =
          application == 160 ? std::vector<int>{1, 2, 4} : std::vector<int>{1, 2, 3, 4};
      const std::vector<int> counts = tool ? std::vector<int>{1, 10}
                                           : std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
      std::set<std::string> faults;
      for (int combinations : counts) {
        for (int online : {0, 1}) {
          Set_File_Prefix(id_.c_str());
          Set_Position_File_Names(id_, 1, 1);
          DetailsPosition* p = &Current_Position;
          New_Details_Position(p);
          if (tool) {
            p->girder.source = kProfileLibrary;
            p->girder.type = kHProfile;
            std::snprintf(p->girder.name, sizeof p->girder.name, "%-*s", kProfileNameSize - 1, "HE300B");
          }
          Reset_Load_Tables(p, std::max(combinations, 1));
          for (int i = 0; i < p->main_count; ++i) p->main_rows[i].M_y_Ed = 1e8;
          if (combinations == 0) p->main_count = 0;
          if (p->load_introduction_kind) Reset_Ultimate_Load_List(p, combinations);
          p->automatic_recalculation = online;
          if (Save_Position_File() != 0) return 90;
          Buckling_Double() = BucklingDouble{};
          Buckling_Double().rows.resize(static_cast<std::size_t>(combinations));
          for (CombinationResult& row : Buckling_Double().rows) row.u = 0.9;
          for (int reg : registers) {
            Current_Register = reg;
            Run("wait 10\n");
            for (const std::string& fault : Layout_Faults()) {
              const std::string where = std::to_string(application) + " register " + std::to_string(reg);
              if (faults.insert(where + ": " + fault).second)
                std::fprintf(stderr, "%s, %d combinations, online %d%s: %s\n", where.c_str(), combinations,
                             online, tool ? ", with the tool" : "", fault.c_str());
            }
          }
        }
      }
      return faults.empty() ? 0 : 1;
    });
    if (code == 77) GTEST_SKIP() << "the application number is fixed in this process";
    EXPECT_EQ(code, 0) << application << (tool ? " with the tool" : "");
   }
  }
}

}  // namespace

namespace {

// The buttons of the bar, the end question and the viewer's "schließen" on the screen of a new
// user.
constexpr int kUserOnlineX = kUserW - 428 + 67, kUserEndX = kUserW - 428 + 400;
constexpr int kUserEndOkX = (kUserW - 260) / 2 + 259 - 45, kUserEndButtonY = (kUserH - 155) / 2 + 154 - 23;
// The end question keeps its place from its first showing in the process: in the middle of this
// screen, or of the smaller one of the other tests (a click beside the question does nothing).
const std::string kUserSave = Click(kUserEndX, kBarY) + "wait 10\n" + Click(kUserEndOkX, kUserEndButtonY) +
                              Click(kEndOkX, kEndButtonY);

class UserScreen : public MainWindow {
 protected:
  void SetUp() override {
    MainWindow::SetUp();
    width_ = kUserW;
    height_ = kUserH;
  }
  // The bundled example as the position of the runs.
  void Use_Example(const char* name) {
    Set_File_Prefix(id_.c_str());
    Set_Position_File_Names(id_, 1, 1);
    std::ifstream in(std::string(DETAILS_ENV_DIR) + "/../examples/" + name + ".INP", std::ios::binary);
    ASSERT_TRUE(in.good()) << name;
    std::ofstream out(Position_File(), std::ios::binary);
    out << in.rdbuf();
  }
  // The position as its file holds it.
  void Read_Back() {
    Refresh_Mode_Flag = 1;
    ASSERT_EQ(Read_Position_File(), 0);
    Refresh_Mode_Flag = 0;
  }
};

// M160_02 with its four combinations, the third governing, on its load register with the
// automatic recalculation switched on: the click on "maßgeb. Lk" of the third row (beside the
// third load row) shows the preview of the governing combination, and "speichern und beenden"
// keeps the four combinations. The clearing band lies above the table, apart from the rows.
TEST_F(UserScreen, TheGoverningButtonOverTheClearingBandKeepsTheCombinations) {
  if (testing_support::Ran_Alone_In_New_Process()) return;
  if (!Application_Is(160)) GTEST_SKIP() << "application 160 only";
  Use_Example("M160_02");
  Buckling_Double().rows.resize(4);
  const double u[4] = {0.762, 0.572, 0.953, 0.239};
  for (int i = 0; i < 4; ++i) Buckling_Double().rows[static_cast<std::size_t>(i)].u = u[i];
  const std::string close_preview = Click(kUserW / 2 + 70 + 40, kUserH - 1 - 36 + 10);
  EXPECT_EQ(Run("click 182 30\nwait 10\nclick 918 27\nwait 10\nclick 895 284\nwait 10\n" + close_preview +
                "wait 10\n" + kUserSave),
            1);
  bool previewed = false;
  for (const std::string& text : Headless_Drawn_Texts()) previewed = previewed || text == "schließen";
  EXPECT_TRUE(previewed);
  Read_Back();
  ASSERT_EQ(Current_Position.main_count, 4);
  const double moments[4] = {1200e6, 900e6, 1500e6, 400e6};
  for (int i = 0; i < 4; ++i) EXPECT_DOUBLE_EQ(Current_Position.main_rows[i].M_y_Ed, moments[i]) << i;
}

// The verdict follows the load table at once: M_y,Ed typed into the first of two rows and
// committed by Enter or Tab, or left by Down, shows "nicht ok" on the page drawn right after the
// key, before any further input (the screen then is the one the program leaves at the end, but
// for the box of the field that the key went on to: V_z,Ed of the row, or M_y,Ed below).
TEST_F(UserScreen, AValueCommittedInTheLoadTableShowsItsVerdictAtOnce) {
  if (testing_support::Ran_Alone_In_New_Process()) return;
  if (!Application_Is(160)) GTEST_SKIP() << "application 160 only";
  for (const char* key : {"Enter", "Tab", "Down"}) {
    SCOPED_TRACE(key);
    Write_Position(2, 1);
    Current_Position.main_rows[0].M_y_Ed = 1200e6;
    ASSERT_EQ(Save_Position_File(), 0);
    Buckling_Double() = BucklingDouble{};
    Buckling_Double().u_per_moment = 1 / 1.75e9;  // 1200 kNm: U 0.686, 2500 kNm: U 1.429; 2 kNm none
    Current_Register = 4;
    EXPECT_EQ(Run("wait 10\n"), 0);
    ScreenPoint moment, next;  // the second cell of the row, the field the key goes on to
    const int next_cell = std::string(key) == "Down" ? 5 : 3;
    int cells = 0;
    for (int v = 0; v < 16 && next.x < 0; ++v) {
      const ScrollViewSlot* slot = Scroll_View_Slot(v);
      if (!slot) continue;
      for (const ViewItem* i = slot->first_item; i; i = i->next) {
        if (i->kind != kViewNumberField || i->text != "%8.2f") continue;
        ++cells;
        int left = 0, top = 0;
        view_detail::Screen_Origin(*slot, &left, &top);
        if (cells == 2) moment = {left + i->x1 + 20, top + i->y1 - 4};
        if (cells == next_cell) next = {left + i->x1, top + i->y1};
      }
    }
    ASSERT_GE(moment.x, 0);
    ASSERT_GE(next.x, 0);
    const std::string after_key = dir_.file("after_key.png");
    Current_Register = 4;
    EXPECT_EQ(Run(Click(moment.x, moment.y) + "type 2500\nkey " + key + "\nwait 10\npng " + after_key + "\n"), 0);
    std::string last;
    for (const std::string& text : Headless_Drawn_Texts())
      if (text.find("  > 1  nicht ok !!") != std::string::npos || (text.size() == 5 && text[1] == '.')) last = text;
    EXPECT_EQ(last, "1.429  > 1  nicht ok !!");
    // The box of the next field reaches from 8 left of and 14 above its text to 9 cells right.
    EXPECT_EQ(testing_support::Png_Difference_Outside(after_key, next.x - 8, next.y - 14, next.x - 8 + 9 * 8 + 9,
                                                      next.y + 5),
              0.0);
  }
}

// N, M and V typed into row 1 of B160_01, each committed by Tab with the automatic recalculation
// off, by Enter with it on: every value is saved, and with the recalculation on the verdict drawn
// last is the one of the new moment (U 0.686 of 1200 kNm, where the example's 1500 kNm gave
// 0.857).
TEST_F(UserScreen, ValuesTypedOneAfterTheOtherIntoALoadRowAreAllSaved) {
  if (testing_support::Ran_Alone_In_New_Process()) return;
  if (!Application_Is(160)) GTEST_SKIP() << "application 160 only";
  for (int online : {0, 1}) {
    SCOPED_TRACE(online);
    Use_Example("B160_01");
    Buckling_Double() = BucklingDouble{};
    Buckling_Double().u_per_moment = 1 / 1.75e9;
    Current_Register = 4;
    EXPECT_EQ(Run("wait 10\n"), 0);
    ScreenPoint normal_force;  // the first cell of the row
    for (int v = 0; v < 16 && normal_force.x < 0; ++v) {
      const ScrollViewSlot* slot = Scroll_View_Slot(v);
      if (!slot) continue;
      for (const ViewItem* i = slot->first_item; i && normal_force.x < 0; i = i->next) {
        if (i->kind != kViewNumberField || i->text != "%8.2f") continue;
        int left = 0, top = 0;
        view_detail::Screen_Origin(*slot, &left, &top);
        normal_force = {left + i->x1 + 20, top + i->y1 - 4};
      }
    }
    ASSERT_GE(normal_force.x, 0);
    const std::string key = online ? "key Enter\n" : "key Tab\n";
    Current_Register = 4;
    EXPECT_EQ(Run((online ? Click(kUserOnlineX, kBarY) + "wait 10\n" : std::string()) +
                  Click(normal_force.x, normal_force.y) + "type -800\n" + key + "type 1200\n" + key +
                  "type 150\n" + key + "wait 10\n" + kUserSave),
              1);
    std::string last;
    for (const std::string& text : Headless_Drawn_Texts())
      if (text.size() == 5 && text[1] == '.') last = text;
    EXPECT_EQ(last, online ? "0.686" : "");
    Read_Back();
    ASSERT_EQ(Current_Position.main_count, 1);
    EXPECT_DOUBLE_EQ(Current_Position.main_rows[0].N_Ed, -800e3);
    EXPECT_DOUBLE_EQ(Current_Position.main_rows[0].M_y_Ed, 1200e6);
    EXPECT_DOUBLE_EQ(Current_Position.main_rows[0].V_z_Ed, 150e3);
  }
}

}  // namespace

namespace {

// S160_03 with a web of 1e308 mm saved from the window: the input check refuses the web, and the
// refused value changes no other dimension (the flanges stay 400 mm wide).
TEST_F(UserScreen, ARefusedWebThicknessChangesNoOtherDimension) {
  if (!Application_Is(160)) GTEST_SKIP() << "application 160 only";
  Use_Example("S160_03");
  ASSERT_EQ(Read_Position_File(), 0);
  ASSERT_DOUBLE_EQ(Current_Position.girder.b_fo, 400);
  Current_Position.girder.t_w = 1e308;
  ASSERT_EQ(Save_Position_File(), 0);
  Run("wait 10\n" + kUserSave + "answer yes\n");
  Read_Back();
  EXPECT_DOUBLE_EQ(Current_Position.girder.b_fo, 400);
  EXPECT_DOUBLE_EQ(Current_Position.girder.b_fu, 400);
  EXPECT_DOUBLE_EQ(Current_Position.girder.h, 1240);
}

}  // namespace
