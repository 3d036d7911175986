#include "viewer/print_list_reader.h"

#include <cerrno>
#include <cfloat>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>

#include "codepage/codepage.h"
#include "platform/zuzivazevu/input_files.h"

namespace print_list_view {
namespace {

constexpr std::size_t kLongestLine = 100000;  // no line the writers produce comes near this
constexpr double kLargestLength = 1000.0;     // cm; larger values are no print-list values
// The extent of a graphic block may be given in the drawing's own units (the imported-section
// pictures give it in mm of the section); the block is scaled to the page in any case.
constexpr double kLargestExtent = 1.0e9;
constexpr int kMostTabs = 100;

// Thrown inside the reader only; Parse_Print_List turns it into its error result.
struct ReadError {
  int line;
  std::string reason;
};

class Lines {
 public:
  explicit Lines(std::string_view bytes) : bytes_(bytes) {}

  // The next line without its line feed (and carriage return); false at the end of the input.
  bool Next(std::string& line) {
    if (pos_ >= bytes_.size()) return false;
    std::size_t end = bytes_.find('\n', pos_);
    if (end == std::string_view::npos) end = bytes_.size();
    if (end - pos_ > kLongestLine) throw ReadError{number_ + 1, "Zeile zu lang"_cp};
    line.assign(bytes_.substr(pos_, end - pos_));
    if (!line.empty() && line.back() == '\r') line.pop_back();
    pos_ = end + 1;
    ++number_;
    return true;
  }

  // The next line that must exist inside a block.
  std::string Must(const char* what) {
    std::string line;
    if (!Next(line))
      throw ReadError{number_, std::string("Druckliste endet vorzeitig in "_cp) + what};
    return line;
  }

  int number() const { return number_; }

 private:
  std::string_view bytes_;
  std::size_t pos_ = 0;
  int number_ = 0;
};

bool Starts(const std::string& line, const char* word) { return line.rfind(word, 0) == 0; }

// The words of a line, split at white space as a stream in the classic locale splits them.
std::vector<std::string> Tokens(const std::string& line) {
  const auto space = [](char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
  };
  std::vector<std::string> tokens;
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && space(line[i])) ++i;
    const std::size_t start = i;
    while (i < line.size() && !space(line[i])) ++i;
    if (i > start) tokens.emplace_back(line, start, i - start);
  }
  return tokens;
}

double To_Double(const std::string& token, int line) {
  // A decimal number of the writers, read by the exact conversion of the standard library (the
  // nearest double, as strtod gives it); any other form, and a number below the normal range,
  // which strtod reports as out of range, is read by strtod.
  const char* const first = token.data();
  const char* const last = first + token.size();
  double v = 0;
  const auto read = std::from_chars(first, last, v);
  if (read.ec == std::errc() && read.ptr == last && std::isfinite(v) &&
      (v == 0 || std::fabs(v) >= DBL_MIN)) {
    if (std::fabs(v) > 1e12) throw ReadError{line, "keine Zahl: "_cp + token};
    return v;
  }
  errno = 0;
  char* end = nullptr;
  v = std::strtod(token.c_str(), &end);
  if (end == token.c_str() || *end != '\0' || errno == ERANGE || !std::isfinite(v) ||
      std::fabs(v) > 1e12)
    throw ReadError{line, "keine Zahl: "_cp + token};
  return v;
}

long To_Integer(const std::string& token, int line) {
  errno = 0;
  char* end = nullptr;
  const long v = std::strtol(token.c_str(), &end, 0);  // decimal, or 0x... for flag words
  if (end == token.c_str() || *end != '\0' || errno == ERANGE || v > 0xFFFFFFFFL ||
      v < -0x7FFFFFFFL)
    throw ReadError{line, "keine ganze Zahl: "_cp + token};
  return v;
}

// A line of exactly `count` numbers (at least `count` with `at_least`).
std::vector<double> Numbers(const std::string& line, int number, std::size_t count,
                            bool at_least = false) {
  const std::vector<std::string> tokens = Tokens(line);
  if (tokens.size() < count || (!at_least && tokens.size() != count))
    throw ReadError{number, "unerwartete Zeile: "_cp + line};
  std::vector<double> values;
  for (const std::string& t : tokens) values.push_back(To_Double(t, number));
  return values;
}

