/*
 * Exercises the versioned data file module through its public functions, on streams built from
 * literal text and on text captured from the writer. Reading starts with Begin_Data_File_Read, and
 * structures or fields follow on the same stream, because the module keeps the stream and the
 * version stack in shared state. The tests pin down the exact written layout, the limits for
 * tokens, comments, blobs and nesting, and the outcome of damaged input. Several of them feed
 * written text back to the reader, so the two sides are held to the same format.
 */
#include "material/grade_records/versioned_data_file.h"

#include "codepage/codepage.h"
#include "base/envlib/checked_memory.h"
#include "testing/message_capture.h"
#include "testing/streams.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>

namespace {

using testing_support::MessageCapture;
using testing_support::Rest_Of;
using testing_support::Stream_Of;
using testing_support::Written_By;

// Reads from the text with data version 1.0 and one open structure of the given version.
class Reading {
 public:
  // The body is appended directly to the version digits, so it has to begin with a blank or a line
  // end. A body "5" would turn 1.000000 into 1.0000005 instead of giving a field.
  Reading(const std::string& body, double structure_version) {
    char version[64];
    std::snprintf(version, sizeof version, " 1.000000  # Datenversionsnummer\n %f",
                  structure_version);
    stream_ = Stream_Of(version + body);
    EXPECT_EQ(Begin_Data_File_Read(stream_, 1.0), 0);
    // The program version 9.0 lies above the structure versions used here, so no structure is
    // refused as too new.
    EXPECT_EQ(Begin_Structure_Read(9.0), 0);
  }
  ~Reading() { std::fclose(stream_); }
  // The object owns the stream and closes it in its destructor; a copy would close it a second
  // time.
  Reading(const Reading&) = delete;
  Reading& operator=(const Reading&) = delete;
  std::string rest() { return Rest_Of(stream_); }

