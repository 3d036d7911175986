// The section records file written from the imported-section list, and read back by the reader.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "base/envlib/file_names.h"
#include "sections/imported_sections/tests/list_fixture.h"
#include "sectionlib/thin_walled/section_model.h"
#include "sections/profile_library.h"
#include "sections/section_reader/import_state.h"
#include "sections/section_reader/section_exchange.h"
#include "sections/section_reader/section_reader.h"
#include "sections/tests/library_environment.h"
#include "testing/golden.h"
#include "testing/own_process.h"

namespace {

using imported_sections_test::Clear_List;
using imported_sections_test::Make_Entry;

const std::string kBlock =
    "\nOBJECT\n1 0 1\n\xAE" "Blech                   \xAF\n\nNODES 2\n1 0 0\n2 0 10\n\nLINES 1\n"
    "1 1 2 1\n";

class RecordsFile : public imported_sections_test::FilesTest {
 protected:
  std::string Written() {
    std::string text;
    testing_support::Read_Whole_File(Prefixed_Name("PLAX.EIN"), text);
    return text;
  }
};

TEST_F(RecordsFile, AnEmptyListWritesAnEmptyFile) {
  EXPECT_EQ(Write_Imported_Section_Records(), 0);
  EXPECT_EQ(Written(), "");
}

TEST_F(RecordsFile, WithoutTheSiblingProgramThereIsNoExtendedBlock) {
  if (testing_support::Ran_Alone_In_New_Process()) return;
  sections_test::Use_Profile_Tables(false);
  Make_Entry(kImportedThinWalled, "Blech", kBlock + "\nNEWLINES\n1 1 2 0 0 1 1 0 0 0 0 0 0 1 0 0 0\n");
  ASSERT_EQ(Write_Imported_Section_Records(), 0);
  EXPECT_EQ(Written(), "\n#Q000001\n 1 0 /\n 'Blech                   ' /\n 2 /\n"
                       " 1 0.000000 0.000000 /\n 2 0.000000 10.000000 /\n 1 /\n"
                       " 1 1 2 1.000000 /\n");
  // The reader builds the section from it.
  Init_Profile_Lookup(nullptr);
  Invalidate_Section_Cache();
  std::FILE* f = Open_Section_Exchange_File("r");
  ASSERT_NE(f, nullptr);
  const ResolvedSection s{5, 0, kShapeClassImported, 0};
  const float dims[kResolvedDims] = {};
  EXPECT_EQ(Read_Section_Values(nullptr, &s, "    #Q000001", dims, 2, f, nullptr), 0);
  std::fclose(f);
  EXPECT_NEAR(Section_Values().field[kArea], 10.0, 1e-9);
}

TEST_F(RecordsFile, TheConstantsByTheCountOfTheirValues) {
  if (testing_support::Ran_Alone_In_New_Process()) return;
  testing_support::TempDir exec;
  ASSERT_TRUE(sections_test::Install_Section_Program(exec));
  ASSERT_EQ(Section_Program_Available(), 1);
  struct Case {
    const char* femvalues;
    const char* constants;
  };
  const Case cases[] = {
      {"12 1 2 3 4 5 6 7 8 9 10",
       " 44 1.000000 2.000000 5.000000 6.000000 7.000000 8.000000 9.000000 10.000000 /\n"},
      {"2 1 2", " 12 1.000000 2.000000 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000 /\n"},
      {"1 1", " 4 1.000000 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000 /\n"},
      {"0", " 0 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000 /\n"},
  };
  for (const Case& c : cases) {
    Clear_List();
    Make_Entry(kImportedThinWalled, "Blech", kBlock + "\nFEMVALUES\n" + c.femvalues + "\n");
    ASSERT_EQ(Write_Imported_Section_Records(), 0);
    const std::string text = Written();
    EXPECT_NE(text.find(" 1 1 /\n"), std::string::npos) << text;  // the program is there
    // No NEWLINES: " -1", then still the constants.
    const std::string tail = " 1 1 2 1.000000 /\n -1\n" + std::string(c.constants);
    EXPECT_EQ(text.substr(text.size() - std::min(text.size(), tail.size())), tail) << c.femvalues;
  }
  // An extended line: the type first, the angles in radians.
  Clear_List();
  Make_Entry(kImportedThinWalled, "Blech",
             kBlock + "\nNEWLINES\n1 1 2 0 0 0.8 1 2.5 3 1 2 3 4 1 90 180 0\n");
  ASSERT_EQ(Write_Imported_Section_Records(), 0);
  EXPECT_NE(Written().find(" 1 /\n 3 1 1 2 0.800000 1.000000 2.500000 1.000000 2.000000 3.000000 "
                           "4.000000 1.570796 3.141593 /\n"),
            std::string::npos)
      << Written();
}

TEST_F(RecordsFile, PolygonsAndMissingBlocks) {
  Make_Entry(kImportedThickWalled, "Kasten", "\nOBJECT\n2 0 1\n\nPOLYS 0\n2\n1 0 0 1\n2 1 0 1\n");
  Make_Entry(kImportedThinWalled, "leer", "\nOBJECT\n1 0 1\n");
  ASSERT_EQ(Write_Imported_Section_Records(), 0);
  const std::string text = Written();
  EXPECT_NE(text.find("\n#Q000001\n 2 0 /\n 'Kasten                  ' /\n 0 /\n 2 /\n"
                      " 1 0.000000 0.000000 1.000000 /\n 2 1.000000 0.000000 1.000000 /\n"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("\n#Q000002\n 1 0 /\n 'leer                    ' /\n -1\n"), std::string::npos)
      << text;
}

TEST(ImportState, TheProgramIsAskedOnlyOnceTheImportIsOn) {
  if (testing_support::Ran_Alone_In_New_Process()) return;
  testing_support::TempDir exec;
  ASSERT_TRUE(sections_test::Install_Section_Program(exec));
  EXPECT_EQ(Section_Program_Available(), 1);
  EXPECT_EQ(Section_Program_Available_Cached(), 0);  // not on yet, nothing kept
  Enable_Section_Import();
  EXPECT_EQ(Section_Program_Available_Cached(), 1);
  ASSERT_EQ(std::system(("rm '" + exec.file("Z7-PLAX/Lumaform.exe") + "'").c_str()), 0);
  EXPECT_EQ(Section_Program_Available(), 0);
  EXPECT_EQ(Section_Program_Available_Cached(), 1);  // kept for the run
  KVXSetEnv("EXEC", nullptr);
  EXPECT_EQ(Section_Program_Available(), 0);
}

}  // namespace