// A number of the list taken as an int (cut towards zero); one beyond the range of int is no
// whole number the list can mean.
int Whole_Number(double v, int line) {
  if (!(v >= static_cast<double>(INT_MIN) && v <= static_cast<double>(INT_MAX))) {
    char text[32];
    std::snprintf(text, sizeof text, "%.0f", v);
    throw ReadError{line, "keine ganze Zahl: "_cp + std::string(text)};
  }
  return static_cast<int>(v);
}

double Length(double v, int line) {
  if (std::fabs(v) > kLargestLength) throw ReadError{line, "Wert außerhalb der Seite"_cp};
  return v;
}

// "unit value" of a head line.
double Unit_Value(const std::string& line, int number, int* unit = nullptr) {
  const std::vector<double> v = Numbers(line, number, 2);
  if (unit) *unit = Whole_Number(v[0], number);
  return Length(v[1], number);
}

// The next line of a block as numbers (see Numbers), read before its number is taken.
std::vector<double> Next_Numbers(Lines& lines, const char* what, std::size_t count,
                                 bool at_least = false) {
  const std::string line = lines.Must(what);
  return Numbers(line, lines.number(), count, at_least);
}

double Next_Unit_Value(Lines& lines, const char* what, int* unit = nullptr) {
  const std::string line = lines.Must(what);
  return Unit_Value(line, lines.number(), unit);
}

void Read_Tabs(Lines& lines, ParagraphFormat& f) {
  f.has_tabs = true;
  f.tabs.clear();
  f.tab_step = 0.0;
  const std::string first = lines.Must("Tabulatoren"_cp);
  const std::vector<std::string> t = Tokens(first);
  if (t.empty()) throw ReadError{lines.number(), "Tabulatorzeile leer"_cp};
  const long kind = To_Integer(t[0], lines.number());
  if ((kind & 2) != 0) {
    if (t.size() != 1) throw ReadError{lines.number(), "unerwartete Zeile: "_cp + first};
    const double step = Next_Unit_Value(lines, "Tabulatoren"_cp, &f.tab_step_unit);
    f.tab_step = step;
    return;
  }
  if (t.size() != 2) throw ReadError{lines.number(), "unerwartete Zeile: "_cp + first};
  const long count = To_Integer(t[1], lines.number());
  if (count < 0 || count > kMostTabs)
    throw ReadError{lines.number(), "Anzahl der Tabulatoren falsch"_cp};
  for (long i = 0; i < count; ++i) {
    TabStop stop;
    stop.position = Next_Unit_Value(lines, "Tabulatoren"_cp, &stop.unit);
    f.tabs.push_back(stop);
  }
}

// The head of a paragraph up to and including its closing "-1".
ParagraphFormat Read_Head(Lines& lines) {
  ParagraphFormat f;
  const std::string flag_line = lines.Must("einem Absatzkopf"_cp);
  const std::vector<std::string> ft = Tokens(flag_line);
  if (ft.size() != 1) throw ReadError{lines.number(), "Absatzkopf erwartet: "_cp + flag_line};
  f.flags = static_cast<unsigned>(To_Integer(ft[0], lines.number()));
  // Lines of head callbacks: the writers of this program never set them.
  if ((f.flags & 0x3) != 0)
    throw ReadError{lines.number(), "Absatzkopf mit unbekannten Zeilen"_cp};
  const double style = Next_Numbers(lines, "einem Absatzkopf"_cp, 1)[0];
  f.style = Whole_Number(style, lines.number());
  if ((f.flags & 0x10) != 0)
    f.space_before = Next_Unit_Value(lines, "einem Absatzkopf"_cp);
  if ((f.flags & 0x20) != 0) {
    const std::vector<double> v = Next_Numbers(lines, "einem Absatzkopf"_cp, 4);
    f.left_indent = Length(v[1], lines.number());
    f.second_indent = Length(v[3], lines.number());
  }
  if ((f.flags & 0x40) != 0) Read_Tabs(lines, f);
  if ((f.flags & 0x400) != 0) {
    f.line_factor = Next_Numbers(lines, "einem Absatzkopf"_cp, 1)[0];
    if (!(f.line_factor > 0.05 && f.line_factor < 20))
      throw ReadError{lines.number(), "Zeilenfaktor falsch"_cp};
  }
  if ((f.flags & 0x800) != 0)
    f.second_spacing = Next_Unit_Value(lines, "einem Absatzkopf"_cp);
  if ((f.flags & 0x200) != 0) Next_Numbers(lines, "einem Absatzkopf"_cp, 2);
  const std::string close = lines.Must("einem Absatzkopf"_cp);
  if (Tokens(close) != std::vector<std::string>{"-1"})
    throw ReadError{lines.number(), "Ende des Absatzkopfs fehlt: "_cp + close};
  return f;
}

