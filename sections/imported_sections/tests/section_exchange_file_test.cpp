#include "sections/imported_sections/section_exchange_file.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <string>

#include "base/envlib/file_names.h"
#include "sections/imported_sections/imported_sections.h"
#include "sections/imported_sections/tests/list_fixture.h"
#include "testing/golden.h"

namespace {

using imported_sections_test::Clear_List;
using imported_sections_test::Make_Entry;
using testing_support::Read_Whole_File;

const std::string kQImport = "\xAEQImport                 \xAF\n";

class ExchangeFile : public imported_sections_test::FilesTest {
 protected:
  std::string File() const { return dir_.file("B160XPRT.TMP"); }
  std::string Written() const {
    std::string bytes;
    return Read_Whole_File(File(), bytes) ? bytes : "(none)";
  }
  void Write(const std::string& bytes) const { std::ofstream(File(), std::ios::binary) << bytes; }
};

// Two nodes (0, 0) and (10, 12.5) and one line from 1 to 2, 1 thick at A and 1.5 at B.
const ExportNode kNodes[2] = {{1, 0.0, 0.0}, {2, 10.0, 12.5}};
const ExportLine kLines[1] = {{1, 1, 2, 0, 1.0, 1.5, 0.0, 0.0, 0.0, {0.0, 0.0, 0.0, 0.0}}};

int Plain_Node(int i, int* number, double* y, double* z, void*) {
  *number = kNodes[i].number;
  *y = kNodes[i].y;
  *z = kNodes[i].z;
  return 1;
}
int Plain_Line(int i, int* number, int* a, int* b, double* t, void*) {
  *number = kLines[i].number;
  *a = kLines[i].node_a;
  *b = kLines[i].node_b;
  *t = 1.25;
  return 1;
}
int Node(int i, ExportNode* out, void*) { return *out = kNodes[i], 1; }
int First_Node_Only(int i, ExportNode* out, void*) { return i == 0 ? (*out = kNodes[0], 1) : 0; }
int Line(int i, ExportLine* out, void*) { return *out = kLines[i], 1; }
int Extra(ExportExtraValues* out, void* count) {
  *out = ExportExtraValues{*static_cast<int*>(count), {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}};
  return 1;
}

const std::string kHead7 = "\nOBJECT\n1 6 7\n" + kQImport;
const std::string kNodesAndLines = "\nNODES 2\n1 0 0\n2 10 12.5\n\nLINES 1\n1 1 2 1.25\n";
const std::string kNewLines = "\nNEWLINES\n1 1 2 0 0 1 1.5 0 0 0 0 0 0 1 0 0 0\n -1\n";

TEST_F(ExchangeFile, PlainWriterWritesHeadNodesAndLinesAndReadsThemBack) {
  const SectionExportSource source{nullptr, 7, 2, 1, Plain_Node, Plain_Line, nullptr};
  ImportedSection* e = Write_Section_Exchange_File(&source);
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(Written(), kHead7 + kNodesAndLines);
  EXPECT_EQ(e->kind, kImportedThinWalled);
  EXPECT_EQ(std::string(e->name), "QImport" + std::string(17, ' '));
  EXPECT_EQ(std::string(e->data), kHead7 + kNodesAndLines);
  EXPECT_EQ(e->length, static_cast<int>((kHead7 + kNodesAndLines).size()) + 1);
  EXPECT_EQ(Imported_Section_At(1), e);

  const SectionExportSource numbered{"Kasten mit langem Namen ab hier", 0, 2, 1, Plain_Node,
                                     Plain_Line, nullptr};
  ASSERT_NE(Write_Section_Exchange_File(&numbered), nullptr);
  EXPECT_EQ(Written().substr(0, 47), "\nOBJECT\n1 1000 1001\n\xAE" "Kasten mit langem Namen \xAF\n");
}

TEST_F(ExchangeFile, ExtendedWriterAddsTheLineRecordsAndTheExtraValues) {
  const struct {
    int count;
    const char* line;  // nullptr: no extra-values function
  } cases[] = {
      {12, "12 1 2 3 4 5 6 7 8 9 10\n"}, {-1, "-1\n"}, {2, "2 1 2\n"}, {0, nullptr},
  };
  for (const auto& c : cases) {
    int count = c.count;
    const SectionExportRecords source{nullptr, 7, 2, 1, Node, Line, c.line ? Extra : nullptr,
                                      &count};
    ASSERT_NE(Write_Extended_Section_Exchange_File(&source), nullptr) << c.count;
    EXPECT_EQ(Written(), kHead7 + kNodesAndLines + kNewLines + (c.line ? c.line : ""))
        << c.count;
  }
  // Over arrays: the extra values are passed on at most ten, and only with a count above 0.
  ExportExtraValues extra{12, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}};
  SectionExportData data{nullptr, 7, 2, 1, kNodes, kLines, &extra};
  ASSERT_NE(Export_Section_Data(&data), nullptr);
  EXPECT_EQ(Written(), kHead7 + kNodesAndLines + kNewLines + "10 1 2 3 4 5 6 7 8 9 10\n");
  extra.count = -1;
  ASSERT_NE(Export_Section_Data(&data), nullptr);
  EXPECT_EQ(Written(), kHead7 + kNodesAndLines + kNewLines);
  EXPECT_EQ(Export_Section_Data(nullptr), nullptr);
}

