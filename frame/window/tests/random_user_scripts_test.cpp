// Seeded random scripts of a user's actions on every register of the bundled examples, played by
// the headless window and saved with "speichern und beenden", against a model of what each action
// changes. The model is played too: a script of the actions that change something, without those
// that the model says change nothing (typing left by Esc, a text that is no number and is then
// mended, a choice switched and back, a register visited and left, a row duplicated and the copy
// deleted). Both saves must hold the same fields, and the print list that -refresh writes of the
// saved position must be the one the window saved.
//
// Besides the examples, the load register of a box girder under biaxial loading calculated online
// is played, where the names of the load rows have a field of their own length.
//
// A fixed number of scripts runs by default; DETAILS_RANDOM_SCRIPTS=N plays N scripts per
// register, DETAILS_RANDOM_SEED=S starts at another seed. A failing script is printed with its
// seed, so that it can be played again.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "frame/tests/built_positions.h"
#include "frame/tests/changed_examples.h"
#include "frame/tests/example_runs.h"
#include "testing/golden.h"
#include "testing/screen_pictures.h"

namespace {

using frame_test::Example;
using frame_test::Field_Differences;
using testing_support::Read_Whole_File;
using testing_support::TempDir;

const std::string& kSave = frame_test::kWindowSave;
constexpr int kTabY = 30;
int Tab_X(int tab) { return 38 + 72 * tab; }
std::string Click(int x, int y) { return "click " + std::to_string(x) + " " + std::to_string(y) + "\n"; }
// A press on the empty page right below: it closes a field that an Enter or a Tab opened.
const std::string kAside = "wait 10\nclick 1150 840\nwait 10\n";
std::string Typed(const std::string& text) { return text.empty() ? "key Backspace\n" : "type " + text + "\n"; }

struct Saved {
  int code = -1;
  std::string position, list, refreshed;
};

// A position played: an example, or a position built from it (its file), on some registers.
struct Played {
  Example e;
  std::string what;      // how the position was built from the example, "" for the example
  std::string position;  // the built position's file
  int first_register = 0;
  int scripts = 1;  // scripts a register, times DETAILS_RANDOM_SCRIPTS
  unsigned salt = 0;
};

// The window on the position's files in a fresh folder with the script; the saved position, the
// print list it saved and the one -refresh writes of the saved position afterwards.
Saved Play(const Played& played, const std::string& script, bool refresh) {
  const Example& e = played.e;
  Saved saved;
  TempDir folder, temp;
  frame_test::Copy_Example(e, folder.path());
  if (!played.what.empty()) std::ofstream(folder.file(e.name + ".INP"), std::ios::binary) << played.position;
  std::string said;
  saved.code = frame_test::Run_Example(e, folder.path(), temp.path(), &script, &said);
  Read_Whole_File(folder.file(e.name + ".INP"), saved.position);
  Read_Whole_File(folder.file(e.name + ".QLT"), saved.list);
  if (refresh && frame_test::Refresh(e, folder.path(), temp.path(), &said) == 1)
    Read_Whole_File(folder.file(e.name + ".QLT"), saved.refreshed);
  return saved;
}

// A field box of the page: a white area of a field's size.
struct Box {
  int x1, y1, x2, y2;
  bool text = false;  // takes letters: a text field
  int X() const { return x1 + 6; }
  int Y() const { return (y1 + y2) / 2; }
};

// The field boxes on the picture of the page, top to bottom.
std::vector<Box> Boxes_Of(const std::string& png) {
  int w = 0, h = 0;
  std::vector<std::uint32_t> rgb;
  std::vector<Box> boxes;
  if (!testing_support::Png_Pixels(png, &w, &h, &rgb)) return boxes;
  std::vector<char> seen(rgb.size(), 0);
  auto white = [&](int x, int y) { return rgb[static_cast<std::size_t>(y) * w + x] == 0xFFFFFFu; };
  for (int y = 56; y < h - 40; ++y)
    for (int x = 10; x < w - 40; ++x) {
      const std::size_t at = static_cast<std::size_t>(y) * w + x;
      if (seen[at] || !white(x, y)) continue;
      // The white area around the point.
      Box b{x, y, x, y};
      long long count = 0;
      std::vector<std::pair<int, int>> stack{{x, y}};
      seen[at] = 1;
      while (!stack.empty()) {
        const auto [px, py] = stack.back();
        stack.pop_back();
        ++count;
        b.x1 = std::min(b.x1, px);
        b.x2 = std::max(b.x2, px);
        b.y1 = std::min(b.y1, py);
        b.y2 = std::max(b.y2, py);
        const int next[4][2] = {{px + 1, py}, {px - 1, py}, {px, py + 1}, {px, py - 1}};
        for (const auto& n : next) {
          if (n[0] < 0 || n[1] < 0 || n[0] >= w || n[1] >= h) continue;
          const std::size_t k = static_cast<std::size_t>(n[1]) * w + n[0];
          if (!seen[k] && white(n[0], n[1])) {
            seen[k] = 1;
            stack.push_back({n[0], n[1]});
          }
        }
      }
      const int bw = b.x2 - b.x1 + 1, bh = b.y2 - b.y1 + 1;
      if (bw >= 24 && bw <= 420 && bh >= 12 && bh <= 22 && count * 10 >= 6LL * bw * bh) boxes.push_back(b);
    }
  std::sort(boxes.begin(), boxes.end(), [](const Box& a, const Box& b) { return a.y1 != b.y1 ? a.y1 < b.y1 : a.x1 < b.x1; });
  return boxes;
}

// Two clicks that switch a choice of the page and back, known of the examples' first registers.
struct ChoicePair {
  const char* example;
  int tab;
  int x1, y1, x2, y2;
};
const ChoicePair kChoicePairs[] = {
    {"B160_01", 0, 15, 285, 15, 303},  // "Profil aus Profilmanager", back to "parametrisiertes Stahlprofil"
    {"S160_03", 0, 15, 285, 15, 303},
    {"B160_01", 0, 15, 245, 15, 307},  // "Beulfeld", back to "Träger"
    {"S160_03", 0, 15, 245, 15, 307},
    {"F162_01", 0, 15, 285, 15, 267},  // "parametrisiertes Stahlprofil", back to the profile manager's
    {"L163_01", 0, 15, 285, 15, 267},
};

const char* const kValid[] = {"12", "0,5", "250", "1.5", "3e2", "40,25", "7"};
const char* const kNoNumber[] = {"1.234,5", "1,2,3", "7-", "1e400", "", "--1", "1..2"};
const char* const kTexts[] = {"Lk neu", "Wind von links 2", "x", "Eigengewicht+Kran"};
const char* const kCommitKeys[] = {"Enter", "Tab", "Up", "Down"};

// One script and its model: the actions the model keeps.
struct Script {
  std::string played, model;
};

Script Random_Script(std::mt19937& random, const Played& played, int tab, int tabs, const std::vector<Box>& boxes) {
  Script s;
  const std::string to_tab = tab == 0 ? "" : "wait 10\n" + Click(Tab_X(tab), kTabY) + "wait 10\n";
  s.played = s.model = to_tab;
  auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
  std::vector<const Box*> numbers, texts;
  for (const Box& b : boxes) (b.text ? texts : numbers).push_back(&b);
  const int actions = 3 + pick(5);
  for (int a = 0; a < actions; ++a) {
    const int kind = pick(5);
    if (kind == 0 && !numbers.empty()) {
      // A valid number typed and committed: it sets its field in the model as in the window.
      const Box& b = *numbers[pick(static_cast<int>(numbers.size()))];
      const std::string act = Click(b.X(), b.Y()) + "type " + kValid[pick(7)] + "\nkey " + kCommitKeys[pick(4)] +
                              "\n" + kAside;
      s.played += act;
      s.model += act;
    } else if (kind == 1 && !boxes.empty()) {
      // Anything typed and left by Esc changes nothing.
      const Box& b = boxes[pick(static_cast<int>(boxes.size()))];
      const char* typed = pick(2) ? kNoNumber[pick(7)] : kTexts[pick(4)];
      s.played += Click(b.X(), b.Y()) + Typed(typed) + "key Esc\nwait 10\n";
    } else if (kind == 2 && !numbers.empty()) {
      // A text that is no number stays in its field, is mended there and then committed: the
      // model has only the mended number typed.
      const Box& b = *numbers[pick(static_cast<int>(numbers.size()))];
      const std::string bad = kNoNumber[pick(7)];
      const std::string valid = kValid[pick(7)];
      const std::string key = pick(2) ? "Enter" : "Tab";
      std::string erase;
      for (std::size_t k = 0; k <= bad.size(); ++k) erase += "key Backspace\n";
      s.played += Click(b.X(), b.Y()) + Typed(bad) + "key " + key + "\n" + erase + "type " + valid + "\nkey Enter\n" +
                  kAside;
      s.model += Click(b.X(), b.Y()) + "type " + valid + "\nkey Enter\n" + kAside;
    } else if (kind == 3 && !texts.empty()) {
      // A text field entered and left as it is changes nothing.
      const Box& b = *texts[pick(static_cast<int>(texts.size()))];
      s.played += Click(b.X(), b.Y()) + (pick(2) ? "key Enter\n" : "key Esc\n") + kAside;
    } else if (kind == 4 && tabs > 1) {
      // Another register visited and this one taken again.
      const int other = (tab + 1 + pick(tabs - 1)) % tabs;
      s.played += "wait 10\n" + Click(Tab_X(other), kTabY) + "wait 10\n" + Click(Tab_X(tab), kTabY) + "wait 10\n";
    }
  }
  // Last, a choice switched and back where the page has one known (the page may move its fields
  // afterwards, so nothing follows it).
  std::vector<const ChoicePair*> pairs;
  for (const ChoicePair& c : kChoicePairs)
    if (played.what.empty() && played.e.name == c.example && c.tab == tab) pairs.push_back(&c);
  if (!pairs.empty()) {
    const ChoicePair& c = *pairs[pick(static_cast<int>(pairs.size()))];
    s.played += "wait 10\n" + Click(c.x1, c.y1) + "wait 10\n" + Click(c.x2, c.y2) + "wait 10\n";
  }
  s.played += kSave;
  s.model += kSave;
  return s;
}

// The sanitizer build, many times slower, plays the scripts of the last register of each
// example only (the loads, where rows are typed).
#ifdef DETAILS_SANITIZED
int First_Register_Played(int tabs) { return tabs - 1; }
#else
int First_Register_Played(int) { return 0; }
#endif

// M160_02 as a box girder under biaxial loading calculated online, on its load register: its load
// names (most longer than the 11 characters that may be typed there) have three scripts there.
bool Biaxial_Box_Girder(const Example& m160, Played* played) {
  TempDir dir;
  const int written = frame_test::In_Application(frame_test::Application_Of(m160.name), [&] {
    return frame_test::Write_Changed_Example(dir.path(), m160.name, frame_test::Biaxial_Box_Girder_Online);
  });
  played->e = m160;
  played->what = "box girder, zweiachsige Beanspruchung, online";
  played->first_register = 2;
  played->scripts = 3;
  played->salt = 104729u;
  return written == 0 && Read_Whole_File(dir.file(m160.name + ".INP"), played->position);
}

int Setting(const char* name, int otherwise) {
  const char* text = std::getenv(name);
  return text && *text ? std::atoi(text) : otherwise;
}

TEST(RandomUserScripts, EverySaveHoldsWhatTheModelSaysAndRefreshesToTheListSaved) {
  const int per_register = Setting("DETAILS_RANDOM_SCRIPTS", 1);
  const int first_seed = Setting("DETAILS_RANDOM_SEED", 1);
  std::vector<Played> positions;
  for (const Example& e : frame_test::Examples()) {
    positions.emplace_back();
    positions.back().e = e;
  }
  ASSERT_GE(positions.size(), 5u);
  Example m160;
  ASSERT_TRUE(frame_test::Find_Example("M160_02", &m160));
  positions.emplace_back();
  ASSERT_TRUE(Biaxial_Box_Girder(m160, &positions.back()));
  int played = 0;
  for (const Played& position : positions) {
    const Example& e = position.e;
    const int tabs = e.application == "160" ? 3 : 4;
    for (int tab = std::max(position.first_register, First_Register_Played(tabs)); tab < tabs; ++tab) {
      // The register as the window shows it, and which of its boxes take letters: a marker typed
      // into each box and committed shows up in the saved position only from a text field.
      TempDir pictures;
      const std::string to_tab = tab == 0 ? "" : "wait 10\n" + Click(Tab_X(tab), kTabY) + "wait 10\n";
      const std::string png = pictures.file("page.png");
      Play(position, to_tab + "wait 10\npng " + png + "\n" + kSave, false);
      std::vector<Box> boxes = Boxes_Of(png);
      std::string probe = to_tab;
      // Letters a number field refuses as it is typed (no e or E).
      auto marker = [](std::size_t i) {
        static const std::string kLetters = "ABCDFGHIJKLMNOPRSTUVWXY";
        return std::string("QZ") + kLetters[i / kLetters.size() % kLetters.size()] + kLetters[i % kLetters.size()];
      };
      for (std::size_t i = 0; i < boxes.size(); ++i)
        probe += Click(boxes[i].X(), boxes[i].Y()) + "type " + marker(i) + "\nkey Tab\n" + kAside;
      const Saved probed = Play(position, probe + kSave, false);
      for (std::size_t i = 0; i < boxes.size(); ++i)
        boxes[i].text = probed.position.find(" " + marker(i)) != std::string::npos;
      for (int n = 0; n < per_register * position.scripts; ++n) {
        const unsigned seed = static_cast<unsigned>(first_seed + n) * 7919u + static_cast<unsigned>(tab) * 131u +
                              static_cast<unsigned>(e.name[0]) + position.salt;
        std::mt19937 random(seed);
        const Script s = Random_Script(random, position, tab, tabs, boxes);
        const Saved window = Play(position, s.played, true), model = Play(position, s.model, false);
        ++played;
        const std::string trace = e.name + (position.what.empty() ? "" : " as " + position.what) + " register " +
                                  std::to_string(tab + 1) + " seed " + std::to_string(seed) +
                                  "\n--- script:\n" + s.played + "--- model:\n" + s.model;
        ASSERT_EQ(window.code, 1) << trace;
        EXPECT_EQ(Field_Differences(model.position, window.position), "") << trace;
        EXPECT_FALSE(window.list.empty()) << trace;
        EXPECT_EQ(window.refreshed, window.list) << trace;
      }
    }
  }
  EXPECT_GE(played, First_Register_Played(4) == 0 ? 19 : 8);
}

}  // namespace
