/*
 * Compares the records and lines of the paragraph writer byte for byte by printing into a stream
 * in memory and reading back what stands there so far. The setters only change a pending format;
 * the next Qlt_Printf compares it with the format of the open block and, where they differ, writes
 * an end record and a new head before its text. The open block and the format belong to no stream
 * and outlive a test, so the fixture resets them around each test, and the loops over cases do so
 * after each case.
 */
#include "base/print/print_paragraphs.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "base/print/tests/memory_list.h"

namespace {

// Every test starts with a ready writer, no block open and the default format.
class ParagraphWriter : public ::testing::Test {
 protected:
  // Without a stream the call writes nothing and gives -1, but it still drops the open block and
  // the pending format, which is all that is wanted here.
  void SetUp() override { Qlt_End_Paragraph(nullptr); }
  void TearDown() override { Qlt_End_Paragraph(nullptr); }
  MemoryList list;
};

// A head is the flags, the style number and -1 as its end. Each line of text gets one leading
// blank, and the second text finds its format unchanged and so writes no head.
TEST_F(ParagraphWriter, FirstTextOpensTheBlockAndTheSameFormatOnlyAddsLines) {
  EXPECT_EQ(Qlt_Printf(list.file(), "first %d\n", 1), 0);
  EXPECT_EQ(Qlt_Printf(list.file(), "second\n"), 0);
  EXPECT_EQ(list.text(), "\n#SHOWPARA\n0x0\n4\n-1\n first 1\n second\n");
  EXPECT_EQ(Qlt_End_Paragraph(list.file()), 0);
  EXPECT_EQ(list.text(),
            "\n#SHOWPARA\n0x0\n4\n-1\n first 1\n second\n#END_OF_TEXT\n0x0\n-1\n");
}

// The end record 0x1004 is the 0x4 of an ordinary switch plus 0x1000, which announces the line "2
// 0.3". The head that follows is then a plain 0x0: the space is written once, not in both records.
TEST_F(ParagraphWriter, SpaceBetweenTwoTextsTravelsInTheEndRecord) {
  Qlt_Printf(list.file(), "a\n");
  Qlt_Add_Space_Before(0.3);
  Qlt_Printf(list.file(), "b\n");
  Qlt_End_Paragraph(list.file());
  EXPECT_EQ(list.text(),
            "\n#SHOWPARA\n0x0\n4\n-1\n a\n#END_OF_TEXT\n0x1004\n2 0.3\n0x0\n4\n-1\n b\n"
            "#END_OF_TEXT\n0x0\n-1\n");
}

// There is no end record before the first text that could carry the space, so the head takes it,
// with flag 0x10 and the same line "2 0.3".
TEST_F(ParagraphWriter, SpaceBeforeTheFirstTextStandsInTheFirstHead) {
  Qlt_Add_Space_Before(0.3);
  Qlt_Printf(list.file(), "a\n");
  EXPECT_EQ(list.text(), "\n#SHOWPARA\n0x10\n4\n2 0.3\n-1\n a\n");
}

// Each case changes one setting between the texts "a" and "b". A null head means that the change
// leaves the format equal, so that all three texts stay in one paragraph.
TEST_F(ParagraphWriter, HeadLinesOfTheFormat) {
  struct Case {
    const char* name;
    void (*set)();
    const char* head;  // the head of the second paragraph
  };
  // A setting that needs a line of its own raises a flag in the head, such as 0x400 for the line
  // factor or 0x20 for the indents; the style only replaces the 4. Of the caller flags 0x8 and
  // 0x4000 only 0x8 reaches the head.
  const Case cases[] = {
      {"new paragraph", [] { Qlt_New_Paragraph(); }, "0x0\n4\n-1\n"},
      {"style", [] { Qlt_Set_Para_Style(5); }, "0x0\n5\n-1\n"},
      {"line factor 1 is not written", [] { Qlt_Set_Line_Factor(1.0); }, nullptr},
      {"line factor", [] { Qlt_Set_Line_Factor(1.5); }, "0x400\n4\n1.5\n-1\n"},
      {"indents", [] { Qlt_Set_Indent(0.3); }, "0x20\n4\n2 0.3 2 0\n-1\n"},
      {"second spacing", [] { Qlt_Set_Second_Spacing(0.5); }, "0x800\n4\n2 0.5\n-1\n"},
      {"caller flags", [] { Qlt_Set_Para_Flags(0x8 | 0x4000); }, "0x8\n4\n-1\n"},
      {"tab step", [] { Qlt_Set_Tab(2, 3.0); }, "0x40\n4\n0x2\n2 3\n-1\n"},
      {"tab stops in cm",
       [] {
         // The array ends with the lambda, before the head is written, so the stops can come out
         // right only if the setter has taken over their values.
         const double at[] = {1.5, 4.0};
         Qlt_Set_Tabs(0x11, nullptr, at, 2);
       },
       "0x40\n4\n0x0 2\n1 1.5\n1 4\n-1\n"},
      // Not a number writes no indent line, and equals itself in the format comparison.
      {"not a number", [] { Qlt_Set_Indent(std::nan("")); }, "0x0\n4\n-1\n"},
  };
  for (const Case& c : cases) {
    MemoryList out;
    Qlt_Printf(out.file(), "a\n");
    c.set();
    Qlt_Printf(out.file(), "b\n");
    Qlt_Printf(out.file(), "c\n");  // the same format again: no further switch
    // Every case begins with this default head, which also shows that nothing is left over from
    // the case before.
    const std::string opened = "\n#SHOWPARA\n0x0\n4\n-1\n a\n";
    const std::string expected =
        c.head ? opened + "#END_OF_TEXT\n0x4\n" + c.head + " b\n c\n" : opened + " b\n c\n";
    EXPECT_EQ(out.text(), expected) << c.name;
    // Without this the next case would find a block open, and its new stream would start without a
    // head.
    Qlt_End_Paragraph(nullptr);
  }
}

TEST_F(ParagraphWriter, TabListsAreCutTo100AndAClearedListIsWrittenEmpty) {
  double at[150];
  // Each stop equals its place in the list, so "2 100" present and "2 101" absent show a cut after
  // exactly 100 stops.
  for (int i = 0; i < 150; ++i) at[i] = i + 1;
  Qlt_Set_Tabs(2, nullptr, at, 150);
  Qlt_Printf(list.file(), "a\n");
  const std::string text = list.text();
  EXPECT_NE(text.find("0x40\n4\n0x0 100\n2 1\n"), std::string::npos);
  EXPECT_NE(text.find("2 100\n-1\n a\n"), std::string::npos);
  EXPECT_EQ(text.find("2 101\n"), std::string::npos);

  MemoryList second;
  // The block opened in the first stream is still the open one, therefore the second stream
  // receives the text without a head.
  Qlt_Printf(second.file(), "b\n");
  // An empty list is a format of its own: the flag 0x40 stays and the count 0 is written, where
  // the default format has neither.
  Qlt_Set_Tabs(2, nullptr, nullptr, 0);
  Qlt_Printf(second.file(), "c\n");
  EXPECT_EQ(second.text(), " b\n#END_OF_TEXT\n0x4\n0x40\n4\n0x0 0\n-1\n c\n");
  EXPECT_EQ(Qlt_Clear_Tabs(), 0);
}

// The leading blank belongs to the start of a line, not to a call: "b" and "c" join to " bc", the
// second line end of "c\n\n" gives a line of one blank, and the empty text between "d" and "e"
// neither ends nor starts a line.
TEST_F(ParagraphWriter, LinesOpenCloseAndContinue) {
  Qlt_Printf(list.file(), "a\nb");
  Qlt_Printf(list.file(), "c\n\n");
  Qlt_Printf(list.file(), "d");
  Qlt_Printf(list.file(), "%s", "");
  Qlt_Printf(list.file(), "e\n");
  EXPECT_EQ(list.text(), "\n#SHOWPARA\n0x0\n4\n-1\n a\n bc\n \n de\n");
}

// Neither "a" nor "b" ends its line. The writer supplies the line end itself, as a record starting
// with # has to stand at the beginning of a line.
TEST_F(ParagraphWriter, AnOpenLineIsClosedBeforeAParagraphChangeAndAtTheEnd) {
  Qlt_Printf(list.file(), "a");
  Qlt_New_Paragraph();
  Qlt_Printf(list.file(), "b");
  Qlt_End_Paragraph(list.file());
  EXPECT_EQ(list.text(),
            "\n#SHOWPARA\n0x0\n4\n-1\n a\n#END_OF_TEXT\n0x4\n0x0\n4\n-1\n b\n"
            "#END_OF_TEXT\n0x0\n-1\n");
}

// A line of its own never splits the open line: it follows the line's end, wherever that comes.
TEST_F(ParagraphWriter, AnOwnLineFollowsTheOpenLine) {
  struct Case {
    const char* what;
    void (*after)(std::FILE*);  // what follows the open line "a" and the own line
    const char* expected;
  };
  const Case cases[] = {
      {"the line ends", [](std::FILE* f) { Qlt_Printf(f, "b\nc\n"); },
       "\n#SHOWPARA\n0x0\n4\n-1\n ab\n note 1\n c\n"},
      {"a paragraph change",
       [](std::FILE* f) {
         Qlt_New_Paragraph();
         Qlt_Printf(f, "b\n");
       },
       "\n#SHOWPARA\n0x0\n4\n-1\n a\n note 1\n#END_OF_TEXT\n0x4\n0x0\n4\n-1\n b\n"},
      {"the end of the block", [](std::FILE* f) { Qlt_End_Paragraph(f); },
       "\n#SHOWPARA\n0x0\n4\n-1\n a\n note 1\n#END_OF_TEXT\n0x0\n-1\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MemoryList out;
    Qlt_Printf(out.file(), "a");
    // The line "a" is still open, so the note waits; the calls in c.after decide when it comes
    // out. It has no line end of its own and gets one.
    EXPECT_EQ(Qlt_Print_Own_Line(out.file(), "note %d", 1), 0);
    c.after(out.file());
    EXPECT_EQ(out.text(), c.expected);
    Qlt_End_Paragraph(nullptr);
  }
  // Without an open line it is written at once.
  Qlt_Printf(list.file(), "a\n");
  // Here the note brings its line end along, and no second one is added.
  Qlt_Print_Own_Line(list.file(), "note\n");
  EXPECT_EQ(list.text(), "\n#SHOWPARA\n0x0\n4\n-1\n a\n note\n");
}

// The second text has the same format, so only the end mark causes the switch. Its end record
// 0x2104 holds the usual 0x4 and the further bits 0x2000 and 0x100; the 0x80 is repeated in the
// new head.
TEST_F(ParagraphWriter, EndRecordFlags) {
  Qlt_Set_Para_Flags(0x80);
  Qlt_Printf(list.file(), "a\n");
  Qlt_Set_End_Flag();
  Qlt_Printf(list.file(), "b\n");  // same format, but the marked paragraph ends
  EXPECT_EQ(list.text(), "\n#SHOWPARA\n0x80\n4\n-1\n a\n#END_OF_TEXT\n0x2104\n0x80\n4\n-1\n b\n");
}

// The second end finds no block and gives -1, but it still discards the pending style 5, so "b"
// opens its block with style 4.
TEST_F(ParagraphWriter, EndWithoutABlockFailsResetsTheFormatAndTheNextTextOpensABlock) {
  Qlt_Printf(list.file(), "a\n");
  Qlt_End_Paragraph(list.file());
  Qlt_Set_Para_Style(5);
  EXPECT_EQ(Qlt_End_Paragraph(list.file()), -1);
  EXPECT_EQ(Qlt_Get_Para_Style(), 4);
  Qlt_Printf(list.file(), "b\n");
  EXPECT_EQ(list.text(),
            "\n#SHOWPARA\n0x0\n4\n-1\n a\n#END_OF_TEXT\n0x0\n-1\n"
            "\n#SHOWPARA\n0x0\n4\n-1\n b\n");
}

// The two tab writers give 0 without a stream, the others -1. A failed first text must not count
// as having opened the block, or "b" would stand without a head.
TEST_F(ParagraphWriter, NullStreamFailsAndChangesNothing) {
  EXPECT_EQ(Qlt_Printf(nullptr, "a\n"), -1);
  EXPECT_EQ(Qlt_Write_Para_Head(nullptr, nullptr, 1), -1);
  EXPECT_EQ(Qlt_Write_Para_End(nullptr, nullptr, 1), -1);
  EXPECT_EQ(Qlt_Write_Head_End(nullptr), -1);
  EXPECT_EQ(Qlt_Write_End_Of_Text(nullptr), -1);
  EXPECT_EQ(Qlt_Write_Tab_Step(nullptr, 2, 1.0), 0);
  EXPECT_EQ(Qlt_Write_Tab_List(nullptr, 2, nullptr, nullptr, 0), 0);
  Qlt_Printf(list.file(), "b\n");  // the block is still to be opened
  EXPECT_EQ(list.text(), "\n#SHOWPARA\n0x0\n4\n-1\n b\n");
  Qlt_Printf(list.file(), "c");
  EXPECT_EQ(Qlt_End_Paragraph(nullptr), -1);
}

// A line is never lost for its length, and a number beyond 15 digits is no run of 300 digits.
TEST_F(ParagraphWriter, LongTextsAreWrittenWholeAndHugeNumbersInExponentForm) {
  // This text leaves its line open, so the 1500 characters of the next call continue it without
  // another blank.
  const std::string longest(999, 'x');
  EXPECT_EQ(Qlt_Printf(list.file(), "%s", longest.c_str()), 0);
  EXPECT_EQ(list.text(), "\n#SHOWPARA\n0x0\n4\n-1\n " + longest);
  const std::string longer(1500, 'y');
  EXPECT_EQ(Qlt_Printf(list.file(), "%s%s\n", longer.c_str(), "z"), 0);
  EXPECT_EQ(list.text(), "\n#SHOWPARA\n0x0\n4\n-1\n " + longest + longer + "z\n");
  EXPECT_EQ(Qlt_Printf(list.file(), "N = %.2lf kN, t = %6.1f mm\n", 1e308, -2.5e15), 0);
  EXPECT_EQ(list.text(), "\n#SHOWPARA\n0x0\n4\n-1\n " + longest + longer + "z\n" +
                             " N = 1.00e+308 kN, t = -2.5e+15 mm\n");
}

TEST_F(ParagraphWriter, AFailingStreamGivesMinusOne) {
  std::FILE* full = std::fopen("/dev/full", "w");
  ASSERT_NE(full, nullptr);
  // Writing to /dev/full fails for lack of space. Unbuffered, the failure shows in the call that
  // writes; with a buffer it could stay hidden until the stream is flushed or closed.
  std::setvbuf(full, nullptr, _IONBF, 0);
  EXPECT_EQ(Qlt_Printf(full, "a\n"), -1);
  EXPECT_EQ(Qlt_Write_Para_Head(full, nullptr, 0), -1);
  // The tab writer gives 0 on a failed write too, so its result does not tell whether the line was
  // written.
  EXPECT_EQ(Qlt_Write_Tab_Step(full, 2, 1.0), 0);
  EXPECT_EQ(Qlt_End_Paragraph(full), -1);
  std::fclose(full);
}

}  // namespace