void Add(PrintListDocument& d, ItemKind kind, int line) {
  Item item;
  item.kind = kind;
  item.line = line;
  d.items.push_back(std::move(item));
}

// "#LAYOUT NAME values..." (BOOKMARK: kind length text).
void Read_Layout(const std::string& line, int number, PrintListDocument& d) {
  Item item;
  item.kind = ItemKind::kLayout;
  item.line = number;
  std::istringstream in(line.substr(8));
  in >> item.name;
  if (item.name.empty()) throw ReadError{number, "Layoutsatz ohne Namen"_cp};
  if (item.name == "BOOKMARK") {
    // "#LAYOUT BOOKMARK kind length text": the text may hold blanks, so it is taken by length.
    std::size_t pos = 8 + line.substr(8).find("BOOKMARK") + 8;
    auto word = [&]() {
      while (pos < line.size() && line[pos] == ' ') ++pos;
      const std::size_t start = pos;
      while (pos < line.size() && line[pos] != ' ') ++pos;
      return line.substr(start, pos - start);
    };
    const std::string kind = word();
    const std::string length = word();
    item.values.push_back(static_cast<double>(To_Integer(kind, number)));
    const long n = To_Integer(length, number);
    if (n >= 0) {
      // One blank, then n bytes of text.
      if (pos + 1 + static_cast<std::size_t>(n) > line.size())
        throw ReadError{number, "Lesezeichen zu kurz"_cp};
      item.text = line.substr(pos + 1, static_cast<std::size_t>(n));
    } else if (n != -1) {
      throw ReadError{number, "Lesezeichen falsch"_cp};
    }
  } else {
    std::string t;
    while (in >> t) item.values.push_back(To_Double(t, number));
  }
  d.items.push_back(std::move(item));
}

// A text line of an open paragraph or a record between its lines.
void Read_Para_Line(const std::string& line, int number, PrintListDocument& d) {
  if (Starts(line, "#LAYOUT ")) {
    Read_Layout(line, number, d);
    return;
  }
  std::string text = !line.empty() && line[0] == ' ' ? line.substr(1) : line;
  // A page break written through the paragraph writer arrives as a text line.
  if (Starts(text, "#NEWPAGE")) {
    Add(d, ItemKind::kNewPage, number);
    return;
  }
  if (!line.empty() && line[0] == '#')
    throw ReadError{number, "unerwartete Steuerzeile im Absatz: "_cp + line};
  Item item;
  item.kind = ItemKind::kTextLine;
  item.line = number;
  item.text = std::move(text);
  d.items.push_back(std::move(item));
}

void Read_Paragraph_Block(Lines& lines, PrintListDocument& d) {
  for (;;) {
    Item begin;
    begin.kind = ItemKind::kParagraphBegin;
    begin.line = lines.number() + 1;
    begin.format = Read_Head(lines);
    d.items.push_back(std::move(begin));
    for (;;) {
      const std::string line = lines.Must("einem Absatz"_cp);
      if (Starts(line, "#END_OF_TEXT")) break;
      Read_Para_Line(line, lines.number(), d);
    }
    const std::string end_line = lines.Must("einem Absatzende"_cp);
    const std::vector<std::string> et = Tokens(end_line);
    if (et.size() != 1) throw ReadError{lines.number(), "Absatzende erwartet: "_cp + end_line};
    const unsigned flags = static_cast<unsigned>(To_Integer(et[0], lines.number()));
    Item end;
    end.kind = ItemKind::kParagraphEnd;
    end.line = lines.number();
    if ((flags & 0x1000) != 0) end.space = Next_Unit_Value(lines, "einem Absatzende"_cp);
    d.items.push_back(std::move(end));
    if ((flags & 0x4) != 0) continue;  // the next head follows in this block
    const std::string close = lines.Must("einem Absatzende"_cp);
    if (Tokens(close) != std::vector<std::string>{"-1"})
      throw ReadError{lines.number(), "Ende des Absatzblocks fehlt: "_cp + close};
    return;
  }
}

