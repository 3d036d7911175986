// The profile input block: radio buttons on the source, the manager's rows of a library profile,
// the class, dimension and execution rows of a parametric profile, the steel-grade panel.
#include "gui/profile_page.h"

#include <cstring>
#include <string>
#include <vector>

#include "codepage/codepage.h"
#include "base/envlib/text_helpers.h"
#include "base/widgets/field_callbacks.h"
#include "base/widgets/scroll_view.h"
#include "drawings/screen_style.h"
#include "gui/register_panels.h"
#include "platform/zuzivazevu/environment.h"
#include "platform/zuzivazevu/graphics.h"
#include "platform/zuzivazevu/message_box.h"
#include "sectionlib/profile_tables/profile_manager.h"
#include "sections/profile_check.h"
#include "sections/profile_library.h"

namespace {

constexpr int kClassNameSize = 13;  // 12 characters and the end
constexpr int kMaxAllowed = kProfileTypeCount;
constexpr int kMessageLineWidth = 80;

// One block of a page: the name chosen through the manager with its lookup, the manager
// button's state word and the entries of the class list.
struct ProfileBlock {
  ProfileLookup lookup;
  char name[kProfileNameSize];
  int button = 0;
  char class_names[kProfileTypeCount][kClassNameSize];
  ListOption classes[kProfileTypeCount];
};

struct PageState {
  int counter = 0;
  bool initialised = false;
  int manager_present = 0;
  bool message_shown = false;
  ProfileBlock blocks[kProfilePageBlocks];
};

PageState& State() {
  static PageState state;
  return state;
}

// The profile manager's family letters of each type; the types 1, 2, 16 and 17 have none.
const char* Family_Letters(int type) {
  switch (type) {
    case 0: return "ZKULTDR";
    case 3: return "L";
    case 4: case 5: case 7: case 10: case 13: return "D";
    case 6: case 12: return "U";
    case 8: return "R";
    case 9: return "K";
    case 11: case 15: return "T";
    case 14: return "Z";
    default: return "";
  }
}

int Allowed_Count(const int* allowed) {
  int n = 0;
  while (allowed && n < kMaxAllowed && allowed[n] >= 0) ++n;
  return n;
}

bool Admits(const int* allowed, int count, int type) {
  for (int i = 0; i < count; ++i)
    if (allowed[i] == 0 || allowed[i] == type) return true;
  return false;
}

bool Is_Blank(const char* text) {
  for (; *text; ++text)
    if (*text != ' ') return false;
  return true;
}

bool Double_Flange(int type) {
  return type == 4 || type == 5 || type == 7 || type == 10 || type == 13;
}

// The filter of the manager: all families when every type is admitted, else the distinct
// letters of the admitted types in list order.
std::string Manager_Filter(const int* allowed, int count) {
  std::string filter;
  for (int i = 0; i < count; ++i)
    if (allowed[i] == 0) return Family_Letters(0);
  for (int i = 0; i < count; ++i) {
    const char* letters = Family_Letters(allowed[i]);
    if (*letters && filter.find(letters) == std::string::npos) filter += letters;
  }
  return filter;
}

// The class list entries: light grey, and when the block is editable and some type is admitted,
// "Default" blue and every admitted class in the colour of its kind.
void Fill_Classes(ProfileBlock& block, int editable, const int* allowed, int count) {
  const int application = CurOb_Application_Number();
  const int grey = Nearest_RGB_Color(192, 192, 192), black = Nearest_RGB_Color(0, 0, 0);
  const int green = Nearest_RGB_Color(0, 128, 0), brown = Nearest_RGB_Color(128, 64, 0);
  for (int type = 0; type < kProfileTypeCount; ++type) {
    std::strncpy(block.class_names[type], Profile_Type_Name(type), kClassNameSize - 1);
    block.class_names[type][kClassNameSize - 1] = '\0';
    int colour = grey;
    if (editable && count > 0) {
      if (type == 0) {
        colour = Nearest_RGB_Color(4, 2, 252);
      } else if (Admits(allowed, count, type)) {
        switch (type) {
          case 1: case 2: case 16: case 17: colour = green; break;
          case 8: case 9: case 14: colour = application == 156 ? black : brown; break;
          case 3: case 6: case 11: case 12: case 15:
            colour = application == 156 || application == 160 ? black : brown;
            break;
          default: colour = black; break;
        }
      }
    }
    block.classes[type] = {colour, block.class_names[type]};
  }
}

// The rows of one block, one enable cell each from the ring.
class Rows {
 public:
  Rows(int view, int x, int* y, int row_height, int radio_height, int editable)
      : view_(view), x_(x), y_(y), row_(row_height), radio_(radio_height), editable_(editable) {
    const ScreenStyle& s = Screen_Style;
    text_ = editable ? s.black : s.grey_192;
    unit_ = editable ? s.grey_160 : s.grey_192;
  }

