#include "base/toollib/number_texts.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstdio>
#include <cstring>
#include <string>

#include "codepage/codepage.h"
#include "base/envlib/checked_memory.h"
#include "base/toollib/rounding.h"

namespace {

constexpr const char* kError = "-Fehler-";

// One static result buffer per operation, long enough for every text of an unsigned number.
struct Result {
  char text[256] = {};
  const char* Set(const std::string& value) {
    const std::size_t length = std::min(value.size(), sizeof text - 1);
    std::memcpy(text, value.data(), length);
    text[length] = '\0';
    return text;
  }
};

Result g_99, g_999, g_thousands, g_millions, g_full, g_in_words, g_count;

// The rest below one million (final flag 1 for the last part), as Number_Word_Thousands.
std::string Thousands_Text(unsigned n) {
  std::string text;
  if (n >= 1000) {
    text += Number_Word_999(n / 1000, 0);
    text += "tausend";
  }
  if (n % 1000 != 0) text += Number_Word_999(n % 1000, 1);
  return text;
}

std::string Millions_Text(unsigned n) {
  std::string text;
  if (n >= 1000000) {
    if (n / 1000000 == 1) {
      text = "einemillion";
    } else {
      text = Number_Word_999(n / 1000000, 0);
      text += "millionen";
    }
  }
  return text + Thousands_Text(n % 1000000);
}

char* g_list = nullptr;
std::size_t g_list_size = 0;

}  // namespace

const char* Number_Word(unsigned n, int final_one) {
  static const char* const kWords[20] = {
      nullptr,       "ein",         "zwei",         "drei",          "vier",
      "fünf"_cp,     "sechs",       "sieben",       "acht",          "neun",
      "zehn",        "elf",         "zwölf"_cp,     "dreizehn",      "vierzehn",
      "fünfzehn"_cp, "sechszehn",   "siebzehn",     "achtzehn",      "neunzehn"};
  if (n == 1 && final_one) return "eins";
  if (n < 1 || n > 19) return kError;
  return kWords[n];
}

const char* Tens_Word(unsigned n) {
  static const char* const kTens[10] = {nullptr,       nullptr,   "zwanzig", "dreissig",
                                        "vierzig",     "fünfzig"_cp, "sechzig", "siebzig",
                                        "achtzig",     "neunzig"};
  const unsigned tens = n / 10;
  if (tens < 2 || tens > 9) return kError;
  return kTens[tens];
}

const char* Number_Word_99(unsigned n, int final_one) {
  if (n < 20) return g_99.Set(Number_Word(n, final_one));
  if (n % 10 == 0) return g_99.Set(Tens_Word(n));
  return g_99.Set(std::string(Number_Word(n % 10, 0)) + "und" + Tens_Word(n));
}

const char* Number_Word_999(unsigned n, int final_one) {
  if (n < 100) return g_999.Set(Number_Word_99(n, final_one));
  std::string text = Number_Word(n / 100, 0);
  text += "hundert";
  if (n % 100 != 0) text += Number_Word_99(n % 100, final_one);
  return g_999.Set(text);
}

const char* Number_Word_Thousands(unsigned n) { return g_thousands.Set(Thousands_Text(n)); }

const char* Number_Word_Millions(unsigned n) { return g_millions.Set(Millions_Text(n)); }

const char* Number_Word_Full(unsigned n) {
  std::string text;
  if (n >= 1000000000u) {
    if (n / 1000000000u == 1) {
      text = "einemilliarde";
    } else {
      text = Number_Word_99(n / 1000000000u, 0);
      text += "milliarden";
    }
  }
  return g_full.Set(text + Millions_Text(n % 1000000000u));
}

const char* Number_In_Words(unsigned n) {
  if (n == 0) return g_in_words.Set("Null");
  if (n >= 4294967286u) return g_in_words.Set("Zahl zu gross");
  std::string text = Number_Word_Full(n);
  if (!text.empty()) text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
  return g_in_words.Set(text);
}

const char* Count_Word(int n) {
  static const char* const kCounts[10] = {"keiner", "einer", "zwei",   "drei", "vier",
                                          "fünf"_cp, "sechs", "sieben", "acht", "neun"};
  if (n >= 0 && n <= 9) return kCounts[n];
  std::snprintf(g_count.text, sizeof g_count.text, "%d", n);
  return g_count.text;
}

const char* Number_List_Text(int count, const int* values) {
  if (count <= 0 || !values) return "";
  long long largest = 0;
  for (int i = 0; i < count; ++i) largest = std::max(largest, std::llabs(values[i]));
  const int digits = Digit_Count(static_cast<int>(std::min<long long>(largest, INT_MAX)));
  // Each number with its sign and separator takes at most digits + 10 characters.
  const std::size_t needed = static_cast<std::size_t>(count) * (digits + 10) + 25;
  if (needed > g_list_size) {
    g_list = static_cast<char*>(Mem_Realloc_Zero(g_list, needed, 1));
    g_list_size = needed;
  }
  std::string text;
  int i = 0;
  while (i < count) {
    text += std::to_string(values[i]) + ", ";
    bool run = false;
    while (i + 1 < count - 1 && static_cast<long long>(values[i + 1]) == values[i] + 1LL) {
      if (!run) text.replace(text.size() - 2, 2, " bis ");
      run = true;
      ++i;
    }
    if (run) text += std::to_string(values[i]) + ", ";
    ++i;
  }
  text.resize(text.size() - 2);
  const std::size_t comma = text.rfind(',');
  if (comma != std::string::npos) text.replace(comma, 1, " und");
  const std::size_t length = std::min(text.size(), g_list_size - 1);
  std::memcpy(g_list, text.data(), length);
  g_list[length] = '\0';
  return g_list;
}