void Read_Table(Lines& lines, PrintListDocument& d) {
  Item item;
  item.kind = ItemKind::kTable;
  item.line = lines.number();
  Table& t = item.table;
  const std::vector<double> counts = Next_Numbers(lines, "einer Tabelle"_cp, 3);
  int head = 0;
  for (double c : counts) {
    if (c < 0 || c > 1000) throw ReadError{lines.number(), "Tabellenkopf falsch"_cp};
    head += static_cast<int>(c);
  }
  for (int i = 0; i < head; ++i) {
    std::string line = lines.Must("einer Tabelle"_cp);
    if (Starts(line, "#")) throw ReadError{lines.number(), "Tabellenkopf zu kurz"_cp};
    t.head_texts.push_back(!line.empty() && line[0] == ' ' ? line.substr(1) : line);
  }
  std::string line = lines.Must("einer Tabelle"_cp);
  if (Starts(line, "#END_OF_TEXT")) {
    d.items.push_back(std::move(item));
    return;
  }
  const std::vector<double> layout = Numbers(line, lines.number(), 4, true);
  if (layout[0] < 0 || layout[0] > 10 || layout[1] < 0 || layout[1] > 10)
    throw ReadError{lines.number(), "Tabellenkopf falsch"_cp};
  const int header_lines = static_cast<int>(layout[0] + layout[1]);
  const int rule_count = layout.size() >= 5 ? Whole_Number(layout[4], lines.number()) : 0;
  if (rule_count < 0 || rule_count > 1000) throw ReadError{lines.number(), "Anzahl der Linien falsch"_cp};
  if (rule_count > 0) {
    t.rules = Next_Numbers(lines, "einer Tabelle"_cp, 0, true);
    for (double& r : t.rules) r = Length(r, lines.number());
  }
  bool first = true;
  for (;;) {
    line = lines.Must("einer Tabelle"_cp);
    if (Starts(line, "#END_OF_TEXT")) break;
    // A table of several columns without rules still writes an empty rule line.
    if (first && rule_count == 0 && line.empty()) {
      first = false;
      continue;
    }
    first = false;
    if (Starts(line, "#")) throw ReadError{lines.number(), "Tabelle ohne Ende"_cp};
    std::string text = !line.empty() && line[0] == ' ' ? line.substr(1) : line;
    if (static_cast<int>(t.header_lines.size()) < header_lines)
      t.header_lines.push_back(std::move(text));
    else
      t.rows.push_back(std::move(text));
  }
  d.items.push_back(std::move(item));
}

// The name of a picture after "%FONT%" and its "\" or "/", to the line end.
std::string Symbol_Name(const std::string& rest) {
  std::string name = rest;
  const std::size_t at = name.find("%FONT%");
  if (at != std::string::npos) name = name.substr(at + 6);
  while (!name.empty() && (name[0] == '\\' || name[0] == '/' || name[0] == ' ')) name.erase(0, 1);
  while (!name.empty() && (name.back() == ' ' || name.back() == '\t')) name.pop_back();
  return name;
}

// The records of a graphic block as a stream of fields over its lines: numbers separated by blanks
// or line ends, texts between the guillemets, names to the line end.
class RecordScanner {
 public:
  explicit RecordScanner(Lines& lines) : lines_(lines) {}

  // The next record number, or false at the end record -1.
  bool Next_Record(int* number) {
    record_ = 0;
    if (!Skip_Blanks()) throw ReadError{lines_.number(), "Grafik ohne Ende"_cp};
    const double v = To_Double(Token(), lines_.number());
    if (v == -1.0) return false;
    *number = Whole_Number(v, lines_.number());
    record_ = *number;
    return true;
  }
  double Number() {
    if (!Skip_Blanks()) Incomplete();
    return To_Double(Token(), lines_.number());
  }
  int Whole() { return Whole_Number(Number(), lines_.number()); }
  int Count() {
    const int n = Whole();
    if (n < 0 || n > kMostGraphicCount) {
      char text[80];
      std::snprintf(text, sizeof text, "Anzahl %d in Grafiksatz %d", n, record_);
      throw ReadError{lines_.number(), text};
    }
    return n;
  }
  // A text between 0xAE and 0xAF on the current line.
  std::string Text() {
    if (!Skip_Blanks() || line_[pos_] != '\xAE') Incomplete();
    const std::size_t close = line_.find('\xAF', pos_ + 1);
    if (close == std::string::npos) Incomplete();
    std::string text = line_.substr(pos_ + 1, close - pos_ - 1);
    pos_ = close + 1;
    return text;
  }
  // The rest of the current line.
  std::string Rest() {
    if (!Skip_Blanks()) Incomplete();
    std::string rest = line_.substr(pos_);
    pos_ = line_.size();
    return rest;
  }
  // Skips the hex bytes of a picture from "{" to "}".
  void Skip_Bytes() {
    if (!Skip_Blanks() || line_[pos_] != '{') Incomplete();
    for (;;) {
      const std::size_t close = line_.find('}', pos_);
      if (close != std::string::npos) {
        pos_ = close + 1;
        return;
      }
      pos_ = line_.size();
      if (!lines_.Next(line_)) Incomplete();
      pos_ = 0;
    }
  }

