// The tool clients against the tool double of the test suite, which runs a while, writes its
// result file into TEMP and ends, as the environment's tools do.
#include "frame/tools/environment_tools.h"
#include "frame/tools/force_import.h"

#include "codepage/codepage.h"
#include "base/envlib/export_object.h"
#include "platform/zuzivazevu/processes.h"
#include "testing/golden.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string>

namespace {

using testing_support::Read_Whole_File;
using testing_support::TempDir;

// Each test talks to the double through files only: exec_ holds links with the tools' names, all
// leading to the one double, and temp_ takes the recipe in and the arguments and results out.
class ToolClients : public testing::Test {
 protected:
  void SetUp() override {
    // MIRALUX.EXE gets no link here because the picture viewer test first needs it missing and
    // then links it itself.
    for (const char* tool : {"Kompix.exe", "Lastkor.exe", "Blattor.exe", "7za"})
      ASSERT_EQ(symlink(DETAILS_TOOL_DOUBLE, exec_.file(tool).c_str()), 0);
    // Some tests unset EXEC or TEMP and leave it so; setting both again before each test keeps
    // that from reaching the next one.
    setenv("EXEC", exec_.path().c_str(), 1);
    setenv("TEMP", temp_.path().c_str(), 1);
    // The imported sets live outside the fixture, so without this a test could read the sets of
    // the one before.
    Free_Force_Import();
  }
  void TearDown() override { Free_Force_Import(); }

  // What the tool does next: its run time, exit status and result file (none when empty).
  void Recipe(const std::string& tool, const std::string& result, int run_ms = 150,
              int status = 0) {
    // The temporary stream is closed at the end of this statement, so the recipe is complete
    // before a client can start the tool. The result is converted to code page 850; tests that
    // plant a result file directly must convert it themselves.
    std::ofstream(temp_.file(tool + ".recipe"), std::ios::binary) << run_ms << '\n'
                                                                  << status << '\n'
                                                                  << Utf8_To_Cp850(result);
  }
  // One argument per line, so a blank inside an argument can be told from a gap between two. Empty
  // when the tool has left no argument file, which some tests take as the sign that it was not
  // started.
  std::string Arguments(const std::string& tool) {
    std::string text;
    Read_Whole_File(temp_.file(tool + ".args"), text);
    return text;
  }
  bool Exists(const std::string& path) { return access(path.c_str(), F_OK) == 0; }

