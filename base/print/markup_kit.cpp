#include "base/print/markup_kit.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string>

#include "codepage/codepage.h"
#include "base/print/print_paragraphs.h"

int EC3_1_8_Note_Flag = 0;
const char* const Print_Line_Prefix = "";
const char* const Print_Multiplication_Point = "╬/.╬r"_cp;
int Written_Failure_Flag = 0;

namespace {

constexpr int kColourOn = 1;
constexpr int kColourOff = 768;
constexpr std::size_t kMaxCopyLength = 200;
constexpr unsigned char kMarkupByte = 0xCE;

int markers_suppressed = 0;

// Longest result: colour switch, "╬H", 200 characters, " !!" and colour off.
using TextBuffer = char[kMaxCopyLength + 64];

const char* Colour(TextBuffer& buffer, int red, int green, int blue) {
  std::snprintf(buffer, sizeof buffer, "%s%d %d %d %d}", "╬{C "_cp, kColourOn, red, green, blue);
  return buffer;
}

const char* Grey_On() { static TextBuffer b; return Colour(b, 110, 110, 110); }
const char* Violet_On() { static TextBuffer b; return Colour(b, 165, 75, 165); }
const char* Blue_On() { static TextBuffer b; return Colour(b, 40, 140, 255); }
const char* Red_On() { static TextBuffer b; return Colour(b, 230, 0, 0); }
const char* Off() {
  static TextBuffer b;
  std::snprintf(b, sizeof b, "%s%d}", "╬{C "_cp, kColourOff);
  return b;
}

// colour on, the middle text(s), colour off.
const char* Wrap(TextBuffer& buffer, const char* on, const char* first, const char* second = "",
                 const char* third = "") {
  std::size_t used = 0;
  for (const char* part : {on, first, second, third, Off()}) {
    const std::size_t length = std::min(std::strlen(part), sizeof buffer - 1 - used);
    std::memcpy(buffer + used, part, length);
    used += length;
  }
  buffer[used] = '\0';
  return buffer;
}

const char* Marker(TextBuffer& buffer, const char* on, const char* text) {
  if (markers_suppressed) {
    buffer[0] = '\0';
    return buffer;
  }
  return Wrap(buffer, on, text);
}

const char* Safe(const char* text) { return text ? text : ""; }

// Translation of code page 850 into code page 1252 for texts that leave the print list.
std::array<unsigned char, 256> Build_Translate_Table() {
  std::array<unsigned char, 256> table{};
  for (int b = 0; b < 256; ++b) {
    const char byte = static_cast<char>(b);
    table[b] = static_cast<unsigned char>(Cp850_To_Cp1252(std::string_view(&byte, 1))[0]);
  }
  auto set = [&table](std::initializer_list<int> bytes, unsigned char to) {
    for (int b : bytes) table[b] = to;
  };
  set({0x0F}, 0xA4);  // ¤
  set({0x14}, 0xB6);  // ¶
  set({0x15}, 0xA7);  // §
  set({0xB0, 0xB1, 0xB2, 0xDB, 0xDC, 0xFE, 0xF2}, '_');
  set({0xDF}, 0xB7);  // ·
  set({0xB3, 0xB4, 0xB9, 0xBA, 0xCC}, 0xA6);  // ¦
  set({0xBB, 0xBC, 0xBF, 0xC0, 0xC3, 0xC5, 0xC8, 0xC9, 0xCE, 0xD9, 0xDA}, '+');
  set({0xC1, 0xC2, 0xC4, 0xCA, 0xCB, 0xCD}, '-');
  set({0xD5}, 'i');
  set({0xFF}, ' ');
  return table;
}

void Remove_Markup(char* text) {
  char* out = text;
  for (const char* in = text; *in;) {
    if (static_cast<unsigned char>(*in) != kMarkupByte) {
      *out++ = *in++;
      continue;
    }
    ++in;
    if (*in == '{') {
      while (*in && *in != '}' && *in != '\n') ++in;
      if (*in == '}') ++in;
    } else if (*in) {
      ++in;
    }
  }
  *out = '\0';
}

}  // namespace

const char* Markup_Grey() { return Grey_On(); }
const char* Markup_Violet() { return Violet_On(); }
const char* Markup_Blue() { return Blue_On(); }
const char* Markup_Red() { return Red_On(); }
const char* Markup_Colour_Off() { return Off(); }

const char* Mark_Ok() {
  static TextBuffer b;
  return Marker(b, Blue_On(), "╬Hok"_cp);
}

const char* Mark_Not_Ok() {
  static TextBuffer b;
  Written_Failure_Flag = 1;
  return Marker(b, Red_On(), "╬Hnicht ok !!"_cp);
}

const char* Mark_EC3_Condition() {
  static TextBuffer b;
  return Marker(b, Violet_On(), "EC 3-Bedingung !!");
}

const char* Mark_Exclaim_Red() {
  static TextBuffer b;
  Written_Failure_Flag = 1;
  return Marker(b, Red_On(), "╬H!!"_cp);
}