 private:
  [[noreturn]] void Incomplete() {
    char text[60];
    std::snprintf(text, sizeof text, "Grafiksatz %d unvollst\x84ndig", record_);
    throw ReadError{lines_.number(), text};
  }
  // Moves to the next field; false at the end of the input or at a block's keyword line (which
  // a record never contains).
  bool Skip_Blanks() {
    for (;;) {
      while (pos_ < line_.size() && (line_[pos_] == ' ' || line_[pos_] == '\t')) ++pos_;
      if (pos_ < line_.size()) return true;
      if (!lines_.Next(line_)) return false;
      pos_ = 0;
      if (!line_.empty() && line_[0] == '#') {
        if (record_ != 0) Incomplete();
        throw ReadError{lines_.number(), "Grafik ohne Ende"_cp};
      }
    }
  }
  std::string Token() {
    const std::size_t end = line_.find_first_of(" \t", pos_);
    std::string token = line_.substr(pos_, end == std::string::npos ? std::string::npos : end - pos_);
    pos_ = end == std::string::npos ? line_.size() : end;
    return token;
  }

  Lines& lines_;
  std::string line_;
  std::size_t pos_ = 0;
  int record_ = 0;
};

// Reads the fields of one record by its number.
GraphicRecord Read_Record(RecordScanner& in, int number, int line) {
  GraphicRecord r;
  r.number = number;
  auto numbers = [&](int n) {
    for (int i = 0; i < n; ++i) r.values.push_back(in.Number());
  };
  switch (number) {
    case 30: case 31: case 52: case 53: case 59: case 60: case 61:
      break;
    case 4: case 6: case 7: case 8: case 13: case 16: case 20: case 21: case 62:
      numbers(1);
      break;
    case 14: case 23:
      numbers(2);
      break;
    case 50: case 51:
      numbers(3);
      break;
    case 1: case 24:
      numbers(4);
      break;
    case 2: case 3:
      numbers(2);
      r.text = in.Text();
      break;
    case 9: case 10:
      numbers(5);
      r.text = in.Text();
      break;
    case 27: case 34:
      numbers(2);
      r.text = Symbol_Name(in.Rest());
      break;
    case 18: {
      const int n = in.Count();
      r.values.push_back(n);
      numbers(2 * n);
      break;
    }
    case 38: {
      const int n = in.Count();
      r.values.push_back(n);
      numbers(n + 1);
      break;
    }
    case 75: {
      const int flags = in.Whole();
      r.values.push_back(flags);
      numbers(2);
      if (flags & 0x30) numbers(1);
      if (flags & 0x1) numbers(2);
      if (flags & 0xE) numbers(2);
      r.text = in.Text();
      if (flags & 0x1000) in.Skip_Bytes();
      break;
    }
    default: {
      char text[40];
      std::snprintf(text, sizeof text, "unbekannter Grafiksatz %d", number);
      throw ReadError{line, text};
    }
  }
  return r;
}

// The flag line of three captions and the lines of the captions it announces.
void Read_Captions(Lines& lines, Graphic& g) {
  const std::vector<double> flags = Next_Numbers(lines, "einer Grafik"_cp, 3);
  for (double flag : flags)
    if (flag == 1.0) g.captions.push_back(lines.Must("einer Grafik"_cp));
}

