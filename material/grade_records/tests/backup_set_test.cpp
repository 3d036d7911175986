/*
 * Runs the backup set against a make-believe position made of two strings: the saver writes one,
 * the loader fills the other. The fixture points the set at files named "pos" in a temporary
 * directory, so the tests can check return values, the files left on disk and what was loaded.
 * Recovery is tried with a captured message box, with no box at all and with a scripted headless
 * screen. The callbacks and the set are shared by the whole program, which is why each test starts
 * by setting them up again.
 */
#include "material/grade_records/backup_set.h"

#include "base/envlib/program_state.h"
#include "platform/zuzivazevu/graphics.h"
#include "platform/zuzivazevu/headless.h"
#include "platform/zuzivazevu/prop_sheet.h"
#include "testing/golden.h"
#include "testing/message_capture.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace {

using testing_support::MessageCapture;
using testing_support::Read_Whole_File;
using testing_support::TempDir;

// The "position" of the tests: the saver writes it, the loader takes a file that begins with
// "Position" and refuses any other.
std::string g_state;
// Holds what the last load read even if the loader refused it, so a test can tell a refused load
// from one that never ran.
std::string g_loaded;

int Save_State(std::FILE* stream) {
  return std::fputs(g_state.c_str(), stream) < 0 ? 1 : 0;
}

int Load_State(std::FILE* stream) {
  g_loaded.clear();
  // The int keeps EOF apart from a byte 0xFF, so the loader takes any content to its end.
  for (int c; (c = std::fgetc(stream)) != EOF;) g_loaded.push_back(static_cast<char>(c));
  // rfind from position 0 can match only at the very start, which makes it a prefix test.
  return g_loaded.rfind("Position", 0) == 0 ? 0 : 1;
}

// The variant for Read_File_With: it also requires a path and closes the stream itself.
int Load_State_Closing(std::FILE* stream, const char* path) {
  const int result = Load_State(stream) == 0 && path != nullptr ? 0 : 1;
  std::fclose(stream);
  return result;
}

void Write_File(const std::string& path, const std::string& text) {
  // The temporary stream closes at the end of the statement, so the file is complete when the
  // helper returns. Binary mode keeps line ends as given.
  std::ofstream(path, std::ios::binary) << text;
}

std::string Text_Of(const std::string& path) {
  std::string text;
  // A missing file gives a text of its own and cannot be mistaken for an empty one.
  return Read_Whole_File(path, text) ? text : "(none)";
}

class BackupSetTest : public testing::Test {
 protected:
  void SetUp() override {
    // The strings and the flag outlive a test, so each test starts from "Position A" and nothing
    // loaded.
    g_state = "Position A\n";
    g_loaded.clear();
    Refresh_Mode_Flag = 0;
    Set_Backup_Files_In_Dir(Load_State, Save_State, (dir_.path() + "/").c_str(), "pos", "pos.inp",
                            "");
  }
  // One test sets the flag to 1; it must not reach the tests after it.
  void TearDown() override { Refresh_Mode_Flag = 0; }
  std::string File(const char* suffix) const { return dir_.file(std::string("pos") + suffix); }
  bool Exists(const char* suffix) const { return File_Exists(File(suffix).c_str()) == 1; }
  // Just the content of ".bak" varies, as recovery depends on it. The other two get fixed texts
  // unlike the state, so a rewrite of them would show.
  void Write_All_Backups(const std::string& bak) {
    Write_File(File(".bak"), bak);
    Write_File(File(".clcbak"), "Position C\n");
    Write_File(File(".cmp"), "alt\n");
  }

  TempDir dir_;
};

TEST_F(BackupSetTest, ComparingFiles) {
  Write_File(File(".e1"), "");
  Write_File(File(".e2"), "");
  Write_File(File(".a"), "Zeile\n");
  // The file ".a" plus one byte: a comparison that stopped at the end of the shorter file would
  // call them equal, hence the check in both directions.
  Write_File(File(".b"), "Zeile\n!");
  EXPECT_EQ(Compare_Files(File(".e1").c_str(), File(".e2").c_str()), 0);
  EXPECT_EQ(Compare_Files(File(".a").c_str(), File(".a").c_str()), 0);
  EXPECT_EQ(Compare_Files(File(".a").c_str(), File(".b").c_str()), 1);
  EXPECT_EQ(Compare_Files(File(".b").c_str(), File(".a").c_str()), 1);
  // A file that is missing on either side counts as a difference.
  EXPECT_EQ(Compare_Files(File(".a").c_str(), File(".fehlt").c_str()), 1);
  EXPECT_EQ(Compare_Files(File(".fehlt").c_str(), File(".a").c_str()), 1);
}

