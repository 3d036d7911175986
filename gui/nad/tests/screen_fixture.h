// The annex screens on the headless screen: a sheet with one scroll view where the host of the
// annex editor puts its page, the items read back, and a clean annex environment (EXEC with the
// test's application files, DATA the environment folder of the build, DRAM a temporary folder).
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "codepage/codepage.h"
#include "codepage/font_symbols.h"
#include "base/envlib/annex_versions.h"
#include "base/widgets/scroll_view.h"
#include "base/widgets/scroll_view_edit.h"
#include "gui/nad/annex_screens.h"
#include "nad/applications/application_table.h"
#include "nad/sets/set_files.h"
#include "platform/zuzivazevu/graphics.h"
#include "platform/zuzivazevu/headless.h"
#include "platform/zuzivazevu/prop_sheet.h"
#include "testing/golden.h"

class AnnexScreen : public ::testing::Test {
 protected:
  static constexpr int kWidth = 1024, kHeight = 1700;
  static constexpr int kPageArea = 100;  // the escape area over the page view

  void SetUp() override {
    setenv("DETAILS_APPLICATION", "160", 1);
    setenv("DATA", DETAILS_ENV_DIR, 1);
    setenv("EXEC", exec_.path().c_str(), 1);
    std::filesystem::create_directories(dram_.path());
    setenv("DRAM", dram_.path().c_str(), 1);
    Set_NAD_Env_Version(3, 0);
    Discard_Application_Table();
  }
  void TearDown() override {
    Close();
    Discard_Application_Table();
    unsetenv("EXEC");
    unsetenv("DRAM");
    unsetenv("DATA");
  }

  // An application definition EXEC/<directory>/APP<number>.DEF with row-flag words for the
  // Eurocodes 0 to 9 ("1" for a Eurocode whose rows all show).
  void Application(const std::string& directory, int number, const std::string& name,
                   const std::vector<std::string>& words) {
    const std::filesystem::path path = exec_.file((directory + "/APP" + std::to_string(number) + ".DEF").c_str());
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path);
    out << "#NADS -1\n";
    for (const std::string& w : words) out << w << ' ';
    out << "\n#NAME\n\xAE" << name << "\xAF\n#SERVICE\n\xAE" "Dienst\xAF\n";
  }
  // The definitions read; the application that runs is 160 (taken once per process).
  void Read_Applications() {
    Discard_Application_Table();
    Read_Application_Defs();
  }

  // The headless screen with the script, without a sheet.
  void Open_Screen(const std::string& script = "") {
    Close();
    std::string error;
    ASSERT_TRUE(Use_Headless_Screen(kWidth, kHeight, script, &error)) << error;
    ASSERT_EQ(Init_Grafik_Mode(), 0);
    Init_Prop_Sheets();
    Init_RFont();
    open_ = true;
  }
  // A sheet with the page view where the annex editor has it on this screen.
  void Open_Page(const std::string& script = "") {
    Open_Screen(script);
    const int x1 = (kWidth - 600) / 2, y1 = 20, x2 = x1 + 599, y2 = y1 + kHeight - 41;
    Define_Prop_Sheet(x1, y1, x2, y2, 1, 0, "", 20, 1);
    Add_Escape_Area_to_PS(x1 + 12, y1 + 70, x2 - 29, y2 - 50, 1, kPageArea);
    view_ = Create_Scroll_View(x1 + 12, y1 + 70, x2 - 12, y2 - 50, 0, 1);
    ASSERT_GE(view_, 0);
    Activate_Prop_Sheet();
  }
  void Close() {
    if (!open_) return;
    Delete_All_Scroll_Views();
    Exit_Prop_Sheets();
    Exit_Grafik_Mode();
    open_ = false;
    view_ = -1;
  }

  std::vector<const ViewItem*> Items(int kind = 0) const {
    std::vector<const ViewItem*> items;
    const ScrollViewSlot* s = Scroll_View_Slot(view_);
    for (const ViewItem* i = s ? s->first_item : nullptr; i; i = i->next)
      if (kind == 0 || i->kind == kind) items.push_back(i);
    return items;
  }
  static int Entry_Of(int number) {
    for (int i = 0; i < Application_Count(); ++i)
      if (Application_At(i)->application_number == number) return i;
    return -1;
  }

  // The items bound to a value (number fields, check boxes and radio buttons).
  bool Is_Value_Item(const ViewItem* i) const {
    return i->kind == kViewNumberField || i->kind == kViewCheckBox || i->kind == kViewRadioButton;
  }
  const ViewItem* Field_Of(const double* value) const {
    for (const ViewItem* i : Items(kViewNumberField))
      if (i->number == value) return i;
    return nullptr;
  }
  // The check box or radio button with the label (code page 850).
  const ViewItem* Labelled(const char* label, int own_value = -1) const {
    for (const ViewItem* i : Items())
      if ((i->kind == kViewCheckBox || i->kind == kViewRadioButton) && i->text == label &&
          (own_value < 0 || i->own_value == own_value))
        return i;
    return nullptr;
  }
  bool Has_Text(const char* cp850) const {
    for (const ViewItem* i : Items(kViewText))
      if (i->text == cp850) return true;
    return false;
  }
  const ViewItem* Text(const char* cp850) const {
    for (const ViewItem* i : Items(kViewText))
      if (i->text == cp850) return i;
    return nullptr;
  }
  // Screen points where a click hits an item of the page view (scrolled to the top).
  std::string Click_Field(const ViewItem* i) const { return Click(Left() + i->x1 + 4, Top() + i->y1 - 4); }
  std::string Click_Box(const ViewItem* i) const { return Click(Left() + i->x1 - 15, Top() + i->y1 - 4); }
  int Left() const { return Scroll_View_Slot(view_)->x1; }
  int Top() const { return Scroll_View_Slot(view_)->y1; }
  // One click of the script on the page: true when it changed a value.
  bool Edit_Page() { return Edit_Prop_Sheet() == kPageArea && Edit_Scroll_View(view_) != 0; }
  static std::string Click(int x, int y) { return "click " + std::to_string(x) + " " + std::to_string(y) + "\n"; }
  static std::string Type(const std::string& text) { return "type " + text + "\nkey Enter\nkey Esc\n"; }

  testing_support::TempDir exec_;
  testing_support::TempDir dram_;
  int view_ = -1;
  bool open_ = false;
};