void Read_Graphic(Lines& lines, PrintListDocument& d) {
  Item item;
  item.kind = ItemKind::kGraphic;
  item.line = lines.number();
  Graphic& g = item.graphic;
  Read_Captions(lines, g);
  Read_Captions(lines, g);
  std::vector<double> mode_line = Next_Numbers(lines, "einer Grafik"_cp, 1, true);
  std::size_t k = 0;
  long flags = 0;
  if (mode_line[0] == -999) {
    if (mode_line.size() < 3) throw ReadError{lines.number(), "Grafikkopf falsch"_cp};
    flags = static_cast<long>(mode_line[1]);
    k = 2;
  }
  const int mode = Whole_Number(mode_line[k], lines.number());
  std::vector<double> extent(mode_line.begin() + static_cast<long>(k) + 1, mode_line.end());
  if (extent.empty()) {
    if ((flags & 0x10000) != 0) Next_Numbers(lines, "einer Grafik"_cp, 4);
    extent = Next_Numbers(lines, "einer Grafik"_cp, 4);
  }
  if (extent.size() != 4) throw ReadError{lines.number(), "Ausdehnung der Grafik falsch"_cp};
  for (double v : extent)
    if (std::fabs(v) > kLargestExtent) throw ReadError{lines.number(), "Wert außerhalb der Seite"_cp};
  g.x1 = extent[0];
  g.x2 = extent[1];
  g.y1 = extent[2];
  g.y2 = extent[3];
  if (mode == 3) Next_Numbers(lines, "einer Grafik"_cp, 1);
  RecordScanner in(lines);
  int number = 0;
  while (in.Next_Record(&number)) {
    GraphicRecord r = Read_Record(in, number, lines.number());
    if (number == 27 || number == 34 || number == 75) g.symbols.push_back(r.text);
    g.records.push_back(std::move(r));
  }
  d.items.push_back(std::move(item));
}

void Read(std::string_view bytes, PrintListDocument& d) {
  Lines lines(bytes);
  std::string line;
  while (lines.Next(line)) {
    if (Starts(line, "#SHOWPARA")) {
      Read_Paragraph_Block(lines, d);
    } else if (Starts(line, "#SHOWTABLE")) {
      Read_Table(lines, d);
    } else if (Starts(line, "#SHOWGRAFIC")) {
      Read_Graphic(lines, d);
    } else if (Starts(line, "#NEWPAGE")) {
      Add(d, ItemKind::kNewPage, lines.number());
    } else if (Starts(line, "#CONTENTS")) {
      Item item;
      item.kind = ItemKind::kContents;
      item.line = lines.number();
      item.text = lines.Must("einem Inhaltseintrag"_cp);
      if (Starts(item.text, "#")) throw ReadError{lines.number(), "Inhaltseintrag fehlt"_cp};
      d.items.push_back(std::move(item));
    } else if (Starts(line, "#LAYOUT ")) {
      Read_Layout(line, lines.number(), d);
    } else if (Starts(line, "#SETFLAGS") || Starts(line, "#SETYPOS") ||
               Starts(line, "#SETMARGINS")) {
      // Commands of the imported-section pictures, each with a line of numbers: kept as layout
      // items without effect, as nothing says what they do to the page.
      Item item;
      item.kind = ItemKind::kLayout;
      item.line = lines.number();
      item.name = Tokens(line)[0].substr(1);
      item.values = Next_Numbers(lines, "einem Layoutbefehl"_cp, 1, true);
      d.items.push_back(std::move(item));
    } else if (Tokens(line).empty() || Tokens(line) == std::vector<std::string>{"0"}) {
      // empty lines between blocks, the zero line after a graphic
    } else if (line[0] == ' ') {
      // text outside a block: shown as an ordinary line
      Item item;
      item.kind = ItemKind::kTextLine;
      item.line = lines.number();
      item.text = line.substr(1);
      d.items.push_back(std::move(item));
    } else {
      throw ReadError{lines.number(), "unerwartete Zeile: "_cp + line.substr(0, 60)};
    }
  }
}

}  // namespace

bool Parse_Print_List(std::string_view bytes, PrintListDocument* document, std::string* error) {
  PrintListDocument local;
  PrintListDocument& d = document ? *document : local;
  d.items.clear();
  try {
    Read(bytes, d);
  } catch (const ReadError& e) {
    if (error) {
      char where[40];
      std::snprintf(where, sizeof where, "%d", e.line);
      *error = "Druckliste fehlerhaft, Zeile "_cp + std::string(where) + ": " + e.reason;
    }
    return false;
  }
  if (error) error->clear();
  return true;
}

bool Read_Print_List_File(const std::string& path, PrintListDocument* document,
                          std::string* error) {
  // A print list is read as every input file: a regular file of bounded size, so that a device,
  // a FIFO or an endless file in its place ends the read at once with its reason.
  std::string bytes;
  if (!Read_Disk_Input_File(path.c_str(), &bytes)) {
    const int reason = errno;
    if (error)
      *error = "Druckliste nicht lesbar: "_cp + Utf8_To_Cp850(path) + ": " +
               Utf8_To_Cp850(Input_Failure_Text(reason));
    return false;
  }
  return Parse_Print_List(bytes, document, error);
}

}  // namespace print_list_view
