// A clean annex environment for one test: DATA, DRAM and EXEC in a temporary folder, and the
// modules of the annex sets at their state at the start of a run.
#pragma once

#include "nad/applications/application_table.h"
#include "nad/sets/active_set.h"
#include "nad/sets/older_list.h"
#include "nad/sets/set_files.h"
#include "testing/golden.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace annex_test {

inline void Discard_All() {
  Discard_Active_NAD();
  Discard_Older_NAD_List();
  Discard_Application_Table();
}

class AnnexFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("DETAILS_APPLICATION", "160", 1);
    std::filesystem::create_directories(dir_.file("data/NAD"));
    std::filesystem::create_directories(dir_.file("dram"));
    setenv("DATA", dir_.file("data").c_str(), 1);
    setenv("DRAM", dir_.file("dram").c_str(), 1);
    unsetenv("EXEC");
    Discard_All();
  }
  void TearDown() override {
    Discard_All();
    unsetenv("DATA");
    unsetenv("DRAM");
  }

  // The shipped environment folder of the build as DATA.
  void Use_Shipped_Data() { setenv("DATA", DETAILS_ENV_DIR, 1); }

  std::string Path(const char* relative) const { return dir_.file(relative); }

  // A set with its standard values under the header's flag, name and variant.
  static std::unique_ptr<NADSet> Set_Of(int flag, const char* name, int variant) {
    auto set = std::make_unique<NADSet>();
    Default_NAD_Set(set.get());
    set->flag_number = flag;
    set->variant = variant;
    std::snprintf(set->name, sizeof set->name, "%s", name);
    return set;
  }

  void Write_Set_File(const std::string& path, const NADSet& set) const {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::FILE* stream = std::fopen(path.c_str(), "w");
    ASSERT_NE(stream, nullptr);
    Write_NAD_File(stream, &set);
    std::fclose(stream);
  }

  // A user set file DRAM/NADS/n.NAD.
  void Write_User_Set(int n, const NADSet& set) const {
    Write_Set_File(Path(("dram/NADS/" + std::to_string(n) + ".NAD").c_str()), set);
  }

  testing_support::TempDir dir_;
};

}  // namespace annex_test
