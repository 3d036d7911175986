// Seeded random scripts of a user's actions on every register of the bundled examples, played by
// the headless window and saved with "speichern und beenden", against a model of what each action
// changes. The model is played too: a script of the actions that change something, without those
// that the model says change nothing (typing left by Esc, a text that is no number and is then
// mended, a choice switched and back, a register visited and left, a row duplicated and the copy
// deleted) and without the typed values the model says are refused where typed. Both saves must
// hold the same fields, and the print list that -refresh writes of the saved position must be the
// one the window saved.
//
// The model judges a typed value as -refresh does: the field a box edits is found by typing a
// probe into it alone (the fields of the saved file that change, with the factor of their unit);
// the value goes into those fields of the position the model holds, and -refresh of that file
// says whether the input check refuses it. A refused value is left by Esc in the played script.
// The values typed are valid numbers and values outside the input check's bounds or below the
// rules of a section (a flange narrower than its web, a fillet weld below 3 mm).
//
// Besides the examples, the load register of a box girder under biaxial loading calculated online
// is played, where the names of the load rows have a field of their own length, the first
// register of B160_01 with an angle as its stiffener, the crane-runway register of F162_01 with a
// bolted rail of form A and the buckling register of B160_01 as a single panel under a given
// stress state. The last action of a script switches a
// choice of the page and back; every choice of the list below is played in some script.
//
// A fixed number of scripts runs by default; DETAILS_RANDOM_SCRIPTS=N plays N scripts per
// register, DETAILS_RANDOM_SEED=S starts at another seed. A failing script is printed with its
// seed, so that it can be played again.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <set>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "frame/tests/built_positions.h"
#include "frame/tests/changed_examples.h"
#include "frame/tests/example_runs.h"
#include "frame/tests/file_fields.h"
#include "position/crane_runway_records/rail_tables.h"
#include "position/position_record.h"
#include "testing/golden.h"
#include "testing/own_process.h"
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
  int last_register = -1;  // the last register played; -1: the position's last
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

// A choice of the page switched and back, known of the registers played: the choice (as the
// window's memory of choices names its kinds), the position, the register and the commands.
// An option list is opened by a click and a neighbour chosen with the keys, then the first entry
// again.
struct ChoiceScript {
  const char* choice;
  const char* position;  // an example, or the name of a position built from one
  int tab;
  const char* commands;
};
const ChoiceScript kChoiceScripts[] = {
    {"examined object", "B160_01", 0, "click 15 245\nwait 10\nclick 15 307\n"},  // "Beulfeld", back to "Träger"
    {"examined object", "S160_03", 0, "click 15 245\nwait 10\nclick 15 307\n"},
    {"profile source", "B160_01", 0, "click 15 285\nwait 10\nclick 15 303\n"},  // the profile manager, back
    {"profile source", "S160_03", 0, "click 15 285\nwait 10\nclick 15 303\n"},
    {"profile source", "F162_01", 0, "click 15 285\nwait 10\nclick 15 267\n"},
    {"profile source", "L163_01", 0, "click 15 285\nwait 10\nclick 15 267\n"},
    {"profile source", "L163_01", 1, "click 15 258\nwait 10\nclick 15 240\n"},  // the load bearer
    {"profile class", "B160_01", 0, "click 205 321\nwait 10\nkey Down\nkey Enter\nwait 10\nclick 205 321\nwait 10\nkey Up\nkey Enter\n"},
    {"profile class", "angle stiffener", 0, "click 823 365\nwait 10\nkey Up\nkey Up\nkey Enter\nwait 10\nclick 823 365\nwait 10\nkey Down\nkey Down\nkey Enter\n"},
    {"flange weld", "B160_01", 0, "click 35 533\nwait 10\nclick 35 511\n"},  // "Stumpfnaht", back to "Kehlnaht"
    {"flange weld", "B160_01", 0, "click 35 573\nwait 10\nclick 35 551\n"},
    {"annex factors", "B160_01", 0, "click 771 81\nwait 10\nclick 771 81\n"},
    {"own steel values", "B160_01", 0, "click 257 103\nwait 10\nclick 257 103\n"},
    {"annex fatigue factor", "F162_01", 0, "click 771 81\nwait 10\nclick 771 81\n"},
    {"buckling method", "S160_03", 1, "click 55 183\nwait 10\nclick 55 205\n"},
    {"crane runway", "F162_01", 1, "click 35 81\nwait 10\nclick 35 81\n"},
    {"crane runway", "L163_01", 1, "click 35 81\nwait 10\nclick 215 81\n"},
    {"transverse load", "F162_01", 1, "click 35 81\nwait 10\nclick 35 103\nwait 10\nclick 35 103\nwait 10\nclick 35 81\n"},
    {"loaded flange", "F162_01", 1, "click 100 125\nwait 10\nkey Down\nkey Enter\nwait 10\nclick 100 125\nwait 10\nkey Up\nkey Enter\n"},
    {"load bearer", "L163_01", 1, "click 235 196\nwait 10\nkey Down\nkey Enter\nwait 10\nclick 235 196\nwait 10\nkey Up\nkey Enter\n"},
    {"rail kind", "F162_01", 1, "click 110 223\nwait 10\nkey Down\nkey Enter\nwait 10\nclick 110 223\nwait 10\nkey Up\nkey Enter\n"},
    {"lambda from the crane class", "F162_01", 1, "click 228 620\nwait 10\nclick 228 620\n"},
    {"crane class", "F162_01", 1, "click 275 642\nwait 10\nkey Down\nkey Enter\nwait 10\nclick 275 642\nwait 10\nkey Up\nkey Enter\n"},
    {"standard detail categories", "F162_01", 2, "click 102 81\nwait 10\nclick 102 81\n"},
    {"rail connection", "bolted form A rail", 1, "click 15 585\nwait 10\nclick 15 443\n"},  // "schwimmend", back
    {"own bolt size", "bolted form A rail", 1, "click 281 501\nwait 10\nclick 281 501\n"},
    {"own bolt strength", "bolted form A rail", 1, "click 281 523\nwait 10\nclick 281 523\n"},
    {"given stress state", "given stresses", 1, "click 75 736\nwait 10\nclick 75 736\n"},
};