TEST_F(BackupSetTest, BackupsOfTheStateAndTheirComparison) {
  // Nothing has been written yet, so there is no backup to find, open or read.
  EXPECT_EQ(Temporary_Backup_Exists(), 0);
  EXPECT_EQ(Open_Temporary_Backup(), nullptr);
  EXPECT_EQ(Read_Temporary_Backup(Load_State), 1);
  ASSERT_EQ(Write_Temporary_Backup(), 0);
  ASSERT_EQ(Write_Calculation_Backup(), 0);
  EXPECT_EQ(Text_Of(File(".bak")), "Position A\n");
  EXPECT_EQ(Temporary_Backup_Exists(), 1);
  EXPECT_EQ(State_Differs_From_Temporary_Backup(), 0);
  // The comparison saved the current state to ".cmp" and left it there.
  EXPECT_EQ(Text_Of(File(".cmp")), "Position A\n");
  EXPECT_EQ(State_Differs_From_Reference(), 1);  // no "pos.inp"
  Write_File(File(".inp"), "Position A\n");
  EXPECT_EQ(State_Differs_From_Reference(), 0);
  EXPECT_EQ(State_Differs_From_Calculation_Backup(), 0);
  g_state = "Position B\n";
  // Only the state in memory changed; the backup still holds "Position A", which the next load
  // brings back.
  EXPECT_EQ(State_Differs_From_Temporary_Backup(), 1);
  EXPECT_EQ(Read_Temporary_Backup(Load_State), 0);
  EXPECT_EQ(g_loaded, "Position A\n");
  EXPECT_EQ(Read_File_With(Load_State_Closing, File(".bak").c_str()), 0);
  EXPECT_EQ(Read_File_With(Load_State_Closing, File(".fehlt").c_str()), 1);
  std::FILE* stream = Open_Temporary_Backup();
  ASSERT_NE(stream, nullptr);
  // The stream from Open_Temporary_Backup belongs to the caller, who has to close it.
  std::fclose(stream);

  // A companion that must exist beside the calculation backup.
  Set_Backup_Files(Load_State, Save_State, (dir_.path() + "/").c_str(), "pos", nullptr,
                   File(".begleit").c_str());
  g_state = "Position A\n";
  // The state equals the backup again, so the 1 comes from the absent companion alone. An empty
  // file is enough to satisfy the check afterwards.
  EXPECT_EQ(State_Differs_From_Calculation_Backup(), 1);
  Write_File(File(".begleit"), "");
  EXPECT_EQ(State_Differs_From_Calculation_Backup(), 0);
  EXPECT_EQ(State_Differs_From_Reference(), 0);  // the reference path was kept

  // A failing saver leaves the earlier backup as it was.
  g_state = "";
  Set_Backup_Files(Load_State, [](std::FILE*) { return 1; }, (dir_.path() + "/").c_str(), "pos",
                   nullptr, nullptr);
  EXPECT_EQ(Write_Temporary_Backup(), 1);
  EXPECT_EQ(Text_Of(File(".bak")), "Position A\n");
  // A state that cannot be saved cannot be compared either and counts as different.
  EXPECT_EQ(State_Differs_From_Temporary_Backup(), 1);

  EXPECT_EQ(Remove_Temporary_Backup(), 0);
  EXPECT_FALSE(Exists(".bak"));
  EXPECT_EQ(Remove_Calculation_Backup(), 0);
  EXPECT_FALSE(Exists(".clcbak"));
  // Removal does not look at the content, so any text will do.
  Write_All_Backups("x");
  EXPECT_EQ(Remove_Backups(), 0);
  EXPECT_FALSE(Exists(".bak") || Exists(".clcbak") || Exists(".cmp"));
}

TEST_F(BackupSetTest, CopyingFiles) {
  Write_File(File(".ziel"), "alt");
  EXPECT_EQ(Copy_File(File(".ziel").c_str(), File(".fehlt").c_str()), 1);
  // A missing source must fail before the target is opened for writing, or its old content would
  // be lost.
  EXPECT_EQ(Text_Of(File(".ziel")), "alt");
  // The line feed and the byte above 127 show that the copy changes no bytes.
  Write_File(File(".quelle"), "neu\n\x8C");
  EXPECT_EQ(Copy_File(File(".ziel").c_str(), File(".quelle").c_str()), 0);
  EXPECT_EQ(Text_Of(File(".ziel")), "neu\n\x8C");
  // The target's directory does not exist, so the target cannot be created.
  EXPECT_EQ(Copy_File(dir_.file("fehlt/ziel").c_str(), File(".quelle").c_str()), 1);
}

TEST_F(BackupSetTest, RecoveryWithoutAQuestion) {
  MessageCapture messages;
  EXPECT_EQ(Offer_Backup_Recovery(), 0);  // no ".bak"
  // A ".bak" equal to the state goes without a question.
  Write_All_Backups("Position A\n");
  EXPECT_EQ(Offer_Backup_Recovery(), 0);
  EXPECT_TRUE(messages.shown().empty());
  EXPECT_FALSE(Exists(".bak") || Exists(".clcbak") || Exists(".cmp"));
  // A no keeps the regular file: the three files go.
  Write_All_Backups("Position B\n");
  EXPECT_EQ(Offer_Backup_Recovery(), 0);
  ASSERT_EQ(messages.shown().size(), 1u);
  // Only the beginning of the question is compared; \x84 is the ä of code page 850.
  EXPECT_EQ(messages.shown()[0].rfind("Es existiert noch eine tempor\x84re Sicherung", 0), 0u);
  EXPECT_FALSE(Exists(".bak") || Exists(".clcbak") || Exists(".cmp"));
  // After a no the loader must not have run at all.
  EXPECT_TRUE(g_loaded.empty());
}