  int* Cell(int enabled) const { return Take_Field_Enable_Cell(enabled != 0); }
  int* Cell() const { return Cell(editable_); }

  // label, symbol with index, number field on the value, "mm".
  void Dimension(const char* label, const char* symbol, const char* index, double* value) {
    const ScreenStyle& s = Screen_Style;
    int* cell = Cell();
    if (label && *label) Add_View_Text(view_, x_, *y_, label, s.font_normal, text_, 0);
    Add_View_Text(view_, x_ + kSymbolX, *y_, symbol, s.font_normal, text_, 0);
    if (index && *index)
      Add_View_Text(view_, x_ + kSymbolX + 7, *y_ + 2, index, s.font_index, text_, 0);
    Add_View_Number_Field(view_, x_ + kFieldX, *y_, value, "%6.1f", s.font_normal, text_, cell);
    Set_Item_Change_Callback(view_, Clamp_Not_Negative);
    Add_View_Text(view_, x_ + kFieldX + 65, *y_, "mm", s.font_normal, unit_, 0);
    *y_ += row_;
  }

  void Radio(int dx, const char* label, int own_value, std::int32_t* target) {
    Add_View_Radio_Button(view_, x_ + dx, *y_, label, Screen_Style.font_normal, text_, own_value,
                          target, Cell());
    *y_ += radio_;
  }

  void Separator() {
    Add_View_Line(view_, x_, *y_ + 3, x_ + kFieldX + 90, *y_ + 3, Screen_Style.grey_160);
    *y_ += 8;
  }

  void Title(const char* text) {
    Add_View_Text(view_, x_, *y_, text, Screen_Style.font_normal, text_, 0);
    *y_ += radio_;
  }

  int view() const { return view_; }
  int editable() const { return editable_; }
  int x() const { return x_; }
  int& y() { return *y_; }
  int text_colour() const { return text_; }
  int row() const { return row_; }
  int radio() const { return radio_; }

  static constexpr int kSymbolX = 150;
  static constexpr int kFieldX = 180;

