// Quick_QLT_View in the headless window and Quick_QLT_Print with and without a printer.
#include <cairo.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "codepage/codepage.h"
#include "platform/zuzivazevu/graphics.h"
#include "platform/zuzivazevu/headless.h"
#include "platform/zuzivazevu/prop_sheet.h"
#include "testing/golden.h"
#include "viewer/print_list_viewer.h"
#include "viewer/tests/print_list_fixture.h"

namespace {

// Sets an environment variable for the test's time and restores it afterwards.
class ScopedEnv {
 public:
  // The old value is copied before setenv or unsetenv runs, because the pointer from getenv may
  // not outlive the change. A null value removes the variable for the lifetime of the object.
  ScopedEnv(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old, had_ = true;
    if (value)
      setenv(name, value, 1);
    else
      unsetenv(name);
  }
  ~ScopedEnv() {
    if (had_)
      setenv(name_.c_str(), old_.c_str(), 1);
    else
      unsetenv(name_.c_str());
  }

 private:
  std::string name_, old_;
  // Tells a variable that was unset from one that was set but empty; without it an unset variable
  // would come back as an empty one.
  bool had_ = false;
};

// A print list whose file name holds characters a shell would read as commands.
std::string Write_List(const testing_support::TempDir& dir, int filler) {
  const std::string list = dir.file("Pos 12; $(touch x) Träger.QLT");
  // The temporary stream is closed at the end of this statement, so the whole list is on disk
  // before a viewer call opens it.
  std::ofstream(list, std::ios::binary) << viewer_test::Fixture_List(filler, true);
  return list;
}

// True for a folder as well as a file; a failing stat counts as not there.
bool Exists(const std::string& path) {
  struct stat st {};
  return stat(path.c_str(), &st) == 0;
}

TEST(QuickPrint, WithoutPrinterSaysWhereThePdfIs) {
  testing_support::TempDir dir;
  const std::string list = Write_List(dir, 0);
  // Removes the variable, so a printer set up in the tester's own environment cannot change the
  // outcome.
  ScopedEnv printer("DETAILS_PRINTER", nullptr);
  testing::internal::CaptureStdout();
  // The viewer takes the path in code page 850, while the file was created under its UTF-8 name.
  // The umlaut in the name makes the two differ, so the conversion is needed to find the file.
  EXPECT_EQ(Quick_QLT_Print("ID", Utf8_To_Cp850(list).c_str()), 0);
  const std::string said = testing::internal::GetCapturedStdout();
  const std::string pdf = dir.file("Pos 12; $(touch x) Träger.pdf");
  EXPECT_NE(said.find("Kein Drucker eingerichtet"), std::string::npos) << said;
  EXPECT_NE(said.find(pdf), std::string::npos) << said;
  EXPECT_TRUE(Exists(pdf));
}

TEST(QuickPrint, HandsThePdfToLpAsOneArgument) {
  testing_support::TempDir dir;
  const std::string list = Write_List(dir, 0);
  const std::string lp = dir.file("lp");
  // A substitute lp that writes each argument on a line of its own to the file named by LP_ARGS. A
  // file name split at its blanks would therefore show up as several lines. Its exit status is
  // LP_STATUS, or 0 while that is unset.
  std::ofstream(lp) << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"$LP_ARGS\"\n"
                       "exit ${LP_STATUS:-0}\n";
  chmod(lp.c_str(), 0755);
  // The test folder comes first, so its lp is found before an installed one; the rest of PATH
  // stays for other commands.
  ScopedEnv path("PATH", (dir.path() + ":" + std::getenv("PATH")).c_str());
  ScopedEnv printer("DETAILS_PRINTER", "Buero-2");
  ScopedEnv args("LP_ARGS", dir.file("args").c_str());

  testing::internal::CaptureStdout();
  EXPECT_EQ(Quick_QLT_Print("ID", Utf8_To_Cp850(list).c_str()), 0);
  EXPECT_NE(testing::internal::GetCapturedStdout().find("Buero-2"), std::string::npos);
  std::string given;
  ASSERT_TRUE(testing_support::Read_Whole_File(dir.file("args"), given));
  EXPECT_EQ(given, "-d\nBuero-2\n--\n" + dir.file("Pos 12; $(touch x) Träger.pdf") + "\n");
  EXPECT_FALSE(Exists(dir.file("x")));

  // Set only now, so that the first print ran with status 0. With status 3 from lp the same call
  // has to return -1.
  ScopedEnv refused("LP_STATUS", "3");
  // Google Test allows one capture of stdout at a time; the earlier one was ended by
  // GetCapturedStdout above.
  testing::internal::CaptureStdout();
  EXPECT_EQ(Quick_QLT_Print("ID", Utf8_To_Cp850(list).c_str()), -1);
  EXPECT_NE(testing::internal::GetCapturedStdout().find("nicht angenommen"), std::string::npos);
}

TEST(QuickPrint, UnreadableListIsReportedAndNoPdfWritten) {
  testing_support::TempDir dir;
  std::ofstream(dir.file("kaputt.QLT")) << "\n#SHOWTABLE\n 0 0 0\n";
  testing::internal::CaptureStdout();
  EXPECT_EQ(Quick_QLT_Print("ID", dir.file("kaputt.QLT").c_str()), -1);
  EXPECT_NE(testing::internal::GetCapturedStdout().find("Druckliste fehlerhaft, Zeile 3"),
            std::string::npos);
  EXPECT_FALSE(Exists(dir.file("kaputt.pdf")));
}

TEST(QuickPrint, ViewWithoutScreenWritesThePdfAndPrintsNothing) {
  testing_support::TempDir dir;
  const std::string list = Write_List(dir, 0);
  const std::string lp = dir.file("lp");
  // Leaves a mark beside itself when run: $0 is the path of the script, so the file to look for is
  // lp.used. A printer is set below, so a missing mark shows that viewing does not print even when
  // it could.
  std::ofstream(lp) << "#!/bin/sh\ntouch \"$0.used\"\n";
  chmod(lp.c_str(), 0755);
  ScopedEnv path("PATH", (dir.path() + ":" + std::getenv("PATH")).c_str());
  ScopedEnv printer("DETAILS_PRINTER", "Buero-2");
  testing::internal::CaptureStdout();
  EXPECT_EQ(Quick_QLT_View("ID", Utf8_To_Cp850(list).c_str()), 0);
  const std::string said = testing::internal::GetCapturedStdout();
  EXPECT_NE(said.find("Die Druckliste steht als PDF in"), std::string::npos) << said;
  EXPECT_TRUE(Exists(dir.file("Pos 12; $(touch x) Träger.pdf")));
  EXPECT_FALSE(Exists(lp + ".used"));
}

// Gives each test its own folder and a scripted 800 by 600 screen. A test first writes its list,
// then calls Open with the script, and only then starts the view, which plays the script's
// commands. TearDown also runs after a failed assertion and shuts things down in the reverse order
// of Open.
class QuickView : public ::testing::Test {
 protected:
  void Open(const std::string& script) {
    std::string error;
    ASSERT_TRUE(Use_Headless_Screen(800, 600, script, &error)) << error;
    ASSERT_EQ(Init_Grafik_Mode(), 0);
    Init_Prop_Sheets();
  }
  void TearDown() override {
    Exit_Prop_Sheets();
    Exit_Grafik_Mode();
  }
  testing_support::TempDir dir_;
};

// Compares decoded pixels, not file bytes. A missing or unreadable picture yields a cairo surface
// in an error state, not a null pointer, so the result is false and both surfaces can still be
// destroyed. The pixel data belongs to the surfaces, so they are released only after the
// comparison.
bool Same_Png(const std::string& a, const std::string& b) {
  cairo_surface_t* x = cairo_image_surface_create_from_png(a.c_str());
  cairo_surface_t* y = cairo_image_surface_create_from_png(b.c_str());
  bool same = cairo_surface_status(x) == CAIRO_STATUS_SUCCESS &&
              cairo_surface_status(y) == CAIRO_STATUS_SUCCESS &&
              cairo_image_surface_get_height(x) == cairo_image_surface_get_height(y);
  if (same) {
    const int bytes = cairo_image_surface_get_stride(x) * cairo_image_surface_get_height(x);
    same = std::equal(cairo_image_surface_get_data(x), cairo_image_surface_get_data(x) + bytes,
                      cairo_image_surface_get_data(y));
  }
  cairo_surface_destroy(x);
  cairo_surface_destroy(y);
  return same;
}

TEST_F(QuickView, PagesTurnWithTheKeysAndTheWindowCloses) {
  // Sixty filler lines carry the list past its first page, so that PageDown has a page to turn to.
  const std::string list = Write_List(dir_, 60);
  const std::string first = dir_.file("first.png"), second = dir_.file("second.png"),
                    back = dir_.file("back.png");
  // The waits keep the pictures in step: a key check takes every event that is due at once.
  Open("move 400 300\nwait 50\npng " + first + "\nkey PageDown\nwait 50\npng " + second +
       "\nkey PageUp\nwait 50\npng " + back + "\nkey Esc\n");
  EXPECT_EQ(Quick_QLT_View("ID", Utf8_To_Cp850(list).c_str()), 0);
  // Nothing left means that the closing Esc was played too, so the view stayed open through all
  // the pictures.
  EXPECT_EQ(Headless_Commands_Left(), 0);
  EXPECT_FALSE(Same_Png(first, second));  // the second page is shown
  EXPECT_TRUE(Same_Png(first, back));     // and the first again
}

TEST_F(QuickView, CloseButtonEndsTheView) {
  const std::string list = Write_List(dir_, 0);
  // The close button sits right of the middle of the button row at the bottom; the Esc after
  // the click stays unplayed when the click closed the view.
  Open("click 490 573\nkey Esc\n");
  EXPECT_EQ(Quick_QLT_View("ID", Utf8_To_Cp850(list).c_str()), 0);
  // The count is what proves the click: had it missed the button, Esc would have closed the view
  // with the same return value and left 0 commands.
  EXPECT_EQ(Headless_Commands_Left(), 1);
}

}  // namespace
