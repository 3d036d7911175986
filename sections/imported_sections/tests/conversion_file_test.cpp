#include "sections/imported_sections/conversion_file.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <string>

#include "base/envlib/file_names.h"
#include "sections/imported_sections/imported_sections.h"
#include "sections/imported_sections/tests/list_fixture.h"
#include "testing/golden.h"
#include "testing/message_capture.h"

namespace {

using imported_sections_test::Clear_List;
using imported_sections_test::Make_Entry;
using testing_support::Read_Whole_File;

const std::string kText = "\nOBJECT\n1 0 1\n\xAE" "Blech                   \xAF\n\nNODES 1\n1 0 0\n";

void Write_File(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

bool Exists(const std::string& path) { return access(path.c_str(), F_OK) == 0; }

class ConversionFile : public imported_sections_test::FilesTest {
 protected:
  // The conversion file of number -1.
  std::string File() const { return dir_.file("B160.FLX"); }
};

TEST_F(ConversionFile, NamesTakeFourCharactersOfThePrefixAndTheNumber) {
  EXPECT_EQ(Conversion_File_Path(-1), dir_.file("B160.FLX"));
  EXPECT_EQ(Conversion_File_Path(0), dir_.file("B1600.FLX"));
  EXPECT_EQ(Conversion_File_Path(3), dir_.file("B1603.FLX"));
  Set_File_Prefix(dir_.file("AB").c_str());
  EXPECT_EQ(Conversion_File_Path(-1), dir_.file("AB.FLX"));
  EXPECT_STREQ(Set_Conversion_File_Extension(std::string(120, 'x').c_str()),
               std::string(99, 'x').c_str());
  EXPECT_EQ(Set_Conversion_File_Extension(nullptr), nullptr);
  EXPECT_STREQ(Set_Conversion_File_Extension(".FLX"), ".FLX");
}

TEST_F(ConversionFile, SavedEntriesLoadBackInOrderWithoutReferencesAndMarks) {
  Add_Imported_Section_Ref(Make_Entry(1, "Blech", kText), 2);
  Mark_Imported_Section(Make_Entry(2, "Leer", std::string()));  // length 0: no block
  Imported_Section_At(2)->length = 1;                           // an empty text
  Imported_Section_At(2)->data = static_cast<char*>(KVX_CALLOC(1, 1));
  Make_Entry(1, "Dritter", kText + "\nVALUES\n.A__ 12.5\n");
  Save_Imported_Sections(-1);

  std::string bytes;
  ASSERT_TRUE(Read_Whole_File(File(), bytes));
  const std::string first_record = "FELKO-PLAX-ConversionFile V.1\n\n@SYNC1@\n1 " +
                                   std::to_string(kText.size() + 1) +
                                   " \xAE" "Blech                   \xAF" + kText + "\n";
  EXPECT_EQ(bytes.substr(0, first_record.size()), first_record);
  EXPECT_NE(bytes.find("\n@SYNC2@\n2 1 \xAELeer                    \xAF\n\n@SYNC3@\n"),
            std::string::npos);

  struct Stored {
    int kind, length;
    std::string name, data;
  };
  std::vector<Stored> saved;
  for (ImportedSection* e = Imported_Section_At(1); e; e = e->next)
    saved.push_back({e->kind, e->length, e->name, std::string(e->data, e->length)});
  Load_Imported_Sections(-1);
  ASSERT_EQ(Count_Imported_Sections(), 3);
  for (int i = 0; i < 3; ++i) {
    const ImportedSection* e = Imported_Section_At(i + 1);
    EXPECT_EQ(e->kind, saved[i].kind) << i;
    EXPECT_EQ(e->length, saved[i].length) << i;
    EXPECT_EQ(e->name, saved[i].name) << i;
    EXPECT_EQ(std::string(e->data, e->length), saved[i].data) << i;
    EXPECT_EQ(e->references, 0) << i;
    EXPECT_EQ(e->print_mark, 0) << i;
  }
}

TEST_F(ConversionFile, ADamagedSecondRecordEndsTheReadingThere) {
  const std::string first = "FELKO-PLAX-ConversionFile V.1\n\n@SYNC1@\n1 3 \xAE" "Erster                  \xAF" "ab\n";
  const std::string name24 = "\xAE" "Zweiter                 \xAF";
  const struct {
    const char* what;
    std::string second;
  } cases[] = {
      {"marker of number 3", "\n@SYNC3@\n1 3 " + name24 + "cd\n"},
      {"name of 23 characters", "\n@SYNC2@\n1 3 \xAE" "Zweiter                \xAF" "cd\n"},
      {"name of 25 characters", "\n@SYNC2@\n1 3 \xAE" "Zweiter                  \xAF" "cd\n"},
      {"length 0", "\n@SYNC2@\n1 0 " + name24 + "\n"},
      {"length 2147483647", "\n@SYNC2@\n1 2147483647 " + name24 + "cd\n"},
      {"length beyond int", "\n@SYNC2@\n1 2147483648 " + name24 + "cd\n"},
      {"length above the block limit", "\n@SYNC2@\n1 1048578 " + name24 + "cd\n"},
      {"kind missing", "\n@SYNC2@\n\xAE" "Zweiter                 \xAF" "cd\n"},
  };
  for (const auto& c : cases) {
    Write_File(File(), first + c.second);
    Load_Imported_Sections(-1);
    ASSERT_EQ(Count_Imported_Sections(), 1) << c.what;
    EXPECT_STREQ(Imported_Section_At(1)->data, "ab") << c.what;
  }
  // The largest block is taken; what the shortened file did not supply stays zero.
  Write_File(File(), first + "\n@SYNC2@\n2 1048577 " + name24 + "cd");
  Load_Imported_Sections(-1);
  ASSERT_EQ(Count_Imported_Sections(), 2);
  const ImportedSection* e = Imported_Section_At(2);
  EXPECT_EQ(e->length, 1048577);
  EXPECT_EQ(std::string(e->data, 4), std::string("cd\0\0", 4));
  EXPECT_EQ(e->data[1048576], '\0');
}

TEST_F(ConversionFile, MissingFileAndEmptyListLeaveNoEntryAndNoFile) {
  Make_Entry(1, "Blech", kText);
  Load_Imported_Sections(-1);
  EXPECT_EQ(Count_Imported_Sections(), 0);
  Write_File(File(), "old");
  Save_Imported_Sections(-1);
  EXPECT_FALSE(Exists(File()));
}

TEST_F(ConversionFile, AFailedSaveKeepsTheOldFileAndSaysSo) {
  Write_File(File(), "old");
  Make_Entry(1, "Blech", kText);
  testing_support::MessageCapture messages;
  if (geteuid() != 0) {
    ASSERT_EQ(chmod(dir_.path().c_str(), 0555), 0);
    Save_Imported_Sections(-1);
    chmod(dir_.path().c_str(), 0755);
  } else {
    // Root writes into any folder: a file-size limit makes the writing fail instead.
    rlimit old_limit{};
    getrlimit(RLIMIT_FSIZE, &old_limit);
    rlimit small = old_limit;
    small.rlim_cur = 16;
    auto old_handler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &small);
    Save_Imported_Sections(-1);
    setrlimit(RLIMIT_FSIZE, &old_limit);
    std::signal(SIGXFSZ, old_handler);
  }
  std::string bytes;
  ASSERT_TRUE(Read_Whole_File(File(), bytes));
  EXPECT_EQ(bytes, "old");
  ASSERT_EQ(messages.shown().size(), 1u);
  EXPECT_EQ(messages.shown()[0],
            "Dateier\x94" "ffnungsfehler:\nDie aus Z7-PLAX importierten\nQuerschnitte k\x94"
            "nnen nicht\ngesichert werden!");
}

TEST_F(ConversionFile, CleanupAndPromotionUseTheWholePrefix) {
  for (const char* name : {"B160xyz.FLX", "B160xyz1.FLX", "B160xyzAB.FLX", "B160xyz1.TXT"})
    Write_File(dir_.file(name), name);
  Delete_Numbered_Conversion_Files();
  EXPECT_TRUE(Exists(dir_.file("B160xyz.FLX")));
  EXPECT_FALSE(Exists(dir_.file("B160xyz1.FLX")));
  EXPECT_FALSE(Exists(dir_.file("B160xyzAB.FLX")));
  EXPECT_TRUE(Exists(dir_.file("B160xyz1.TXT")));

  EXPECT_NE(Promote_Conversion_File(1), 0);  // no numbered file: both stay as they are
  EXPECT_TRUE(Exists(dir_.file("B160xyz.FLX")));
  Write_File(dir_.file("B160xyz1.FLX"), "numbered");
  EXPECT_EQ(Promote_Conversion_File(1), 0);
  std::string bytes;
  ASSERT_TRUE(Read_Whole_File(dir_.file("B160xyz.FLX"), bytes));
  EXPECT_EQ(bytes, "numbered");
  EXPECT_FALSE(Exists(dir_.file("B160xyz1.FLX")));
  EXPECT_EQ(Promote_Conversion_File(-1), 0);  // the file is its own numbered file
  EXPECT_TRUE(Exists(dir_.file("B160xyz.FLX")));
}

}  // namespace