const char* const kValid[] = {"12", "0,5", "250", "1.5", "3e2", "40,25", "7"};
// Values outside the input check's bounds and below the rules of a section: negative, beyond any
// member, below 0.1 mm, a flange narrower than a web, a fillet weld below 3 mm.
const char* const kOutside[] = {"-5", "1e12", "0,05", "5", "2", "2,5", "99999"};
const char* const kNoNumber[] = {"1.234,5", "1,2,3", "7-", "1e400", "", "--1", "1..2"};
const char* const kTexts[] = {"Lk neu", "Wind von links 2", "x", "Eigengewicht+Kran"};
const char* const kCommitKeys[] = {"Enter", "Tab", "Up", "Down"};

// What a box edits: the floating-point fields of the file (their place among Float_Fields) that a
// value typed into it alone sets, each with the factor of its unit (a length in cm is saved in mm);
// none when no probe was taken.
struct BoxField {
  bool probed = false;
  std::vector<std::pair<std::size_t, double>> fields;
};

double Typed_Number(std::string text) {
  std::replace(text.begin(), text.end(), ',', '.');
  return std::strtod(text.c_str(), nullptr);
}

// The powers of ten that units give, within a millionth.
bool Unit_Factor(double ratio, double* factor) {
  for (double f = 1e-3; f <= 1e6 * 1.5; f *= 10.0)
    if (std::fabs(ratio - f) <= 1e-6 * f) {
      *factor = f;
      return true;
    }
  return false;
}

// The model of one played position and register: the position file it holds now (in the window
// as saved), the fields of its boxes, and the judgement of -refresh.
class Model {
 public:
  Model(const Played& played, const std::string& to_tab, const std::string& saved)
      : played_(played), to_tab_(to_tab), base_(saved) {}

  // The fields of the box, by probes typed into it alone and saved.
  const BoxField& Fields_Of(const Box& b) {
    const std::string key = std::to_string(b.x1) + "," + std::to_string(b.y1);
    BoxField& f = fields_[key];
    if (f.probed) return f;
    f.probed = true;
    const std::vector<frame_test::FileField> before = frame_test::Float_Fields(base_);
    for (const char* probe : {"1.2345", "123.45", "4.321"}) {
      const Saved s = Play(played_, to_tab_ + Click(b.X(), b.Y()) + "type " + probe + "\nkey Enter\nwait 10\nkey Esc\n" +
                                        kAside + kSave,
                           false);
      const std::vector<frame_test::FileField> after = frame_test::Float_Fields(s.position);
      if (s.code != 1 || after.size() != before.size()) continue;
      const double typed = Typed_Number(probe);
      for (std::size_t k = 0; k < before.size(); ++k) {
        const double was = std::strtod(base_.substr(before[k].begin, before[k].length).c_str(), nullptr);
        const double now = std::strtod(s.position.substr(after[k].begin, after[k].length).c_str(), nullptr);
        double factor = 0.0;
        if (now != was && Unit_Factor(now / typed, &factor)) f.fields.push_back({k, factor});
      }
      if (!f.fields.empty()) break;
    }
    return f;
  }