  TempDir exec_, temp_;
};

TEST_F(ToolClients, ComponentSelectionReadsAndRemovesItsResult) {
  // Longer than the record's name field: of the 60 characters 39 must arrive, still terminated.
  const std::string name(60, 'N');
  // Two numbers, six texts in « » and the archive flag. With flag 0 no archive path follows, and
  // the record's path must be empty.
  Recipe("Kompix.exe", "7 8 «" + name + "» «zwei» «drei» «/daten/Träger 1» «fünf» «sechs» 0\n");
  const ComponentRecord* record = Select_Component(3);
  ASSERT_NE(record, nullptr);
  EXPECT_EQ(record->first_number, 7);
  EXPECT_EQ(record->second_number, 8);
  EXPECT_EQ(std::string(record->name), std::string(39, 'N'));
  EXPECT_STREQ(record->third_text, "drei");
  // The record keeps the bytes of code page 850, so the path is converted back before it is
  // compared with the UTF-8 literal.
  EXPECT_EQ(Cp850_To_Utf8(record->base_path), "/daten/Träger 1");
  EXPECT_STREQ(record->sixth_text, "sechs");
  EXPECT_EQ(record->archive_flag, 0);
  EXPECT_STREQ(record->archive_path, "");
  EXPECT_FALSE(Exists(temp_.file("Kompix.tmp")));
  EXPECT_EQ(Arguments("Kompix.exe"), "3\n");
}

TEST_F(ToolClients, ComponentInAnArchiveAndAStaleResult) {
  // Flag 1 is followed by a seventh text, the archive path. Blanks and double quotes belong to the
  // text, since only « and » delimit it.
  Recipe("Kompix.exe", "1 2 «Name» «» «» «/d/x» «» «» 1 «/d/Archiv mit \"Blank\".7z»");
  ComponentRecord* record = Select_Component(3);
  ASSERT_NE(record, nullptr);
  EXPECT_EQ(record->archive_flag, 1);
  EXPECT_STREQ(record->archive_path, "/d/Archiv mit \"Blank\".7z");

  // A result left from an earlier run is not the answer of a tool that wrote none.
  std::ofstream(temp_.file("Kompix.tmp")) << "1 2 «Alt» 0\n"_cp;
  Recipe("Kompix.exe", "");
  EXPECT_EQ(Select_Component(3), nullptr);
}

TEST_F(ToolClients, PlanEditorRunningAlreadyIsNotStartedTwice) {
  // Three seconds keep the first editor alive during the second call; the test ends it with a
  // signal and does not wait that long.
  Recipe("Blattor.exe", "", 3000);
  const std::string tool = exec_.file("Blattor.exe");
  const char* argv[] = {tool.c_str(), "erster", nullptr};
  const int pid = KVXSpawnv(1, tool.c_str(), argv);
  ASSERT_GT(pid, 0);
  testing::internal::CaptureStdout();
  EXPECT_EQ(Run_Plan_Editor("zweiter", nullptr), 0);
  const std::string shown = testing::internal::GetCapturedStdout();
  EXPECT_NE(shown.find("Das KVX-Werkzeug zur Planbearbeitung"), std::string::npos) << shown;
  kill(pid, SIGTERM);
  // A second start would have left "zweiter" in the argument file.
  EXPECT_EQ(Arguments("Blattor.exe").find("zweiter"), std::string::npos);
}

TEST_F(ToolClients, PlanEditorGetsItsArgumentsAndIsWaitedFor) {
  Recipe("Blattor.exe", "", 300);
  EXPECT_EQ(Run_Plan_Editor("ABCD mit Blank", "zwei"), 1);
  // Read without any delay: the file can be relied on here only because the call returns after the
  // tool has ended.
  EXPECT_EQ(Arguments("Blattor.exe"), "ABCD mit Blank\nzwei\n");
  EXPECT_EQ(Run_Plan_Editor_Default("ABCD"), 1);
  unsetenv("EXEC");
  EXPECT_EQ(Run_Plan_Editor_Default("ABCD"), 0);
}

TEST_F(ToolClients, ArchiveExtraction) {
  TempDir target;
  const std::string archive = target.file("Archiv mit 'Blank' \"x\".7z");
  std::ofstream(archive) << "7z";
  // The results tell the causes apart: 0 unpacked, 1 archive missing, 2 target folder missing, 3
  // no EXEC, 4 no TEMP, 5 the tool ended with an error status.
  EXPECT_EQ(Extract_From_Archive(archive.c_str(), "AAAA.EX2", target.path().c_str()), 0);
  EXPECT_TRUE(Exists(target.file("AAAA.EX2")));
  // The folder follows -o without a blank, and the archive name with both kinds of quotes arrives
  // as one unchanged argument.
  EXPECT_EQ(Arguments("7za"), "e\n" + archive + "\n-o" + target.path() + "\nAAAA.EX2\n-y\n");
  std::string protocol;
  ASSERT_TRUE(Read_Whole_File(temp_.file("7zprot.txt"), protocol));
  EXPECT_EQ(protocol, "7-Zip stand-in\n");

  Recipe("7za", "", 0, 2);
  EXPECT_EQ(Extract_From_Archive(archive.c_str(), "AAAA.EX2", target.path().c_str()), 5);
  EXPECT_EQ(Extract_From_Archive(target.file("fehlt.7z").c_str(), "A", target.path().c_str()), 1);
  EXPECT_EQ(Extract_From_Archive(archive.c_str(), "A", target.file("fehlt").c_str()), 2);
  unsetenv("EXEC");
  EXPECT_EQ(Extract_From_Archive(archive.c_str(), "A", target.path().c_str()), 3);
  // EXEC comes back before TEMP goes, so that result 4 has a single possible cause.
  setenv("EXEC", exec_.path().c_str(), 1);
  unsetenv("TEMP");
  EXPECT_EQ(Extract_From_Archive(archive.c_str(), "A", target.path().c_str()), 4);
}

TEST_F(ToolClients, PictureViewerIsStartedOnceWhileItRuns) {
  testing::internal::CaptureStdout();
  Show_Picture_Viewer("bild.png");
  EXPECT_NE(testing::internal::GetCapturedStdout().find("ist nicht installiert!"),
            std::string::npos);
  ASSERT_EQ(symlink(DETAILS_TOOL_DOUBLE, exec_.file("MIRALUX.EXE").c_str()), 0);
  Recipe("MIRALUX.EXE", "", 1500);
  Show_Picture_Viewer("bild mit Blank.png");
  Show_Picture_Viewer("zweites.png");  // the first one still runs
  // The viewer is not waited for, so its argument file may appear late. The loop polls for at most
  // 50 x 20 ms = 1 s and stops at the first content.
  for (int i = 0; i < 50 && Arguments("MIRALUX.EXE").empty(); ++i) usleep(20000);
  // Gives a wrongly started second viewer time to leave its arguments before they are compared.
  usleep(100000);
  EXPECT_EQ(Arguments("MIRALUX.EXE"), "bild mit Blank.png\n");
}

// After the version line come the number of sets and of values per set. A set is its values,
// number, factor and two texts: the first has 1.5, -2.25 and 3, number 7, factor 1.35. The Info
// block adds five texts for each set.
const char* const kTwoSets =
    "V:1\n2 3\n"
    "1.5 -2.25 3 7 1.35 «LK 1» «»\n"
    "4 5 6 8 1.0 «LK 2» «zweiter Text»\n"
    "2 Info\n«a» «b» «c» «d» «e»\n«» «» «» «» «E»\n";

ComponentRecord Plain_Component(const std::string& base) {
  ComponentRecord component;
  std::snprintf(component.name, sizeof component.name, "Rahmen");
  std::snprintf(component.base_path, sizeof component.base_path, "%s", base.c_str());
  return component;
}

TEST_F(ToolClients, ForceImportReadsTwoSetsOfThreeValues) {
  EXPECT_EQ(Is_Force_Selection_Tool_Installed(), 1);
  Recipe("Lastkor.exe", kTwoSets);
  const ComponentRecord component = Plain_Component(temp_.file("Rahmen"));
  EXPECT_EQ(Import_Force_Sets(&component, 10000, 4117, 1, 58), 2);
  // The path gets .EX2 appended and the numbers follow in call order. The last line is the
  // double's own report on whether that exchange file existed while it ran; here nobody created
  // it.
  EXPECT_EQ(Arguments("Lastkor.exe"),
            temp_.file("Rahmen") + ".EX2\n10000\n4117\n1\n58\nexchange-missing\n");
  float values[3] = {};
  ASSERT_EQ(Get_Force_Set_Values(0, values), 1);
  EXPECT_FLOAT_EQ(values[0], 1.5f);
  EXPECT_FLOAT_EQ(values[1], -2.25f);
  EXPECT_FLOAT_EQ(values[2], 3.0f);
  EXPECT_EQ(Get_Force_Set_Number(0), 7);
  EXPECT_FLOAT_EQ(Get_Force_Set_Factor(0), 1.35f);
  EXPECT_STREQ(Get_Force_Set_First_Text(0), "LK 1");
  // An empty text is given as a null pointer, not as "", so callers must check before using it.
  EXPECT_EQ(Get_Force_Set_Second_Text(0), nullptr);
  EXPECT_STREQ(Get_Force_Set_Second_Text(1), "zweiter Text");
  // Sets count from 0 but info texts from 1: text 3 of set 0 is "c".
  EXPECT_STREQ(Get_Force_Set_Info_Text(0, 3), "c");
  EXPECT_STREQ(Get_Force_Set_Info_Text(1, 5), "E");
  EXPECT_EQ(Get_Force_Set_Info_Text(1, 1), nullptr);
  EXPECT_EQ(Get_Force_Set_Values(2, values), 0);
  EXPECT_STREQ(Get_Import_Component_Path(), temp_.file("Rahmen").c_str());
  // The result file stays where the tool left it.
  EXPECT_TRUE(Exists(temp_.file("Lastkor.res")));
  Free_Force_Import();
  EXPECT_EQ(Get_Force_Set_Values(0, values), 0);
}

TEST_F(ToolClients, ForceImportOfBrokenOrUnfitResults) {
  const ComponentRecord component = Plain_Component(temp_.file("Rahmen"));
  // A result that breaks off is dropped as a whole, even its good first set, and without a
  // message. The message comes for a readable header that does not fit the request, such as 10001
  // sets where the call passes 10000.
  struct Case {
    const char* result;
    int sets;
    bool message;
  } cases[] = {
      {"V:1\n2 3\n1 2 3 1 1 «a» «b»\n4 5 6 2 1 «c» «d»\n", 2, false},    // no info block
      {"V:1\n2 3\n1 2 3 1 1 «a» «b»\n4 5 6 2 1 «c» fehlt\n", 0, false},  // a text missing
      {"V:1\n1 4\n1 2 3 4 1 1 «a» «b»\n", 0, true},                      // four values of three
      {"V:1\n10001 3\n", 0, true},                                       // too many sets
      {"V:1\n0 3\n", 0, false},
  };
  for (const Case& c : cases) {
    Recipe("Lastkor.exe", c.result);
    testing::internal::CaptureStdout();
    EXPECT_EQ(Import_Force_Sets(&component, 10000, 4117, 1, 58), c.sets) << c.result;
    const std::string shown = testing::internal::GetCapturedStdout();
    EXPECT_EQ(shown.find("Es wurde nichts importiert.") != std::string::npos, c.message)
        << c.result << shown;
  }
  // A result left by an earlier run is not imported when the tool writes none.
  Recipe("Lastkor.exe", kTwoSets);
  ASSERT_EQ(Import_Force_Sets(&component, 10000, 4117, 1, 58), 2);
  Recipe("Lastkor.exe", "");
  EXPECT_EQ(Import_Force_Sets(&component, 10000, 4117, 1, 58), 0);
  float values[3];
  // The failed import has also dropped the two sets of the one before, though Free_Force_Import
  // was not called.
  EXPECT_EQ(Get_Force_Set_Values(0, values), 0);
}

TEST_F(ToolClients, ExchangeFileFromAnArchiveIsRemovedAfterTheTool) {
  TempDir store;
  const std::string archive = store.file("Bauteile mit Blank.7z");
  std::ofstream(archive) << "7z";
  // No exchange file exists at this base path, so the tool can only get one unpacked from the
  // archive into TEMP.
  ComponentRecord component = Plain_Component("/nirgends/Rahmen");
  component.archive_flag = 1;
  std::snprintf(component.archive_path, sizeof component.archive_path, "%s", archive.c_str());

  Recipe("Lastkor.exe", kTwoSets);
  EXPECT_EQ(Import_Force_Sets(&component, 10000, 4159, 1, 58), 0);  // three values, six asked
  EXPECT_NE(Arguments("Lastkor.exe").find(temp_.file("AAAA.EX2") + "\n"), std::string::npos);
  EXPECT_NE(Arguments("Lastkor.exe").find("exchange-present"), std::string::npos);
  // Present while the tool ran and gone now, although the import itself was refused.
  EXPECT_FALSE(Exists(temp_.file("AAAA.EX2")));

  Recipe("Lastkor.exe", "");  // cancelled in the tool
  EXPECT_EQ(Import_Force_Sets(&component, 10000, 4117, 1, 58), 0);
  EXPECT_FALSE(Exists(temp_.file("AAAA.EX2")));

  Recipe("7za", "", 0, 2);  // the archive cannot be unpacked: the tool is not started
  // The runs above left their arguments; only without that file does an empty text prove that the
  // tool was not started.
  std::remove(temp_.file("Lastkor.exe.args").c_str());
  EXPECT_EQ(Import_Force_Sets(&component, 10000, 4117, 1, 58), 0);
  EXPECT_EQ(Arguments("Lastkor.exe"), "");
}

TEST_F(ToolClients, ImportWithCuts) {
  std::string objects;
  {
    char* buffer = nullptr;
    std::size_t size = 0;
    std::FILE* out = open_memstream(&buffer, &size);
    for (int i = 0; i < 2; ++i) {
      ExportObject* cut = New_Export_Object(3, i + 1, i, "Schnitt", 0, nullptr);
      ASSERT_EQ(Write_Export_Object(out, cut), 1);
      Delete_Export_Object(cut);
    }
    // The buffer and its size are valid only once the stream is flushed or closed, so closing
    // comes before the copy. The buffer then belongs to the caller and is freed here.
    std::fclose(out);
    objects.assign(buffer, size);
    std::free(buffer);
  }
  // The line after RESULTS gives the number of sets for each cut, here one and one; the sets of
  // all cuts follow in one sequence.
  std::string result = "V:1\nMULTICUT 2\n" + objects + "RESULTS\n1 1\n";
  for (int s = 0; s < 2; ++s) {
    // Each value names its place, set x 100 + column, so a shift shows at once: the last value of
    // set 1 is 1 x 100 + 11 = 111, as checked below.
    for (int v = 0; v < 12; ++v) result += std::to_string(s * 100 + v) + " ";
    result += "1 1.0 «a» «b»\n";
  }
  Recipe("Lastkor.exe", result);
  const ComponentRecord component = Plain_Component(temp_.file("Rahmen"));
  const char* cut_arguments[] = {"0.5", "2.5"};
  const auto [ok, sets] =
      Import_BeamCutMultiResults0(&component, 10000, 4159, 1, 58, 2, cut_arguments);
  EXPECT_EQ(ok, 1);
  EXPECT_EQ(sets, 2);
  // The number of cuts and then each cut argument follow the usual ones.
  EXPECT_NE(Arguments("Lastkor.exe").find("58\n2\n0.5\n2.5\n"), std::string::npos);
  ASSERT_NE(Get_Force_Cut_Object(1), nullptr);
  EXPECT_EQ(Get_Force_Cut_Set_Count(1), 1);
  float values[12];
  // Sets are numbered through across the cuts: cut 0 has one set, so index 1 is the first set of
  // cut 1.
  ASSERT_EQ(Get_Force_Set_Values(1, values), 1);
  EXPECT_FLOAT_EQ(values[11], 111.0f);

  testing::internal::CaptureStdout();
  // The count of 11 is refused before the cut arguments are needed, which is why a null array will
  // do here.
  EXPECT_EQ(Import_BeamCutMultiResults0(&component, 1, 1, 1, 1, 11, nullptr),
            (std::pair<int, int>{0, 0}));
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "Import_BeamCutMultiResults0: n=11 ? to much :-(\n");
}

}  // namespace