TEST_F(ExchangeFile, RefusedExportsWriteNothingAndAddNoEntry) {
  const SectionExportSource no_lines{nullptr, 7, 1, 0, Plain_Node, Plain_Line, nullptr};
  const SectionExportSource no_function{nullptr, 7, 2, 1, Plain_Node, nullptr, nullptr};
  EXPECT_EQ(Write_Section_Exchange_File(&no_lines), nullptr);
  EXPECT_EQ(Write_Section_Exchange_File(&no_function), nullptr);
  EXPECT_EQ(Write_Section_Exchange_File(nullptr), nullptr);
  EXPECT_EQ(Written(), "(none)");
  // A function that fails: the file is saved only whole, so none is written, and no entry.
  const SectionExportRecords failing{nullptr, 7, 2, 1, First_Node_Only, Line, nullptr, nullptr};
  EXPECT_EQ(Write_Extended_Section_Exchange_File(&failing), nullptr);
  EXPECT_EQ(Count_Imported_Sections(), 0);
  EXPECT_EQ(Written(), "(none)");
}

TEST_F(ExchangeFile, ReaderTakesKindNameAndWholeTextOrLeavesTheEntryEmpty) {
  const std::string good = "\nOBJECT\n2 0 1\n\xAE" "Dicker Kasten           \xAF\n\nPOLYS 0\n";
  Write(good);
  ImportedSection* e = Make_Entry(1, "alt", "\nalter Text\n");
  Read_Section_Exchange_File(e);
  EXPECT_EQ(e->kind, kImportedThickWalled);
  EXPECT_EQ(std::string(e->name), "Dicker Kasten           ");
  EXPECT_EQ(std::string(e->data), good);

  const struct {
    const char* what;
    std::string file;
  } empty_cases[] = {
      {"name of 23 characters", "\nOBJECT\n1 0 1\n\xAE" "Dicker Kasten          \xAF\n"},
      {"no OBJECT line", "\nNODES 2\n"},
      {"two numbers", "\nOBJECT\n1 0\n" + kQImport},
      {"file of 1,048,577 bytes", "\nOBJECT\n1 0 1\n" + kQImport + std::string(1048577 - 41, 'x')},
  };
  for (const auto& c : empty_cases) {
    Write(c.file);
    Read_Section_Exchange_File(e);
    EXPECT_EQ(e->kind, 0) << c.what;
    EXPECT_EQ(e->name[0], '\0') << c.what;
    EXPECT_EQ(e->length, 0) << c.what;
    EXPECT_EQ(e->data, nullptr) << c.what;
  }
  Write("\nOBJECT\n1 0 1\n" + kQImport + std::string(1048576 - 41, 'x'));
  Read_Section_Exchange_File(e);
  EXPECT_EQ(e->kind, 1);
  EXPECT_EQ(e->length, 1048577);
  unlink(File().c_str());
  Read_Section_Exchange_File(e);
  EXPECT_EQ(e->kind, 0);
  EXPECT_EQ(e->data, nullptr);
}

