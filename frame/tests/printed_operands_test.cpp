// Formula lines of whole positions run through the program (-refresh): the operands a line prints
// give the result it prints, to the printed digits.
#include "codepage/codepage.h"
#include "frame/tests/changed_examples.h"
#include "frame/tests/checked_positions.h"
#include "frame/tests/example_runs.h"
#include "position/crane_runway_records/crane_runway.h"
#include "position/load_tables.h"
#include "position/plate_buckling_records/buckling_params.h"
#include "position/position_record.h"
#include "position/print_options.h"
#include "sections/profile_check.h"
#include "testing/golden.h"
#include "testing/streams.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace {

using frame_test::Has;
using frame_test::ProgramRun;
using frame_test::Run_Changed;
using testing_support::Block;
using testing_support::TempDir;
using testing_support::Values_After;

// The line of the text that holds `label`; "" when none does.
std::string Line_With(const std::string& text, const std::string& label) {
  const std::size_t at = text.find(label);
  if (at == std::string::npos) return "";
  const std::size_t start = text.rfind('\n', at);
  const std::size_t from = start == std::string::npos ? 0 : start + 1;
  return text.substr(from, text.find('\n', at) - from);
}

// The subpanel beside the flange is stocky; the wider one is checked for shear buckling with its
// own width b' in the slenderness and the web's depth h_w in V_bw,Rd, and V_bw,Rd follows from
// the operands the list prints: χ_w of the subpanel, f_y of the steel, h_w and t_w, γ_M1.
TEST(PrintedOperands, SubpanelShearBucklingOfAStiffenedWeb) {
  TempDir dir;
  ProgramRun run;
  if (!Run_Changed(dir, "S160_03", frame_test::Web_With_One_Stiffener_Near_A_Flange, run)) {
    GTEST_SKIP() << "the application number is fixed in this process";
  }
  ASSERT_TRUE(run.listed);
  const std::string& list = run.list;
  EXPECT_FALSE(Has(list, "Fehler in den Eingabedaten")) << Cp850_To_Utf8(list);
  const std::string first = Block(list, "Einzelfeld 1:", "Einzelfeld 2:");
  const std::string second = Block(list, "Einzelfeld 2:", "Gesamtfeld:");
  ASSERT_FALSE(first.empty()) << Cp850_To_Utf8(list);
  ASSERT_FALSE(second.empty()) << Cp850_To_Utf8(list);
  const std::string b_t = "b'/t╬\\w╬r = "_cp;
  EXPECT_EQ(Values_After(first, b_t), std::vector<double>{33.33}) << Cp850_To_Utf8(first);
  EXPECT_EQ(Values_After(second, b_t), std::vector<double>{66.67}) << Cp850_To_Utf8(second);
  const std::vector<double> alpha = Values_After(second, "Schubbeulwert für a/b' = "_cp);
  ASSERT_EQ(alpha.size(), 1u) << Cp850_To_Utf8(second);
  EXPECT_NEAR(alpha[0], 2400.0 / 800.0, 0.005);
  EXPECT_EQ(Values_After(first, ",  b' = "), std::vector<double>{400.0})
      << Cp850_To_Utf8(first);
  const std::vector<double> b = Values_After(second, ",  b' = ");
  ASSERT_FALSE(b.empty());
  for (double width : b) EXPECT_EQ(width, 800.0) << Cp850_To_Utf8(second);
  EXPECT_EQ(second.find("h╬\\w╬r/t"_cp), std::string::npos) << Cp850_To_Utf8(second);
  EXPECT_EQ(second.find("a/h╬\\w╬r"_cp), std::string::npos) << Cp850_To_Utf8(second);

  // The operands as printed: f_y with the steel, γ_M1 with the partial factors, χ_w, h_w and t_w
  // in the subpanel's lines; h_w and t_w end the V_bw,Rd line and that of its upper limit.
  const std::vector<double> f_y =
      Values_After(list, "char. Streckgrenze f╬\\y,t¾40mm╬r = "_cp);
  const std::vector<double> gamma = Values_After(list, "Stabilitätsversagen └╬\\M1╬r = "_cp);
  const std::vector<double> chi = Values_After(second, "0.83/┼╬\\w╬r = "_cp);
  const std::string V_bw_line = Line_With(second, "V╬\\bw,Rd╬r = (╝"_cp);
  const std::string V_lim_line = Line_With(second, "mit lim V╬\\b,Rd╬r = "_cp);
  ASSERT_FALSE(f_y.empty()) << Cp850_To_Utf8(list);
  ASSERT_FALSE(gamma.empty()) << Cp850_To_Utf8(list);
  ASSERT_EQ(chi.size(), 1u) << Cp850_To_Utf8(second);
  ASSERT_FALSE(V_bw_line.empty()) << Cp850_To_Utf8(second);
  ASSERT_FALSE(V_lim_line.empty()) << Cp850_To_Utf8(second);
  EXPECT_EQ(f_y[0], 235.0);
  for (const std::string& line : {V_bw_line, V_lim_line}) {
    EXPECT_EQ(Values_After(line, ",  h╬\\w╬r = "_cp), std::vector<double>{1200.0})
        << Cp850_To_Utf8(line);
    EXPECT_EQ(Values_After(line, ",  t╬\\w╬r = "_cp), std::vector<double>{12.0})
        << Cp850_To_Utf8(line);
  }
  const double V_bw = Values_After(V_bw_line, "/ (3╬/1/2╬r╬/.╬r└╬\\M1╬r) = "_cp).at(0);
  // V_bw,Rd = χ_w·f_y·h_w·t_w/(√3·γ_M1), to its two printed decimals and within what χ_w's
  // rounding to three decimals leaves open.
  const double h_w = Values_After(V_bw_line, ",  h╬\\w╬r = "_cp).at(0);
  const double t_w = Values_After(V_bw_line, ",  t╬\\w╬r = "_cp).at(0);
  const double per_chi = f_y[0] * h_w * t_w / (std::sqrt(3.0) * gamma[0]) * 0.001;
  EXPECT_NEAR(V_bw, chi[0] * per_chi, 0.0005 * per_chi + 0.005) << Cp850_To_Utf8(V_bw_line);
}

