/*
 * Runs the literal scanner over small source texts held as strings and compares the runs it
 * reports. The samples are only scanned, never compiled, so they may hold fragments that are no
 * valid program. One table covers what is reported, and a separate test covers the line numbers.
 */
#include "tools/source_texts/literal_runs.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace source_texts {
namespace {

struct Case {
  const char* what;
  const char* source;
  // Written as in the sample, with prefix, quotes and suffix; literals of one run are joined by
  // one blank even where a line break parted them. Empty means that nothing may be reported.
  std::vector<std::string> unconverted;  // the spellings of the runs that must be reported
};

std::vector<std::string> Spellings(const char* source) {
  std::vector<std::string> out;
  for (const LiteralRun& run : Unconverted_Runs(source)) out.push_back(run.spelling);
  return out;
}

TEST(UnconvertedRuns, FindsWhatReachesTheProgramAsUtf8AndNothingElse) {
  // Samples in R"src(...)src" keep their backslashes, so \xC3 there is four ASCII characters and
  // no high byte. The others are ordinary literals because they need real line breaks or hold raw
  // strings themselves.
  const Case cases[] = {
      {"plain literal", R"src(f("Prüfung");)src", {R"("Prüfung")"}},
      {"converted literal", R"src(f("Prüfung"_cp); g("Träger"_cpv);)src", {}},
      {"other suffix is no conversion", R"src(auto s = "Prüfung"sv;)src", {R"("Prüfung"sv)"}},
      {"suffix on any literal of a run converts the run",
       "f(\"Nachweis im \"\n  \"Trägerfeld\"_cp);", {}},
      {"run without suffix reported whole", "f(\"a \" \"Träger\"\n \"feld\");",
       {R"("a " "Träger" "feld")"}},
      {"comment between literals keeps the run", "f(\"Trä\" /* x */ // y\n \"ger\"_cp);", {}},
      {"a comma parts runs", R"src(f("Trä", "ger"_cp);)src", {R"("Trä")"}},
      {"letters in comments", "// Prüfung \"ä\"\n/* Trägerfeld 'ü' */ f(\"ok\");", {}},
      {"escaped quote inside", R"src(f("a \"Prüfung\" b"); g("\\"); h("ü"_cp);)src",
       {R"("a \"Prüfung\" b")"}},
      {"raw string with quotes and parens", "f(R\"x(say \"ä\" )\" here)x\"); g(\"ok\");",
       {"R\"x(say \"ä\" )\" here)x\""}},
      {"raw string hides a comment opener", "f(R\"(// \")\"); g(\"ü\");", {"\"ü\""}},
      {"prefixed literals", R"src(f(u8"Grüße"); g(L"Maß"); h(u8R"(ö)");)src",
       {R"(u8"Grüße")", R"(L"Maß")", R"x(u8R"(ö)")x"}},
      {"character literals", R"src(c = 'ä'; d = '"'; e = '\''; f("Prüfung"_cp);)src", {"'ä'"}},
      {"quote in a character literal opens no string", R"src(c = '"'; f("ü"_cp); g('"');)src", {}},
      {"digit separators open no character literal", "n = 1'000'000; f(\"Prüfung\"); m = 0x1'F;",
       {R"("Prüfung")"}},
      {"apostrophe of an #error line", "#error don't \"ä\"\nf(\"ü\"_cp);", {}},
      {"directive ends a run", "#define X \"a\"\n\"ü\"_cp;", {}},
      {"ASCII and escapes only", R"src(f("\xC3\xA4 \x84"); g('\x81');)src", {}},
      {"identifier letters are no text", "int Größe = 0; f(\"x\");", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(Spellings(c.source), c.unconverted) << c.what;
}

TEST(UnconvertedRuns, ReportsTheLineOfTheLetter) {
  const auto runs = Unconverted_Runs("// one\nf(R\"(two\nthree)\"\n  \"vier\" \"fünf\",\n 'x');\n");
  ASSERT_EQ(runs.size(), 1u);
  EXPECT_EQ(runs[0].line, 4);
  EXPECT_EQ(Literal_Runs("a\\\nb; /*\n*/ \"x\";")[0].line, 3);
}

}  // namespace
}  // namespace source_texts