 private:
  int view_, x_;
  int* y_;
  int row_, radio_, editable_;
  int text_ = 0, unit_ = 0;
};

// The title line of a fixed class.
const char* Class_Title(int type) {
  switch (type) {
    case 1: return "Flachstahl";
    case 2: return "Rundeisen";
    case 3: return "L-Profil";
    case 6: return "C-Profil";
    case 12: return "U-Profil";
    case 8: return "Rechteckhohlprofil";
    case 9: return "Rohrprofil";
    case 11: case 15: return "T-Profil";
    case 14: return "Z-Profil";
    case 16: return "Hohlkasten";
    case 17: return "Trapezprofil";
    default: return "I-Profil";
  }
}

// One plate thickness for the whole profile: the web takes the flange's.
void Sheet_Thickness(Rows& rows, ProfileRecord* p) {
  rows.Dimension("Blechdicke", "t", "", &p->t_fo);
  p->t_w = p->t_fo;
}

// The bottom flange as the top one.
void Bottom_As_Top(ProfileRecord* p) {
  p->b_fu = p->b_fo;
  p->t_fu = p->t_fo;
}

// The dimension rows of the type; where one row stands for several fields the others take its
// value.
void Dimension_Rows(Rows& rows, ProfileRecord* p, int detailed) {
  const int application = CurOb_Application_Number();
  switch (p->type) {
    case 1:
      rows.Dimension("Höhe"_cp, "h", "", &p->h);
      rows.Dimension("Dicke", "t", "", &p->t_w);
      break;
    case 2:
      rows.Dimension("Durchmesser", "d", "", &p->h);
      break;
    case 3:
      rows.Dimension("Schenkellänge 1"_cp, "l", "1", &p->h);
      rows.Dimension(detailed ? "Schenkeldicke 1" : "Schenkeldicke", "t", detailed ? "1" : "",
                     &p->t_w);
      rows.Dimension("Schenkellänge 2"_cp, "l", "2", &p->b_fo);
      if (detailed)
        rows.Dimension("Schenkeldicke 2", "t", "2", &p->t_fo);
      else
        p->t_fo = p->t_w;
      break;
    case 6: case 12:
      rows.Dimension("Steghöhe"_cp, "h", "", &p->h);
      if (detailed) rows.Dimension("Stegdicke", "t", "w", &p->t_w);
      rows.Dimension("Schenkellängen"_cp, "l", "", &p->b_fo);
      if (detailed)
        rows.Dimension("Schenkeldicken", "t", "f", &p->t_fo);
      else
        Sheet_Thickness(rows, p);
      Bottom_As_Top(p);
      break;
    case 8:
      rows.Dimension("Profilhöhe"_cp, "h", "", &p->h);
      rows.Dimension("Profilbreite", "b", "", &p->b_fo);
      if (detailed) {
        rows.Dimension("Flanschdicke", "t", "f", &p->t_fo);
        rows.Dimension("Stegdicke", "t", "w", &p->t_w);
      } else {
        Sheet_Thickness(rows, p);
      }
      Bottom_As_Top(p);
      break;
    case 9:
      rows.Dimension("Durchmesser", "d", "", &p->h);
      rows.Dimension("Wanddicke", "t", "", &p->t_w);
      break;
    case 11: case 15:
      rows.Dimension("Profilhöhe"_cp, "h", "", &p->h);
      rows.Dimension("Stegdicke", "t", "w", &p->t_w);
      rows.Dimension("Flanschbreite", "b", "f", &p->b_fo);
      rows.Dimension("Flanschdicke", "t", "f", &p->t_fo);
      break;
    case 14:
      rows.Dimension("Steghöhe"_cp, "h", "", &p->h);
      rows.Dimension("Stegdicke", "t", "w", &p->t_w);
      rows.Dimension("Flanschbreite", "b", "", &p->b_fo);
      rows.Dimension("Flanschdicken", "t", "f", &p->t_fo);
      Bottom_As_Top(p);
      break;
    case 16:
      rows.Dimension("Profilhöhe"_cp, "h", "", &p->h);
      rows.Dimension("Stegdicke", "t", "w", &p->t_w);
      rows.Dimension("Flanschbreite oben", "b", "fo", &p->b_fo);
      if (application == 180 && detailed) {
        rows.Dimension("Überstand oben"_cp, "b", "üo"_cp, &p->b_uo);
        rows.Dimension("Flanschdicke oben", "t", "fo", &p->t_fo);
        rows.Dimension("Flanschbreite unten", "b", "fu", &p->b_fu);
        rows.Dimension("Überstand unten"_cp, "b", "üu"_cp, &p->b_uu);
        rows.Dimension("Flanschdicke unten", "t", "fu", &p->t_fu);
      } else {
        rows.Dimension("Flanschbreite unten", "b", "fu", &p->b_fu);
        rows.Dimension("Überstand"_cp, "b", "", &p->b_uo);
        rows.Dimension("Flanschdicke", "t", "f", &p->t_fo);
        p->t_fu = p->t_fo;
        p->b_uu = p->b_uo;
      }
      break;
    case 17:
      rows.Dimension("Profilhöhe"_cp, "h", "", &p->h);
      if (detailed) rows.Dimension("Stegdicke", "t", "w", &p->t_w);
      rows.Dimension("Flanschbreite", "b", "f", &p->b_fo);
      rows.Dimension("Fußbreite"_cp, "b", "", &p->b_fu);
      if (detailed)
        rows.Dimension("Flanschdicke", "t", "f", &p->t_fo);
      else
        Sheet_Thickness(rows, p);
      p->t_fu = p->t_fo;
      break;
    default:  // the I classes 4, 5, 7, 10 and 13
      rows.Dimension("Profilhöhe"_cp, "h", "", &p->h);
      rows.Dimension("Stegdicke", "t", "w", &p->t_w);
      if (detailed) {
        rows.Dimension("Flanschbreite oben", "b", "fo", &p->b_fo);
        rows.Dimension("Flanschdicke oben", "t", "fo", &p->t_fo);
        rows.Dimension("Flanschbreite unten", "b", "fu", &p->b_fu);
        rows.Dimension("Flanschdicke unten", "t", "fu", &p->t_fu);
      } else {
        rows.Dimension("Flanschbreite", "b", "f", &p->b_fo);
        rows.Dimension("Flanschdicke", "t", "f", &p->t_fo);
        Bottom_As_Top(p);
      }
      break;
  }
}

// One weld choice: a fillet weld with its throat, or a full-penetration butt weld.
void Weld_Choice(Rows& rows, std::int32_t* penetration, double* throat, const char* index,
                 const char* butt_text) {
  const ScreenStyle& s = Screen_Style;
  const int y = rows.y();
  Add_View_Radio_Button(rows.view(), rows.x() + 20, y, "Kehlnaht", s.font_normal,
                        rows.text_colour(), 0, penetration, rows.Cell());
  Add_View_Text(rows.view(), rows.x() + 100, y, ": Dicke", s.font_normal, rows.text_colour(), 0);
  rows.Dimension("", "a", index, throat);
  const std::string butt = std::string("Stumpfnaht") + butt_text;
  rows.Radio(20, butt.c_str(), 2, penetration);
}

void Execution_Rows(Rows& rows, ProfileRecord* p, int detailed) {
  const int t = p->type;
  if (t == 1 || t == 2 || t == 9 || t == 16 || t == 17) return;
  rows.Radio(0, "gewalztes Profil", 1, &p->rolled);
  if (p->rolled == 1) {
    rows.Dimension("Ausrundungsradius", "r", "", &p->r);
    if ((t >= 3 && t <= 8) || (t >= 10 && t <= 14)) rows.Dimension("", "r", "2", &p->r_2);
  }
  rows.Radio(0, "geschweißtes Profil"_cp, 0, &p->rolled);
  if (p->rolled != 0) return;
  if (t == 0) {
    rows.Dimension("Schweißnahtdicke"_cp, "a", "", &p->a_o);
    return;
  }
  if (!(Double_Flange(t) || t == 11 || t == 15)) return;
  const bool both = detailed && Double_Flange(t);
  Weld_Choice(rows, &p->full_penetration_top, &p->a_o, both ? "o" : "",
              both ? " (oben durchgeschweißt)"_cp : " (durchgeschweißt)"_cp);
  if (both) {
    Weld_Choice(rows, &p->full_penetration_bottom, &p->a_u, "u", " (unten durchgeschweißt)"_cp);
  } else {
    p->a_u = p->a_o;
    p->full_penetration_bottom = p->full_penetration_top;
  }
}

// Tries the admitted types in list order on the name (a 0 in the list takes the name's type
// there); the first that fits becomes the profile's type and the library fills its dimensions.
// Fills the profile from the library; the stored name keeps its spelling (its padding) when it is
// the name the library gives.
void Fill_From_Library(ProfileRecord* profile, ProfileBlock& block) {
  char before[kProfileNameSize];
  std::memcpy(before, profile->name, sizeof before);
  before[kProfileNameSize - 1] = '\0';
  Profile_From_Library(&block.lookup, profile);
  char a[kProfileNameSize], b[kProfileNameSize];
  std::memcpy(a, before, sizeof a);
  std::memcpy(b, profile->name, sizeof b);
  b[kProfileNameSize - 1] = '\0';
  Trim_Blanks(a);
  Trim_Blanks(b);
  if (std::strcmp(a, b) == 0) std::memcpy(profile->name, before, sizeof before);
}

bool Take_Library_Type(ProfileRecord* profile, ProfileBlock& block, const char* name,
                       int* allowed, int count) {
  // The profile's own type, admitted and the name's own, stays (an HE profile of the H class is
  // not made an I class by the order of the list).
  std::int32_t named = 0;
  if (profile->type > 0 && Admits(allowed, count, profile->type) && Profile_Type_From_Name(name, &named) &&
      named == profile->type) {
    Fill_From_Library(profile, block);
    return true;
  }
  for (int i = 0; i < count; ++i) {
    if (!Profile_Type_From_Name(name, &allowed[i])) continue;
    profile->type = allowed[i];
    Fill_From_Library(profile, block);
    return true;
  }
  return false;
}

void Refuse(int count, const int* allowed, int source, const char* message) {
  if (!State().message_shown) Profile_Type_Message(count, allowed, source, message);
}

void Library_Rows(Rows& rows, ProfileRecord* profile, ProfileBlock& block, int* allowed,
                  int count, int name_length, int layout, int radio_y, const char* message) {
  PageState& state = State();
  const ScreenStyle& s = Screen_Style;
  const int view = rows.view(), x = rows.x();
  // The manager's picture and button: on the radio rows with layout 1, else on a row of their
  // own.
  const int narrow = layout == 1 && name_length == 26;
  int bx = x + 20, by = rows.y();
  if (layout == 1) {
    // Beside the radio rows, the picture's bottom on the top of the name field below them.
    bx = x + (narrow ? 200 : 250);
    by = radio_y - 7;
  }
  int* cell = rows.Cell();
  Add_View_Bitmap(view, "bmp_t/Prof_ManagerS.bmp", bx, by, bx + 40, by + 30, -1);
  Add_View_Bitmap_Button(view, bx + 50, by + 4, 24, 22, "bmp_t/but_options.bmp", 0, -1, 0,
                         "Profilmanager aufrufen", 1, &block.button, cell);
  if (layout != 1) rows.y() += 36;

  if (block.button != 0) {
    state.message_shown = false;
    if (state.manager_present) {
      char trimmed[kProfileNameSize];
      std::strncpy(trimmed, block.name, sizeof trimmed - 1);
      trimmed[sizeof trimmed - 1] = '\0';
      Trim_Blanks(trimmed);
      Set_Profile_Manager_Default(trimmed);
      Set_Profile_Manager_Filter(Manager_Filter(allowed, count).c_str());
    }
    if (const char* chosen = Run_Profile_Manager(1)) {
      std::strncpy(block.name, chosen, sizeof block.name - 1);
      block.name[sizeof block.name - 1] = '\0';
    }
    Find_Library_Profile(&block.lookup, block.name);
    block.button = 0;
    // A manager left without a choice, with no name before, gives nothing to check.
    if (!Is_Blank(block.name) && !Take_Library_Type(profile, block, block.name, allowed, count)) {
      Refuse(count, allowed, kProfileLibrary, message);
      block.name[0] = '\0';
    }
  } else if (!Is_Blank(profile->name)) {
    Find_Library_Profile(&block.lookup, profile->name);
    if (!Take_Library_Type(profile, block, profile->name, allowed, count)) {
      Refuse(count, allowed, kProfileLibrary, message);
      block.name[0] = '\0';
      Remove_Blanks(profile->name);
      Pad_With_Blanks(profile->name, kProfileNameSize);
    }
  }

  int* name_cell = rows.Cell(state.manager_present ? 0 : rows.editable());
  Add_View_Text(view, x, rows.y(), "Profilname", s.font_normal, rows.text_colour(), 0);
  Add_View_Text_Field(view, x + Rows::kFieldX - 60, rows.y(), profile->name, s.font_normal,
                      rows.text_colour(), name_cell);
  if (name_length >= 1 && name_length <= 39) Limit_Text_Field_Length(view, name_length);
  rows.y() += rows.row();
}

}  // namespace