const char* Mark_Exclaim_Violet() {
  static TextBuffer b;
  return Marker(b, Violet_On(), "╬H!!"_cp);
}

const char* Mark_Ok_Violet() {
  static TextBuffer b;
  return Marker(b, Violet_On(), "ok");
}

void Set_Markers_Suppressed(int flag) { markers_suppressed = flag; }

const char* Red_Text_Marked(const char* text) {
  static TextBuffer b;
  text = Safe(text);
  if (std::strlen(text) > kMaxCopyLength) return Mark_Not_Ok();
  return Wrap(b, Red_On(), "╬H"_cp, text, " !!");
}

const char* Violet_Text(const char* text) {
  static TextBuffer b;
  text = Safe(text);
  if (std::strlen(text) > kMaxCopyLength) return Mark_Not_Ok();
  return Wrap(b, Violet_On(), text);
}

const char* Grey_Text(const char* text) {
  static TextBuffer b;
  text = Safe(text);
  if (std::strlen(text) > kMaxCopyLength) return Mark_Not_Ok();
  return Wrap(b, Grey_On(), text);
}

const char* Sign_Against_Maximum(double value, double limit) {
  static TextBuffer b;
  if (value < limit - 0.001) return "<";
  if (value <= limit + 0.001) return "=";
  return Wrap(b, Red_On(), "╬H>╬r"_cp);
}

const char* Sign_Against_Minimum(double value, double limit) {
  static TextBuffer b;
  if (value > limit + 0.001) return ">";
  if (value >= limit - 0.001) return "=";
  return Wrap(b, Red_On(), "╬H<╬r"_cp);
}

const char* Compare_Sign_Le(float x, float y) {
  if (x < y) return "<";
  if (x > y) return ">";
  return "\xF3";
}

const char* Compare_Sign_Ge(float a, float b) {
  if (a > b) return ">";
  if (a < b) return "<";
  return "\xF2";
}

const char* Verdict_Satisfied() {
  static TextBuffer b;
  return Wrap(b, Blue_On(), "Nachweis erbracht");
}

const char* Verdict_Not_Satisfied() {
  static TextBuffer b;
  return Wrap(b, Red_On(), "Tragfähigkeit nicht gewährleistet !!"_cp);
}

const char* Verdict_Undeterminable() {
  static TextBuffer b;
  return Wrap(b, Red_On(), "Tragfähigkeit nicht ermittelbar !!"_cp);
}

int Print_Check_Not_Possible(std::FILE* stream, const char* reference) {
  if (!stream) return 0;
  reference = Safe(reference);
  return Qlt_Printf(stream, "%s%s%s %s\n", "╬HDer Nachweis konnte nicht erbracht werden"_cp,
                    *reference ? ", s. " : "", reference, Mark_Exclaim_Red());
}

namespace {

int Print_Error_Line(std::FILE* stream, const char* what, const char* text) {
  if (!stream) return 0;
  text = Safe(text);
  return Qlt_Printf(stream, "%s%s%s%s%s%s %s\n", "╬H"_cp, Red_On(), what, *text ? " " : "", text,
                    Off(), Mark_Exclaim_Red());
}

}  // namespace

int Print_Calculation_Error(std::FILE* stream, const char* text) {
  return Print_Error_Line(stream, "Fehler bei der Berechnung", text);
}

int Print_Data_Check_Error(std::FILE* stream, const char* text) {
  return Print_Error_Line(stream, "Fehler beim Datencheck", text);
}

int Print_Red_Line(std::FILE* stream, const char* message) {
  if (!stream) return 0;
  return Qlt_Printf(stream, "%s%s%s %s\n", Red_On(), Safe(message), Off(), Mark_Exclaim_Red());
}

int Print_Violet_Note(std::FILE* stream, const char* message) {
  if (!stream) return 0;
  return Qlt_Printf(stream, "%s%s !%s\n", Violet_On(), Safe(message), Off());
}

int Print_Ok_Line(std::FILE* stream, const char* text) {
  if (!stream) return 0;
  return Qlt_Printf(stream, "%s  %s\n", Safe(text), Mark_Ok());
}

int Print_Not_Calculated(std::FILE* stream, const char* label) {
  if (!stream) return 0;
  label = Safe(label);
  return Qlt_Printf(stream, "%s%s%s%s\n", label, *label ? ": " : "",
                    "Berechnung nicht durchgeführt "_cp, Mark_Exclaim_Violet());
}

void Print_EC3_1_8_Note(std::FILE* stream) {
  if (!stream || !EC3_1_8_Note_Flag) return;
  Qlt_Printf(stream, "%s%s%s\n", Violet_On(), "Bedingung nach EC 3-1-8 sollte eingehalten werden",
             Off());
  EC3_1_8_Note_Flag = 0;
}

void Strip_Markup(char* text, int strip, int translate) {
  if (!text) return;
  if (strip) Remove_Markup(text);
  if (translate) {
    static const std::array<unsigned char, 256> table = Build_Translate_Table();
    for (char* p = text; *p; ++p) *p = static_cast<char>(table[static_cast<unsigned char>(*p)]);
  }
}