// The signed stresses of each point of the bottom flange as the "Überlagerung" line prints them:
// σ_x, σ_y and τ, each the number after the last " = " of its part.
struct PointStresses {
  double sigma_x, sigma_y, tau;
};

std::vector<PointStresses> Superposed_Stresses(const std::string& text) {
  std::vector<PointStresses> points;
  const std::string label = "Überlagerung "_cp;
  for (std::size_t at = text.find(label); at != std::string::npos; at = text.find(label, at + 1)) {
    const std::string line = text.substr(at, text.find('\n', at) - at);
    std::vector<double> values;
    for (std::size_t from = 0; from < line.size();) {
      const std::size_t comma = std::min(line.find(",  ", from), line.size());
      const std::string part = line.substr(from, comma - from);
      const std::size_t equals = part.rfind(" = ");
      if (equals != std::string::npos) values.push_back(std::stod(part.substr(equals + 3)));
      from = comma + 3;
    }
    if (values.size() == 3) points.push_back({values[0], values[1], values[2]});
  }
  return points;
}

// σ_v = (σ_x² + σ_y² − σ_x·σ_y + 3τ²)^½ of each point from its printed signed stresses, where σ_y
// has the other sign than σ_x: to the printed digits, and within what the rounding of the
// operands to 0.1 N/mm² leaves open.
TEST(PrintedOperands, SuperposedStressesOfAWheelOnTheBottomFlange) {
  TempDir dir;
  ProgramRun run;
  if (!Run_Changed(dir, "L163_01", frame_test::Wheels_On_The_Bottom_Flange, run)) {
    GTEST_SKIP() << "the application number is fixed in this process";
  }
  ASSERT_TRUE(run.listed);
  const std::string block = Block(run.list, "Unterflanschbiegung (GZG)"_cp, "max U╬\\GZG╬r"_cp);
  ASSERT_FALSE(block.empty()) << Cp850_To_Utf8(run.list);
  const std::vector<PointStresses> points = Superposed_Stresses(block);
  const std::vector<double> sigma_v =
      Values_After(block, "Vergleichsspannung ╠╬\\v2╬r = "_cp);
  ASSERT_EQ(points.size(), 3u) << Cp850_To_Utf8(block);
  ASSERT_EQ(sigma_v.size(), points.size()) << Cp850_To_Utf8(block);
  bool opposite = false;
  for (std::size_t i = 0; i < points.size(); ++i) {
    const auto [x, y, tau] = points[i];
    opposite = opposite || x * y < 0.0;
    const double v = std::sqrt(x * x + y * y - x * y + 3.0 * tau * tau);
    // Each operand within 0.05 of its printed value moves σ_v by at most its partial derivative
    // times 0.05; σ_v itself is printed to 0.1.
    const double spread =
        std::fabs(2.0 * x - y) + std::fabs(2.0 * y - x) + 6.0 * std::fabs(tau);
    const double slack = 0.05 * spread / (2.0 * v) + 0.05;
    EXPECT_NEAR(sigma_v[i], v, slack) << "point " << i << "\n" << Cp850_To_Utf8(block);
  }
  EXPECT_TRUE(opposite) << Cp850_To_Utf8(block);
}

// Every "kritische Beulspannung σ_cr,p = k_σ·σ_E" line of the example print lists gives its printed
// σ_cr,p from the k_σ and σ_E it prints: k_σ·σ_E rounded to 0.1 N/mm² is the printed value (a
// k_σ of 0.4313 printed as 0.43 gave 478.0 for 479.5).
TEST(PrintedOperands, CriticalPlateStressFollowsFromItsPrintedFactor) {
  const std::string label = "kritische Beulspannung ╠╬\\cr,p╬r = k╬\\╠╬r╬/.╬r╠╬\\E╬r = "_cp;
  int lines = 0;
  for (const frame_test::Example& e : frame_test::Examples()) {
    const std::string list = frame_test::Refreshed_Print_List(e.name);
    for (std::size_t at = list.find(label); at != std::string::npos;
         at = list.find(label, at + 1)) {
      const std::string line = list.substr(at, list.find('\n', at) - at);
      const std::vector<double> sigma_cr = Values_After(line, label);
      const std::vector<double> sigma_E = Values_After(line, ",  ╠╬\\E╬r = "_cp);
      const std::vector<double> k_sigma = Values_After(line, ",  k╬\\╠╬r = "_cp);
      if (sigma_E.empty() || k_sigma.empty()) continue;  // the full form prints σ_E's formula
      ++lines;
      ASSERT_EQ(sigma_cr.size(), 1u) << Cp850_To_Utf8(line);
      EXPECT_NEAR(std::round(k_sigma[0] * sigma_E[0] * 10.0) / 10.0, sigma_cr[0], 1e-9)
          << e.name << ": " << Cp850_To_Utf8(line);
    }
  }
  EXPECT_GT(lines, 0);
}

}  // namespace