  // The position file with the value in the box's fields.
  std::string With(const std::string& file, const BoxField& f, double value) const {
    std::string changed = file;
    const std::vector<frame_test::FileField> fields = frame_test::Float_Fields(file);
    // From the last field on, so that the places before stay.
    std::vector<std::pair<std::size_t, double>> order = f.fields;
    std::sort(order.begin(), order.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    for (const auto& [k, factor] : order) {
      if (k >= fields.size()) continue;
      char text[64];
      std::snprintf(text, sizeof text, "%f", factor * value);
      changed.replace(fields[k].begin, fields[k].length, text);
    }
    return changed;
  }

  // Whether -refresh finds an input error in the position file.
  bool Refused(const std::string& file) {
    auto known = verdicts_.find(file);
    if (known != verdicts_.end()) return known->second;
    const Example& e = played_.e;
    TempDir folder, temp;
    frame_test::Copy_Example(e, folder.path());
    std::ofstream(folder.file(e.name + ".INP"), std::ios::binary) << file;
    std::string said, list;
    frame_test::Refresh(e, folder.path(), temp.path(), &said);
    Read_Whole_File(folder.file(e.name + ".QLT"), list);
    const bool refused = list.empty() || list.find("Fehler in den Eingabedaten") != std::string::npos;
    verdicts_[file] = refused;
    return refused;
  }

  std::string& State() { return base_; }

 private:
  const Played& played_;
  std::string to_tab_;
  std::string base_;
  std::map<std::string, BoxField> fields_;
  std::map<std::string, bool> verdicts_;
};

// How many typed values the model judged, by register and by verdict, and by the kind of value.
struct Judged {
  std::map<std::string, int> counts;
  void Add(const std::string& what) { ++counts[what]; }
  int Of(const std::string& what) const {
    const auto at = counts.find(what);
    return at == counts.end() ? 0 : at->second;
  }
};

// One script and its model: the actions the model keeps.
struct Script {
  std::string played, model;
  const char* choice = nullptr;  // the choice switched and back at its end, if any
};

// A typed number: kept, it goes into the model's script and its position; refused where typed,
// the played script leaves it by Esc and the model has nothing of it. Gives false for a box whose
// fields no probe found (nothing is typed there).
bool Typed_Value(Model& model, const Box& b, const std::string& typed, const std::string& played_before,
                 const std::string& key, const std::string& label, const char* kind, Script& s, Judged& judged) {
  const BoxField& f = model.Fields_Of(b);
  if (f.fields.empty()) {
    judged.Add(label + " unmapped");
    return false;
  }
  const std::string candidate = model.With(model.State(), f, Typed_Number(typed));
  const bool refused = !model.Refused(model.State()) && model.Refused(candidate);
  const std::string act = "type " + typed + "\nkey " + key + "\n";
  judged.Add(label + (refused ? " refused where typed" : " kept"));
  judged.Add(std::string(kind) + (refused ? " refused where typed" : " kept"));
  if (refused) {
    s.played += played_before + act + "wait 10\nkey Esc\n" + kAside;
  } else {
    s.played += played_before + act + kAside;
    s.model += Click(b.X(), b.Y()) + act + kAside;
    model.State() = candidate;
  }
  return true;
}

Script Random_Script(std::mt19937& random, const Played& played, int tab, int tabs, const std::vector<Box>& boxes,
                     Model& model, const ChoiceScript* choice, Judged& judged) {
  Script s;
  const std::string to_tab = tab == 0 ? "" : "wait 10\n" + Click(Tab_X(tab), kTabY) + "wait 10\n";
  s.played = s.model = to_tab;
  const std::string label = played.e.name + (played.what.empty() ? "" : " as " + played.what) + " register " +
                            std::to_string(tab + 1);
  auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
  std::vector<const Box*> numbers, texts;
  for (const Box& b : boxes) (b.text ? texts : numbers).push_back(&b);
  const int actions = 3 + pick(5);
  for (int a = 0; a < actions; ++a) {
    const int kind = pick(5);
    if (kind == 0 && !numbers.empty()) {
      // A number typed and committed: a valid one or one outside the bounds of the input check.
      const Box& b = *numbers[pick(static_cast<int>(numbers.size()))];
      const bool outside = pick(2) == 0;
      const std::string typed = outside ? kOutside[pick(7)] : kValid[pick(7)];
      Typed_Value(model, b, typed, Click(b.X(), b.Y()), kCommitKeys[pick(4)], label,
                  outside ? "outside the bounds" : "valid", s, judged);
    } else if (kind == 1 && !boxes.empty()) {
      // Anything typed and left by Esc changes nothing.
      const Box& b = boxes[pick(static_cast<int>(boxes.size()))];
      const char* typed = pick(2) ? kNoNumber[pick(7)] : kTexts[pick(4)];
      s.played += Click(b.X(), b.Y()) + Typed(typed) + "key Esc\nwait 10\n";
    } else if (kind == 2 && !numbers.empty()) {
      // A text that is no number stays in its field, is mended there and then committed: the
      // model has only the mended number typed, judged as any typed number.
      const Box& b = *numbers[pick(static_cast<int>(numbers.size()))];
      const std::string bad = kNoNumber[pick(7)];
      const std::string valid = kValid[pick(7)];
      const std::string key = pick(2) ? "Enter" : "Tab";
      std::string erase;
      for (std::size_t k = 0; k <= bad.size(); ++k) erase += "key Backspace\n";
      Typed_Value(model, b, valid, Click(b.X(), b.Y()) + Typed(bad) + "key " + key + "\n" + erase, "Enter", label,
                  "mended", s, judged);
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
  // Last, a choice switched and back (the page may move its fields afterwards, so nothing follows
  // it).
  if (choice != nullptr) {
    s.played += std::string("wait 10\n") + choice->commands + "wait 10\n";
    s.choice = choice->choice;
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

// A position built from the example, played on the registers first .. last.
bool Built(const Example& e, const char* what, const std::function<void(DetailsPosition*)>& change, int first,
           int last, unsigned salt, Played* played) {
  TempDir dir;
  const int written = frame_test::In_Application(frame_test::Application_Of(e.name), [&] {
    return frame_test::Write_Changed_Example(dir.path(), e.name, change);
  });
  played->e = e;
  played->what = what;
  played->first_register = first;
  played->last_register = last;
  played->salt = salt;
  return written == 0 && Read_Whole_File(dir.file(e.name + ".INP"), played->position);
}

// F162_01 with a rail of form A 100 bolted to the girder (its bolts and the connection are
// choices of the page).
void Bolted_Form_A_Rail(DetailsPosition* p) {
  CraneRunway& r = p->crane_runway;
  r.rail_kind = kRailFormA;
  r.rail_size = 4;
  r.fixing = 0;
  r.connection = kRailShearFixed;
  Calc_Rail_Section_Values(&r);
}

// B160_01 as a single plate panel under a given stress state, by the reduced stress method.
void Given_Stresses(DetailsPosition* p) {
  p->buckling_object = 1;
  p->buckling.method = kReducedStressMethod;
  p->buckling.given_stresses = 1;
  p->buckling.sigma_top[0] = 100.0;
  p->buckling.sigma_bottom[0] = 50.0;
  p->buckling.tau[0] = 20.0;
}

int Setting(const char* name, int otherwise) {
  const char* text = std::getenv(name);
  return text && *text ? std::atoi(text) : otherwise;
}

// The name by which the choice scripts know a played position.
std::string Position_Name(const Played& played) { return played.what.empty() ? played.e.name : played.what; }

TEST(RandomUserScripts, EverySaveHoldsWhatTheModelSaysAndRefreshesToTheListSaved) {
  // The positions built from the examples of every application need a process whose application
  // number is not yet fixed.
  if (testing_support::Ran_Alone_In_New_Process()) return;
  const int per_register = Setting("DETAILS_RANDOM_SCRIPTS", 1);
  const int first_seed = Setting("DETAILS_RANDOM_SEED", 1);
  std::vector<Played> positions;
  for (const Example& e : frame_test::Examples()) {
    positions.emplace_back();
    positions.back().e = e;
  }
  ASSERT_GE(positions.size(), 5u);
  Example m160, b160;
  ASSERT_TRUE(frame_test::Find_Example("M160_02", &m160));
  ASSERT_TRUE(frame_test::Find_Example("B160_01", &b160));
  positions.emplace_back();
  ASSERT_TRUE(Biaxial_Box_Girder(m160, &positions.back()));
  Example f162;
  ASSERT_TRUE(frame_test::Find_Example("F162_01", &f162));
  positions.emplace_back();
  ASSERT_TRUE(Built(b160, "angle stiffener", frame_test::Angle_Stiffener_On_The_Web, 0, 0, 7561u, &positions.back()));
  positions.emplace_back();
  ASSERT_TRUE(Built(f162, "bolted form A rail", Bolted_Form_A_Rail, 1, 1, 6151u, &positions.back()));
  positions.emplace_back();
  ASSERT_TRUE(Built(b160, "given stresses", Given_Stresses, 1, 1, 4129u, &positions.back()));
  int played = 0;
  Judged judged;
  std::map<std::string, int> choices_played;
  for (const Played& position : positions) {
    const Example& e = position.e;
    const int tabs = e.application == "160" ? 3 : 4;
    const int last = position.last_register >= 0 ? position.last_register : tabs - 1;
    for (int tab = std::max(position.first_register, First_Register_Played(tabs)); tab <= last; ++tab) {
      // The register as the window shows it, and which of its boxes take letters: a marker typed
      // into each box and committed shows up in the saved position only from a text field.
      TempDir pictures;
      const std::string to_tab = tab == 0 ? "" : "wait 10\n" + Click(Tab_X(tab), kTabY) + "wait 10\n";
      const std::string png = pictures.file("page.png");
      const Saved plain = Play(position, to_tab + "wait 10\npng " + png + "\n" + kSave, false);
      ASSERT_EQ(plain.code, 1) << e.name;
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
      // The choices known of this register: one script ends with each.
      std::vector<const ChoiceScript*> choices;
      for (const ChoiceScript& c : kChoiceScripts)
        if (Position_Name(position) == c.position && c.tab == tab) choices.push_back(&c);
      const int scripts = std::max(per_register * position.scripts, static_cast<int>(choices.size()));
      for (int n = 0; n < scripts; ++n) {
        const unsigned seed = static_cast<unsigned>(first_seed + n) * 7919u + static_cast<unsigned>(tab) * 131u +
                              static_cast<unsigned>(e.name[0]) + position.salt;
        std::mt19937 random(seed);
        Model model(position, to_tab, plain.position);
        const ChoiceScript* choice = choices.empty() ? nullptr : choices[static_cast<std::size_t>(n) % choices.size()];
        const Script s = Random_Script(random, position, tab, tabs, boxes, model, choice, judged);
        const Saved window = Play(position, s.played, true), model_saved = Play(position, s.model, false);
        ++played;
        if (s.choice != nullptr) ++choices_played[s.choice];
        const std::string trace = e.name + (position.what.empty() ? "" : " as " + position.what) + " register " +
                                  std::to_string(tab + 1) + " seed " + std::to_string(seed) +
                                  "\n--- script:\n" + s.played + "--- model:\n" + s.model;
        ASSERT_EQ(window.code, 1) << trace;
        EXPECT_EQ(Field_Differences(model_saved.position, window.position), "") << trace;
        EXPECT_FALSE(window.list.empty()) << trace;
        EXPECT_EQ(window.refreshed, window.list) << trace;
      }
    }
  }
  // What was judged, register by register and by the kind of value, and the choices played.
  for (const auto& [what, count] : judged.counts) std::cout << "typed values " << what << ": " << count << "\n";
  for (const auto& [choice, count] : choices_played) std::cout << "choice " << choice << ": " << count << "\n";
  EXPECT_GE(played, First_Register_Played(4) == 0 ? 19 : 8);
  if (First_Register_Played(4) == 0) {
    for (const char* kind : {"valid", "outside the bounds"}) {
      EXPECT_GT(judged.Of(std::string(kind) + " kept"), 0) << kind;
      EXPECT_GT(judged.Of(std::string(kind) + " refused where typed"), 0) << kind;
    }
    for (const ChoiceScript& c : kChoiceScripts) EXPECT_GT(choices_played[c.choice], 0) << c.choice;
  }
}

}  // namespace