void Reset_Profile_Page_Counter(int count) { State().counter = count; }

void Profile_Type_Message(int count, const int* allowed, int source, const char* message) {
  static const struct {
    int type;
    const char* entry;
  } kLetters[] = {{4, " 'I' "},  {5, " 'H' "},  {7, " 'D' "},     {10, " 'S' "},
                  {13, " 'W' "}, {3, " 'L' "},  {12, " 'U' "},    {6, " 'C' "},
                  {11, " 'T' "}, {15, " 'I/2' "}, {9, " 'Kreisrohr' "}, {8, " 'Rechteckrohr' "},
                  {14, " 'Z' "}};
  static const struct {
    int type;
    const char* line;
  } kOwnLines[] = {{1, " 'Flachstahl' "}, {2, " 'Rundstahl' "}, {16, " 'Hohlkasten' "},
                   {17, " 'Trapezprofil' "}};
  Init_Message();
  if (message && *message) Fill_Message(message);
  if (source == kProfileLibrary) {
    Fill_Message("Gewählter Profiltyp ist in der Bibliothek nicht vorhanden."_cp);
  } else {
    Fill_Message("Gewählter Profiltyp kann nicht berechnet werden"_cp);
  }
  Fill_Message("Bitte wählen Sie ein Profil des Typs"_cp);
  // The entries collected in lines of at most 80 characters, broken between entries.
  std::vector<std::string> lines(1);
  auto add = [&lines](const char* entry) {
    if (!lines.back().empty() && lines.back().size() + std::strlen(entry) > kMessageLineWidth)
      lines.emplace_back();
    lines.back() += entry;
  };
  for (int i = 0; allowed && i < count && i < kMaxAllowed && allowed[i] >= 0; ++i) {
    const int type = allowed[i];
    for (const auto& l : kLetters)
      if (type == 0 || type == l.type) add(l.entry);
    if (source != kProfileLibrary)
      for (const auto& o : kOwnLines)
        if (type == 0 || type == o.type) Fill_Message(o.line);
  }
  for (const std::string& line : lines)
    if (!line.empty()) Fill_Message(line.c_str());
  Draw_Message();
  State().message_shown = true;
}

