// Editing a section in the sibling program, against its test double in EXEC/Z7-PLAX.
#include "sections/imported_sections/section_editing.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <string>

#include "codepage/codepage.h"
#include "sections/imported_sections/imported_sections.h"
#include "sections/imported_sections/section_exchange_file.h"
#include "sections/imported_sections/section_import_state.h"
#include "sections/imported_sections/tests/list_fixture.h"
#include "platform/zuzivazevu/environment.h"
#include "testing/golden.h"
#include "testing/message_capture.h"

namespace {

using imported_sections_test::Make_Entry;
using testing_support::MessageCapture;
using testing_support::Read_Whole_File;

const std::string kResult =
    "\nOBJECT\n1 0 1\n\xAEGe\x84ndert                \xAF\n\nNODES 1\n1 0 0\n";

class SectionEditing : public imported_sections_test::FilesTest {
 protected:
  void SetUp() override {
    FilesTest::SetUp();
    const std::string folder = exec_.file("Z7-PLAX");
    ASSERT_EQ(mkdir(folder.c_str(), 0755), 0);
    ASSERT_EQ(symlink(DETAILS_SIBLING_DOUBLE, (folder + "/Z7-PLAX").c_str()), 0);
    std::ofstream(folder + "/Lumaform.exe") << "#!/bin/sh\n";
    chmod((folder + "/Lumaform.exe").c_str(), 0755);
    KVXSetEnv("EXEC", exec_.path().c_str());
    KVXSetEnv("TEMP", temp_.path().c_str());
  }
  void TearDown() override {
    KVXSetEnv("EXEC", nullptr);
    KVXSetEnv("TEMP", nullptr);
    FilesTest::TearDown();
  }
  void Recipe(const std::string& result) {
    std::ofstream(temp_.file("Z7-PLAX.recipe"), std::ios::binary) << "10\n0\n" << result;
  }
  std::string Logged(const char* what) {
    std::string text;
    return Read_Whole_File(temp_.file(std::string("Z7-PLAX.") + what), text) ? text : "(none)";
  }
  testing_support::TempDir exec_, temp_;
};

TEST_F(SectionEditing, MissingProgramGivesTheInstallationMessage) {
  MessageCapture messages;
  KVXSetEnv("EXEC", nullptr);
  EXPECT_EQ(Edit_Imported_Section(3, nullptr), nullptr);
  ASSERT_EQ(messages.shown().size(), 1u);
  EXPECT_EQ(messages.shown()[0], "INSTALLATIONSFEHLER ?\n" + std::string(21, '\xDF') +
                                     "\nDas Programm Z7-PLAX\nist nicht verfügbar."_cp);
  EXPECT_EQ(Logged("args"), "(none)");
  EXPECT_EQ(Count_Imported_Sections(), 0);
}

TEST_F(SectionEditing, TheStoredTextAndTheArgumentsGoToTheSiblingProgram) {
  const std::string text = "\nOBJECT\n1 0 1\n\xAEQuerschnitt              \xAF\n\nNODES 0\n";
  ImportedSection* thin = Make_Entry(kImportedThinWalled, "Querschnitt", text);
  Recipe("");
  EXPECT_EQ(Edit_Imported_Section(1, thin), thin);  // left without a result: unchanged
  EXPECT_EQ(Logged("found"), text);
  EXPECT_EQ(Logged("args"), "1\n" + Utf8_To_Cp850(Exchange_File_Path()) + "\nZ7-TRIX\n0\n");
  EXPECT_EQ(std::string(thin->data), text);

  // With the import on and the model window there the fifth argument is 1.
  Set_Section_Import_Switch(1);
  EXPECT_STREQ(Set_Caller_Program_Name("Z7-EC3"), "Z7-EC3");
  Edit_Imported_Section(3, thin);
  EXPECT_EQ(Logged("args"), "3\n" + Utf8_To_Cp850(Exchange_File_Path()) + "\nZ7-EC3\n1\n");
  Set_Caller_Program_Name("Z7-TRIX");
  Set_Section_Import_Switch(0);

  // A thick-walled entry with the mask 1 starts without an exchange file.
  ImportedSection* thick = Make_Entry(kImportedThickWalled, "dick", "\nPOLYS 0\n");
  Edit_Imported_Section(1, thick);
  EXPECT_EQ(Logged("found"), "no exchange file\n");
}

TEST_F(SectionEditing, AResultIsTakenOverOrAppended) {
  ImportedSection* thin = Make_Entry(kImportedThinWalled, "alt", "\nNODES 0\n");
  const std::uint64_t serial = thin->serial;
  Recipe(kResult);
  EXPECT_EQ(Edit_Imported_Section(1, thin), thin);
  EXPECT_EQ(std::string(thin->data), kResult);
  EXPECT_STREQ(thin->name, "Geändert                "_cp);
  EXPECT_NE(thin->serial, serial);
  EXPECT_EQ(Count_Imported_Sections(), 1);
  // No entry and a result: a new entry is appended.
  ImportedSection* added = Edit_Imported_Section(3, nullptr);
  ASSERT_NE(added, nullptr);
  EXPECT_EQ(Count_Imported_Sections(), 2);
  EXPECT_EQ(Imported_Section_At(2), added);
  EXPECT_EQ(added->kind, kImportedThinWalled);
}

TEST_F(SectionEditing, AnUnreadableResultLeavesTheEntry) {
  MessageCapture messages;
  ImportedSection* thin = Make_Entry(kImportedThinWalled, "alt", "\nNODES 0\n");
  Recipe("kein Querschnitt\n");
  EXPECT_EQ(Edit_Imported_Section(1, thin), thin);
  EXPECT_EQ(thin->kind, kImportedThinWalled);
  EXPECT_EQ(std::string(thin->data), "\nNODES 0\n");
  ASSERT_EQ(messages.shown().size(), 1u);
  EXPECT_EQ(messages.shown()[0], "Das Ergebnis von Z7-PLAX ist nicht lesbar.");
  EXPECT_EQ(Edit_Imported_Section(1, nullptr), nullptr);
  EXPECT_EQ(Count_Imported_Sections(), 1);
  EXPECT_EQ(Set_Caller_Program_Name(nullptr), nullptr);
  EXPECT_EQ(std::string(Set_Caller_Program_Name(std::string(150, 'x').c_str())), std::string(99, 'x'));
  Set_Caller_Program_Name("Z7-TRIX");
}

TEST_F(SectionEditing, AvailabilityIsAskedOnlyWithTheImportOn) {
  EXPECT_EQ(Section_Program_Available(), 1);
  EXPECT_EQ(Section_Program_Available_Cached(), 0);  // switched off: not asked, not kept
  std::remove(exec_.file("Z7-PLAX/Lumaform.exe").c_str());
  EXPECT_EQ(Section_Program_Available(), 0);
  KVXSetEnv("EXEC", nullptr);
  EXPECT_EQ(Section_Program_Available(), 0);
}

}  // namespace