TEST_F(BackupSetTest, NobodyToAnswerLeavesTheBackups) {
  Write_All_Backups("Position B\n");
  // Has to run before the capture below exists, because the capture supplies a message-box
  // back-end.
  EXPECT_EQ(Offer_Backup_Recovery(), 0);  // no message-box back-end
  // Now a back-end is there, and the flag alone must hold the question back.
  Refresh_Mode_Flag = 1;
  MessageCapture messages;
  EXPECT_EQ(Offer_Backup_Recovery(), 0);
  EXPECT_TRUE(messages.shown().empty());
  // The files still have their first contents, so neither call removed or rewrote them.
  EXPECT_EQ(Text_Of(File(".bak")), "Position B\n");
  EXPECT_EQ(Text_Of(File(".cmp")), "alt\n");
  EXPECT_TRUE(Exists(".clcbak"));
}

// The question answered by the headless screen's script.
class RecoveryQuestion : public BackupSetTest {
 protected:
  void Open(const std::string& script) {
    std::string error;
    // The screen and its script must be in place before graphics start, and graphics before the
    // property sheets; TearDown closes in the reverse order.
    ASSERT_TRUE(Use_Headless_Screen(640, 480, script, &error)) << error;
    ASSERT_EQ(Init_Grafik_Mode(), 0);
    Init_Prop_Sheets();
  }
  void TearDown() override {
    // Asked while the headless screen is still up; a question the script did not answer fails the
    // test.
    EXPECT_EQ(Headless_Unanswered_Questions(), 0);
    Exit_Prop_Sheets();
    Exit_Grafik_Mode();
    BackupSetTest::TearDown();
  }
};

TEST_F(RecoveryQuestion, YesLoadsTheTemporaryBackup) {
  Open("answer yes\n");
  Write_All_Backups("Position B\n");
  EXPECT_EQ(Offer_Backup_Recovery(), 0);
  EXPECT_EQ(g_loaded, "Position B\n");
  EXPECT_FALSE(Exists(".bak") || Exists(".clcbak") || Exists(".cmp"));
}

TEST_F(RecoveryQuestion, AnUnreadableBackupIsKeptBesideThePosition) {
  Open("answer yes\n");
  Write_All_Backups("kaputt\n");
  EXPECT_EQ(Offer_Backup_Recovery(), 1);
  // The loader did read the file but refused it, as it does not begin with "Position".
  EXPECT_EQ(g_loaded, "kaputt\n");
  // The content survives under a new name although the three backup files are gone.
  EXPECT_EQ(Text_Of(File(".bak.unreadable")), "kaputt\n");
  EXPECT_FALSE(Exists(".bak") || Exists(".clcbak") || Exists(".cmp"));
}

// Switching the set off is final for the run: these tests come last.
class SwitchedOffSet : public BackupSetTest {};

TEST_F(SwitchedOffSet, ComparesWritesAndRemovesNothing) {
  // Written before the switch, so there is something to keep. The ".bak" equals the state, so a
  // reported difference can only come from the switch.
  Write_All_Backups("Position A\n");
  Switch_Backups_Off();
  // Even a file compared with itself now counts as different.
  EXPECT_EQ(Compare_Files(File(".bak").c_str(), File(".bak").c_str()), 1);
  EXPECT_EQ(State_Differs_From_Temporary_Backup(), 1);
  EXPECT_EQ(State_Differs_From_Calculation_Backup(), 1);
  EXPECT_EQ(Write_Temporary_Backup(), 1);
  EXPECT_EQ(Open_Temporary_Backup(), nullptr);
  // Existence is still reported, which is why the recovery below gets as far as its question.
  EXPECT_EQ(Temporary_Backup_Exists(), 1);
  // Reports success although the files stay, as the next check shows.
  EXPECT_EQ(Remove_Backups(), 0);
  EXPECT_TRUE(Exists(".bak") && Exists(".clcbak") && Exists(".cmp"));
  // The question is still put; a yes cannot load and deletes nothing.
  MessageCapture messages;
  // Replaces the capture's own back-end, which would say no. Returning box.question answers yes to
  // a question and 0 to a plain message; the texts go into the list that messages.shown() reads.
  Set_Message_Box_Back_End([](const MessageBoxContent& box) {
    std::string text;
    for (int i = 0; i < box.line_count; ++i) text += box.lines[i];
    testing_support::Shown_Messages().push_back(text);
    return box.question;
  });
  EXPECT_EQ(Offer_Backup_Recovery(), 1);
  // First the question, then the error after the failed load.
  ASSERT_EQ(messages.shown().size(), 2u);
  EXPECT_EQ(messages.shown()[1], "FEHLER: Datensatz der tempor\x84ren Sicherung nicht lesbar!!");
  EXPECT_TRUE(g_loaded.empty());
  EXPECT_TRUE(Exists(".bak") && Exists(".clcbak") && Exists(".cmp"));
  Disable_Backups();
}

}  // namespace
