// The generated profile tables of the environment folder read back through their readers and
// compared with the published values of every profile.
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "sectionlib/profile_tables/profile_database.h"
#include "sectionlib/profile_tables/profile_table.h"

namespace {

// One row of the published table: the columns by their heading, empty when not given.
using Row = std::map<std::string, std::string>;

std::vector<std::string> Split_Csv(const std::string& line) {
  std::vector<std::string> cells(1);
  bool quoted = false;
  for (char c : line) {
    if (c == '"') quoted = !quoted;
    else if (c == ',' && !quoted) cells.emplace_back();
    else if (c != '\r') cells.back() += c;
  }
  return cells;
}

// The rows of the published table; a file that is missing or holds no heading fails the test
// with its name, so that a missing table is never read as an empty one.
std::vector<Row> Published_Rows() {
  std::ifstream in(DETAILS_PROFILE_CSV);
  std::string line;
  if (!in || !std::getline(in, line) || line.empty()) {
    ADD_FAILURE() << "the table of published section values " << DETAILS_PROFILE_CSV
                  << (in ? " is empty" : " cannot be read");
    return {};
  }
  const std::vector<std::string> heading = Split_Csv(line);
  std::vector<Row> rows;
  while (std::getline(in, line)) {
    const std::vector<std::string> cells = Split_Csv(line);
    Row row;
    for (std::size_t i = 0; i < heading.size() && i < cells.size(); ++i) row[heading[i]] = cells[i];
    rows.push_back(row);
  }
  return rows;
}

// The stored name of a published profile; empty for those the tables leave out.
std::string Stored_Name(Row& row) {
  const std::string& series = row["series"];
  const bool cold = row["process"].find("cold") != std::string::npos;
  std::string name;
  if (series == "RHS") name = "M" + row["h_mm"] + "X" + row["b_mm"] + "X" + row["t_mm"];
  else if (series == "SHS") name = "QR" + row["b_mm"] + "X" + row["t_mm"];
  else if (series == "CHS") name = "R" + row["h_mm"] + "X" + row["t_mm"];
  else
    for (char c : row["name"])
      if (c != ' ') name += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  if (cold && (series == "RHS" || series == "SHS" || series == "CHS")) name += "(K)";
  return name.size() <= 15 ? name : std::string();
}

class ProfileFiles : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { setenv("DATA", DETAILS_ENV_DIR, 1); }
};

// Relative deviation of the stored value from the published one. A published number without a
// decimal point is known only to its last non-zero digit (90 means 85 to 95): a stored value
// within that rounding does not deviate.
double Deviation(float stored, const std::string& published) {
  const double p = std::strtod(published.c_str(), nullptr);
  double rounding = 0.5;
  if (published.find('.') == std::string::npos)
    for (std::size_t i = published.size(); i > 1 && published[i - 1] == '0'; --i) rounding *= 10;
  else
    rounding = 0;
  const double off = std::fabs(stored - p);
  return off <= rounding ? 0.0 : off / std::fabs(p);
}

TEST_F(ProfileFiles, EveryPublishedProfileIsStoredWithItsValues) {
  std::vector<Row> rows = Published_Rows();
  ASSERT_GT(rows.size(), 1000u) << DETAILS_PROFILE_CSV << " holds " << rows.size()
                                << " profiles, the published table has 1163";
  int stored = 0;
  for (Row& row : rows) {
    const std::string name = Stored_Name(row);
    if (name.empty()) continue;
    ++stored;
    SCOPED_TRACE(name);
    float v[kProfileTableValues];
    char status[8];
    std::string lower = name;
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    ASSERT_GT(Lookup_Profile(lower.c_str(), v, status), 0);
    ProfileDataRecord* record = Find_Profile_Data(lower.c_str());
    ASSERT_NE(record, nullptr);
    EXPECT_STREQ(record->name, name.c_str());
    for (int i = 0; i <= 8; ++i) EXPECT_EQ(record->values[i], v[i]);
    EXPECT_EQ(record->values[26], v[25]);  // the root radius
    EXPECT_EQ(record->values[37], v[5]);   // the flange slope
    Free_Profile_Data_Record(record);

    const std::string& series = row["series"];
    const bool angle = series.rfind("L-", 0) == 0, sloped = series == "IPN" || series == "UPN";
    const bool cold_shs = series == "SHS" && row["process"].find("cold") != std::string::npos;
    const bool i_or_h = series.rfind("IPE", 0) == 0 || series.rfind("HE", 0) == 0;
    const double a_limit = angle ? 0.011 : sloped ? 0.01 : 0.006;
    const double i_limit = series == "L-equal" ? 0.021 : cold_shs ? 0.012 : sloped ? 0.01 : 0.006;
    if (!row["A_cm2"].empty()) {
      EXPECT_LT(Deviation(v[4], row["A_cm2"]), a_limit) << "A";
    }
    if (!row["Iy_cm4"].empty()) {
      EXPECT_LT(Deviation(v[9], row["Iy_cm4"]), i_limit) << "I_y";
    }
    if ((name == "IPN300" || name == "UPN300") && !row["Iz_cm4"].empty()) {
      EXPECT_LT(Deviation(v[10], row["Iz_cm4"]), 0.01) << "I_z";
    }
    if (i_or_h && !row["Wpl_y_cm3"].empty()) {
      EXPECT_LT(Deviation(v[17], row["Wpl_y_cm3"]), 0.01) << "W_pl,y";
    }
    if (i_or_h && !row["Iw_cm6"].empty()) {
      EXPECT_LT(Deviation(v[24], row["Iw_cm6"]), 0.03) << "I_w";
    }
  }
  EXPECT_EQ(stored, 1160);
}

TEST_F(ProfileFiles, ValuesOfSingleProfiles) {
  float v[kProfileTableValues];
  char status[8];
  ASSERT_GT(Lookup_Profile("HE280A", v, status), 0);
  const float he[] = {27, 28, 0.8f, 1.3f};
  for (int i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(v[i], he[i]);
  EXPECT_NEAR(v[4], 97.26, 0.01);
  EXPECT_FLOAT_EQ(v[25], 2.4f);
  EXPECT_STREQ(status, "0  D");
  ASSERT_GT(Lookup_Profile("HE400A", v, status), 0);
  EXPECT_NEAR(v[17], 2562, 0.01 * 2562);

  ASSERT_GT(Lookup_Profile("L150X100X10", v, status), 0);
  EXPECT_NEAR(v[6], 4.81, 0.01);
  EXPECT_NEAR(v[7], 2.34, 0.01);
  EXPECT_NEAR(std::fabs(v[8]), 0.438, 0.002);

  // The torsion constants of two common profiles against the published ones.
  const struct {
    const char* name;
    double published;
  } torsion[] = {{"IPE300", 20.12}, {"HE280A", 62.1}};
  for (const auto& t : torsion) {
    ASSERT_GT(Lookup_Profile(t.name, v, status), 0);
    EXPECT_GT(v[23] / t.published, 0.8) << t.name;
    EXPECT_LT(v[23] / t.published, 1.25) << t.name;
  }

  EXPECT_EQ(Lookup_Profile("HEB10", v, status), 0);
  EXPECT_STREQ(status, "ERR");
  EXPECT_EQ(v[4], 0.0f);
  EXPECT_EQ(Find_Profile_Data("HEB10"), nullptr);
}

}  // namespace