int Build_Profile_Page(ProfileRecord* profile, int view, int x, int* y, int row_height,
                       int radio_height, int panel_height, int editable, int* allowed,
                       int flags, int /*reserved*/, int detailed, int name_length, int layout,
                       const char* message) {
  if (!y) return 0;
  if (!profile || !allowed) return *y;
  PageState& state = State();
  if (!state.initialised) {
    state.initialised = true;
    for (ProfileBlock& b : state.blocks) state.manager_present = Init_Profile_Lookup(&b.lookup);
    profile->profile_manager = state.manager_present;
  }
  const int index = state.counter < 0 ? 0
                    : state.counter < kProfilePageBlocks ? state.counter
                                                         : kProfilePageBlocks - 1;
  ProfileBlock& block = state.blocks[index];
  const int count = Allowed_Count(allowed);
  const int single = count == 1 && allowed[0] != 0 ? allowed[0] : 0;
  const int application = CurOb_Application_Number();
  const int classes =
      application == 160 || application == 162 || application == 163 || application == 180 ? 18
                                                                                            : 16;
  Fill_Classes(block, editable, allowed, count);
  Rows rows(view, x, y, row_height, radio_height, editable);

  const int radio_y = *y;
  rows.Radio(0, "Profil aus Profilmanager", kProfileLibrary, &profile->source);
  rows.Radio(0, "parametrisiertes Stahlprofil", kProfileParametric, &profile->source);
  if (profile->source == kProfileLibrary) {
    const char* fixed = single == 3 ? "L-Profil" : single == 4 ? "I-Profil"
                        : single == 8 ? "Rechteckrohr" : single == 9 ? "Kreisrohr"
                        : single == 11 ? "T-Profil" : nullptr;
    if (fixed)
      Add_View_Text(view, x + 180, radio_y, fixed, Screen_Style.font_normal, rows.text_colour(), 0);
    Library_Rows(rows, profile, block, allowed, count, name_length, layout, radio_y, message);
  } else if (profile->source == kProfileParametric) {
    if (single) {
      profile->type = single;
    } else {
      Add_View_Text(view, x, *y, "Profilklasse", Screen_Style.font_normal, rows.text_colour(), 0);
      Add_View_Option_List(view, x + Rows::kFieldX - 60, *y, block.classes,
                           Screen_Style.font_normal, 12, classes, &profile->type, rows.Cell());
      *y += row_height;
      if (count > 0 && !Admits(allowed, count, profile->type)) {
        // An empty section (no class given yet, as in a new position) takes the class the input
        // check gives it without a word: the I-section where the block admits it, else the flat
        // bar. Only a class given that the block does not admit is refused.
        if (profile->type == kProfileDefault) {
          profile->type = Admits(allowed, count, kIProfile) ? kIProfile
                          : Admits(allowed, count, kFlatBar) ? kFlatBar
                                                              : allowed[0];
        } else {
          state.message_shown = false;
          Profile_Type_Message(count, allowed, kProfileParametric, message);
          profile->type = allowed[0];
        }
      }
    }
    profile->name[0] = '\0';
    Pad_With_Blanks(profile->name, kProfileNameSize);
    if (profile->type <= 0 || profile->type >= kProfileTypeCount) {
      rows.Separator();
    } else {
      if (single) {
        rows.Separator();
        rows.Title(Class_Title(profile->type));
      }
      Dimension_Rows(rows, profile, detailed);
      if (profile->type == 8 || profile->type == 9) {
        rows.Radio(0, "kaltgefertigt", 0, &profile->hot_finished);
        rows.Radio(0, "warmgefertigt", 1, &profile->hot_finished);
      }
    }
    if (profile->type >= 0 && profile->type < kProfileTypeCount) Execution_Rows(rows, profile, detailed);
  }
  if (flags & 1)
    Add_Steel_Grade_Panel(&profile->material, view, x, y, row_height, radio_height, panel_height,
                          editable, rows.text_colour(), (flags & 6) | 0x40);
  Check_Profile(profile, nullptr, 0, "");
  ++state.counter;
  return *y;
}