 private:
  std::FILE* stream_;
};

constexpr char kVersionLine[] = " 1.000000  # Datenversionsnummer\n";

// The field as the writer puts it behind the data-version line.
std::string Written_Text(const char* text) {
  std::string written = Written_By([&](std::FILE* stream) {
    Begin_Data_File_Write(stream, 1.0);
    Write_Data_Field(text, 't');
  });
  // Searching backwards from position 0 can match just at the start, so this is a prefix check.
  EXPECT_EQ(written.rfind(kVersionLine, 0), 0u);
  // sizeof counts the terminating zero of the array, hence the minus one.
  return written.substr(sizeof kVersionLine - 1);
}

TEST(VersionedDataFile, FieldsOfEveryKind) {
  // One row is one call of Read_Data_Field on a fresh stream. Rows with structure 1.0 and field
  // 1.1 are absent fields: the default 2.5 becomes 3 and -2.5 becomes -3 for an integer, and the
  // stream stays where it was. With both versions at 1.1 the field counts as present.
  struct Case {
    const char* body;       // the stored fields behind the structure version
    double structure;       // stored structure version
    char kind;
    double field_version, default_value;
    std::size_t capacity;
    int result;
    const char* text;       // 'c', 's', 't': the text read
    double number;          // 'd', 'i': the value read
    const char* rest;       // what is left in the stream (null: not checked)
  } cases[] = {
      // A field newer than its structure consumes nothing and takes its default.
      {" 7 ", 1.0, 'i', 1.1, 2.5, 0, 0, nullptr, 3, " 7 "},
      {" 7 ", 1.0, 'i', 1.1, -2.5, 0, 0, nullptr, -3, " 7 "},
      {" 7 ", 1.0, 'd', 1.1, 4.25, 0, 0, nullptr, 4.25, " 7 "},
      {" x ", 1.0, 't', 1.1, 0, 20, 0, "", 0, " x "},
      {" x ", 1.0, 'c', 1.1, 0, 0, 0, "", 0, " x "},
      {" 7 ", 1.1, 'i', 1.1, 2.5, 0, 0, nullptr, 7, " "},
      // Blanks and comment lines before a field are skipped.
      {"\n# eine Zeile\n\t# noch eine\n  -12 ", 1.0, 'i', 1.0, 0, 0, 0, nullptr, -12, " "},
      {" 1.250000e+03 ", 1.0, 'd', 1.0, 0, 0, 0, nullptr, 1250, " "},
      {"  Q", 1.0, 'c', 1.0, 0, 0, 0, "Q", 0, ""},
      {" Wort2 x", 1.0, 's', 1.0, 0, 20, 0, "Wort2", 0, " x"},
      {" a\x8C"
       "b ",
       1.0, 't', 1.0, 0, 20, 0, "a b", 0, " "},
      {" !\xA7$%&/()=? ", 1.0, 't', 1.0, 0, 5, 0, "", 0, " "},
      {" \x8C ", 1.0, 't', 1.0, 0, 5, 0, "", 0, " "},
      // Read errors: the end of the file, a number beyond int, a token too long for its field,
      // an unknown kind.
      {"   ", 1.0, 'i', 1.0, 0, 0, 1, nullptr, 0, nullptr},
      {" # nur ein Kommentar", 1.0, 'd', 1.0, 0, 0, 1, nullptr, 0, nullptr},
      {" 2147483648 ", 1.0, 'i', 1.0, 0, 0, 1, nullptr, 0, nullptr},
      {" 12abc ", 1.0, 'i', 1.0, 0, 0, 1, nullptr, 0, nullptr},
      {" 1.5e ", 1.0, 'd', 1.0, 0, 0, 1, nullptr, 0, nullptr},
      {" abcdef ", 1.0, 's', 1.0, 0, 6, 1, "", 0, nullptr},
      {" 5 ", 1.0, 'x', 1.0, 0, 0, 1, nullptr, 0, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.body);
    Reading reading(c.body, c.structure);
    // The union gives one destination that is large enough and suitably aligned for all the kinds
    // in the table.
    union {
      char text[300];
      double real;
      std::int32_t integer;
    } value;
    // The fill pattern makes a destination that was left unwritten show up as a wrong value.
    std::memset(&value, 0x55, sizeof value);
    const std::size_t capacity = c.capacity;
    EXPECT_EQ(Read_Data_Field(&value, c.kind, c.field_version, c.default_value, capacity),
              c.result);
    if (c.result == 0) {
      if (c.kind == 'd') {
        EXPECT_DOUBLE_EQ(value.real, c.number);
      }
      if (c.kind == 'i') {
        EXPECT_EQ(value.integer, c.number);
      }
      if (c.kind == 'c') {
        EXPECT_EQ(value.text[0], c.text[0]);
      }
    }
    // Texts are compared after failures too, because the token reader empties its destination when
    // the token does not fit: "abcdef" needs seven bytes and gets six.
    if ((c.kind == 's' || c.kind == 't') && c.text) {
      EXPECT_STREQ(value.text, c.text);
    }
    // The blank that ends a token is pushed back, so the rest after " 7 " is a single blank.
    if (c.rest) {
      EXPECT_EQ(reading.rest(), c.rest);
    }
  }
}

TEST(VersionedDataFile, TextsGoOutMarkedAndComeBackBounded) {
  EXPECT_EQ(Written_Text("a b"), " a\x8C" "b ");
  EXPECT_EQ(Written_Text(""), " !\xA7$%&/()=? ");
  EXPECT_EQ(Written_Text(" "), " \x8C ");
  const std::string long_text(300, 'x');
  // 300 characters are cut to 254, the longest text that the reader accepts.
  EXPECT_EQ(Written_Text(long_text.c_str()), " " + std::string(254, 'x') + " ");

  // What the writer gives reads back.
  for (const char* text : {"a b", "", " ", "Beton C25/30"}) {
    Reading reading(Written_Text(text), 1.0);
    char back[60];
    EXPECT_EQ(Read_Data_Field(back, 't', 1.0, 0, sizeof back), 0) << text;
    // A single blank is written as a lone marker, and the reader turns a lone marker into the
    // empty text, so this input does not come back unchanged.
    EXPECT_STREQ(back, std::strcmp(text, " ") == 0 ? "" : text);
  }
  // 254 characters fit a 't' field, 255 never, and no token fits a field smaller than itself.
  char big[400];
  {
    Reading reading(" " + std::string(254, 'y') + " ", 1.0);
    EXPECT_EQ(Read_Data_Field(big, 't', 1.0, 0, sizeof big), 0);
    EXPECT_EQ(std::strlen(big), 254u);
  }
  {
    Reading reading(" " + std::string(255, 'y') + " ", 1.0);
    // The destination has 400 bytes, yet the read fails: the limit comes from the reader's own
    // buffer of 254 characters plus terminator.
    EXPECT_EQ(Read_Data_Field(big, 't', 1.0, 0, sizeof big), 1);
  }
  {
    Reading reading(" " + std::string(255, 'y') + " ", 1.0);
    char small[50];
    std::memset(small, 'z', sizeof small);
    EXPECT_EQ(Read_Data_Field(small, 't', 1.0, 0, sizeof small), 1);
    // After the failed read the destination holds an empty string, not the fill and not a part of
    // the token.
    EXPECT_EQ(small[0], '\0');
  }
  {
    Reading reading(" \x8Cwort ", 1.0);
    char text[20];
    // Field version 1.0 is present in structure 1.0, so the stored text is taken and the default
    // ignored. The leading marker becomes a leading blank.
    EXPECT_EQ(Read_Text_Field_Default(text, sizeof text, 1.0, "frei"), 0);
    EXPECT_STREQ(text, " wort");
    // 1.01 is newer than 1.0 by one hundredth, which is enough to make the field absent.
    EXPECT_EQ(Read_Text_Field_Default(text, sizeof text, 1.01, "frei"), 0);
    EXPECT_STREQ(text, "frei");
    // Capacity 3 leaves room for two characters and the terminator, so the default "frei" is cut
    // to "fr".
    EXPECT_EQ(Read_Text_Field_Default(text, 3, 1.01, "frei"), 0);
    EXPECT_STREQ(text, "fr");
  }
}

TEST(VersionedDataFile, ACommentKeepsAtMost298Characters) {
  // A comment of 298 characters after the "#" ends its line; a longer one leaves the rest as data.
  {
    // The comment loop stops after its 298th character, in front of the line end. That line end is
    // then skipped as a blank, and 5 is the next token.
    Reading reading("\n#" + std::string(298, 'c') + "\n 5 ", 1.0);
    EXPECT_EQ(Read_Int_Value(), 5);
  }
  {
    // Without a line end at that point the skipping is over, and the "42" in the same line is read
    // as a number.
    Reading reading("\n#" + std::string(298, 'c') + "42 7\n", 1.0);
    EXPECT_EQ(Read_Int_Value(), 42);
  }
}

TEST(VersionedDataFile, Blobs) {
  const std::string written = Written_By([](std::FILE* stream) {
    Begin_Data_File_Write(stream, 1.0);
    char* empty = nullptr;
    char text[] = "zwei\nZeilen mit # und  Blanks";
    char* blob = text;
    // A null blob is written as length 0 with no text behind it.
    Write_Text_Blob(&empty);
    Write_Text_Blob(&blob);
  });
  EXPECT_EQ(written, " 1.000000  # Datenversionsnummer\n 0 \n 29 zwei\nZeilen mit # und  Blanks\n");

  std::FILE* stream = Stream_Of(written);
  ASSERT_EQ(Begin_Data_File_Read(stream, 1.0), 0);
  // The old value has to be heap memory, because Read_Text_Blob frees it before it reads.
  char* blob = Mem_Strdup("alt");
  EXPECT_EQ(Read_Text_Blob(&blob, 0.0, "vorgabe"), 0);
  // Length 0 gives a null pointer, not an empty string and not the default.
  EXPECT_EQ(blob, nullptr);
  EXPECT_EQ(Read_Text_Blob(&blob, 0.0, "vorgabe"), 0);
  EXPECT_STREQ(blob, "zwei\nZeilen mit # und  Blanks");
  // Absent by its version: the default.
  EXPECT_EQ(Read_Text_Blob(&blob, 1.01, "vorgabe"), 0);
  EXPECT_STREQ(blob, "vorgabe");
  Mem_Free_Null(&blob);
  std::fclose(stream);

  // The damaged forms are a length far beyond the one byte behind it, a text that ends after three
  // of five bytes, a negative length and a word in place of the number.
  for (const char* damaged : {" 1048577 x", " 5 abc", " -3 ", " zwei "}) {
    std::FILE* input = Stream_Of(std::string(" 1.0 ") + damaged);
    ASSERT_EQ(Begin_Data_File_Read(input, 1.0), 0);
    char* text = Mem_Strdup("alt");
    EXPECT_EQ(Read_Text_Blob(&text, 0.0, nullptr), 1) << damaged;
    // The old text is gone after a failure as well, and the pointer is null, so nothing is left to
    // free.
    EXPECT_EQ(text, nullptr);
    std::fclose(input);
  }
}

TEST(VersionedDataFile, VersionsOfFileAndRecords) {
  MessageCapture messages;
  const auto begin = [](const char* text) {
    std::FILE* stream = Stream_Of(text);
    const int result = Begin_Data_File_Read(stream, 1.0);
    std::fclose(stream);
    return result;
  };
  // -1.0 has a result of its own. An older version such as 0.9 is accepted, an empty stream gives
  // 1, and none of these shows a message.
  EXPECT_EQ(begin(" -1.000000 "), -1);
  EXPECT_EQ(begin(" 0.900000  # Datenversionsnummer\n"), 0);
  EXPECT_EQ(begin(""), 1);
  EXPECT_TRUE(messages.shown().empty());
  EXPECT_EQ(begin(" 1.100000 "), 2);
  ASSERT_EQ(messages.shown().size(), 1u);
  EXPECT_EQ(messages.shown()[0], "Alte Programmversion -> kann Daten nicht lesen!");

  // Records nest; a structure of a newer program is refused; 19 levels at most.
  std::string text = " 1.0 ";
  for (int i = 0; i < 20; ++i) text += " 1.5 ";
  std::FILE* stream = Stream_Of(text);
  ASSERT_EQ(Begin_Data_File_Read(stream, 1.0), 0);
  // The refused structure still occupies level 1 and keeps its version 1.5, which is why the loop
  // below starts at level 2.
  EXPECT_EQ(Begin_Structure_Read(1.2), 2);
  EXPECT_DOUBLE_EQ(Current_Structure_Version(), 1.5);
  for (int level = 2; level <= 19; ++level) EXPECT_EQ(Begin_Structure_Read(2.0), 0) << level;
  // Level 19 is the last one, level 0 being the data version, so a further structure is refused
  // whether its version is read or handed in.
  EXPECT_EQ(Begin_Structure_Read(2.0), 1);
  EXPECT_EQ(Open_Structure_Level(0.0), 1);
  End_Structure_Read();
  Set_Current_Structure_Version(0.5);
  EXPECT_DOUBLE_EQ(Current_Structure_Version(), 0.5);
  // More ends than open levels: the level stops at 0, where the data version 1.0 is still stored.
  for (int level = 0; level < 30; ++level) End_Structure_Read();
  EXPECT_DOUBLE_EQ(Current_Structure_Version(), 1.0);
  std::fclose(stream);
}

TEST(VersionedDataFile, WriterLayout) {
  const std::string written = Written_By([](std::FILE* stream) {
    EXPECT_EQ(Begin_Data_File_Write(stream, 2.0), 0);
    EXPECT_EQ(Write_Structure_Version(1.2), 0);
    const char c = 'k';
    const double d = 1234.5678912;
    const std::int32_t i = -17;
    EXPECT_EQ(Write_Data_Field(&c, 'c'), 0);
    EXPECT_EQ(Write_Data_Field(&d, 'd'), 0);
    EXPECT_EQ(Write_Data_Field(&i, 'i'), 0);
    EXPECT_EQ(Write_Data_Field("wort", 's'), 0);
    // An unknown kind is refused without output, so it leaves no trace in the expected text.
    EXPECT_EQ(Write_Data_Field(&i, 'q'), 1);
    EXPECT_EQ(Write_Comment_Line("Kommentar"), 0);
    for (char kind : {'c', 'd', 'i', 's', 't'}) EXPECT_EQ(Write_Placeholder_Field(kind), 0);
    EXPECT_EQ(End_Structure_Write(), 0);
    // Write_Line_End passes on the character count of fprintf, so success is 1 here and not 0.
    EXPECT_EQ(Write_Line_End(), 1);
  });
  EXPECT_EQ(written,
            " 2.000000  # Datenversionsnummer\n 1.200000 # Strukturversionsnummer\n"
            " k  1.234568e+03  -17  wort # Kommentar\n *  -1.000000e+00  0  ***  *** \n");
  // Beginning with a null stream detaches the writer, and the calls after it must fail without
  // writing.
  Begin_Data_File_Write(nullptr, 1.0);
  EXPECT_EQ(Write_Line_End(), -1);
  EXPECT_EQ(Write_Text_Blob(nullptr), 1);
}

TEST(VersionedDataFile, MarkerConversions) {
  // The empty text grows to one marker plus terminator, so the buffer needs at least two bytes.
  char text[8] = "";
  Blank_To_Marker(text);
  EXPECT_STREQ(text, "\x8C");
  Marker_To_Blank(text);
  EXPECT_STREQ(text, "");
  std::strcpy(text, "a b c");
  Blank_To_Marker(text);
  EXPECT_STREQ(text, "a\x8C" "b\x8C" "c");
  Marker_To_Blank(text);
  EXPECT_STREQ(text, "a b c");
}

}  // namespace