TEST_F(ExchangeFile, KeywordsLinesAndValuesOfTheBlock) {
  ImportedSection* e = Make_Entry(1, "A",
                                  "NODES 9\n\nNODES 2\n1 0 0\n2 10 12.5\n\nLINES\n1 1 2 1\n\nVALUES\n"
                                  ".A__12.5\n.I11 7e2\n.W1+\n\nPOLYS 1\n.IT_ 3\n.CM_ 4");
  int count = -5;
  EXPECT_EQ(Find_Imported_Section_Key(e, "NODES", &count), 1);
  EXPECT_EQ(count, 2);  // the block's first line is never looked at
  EXPECT_STREQ(Next_Imported_Section_Line(), "1 0 0\n2 10 12.5\n\nLINES\n1 1 2 1\n\nVALUES\n"
                                             ".A__12.5\n.I11 7e2\n.W1+\n\nPOLYS 1\n.IT_ 3\n.CM_ 4");
  EXPECT_EQ(std::string(Next_Imported_Section_Line(), 9), "2 10 12.5");
  count = -5;
  EXPECT_EQ(Find_Imported_Section_Key(e, "LINES", &count), 1);
  EXPECT_EQ(count, -5);  // no number on the keyword's line: the next line's is not taken
  EXPECT_EQ(Find_Imported_Section_Key(e, "NEWLINES", &count), 0);
  EXPECT_EQ(Find_Imported_Section_Key(e, "", &count), 0);
  EXPECT_EQ(Find_Imported_Section_Key(nullptr, "NODES", &count), 0);

  // The last line without a line end is given once, then none.
  EXPECT_EQ(Find_Imported_Section_Key(e, ".IT_", nullptr), 1);
  EXPECT_STREQ(Next_Imported_Section_Line(), ".CM_ 4");
  EXPECT_EQ(Next_Imported_Section_Line(), nullptr);
  EXPECT_EQ(Find_Imported_Section_Key(e, ".CM_", nullptr), 1);  // the block ends on its line
  EXPECT_EQ(Next_Imported_Section_Line(), nullptr);

  const struct {
    const char* key;
    int found;
    double value;
  } values[] = {
      {".A__", 1, 12.5}, {".I11", 1, 700.0}, {".W1+", 0, -1.0}, {".IT_", 1, 3.0},
      {".CM_", 1, 4.0},  {".ZMX", 0, -1.0},  {".A_", 0, -1.0},
  };
  Find_Imported_Section_Key(e, "LINES", nullptr);
  for (const auto& v : values) {
    double value = -1.0;
    EXPECT_EQ(Find_Imported_Section_Value(e, v.key, &value), v.found) << v.key;
    EXPECT_EQ(value, v.value) << v.key;
  }
  EXPECT_STREQ(Next_Imported_Section_Line(), "1 1 2 1\n\nVALUES\n.A__12.5\n.I11 7e2\n.W1+\n\n"
                                             "POLYS 1\n.IT_ 3\n.CM_ 4");  // the cursor stayed
  ImportedSection* no_values = Make_Entry(1, "B", "\nLINES 1\n.A__ 5\n");
  double value = -1.0;
  EXPECT_EQ(Find_Imported_Section_Value(no_values, ".A__", &value), 0);
}

TEST_F(ExchangeFile, TheCursorEndsWithItsBlock) {
  ImportedSection* e = Make_Entry(1, "A", "\nNODES 1\n1 0 0\n");
  ASSERT_EQ(Find_Imported_Section_Key(e, "NODES", nullptr), 1);
  Delete_Imported_Section(e);
  EXPECT_EQ(Next_Imported_Section_Line(), nullptr);
  e = Make_Entry(1, "A", "\nNODES 1\n1 0 0\n");
  ASSERT_EQ(Find_Imported_Section_Key(e, "NODES", nullptr), 1);
  Write("\nOBJECT\n1 0 1\n" + kQImport);
  Read_Section_Exchange_File(e);
  EXPECT_EQ(Next_Imported_Section_Line(), nullptr);
}

TEST_F(ExchangeFile, SettingKeepsAtMost99Characters) {
  EXPECT_EQ(Set_Exchange_File_Name(nullptr), nullptr);
  EXPECT_STREQ(Set_Exchange_File_Name(std::string(150, 'n').c_str()), std::string(99, 'n').c_str());
  EXPECT_EQ(Exchange_File_Path(), dir_.file("B160" + std::string(99, 'n')));
  Set_Exchange_File_Name("XPRT.TMP");
  EXPECT_EQ(Exchange_File_Path(), File());
}

}  // namespace
