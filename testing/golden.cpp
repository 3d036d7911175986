#include "testing/golden.h"

#include "codepage/codepage.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <vector>

namespace testing_support {

namespace {

std::vector<std::string_view> Split_Lines(std::string_view text) {
  std::vector<std::string_view> lines;
  std::size_t start = 0;
  while (start <= text.size()) {
    const std::size_t nl = text.find('\n', start);
    if (nl == std::string_view::npos) {
      lines.push_back(text.substr(start));
      break;
    }
    lines.push_back(text.substr(start, nl - start));
    start = nl + 1;
  }
  return lines;
}

bool Write_Whole_File(const std::string& path, std::string_view bytes) {
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(out);
}

bool Is_Word_Byte(unsigned char b) {
  return (b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z') || b == '_' || b >= 0x80;
}

bool Ends_With(const std::string& text, std::string_view end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

}  // namespace

std::string Non_Finite_Number_Line(std::string_view text) {
  for (std::string_view line : Split_Lines(text)) {
    for (std::size_t i = 0; i + 3 <= line.size(); ++i) {
      const std::string_view word = line.substr(i, 3);
      if (word != "nan" && word != "inf" && word != "NAN" && word != "INF") continue;
      const bool starts = i == 0 || (!Is_Word_Byte(static_cast<unsigned char>(line[i - 1])) &&
                                     line[i - 1] != '\\');
      const bool ends =
          i + 3 == line.size() || !Is_Word_Byte(static_cast<unsigned char>(line[i + 3]));
      if (starts && ends) return std::string(line);
    }
  }
  return std::string();
}

std::string Long_Digit_Run_Line(std::string_view text) {
  for (std::string_view line : Split_Lines(text)) {
    std::size_t run = 0;
    for (char c : line) {
      run = c >= '0' && c <= '9' ? run + 1 : 0;
      if (run > 15) return std::string(line);
    }
  }
  return std::string();
}

std::string Visible_Text(std::string_view cp850) {
  std::string out;
  for (char c : cp850) {
    const auto b = static_cast<unsigned char>(c);
    if (b == '\t') {
      out += "→";
    } else if (b == '\r') {
      out += "␍";
    } else if (b < 0x20 && b != '\n') {
      char hex[8];
      std::snprintf(hex, sizeof hex, "\\x%02X", b);
      out += hex;
    } else {
      out += Cp850_To_Utf8(std::string_view(&c, 1));
    }
  }
  return out;
}

bool Read_Whole_File(const std::string& path, std::string& bytes) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream s;
  s << in.rdbuf();
  bytes = s.str();
  return true;
}

::testing::AssertionResult Matches_Golden_Path(std::string_view produced, const std::string& full) {
  const char* update = std::getenv("UPDATE_GOLDEN");
  const bool may_update = update != nullptr && std::string(update) == "1";
  if (!Ends_With(full, ".png")) {
    const std::string line = Non_Finite_Number_Line(produced);
    if (!line.empty()) {
      return ::testing::AssertionFailure() << "a number is printed as nan or inf: "
                                           << Visible_Text(line);
    }
  }
  std::string expected;
  if (!Read_Whole_File(full, expected)) {
    if (may_update && Write_Whole_File(full, produced)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "golden file " << full
                                         << " is missing (UPDATE_GOLDEN=1 writes it)";
  }
  if (expected == produced) return ::testing::AssertionSuccess();
  if (may_update && Write_Whole_File(full, produced)) return ::testing::AssertionSuccess();

  const auto want = Split_Lines(expected);
  const auto got = Split_Lines(produced);
  std::size_t line = 0;
  while (line < want.size() && line < got.size() && want[line] == got[line]) ++line;
  auto show = [](const std::vector<std::string_view>& lines, std::size_t i) {
    return i < lines.size() ? "|" + Visible_Text(lines[i]) + "|" : std::string("(no line)");
  };
  return ::testing::AssertionFailure()
         << "differs from " << full << " (" << expected.size() << " bytes expected, "
         << produced.size() << " produced) first at line " << line + 1 << "\n  expected: "
         << show(want, line) << "\n  produced: " << show(got, line);
}

TempDir::TempDir() {
  // The folder of temporary files is the system's (TMPDIR, else /tmp), never the program's TEMP,
  // which tests point at folders of their own that go with them.
  const char* tmpdir = std::getenv("TMPDIR");
  const std::string base = tmpdir != nullptr && *tmpdir != '\0' ? tmpdir : "/tmp";
  std::string templ = base + "/details-test-XXXXXX";
  std::vector<char> buf(templ.begin(), templ.end());
  buf.push_back('\0');
  if (mkdtemp(buf.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  path_ = buf.data();
}

TempDir::~TempDir() {
  std::error_code ec;
  std::filesystem::remove_all(path_, ec);
}

}  // namespace testing_support
