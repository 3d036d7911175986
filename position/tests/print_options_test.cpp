#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "codepage/codepage.h"
#include "base/envlib/allocation.h"
#include "base/envlib/program_state.h"
#include "base/print/print_paragraphs.h"
#include "position/print_options.h"
#include "position/tests/position_test_support.h"

using namespace position_test;

namespace {

// Print options that free their preface at the end.
struct Options {
  Options() { Default_Print_Options(&o); }
  ~Options() { KVX_FREE(o.preface); }
  Options(const Options&) = delete;
  Options& operator=(const Options&) = delete;
  void Set_Preface(const char* text) {
    KVX_FREE(o.preface);
    o.preface = KVX_STRDUP(text);
  }
  std::string Written() const {
    return Written_By([this](std::FILE* s) { EXPECT_EQ(Write_Print_Options(s, &o), 0); });
  }
  int Read(const std::string& text) {
    return Read_From(text, [this](std::FILE* s) { return Read_Print_Options(s, &o); });
  }
  PrintOptions o{};
};

TEST(PrintOptions, DefaultsOfThisApplication) {
  Options options;  // the tests run as application 160
  const PrintOptions& o = options.o;
  EXPECT_EQ(o.graphics, 1);
  EXPECT_EQ(o.additional_information, 0);
  EXPECT_EQ(o.annex_parameters, 0);
  EXPECT_EQ(o.result_detail, kResultTabular);
  EXPECT_EQ(o.tabular_detail, 1);
  EXPECT_EQ(o.edition_switch, 0);
  EXPECT_EQ(o.scale, 0.0);
  EXPECT_EQ(o.preface, nullptr);
}

TEST(PrintOptions, PrefaceStoredWithTildesAndReadBack) {
  Options options;
  options.Set_Preface("a b");
  options.o.tolerance = 2.5;
  EXPECT_EQ(options.Written(),
            " 7\n 1 0 1 1 3 0.000000 0 1 1 1 1 1 0 0 2.500000\n 3 a~b\n");

  Options copy;
  ASSERT_EQ(copy.Read(options.Written()), 0);
  EXPECT_STREQ(copy.o.preface, "a b");
  EXPECT_EQ(copy.o.tolerance, 2.5);

  options.Set_Preface("Zeile 1\nZeile 2");
  ASSERT_EQ(copy.Read(options.Written()), 0);
  EXPECT_STREQ(copy.o.preface, "Zeile 1\nZeile 2");

  options.Set_Preface("");  // an empty preface is stored as none
  EXPECT_EQ(options.Written(), " 7\n 1 0 1 1 3 0.000000 0 1 1 1 1 1 0 0 2.500000\n 0\n");
}

TEST(PrintOptions, OlderVersionsKeepWhatTheyLack) {
  Options options;
  options.Set_Preface("alt");
  options.o.edition_switch = 1;
  options.o.tolerance = 3.0;
  ASSERT_EQ(options.Read(" 4\n 0 1 0 1 2 5.0 1 0 0 0 0 -3 1\n"), 0);
  EXPECT_EQ(options.o.graphics, 0);
  EXPECT_EQ(options.o.scale, 5.0);
  EXPECT_EQ(options.o.tabular_detail, -3);
  EXPECT_EQ(options.o.no_section_numbers, 1);
  EXPECT_STREQ(options.o.preface, "alt");
  EXPECT_EQ(options.o.edition_switch, 1);
  EXPECT_EQ(options.o.tolerance, 3.0);

  ASSERT_EQ(options.Read(" 5\n 0 1 0 1 2 5.0 1 0 0 0 0 -3 1 6 neu~da\n"), 0);
  EXPECT_STREQ(options.o.preface, "neu da");
  EXPECT_EQ(options.o.edition_switch, 1);
}

TEST(PrintOptions, RefusedAndMalformedParts) {
  const int refresh = Refresh_Mode_Flag;
  Refresh_Mode_Flag = 1;
  const char* cases[] = {
      " 8\n 1 0 1 1 3 0.0 0 1 1 1 1 1 0 0 0.0\n 0\n",
      " 7\n 1 0 1 1 3 0.0 0 1\n",
      " 7\n 1 0 1 1 3 0.0 0 1 1 1 1 1 0 0 0.0\n 5 ab\n",       // shorter than its length
      " 7\n 1 0 1 1 3 0.0 0 1 1 1 1 1 0 0 0.0\n 65536 ab\n",   // above the bound
      " 7\n 1 0 1 1 3 0.0 0 1 1 1 1 1 0 0 0.0\n -1\n",
  };
  for (const char* text : cases) {
    Options options;
    EXPECT_EQ(options.Read(text), 1) << text;
    EXPECT_EQ(options.o.preface, nullptr);
  }
  Refresh_Mode_Flag = refresh;
  Options options;
  EXPECT_EQ(Write_Print_Options(nullptr, &options.o), 1);
  EXPECT_EQ(Read_Print_Options(nullptr, &options.o), 1);
}

TEST(PrintOptions, CopyOwnsItsPreface) {
  Options source;
  source.Set_Preface("Vorwort");
  source.o.result_detail = kResultGoverningOnly;
  Options target;
  target.Set_Preface("weg");
  Copy_Print_Options(&source.o, &target.o);
  EXPECT_EQ(target.o.result_detail, kResultGoverningOnly);
  ASSERT_NE(target.o.preface, nullptr);
  EXPECT_NE(target.o.preface, source.o.preface);
  EXPECT_STREQ(target.o.preface, "Vorwort");
}

TEST(PrintOptions, PrefaceChapterOnlyWithAText) {
  MemoryList list;
  Print_Preface(list.file(), "");
  Print_Preface(nullptr, "Text");
  EXPECT_EQ(list.text(), "");
  Print_Preface(list.file(), "Text");
  Qlt_End_Paragraph(list.file());
  EXPECT_NE(list.text().find(" ╬HVorbemerkungen\n"_cp), std::string::npos);
}

}  // namespace
