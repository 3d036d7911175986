#include "viewer/markup_text.h"

#include <cstdlib>
#include <sstream>

#include "codepage/codepage.h"
#include "codepage/font_symbols.h"

namespace print_list_view {
namespace {

constexpr unsigned char kMarkup = 0xCE;
constexpr unsigned char kHeadingMark = 0x40;

// The character the print font shows for a byte: its symbol for the font's symbol bytes, a blank
// for a control byte, else its code page 850 character.
std::string Printed(unsigned char c) {
  if (const char* symbol = Font_Symbol_Utf8(c)) return symbol;
  if (c < 0x20) return " ";
  const char byte = static_cast<char>(c);
  return Cp850_To_Utf8(std::string_view(&byte, 1));
}

// "C 1 r g b" or "C 768".
void Colour_Group(const std::string& group, TextStyle& style) {
  std::istringstream in(group);
  std::string c;
  long flag = 0, r = 0, g = 0, b = 0;
  in >> c >> flag;
  if (c != "C" || !in) return;
  if (flag == 768 || !(in >> r >> g >> b)) {
    style.colour = 0;
    return;
  }
  auto clamp = [](long v) { return static_cast<std::uint32_t>(v < 0 ? 0 : v > 255 ? 255 : v); };
  style.colour = clamp(r) << 16 | clamp(g) << 8 | clamp(b);
}

// "╬L a b c d": a horizontal line; its height is the last number.
void Line_Group(const std::string& group, std::vector<LineMark>* lines) {
  if (!lines) return;
  std::istringstream in(group.substr(2));
  double v = 0, last = 1.0;
  int n = 0;
  while (in >> v) {
    last = v;
    ++n;
  }
  if (n == 0) return;
  LineMark mark;
  mark.height = last < 0 ? 0 : last > 1 ? 1 : last;
  lines->push_back(mark);
}

}  // namespace

std::vector<Glyph> Read_Markup_Line(std::string_view text, MarkupState& state,
                                    std::vector<LineMark>* lines) {
  std::vector<Glyph> out;
  TextStyle& st = state.style;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c == '\t') {
      out.push_back(Glyph{"", true, st});
      continue;
    }
    if (c != kMarkup) {
      out.push_back(Glyph{Printed(c), false, st});
      continue;
    }
    if (i + 1 >= text.size()) break;  // a command cut off at the end prints nothing
    const auto command = static_cast<unsigned char>(text[++i]);
    switch (command) {
      case 'r': {
        const std::uint32_t colour = st.colour;
        st = TextStyle{};
        st.colour = colour;
        break;
      }
      case '\\': st.script = -1; break;
      case '/': st.script = 1; break;
      case 'H': case 'B': case 'b': st.bold = true; break;
      case 'S': st.bold = true; st.italic = true; break;
      case 's': st.italic = true; break;
      case 'u': st.underline = true; break;
      case '_': st.bold = true; st.underline = true; break;
      case 't': out.push_back(Glyph{"", true, st}); break;
      case kHeadingMark: break;
      case '{': {
        const std::size_t end = text.find('}', i + 1);
        const std::string group(text.substr(i + 1, end == std::string_view::npos
                                                        ? std::string_view::npos
                                                        : end - i - 1));
        std::size_t k = 0;
        while (k < group.size() && group[k] == ' ') ++k;
        const std::string body = group.substr(k);
        if (!body.empty() && body[0] == 'C') Colour_Group(body, st);
        if (body.size() >= 2 && static_cast<unsigned char>(body[0]) == kMarkup && body[1] == 'L')
          Line_Group(body, lines);
        i = end == std::string_view::npos ? text.size() : end;
        break;
      }
      default:
        break;  // an unknown command prints nothing
    }
  }
  // A text style, an index or an exponent ends with its line; only the colour carries on.
  TextStyle next;
  next.colour = st.colour;
  st = next;
  return out;
}

std::string Plain_Text(std::string_view cp850) {
  MarkupState state;
  std::string out;
  for (const Glyph& g : Read_Markup_Line(cp850, state)) out += g.tab ? " " : g.utf8;
  return out;
}

}  // namespace print_list_view
