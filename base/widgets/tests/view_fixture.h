// A headless page for the widget tests: a full-screen sheet (640 x 480 unless told) with one scroll
// view (vertical slider) at (20, 20)-(620, 460) under an escape area that reports mouse moves.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "base/widgets/scroll_view.h"
#include "base/widgets/scroll_view_edit.h"
#include "platform/zuzivazevu/environment.h"
#include "platform/zuzivazevu/graphics.h"
#include "platform/zuzivazevu/headless.h"
#include "platform/zuzivazevu/prop_sheet.h"

// A 24-bit BMP of width x height pixels coloured by the function (0xRRGGBB).
inline void Write_Bmp(const std::string& path, int width, int height,
                      const std::function<std::uint32_t(int, int)>& rgb) {
  const int row = (width * 3 + 3) / 4 * 4;
  const std::uint32_t size = 54 + static_cast<std::uint32_t>(row * height);
  unsigned char head[54] = {'B', 'M'};
  auto put32 = [&](int at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) head[at + i] = static_cast<unsigned char>(v >> (8 * i));
  };
  put32(2, size);
  put32(10, 54);
  put32(14, 40);
  put32(18, static_cast<std::uint32_t>(width));
  put32(22, static_cast<std::uint32_t>(height));
  head[26] = 1;
  head[28] = 24;
  std::FILE* f = std::fopen(path.c_str(), "wb");
  ASSERT_NE(f, nullptr);
  std::fwrite(head, 1, sizeof head, f);
  std::string line(static_cast<std::size_t>(row), '\0');
  for (int y = height - 1; y >= 0; --y) {  // bottom row first
    for (int x = 0; x < width; ++x) {
      const std::uint32_t c = rgb(x, y);
      line[static_cast<std::size_t>(3 * x)] = static_cast<char>(c & 0xFF);
      line[static_cast<std::size_t>(3 * x + 1)] = static_cast<char>((c >> 8) & 0xFF);
      line[static_cast<std::size_t>(3 * x + 2)] = static_cast<char>((c >> 16) & 0xFF);
    }
    std::fwrite(line.data(), 1, line.size(), f);
  }
  std::fclose(f);
}

class ViewPage : public ::testing::Test {
 protected:
  static constexpr int kEscapeId = 100;

  // Opens the screen with the script; the view's screen origin is (20, 20) and it ends 20 pixels
  // inside the screen's far corner.
  void Open(const std::string& script, bool horizontal_slider = false, int width = 640, int height = 480) {
    std::string error;
    ASSERT_TRUE(Use_Headless_Screen(width, height, script, &error)) << error;
    ASSERT_EQ(Init_Grafik_Mode(), 0);
    Init_Prop_Sheets();
    Init_RFont();
    Set_MouseWheel_Activity(1);
    Read_Scroll_View_Short_Keys();
    Define_Prop_Sheet(0, 0, width - 1, height - 1, 0, 0, "", 20, 1);
    const int escape = Add_Escape_Area_to_PS(20, 20, width - 20, height - 20, 1, kEscapeId);
    Set_Escape_Area_to_MouseMoveEvent(escape, 1);
    view_ = Create_Scroll_View(20, 20, width - 20, height - 20, horizontal_slider ? 1 : 0, 1);
    ASSERT_EQ(view_, 0);
    Activate_Prop_Sheet();
  }

  void TearDown() override {
    Delete_All_Scroll_Views();
    Exit_Prop_Sheets();
    Exit_Grafik_Mode();
  }

  // Waits in the sheet editor until it reports the view, then runs one edit step; -1 when the
  // script has ended first.
  int Step() {
    for (;;) {
      const int r = Edit_Prop_Sheet();
      if (r == -1) return -1;
      if (r == kEscapeId) return Edit_Scroll_View(view_);
    }
  }

  ViewItem* Last_Item() { return Scroll_View_Slot(view_)->last_item; }

  // The view's items in order, all or of one kind.
  std::vector<const ViewItem*> Items(int kind = 0) const {
    std::vector<const ViewItem*> items;
    for (const ViewItem* i = Scroll_View_Slot(view_)->first_item; i; i = i->next)
      if (kind == 0 || i->kind == kind) items.push_back(i);
    return items;
  }
  // The first item with the text (of the kind, when one is given), or null.
  const ViewItem* With_Text(const std::string& text, int kind = 0) const {
    for (const ViewItem* i : Items(kind))
      if (i->text == text) return i;
    return nullptr;
  }
  // The number field on the value, or null.
  const ViewItem* Field_Of(const double* value) const {
    for (const ViewItem* i : Items(kViewNumberField))
      if (i->number == value) return i;
    return nullptr;
  }

  int view_ = -1;
};
