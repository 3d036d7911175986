// The four default profiles of the connection document from the environment's profile tables.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "connection_document/default_profiles.h"
#include "platform/zuzivazevu/environment.h"
#include "sections/tests/library_environment.h"
#include "testing/golden.h"
#include "testing/message_capture.h"

namespace {

using sections_test::Use_Profile_Tables;

// Both table sources must give the same four profiles, so the two tests below share these checks.
// Areas and moments of inertia are divided by 100 and 1e4 to compare mm² and mm⁴ values in cm² and
// cm⁴, within 0.5 percent.
void Expect_Defaults() {
  ProfileRecord p;
  // A value no default steel has, so the later check for 235 proves that the preset overwrites the
  // material.
  p.material.f_y = 999;
  ASSERT_EQ(Default_Profile_IPE200(&p), 0);
  EXPECT_EQ(std::string(p.name), "IPE200");
  EXPECT_EQ(p.type, kIProfile);
  EXPECT_NEAR(p.values.A / 100, 28.48, 0.005 * 28.48);
  EXPECT_NEAR(p.values.I_y / 1e4, 1943, 0.005 * 1943);
  EXPECT_NEAR(p.material.f_y, 235.0, 1e-9);  // the default steel
  struct Case {
    int (*preset)(ProfileRecord*);
    double h, b, t;
  };
  for (const Case& c : {Case{Default_Profile_L150x100x10, 150, 100, 10},
                        Case{Default_Profile_L120x10, 120, 120, 10},
                        Case{Default_Profile_L100x10, 100, 100, 10}}) {
    ProfileRecord angle;
    ASSERT_EQ(c.preset(&angle), 0) << c.h;
    EXPECT_EQ(angle.type, kAngle);
    EXPECT_EQ(angle.source, kProfileLibrary);
    EXPECT_NEAR(angle.h, c.h, 1e-9);
    EXPECT_NEAR(angle.b_fo, c.b, 1e-9);
    EXPECT_NEAR(angle.t_w, c.t, 1e-9);
    // A name taken from a table must come without trailing blanks, because callers see it as a
    // plain string.
    EXPECT_NE(std::string(angle.name).back(), ' ');
  }
}

TEST(DefaultProfiles, FromTheOldProfileTable) {
  Use_Profile_Tables(false);
  Expect_Defaults();
}

TEST(DefaultProfiles, FromTheProfileManager) {
  Use_Profile_Tables(true);
  Expect_Defaults();
}

TEST(DefaultProfiles, AnUnknownProfileIsRefusedSilently) {
  testing_support::TempDir data;
  std::FILE* table = std::fopen(data.file("PROFIL").c_str(), "wb");
  ASSERT_NE(table, nullptr);
  std::fclose(table);
  KVXSetEnv("DATA", data.path().c_str());
  KVXSetEnv("EXEC", data.path().c_str());
  // The capture must exist before the call, or a message shown by the preset would go unnoticed.
  testing_support::MessageCapture capture;
  ProfileRecord p;
  EXPECT_EQ(Default_Profile_IPE200(&p), 1);
  EXPECT_EQ(std::string(p.name), "???");
  EXPECT_EQ(p.h, 0.0);
  EXPECT_TRUE(capture.shown().empty());
}

}  // namespace
