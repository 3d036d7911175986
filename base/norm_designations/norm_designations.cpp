/*
 * Finds a standard by its code in a constant table and formats its designation into one static
 * buffer, with the edition date if asked for. The date comes from the table row or from the
 * concrete or EC 3 switch, as the row's rule says, so a switch has to be set before the lookup it
 * should affect. Buffer and switches are shared by all callers in the process.
 */
#include "base/norm_designations/norm_designations.h"

#include "codepage/codepage.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

int g_concrete_edition = 1;
int g_fire_prestandard = 0;
int g_ec3_edition = 0;

// Which switch chooses the edition date of a standard.
enum class DateRule { kFixed, kConcreteReports, kEc3Edition };

// The date may be null only under kConcreteReports, where it is not read; under the other rules it
// can reach a "%s".
struct Designation {
  int code;
  const char* long_form;
  const char* short_form;
  const char* date;
  DateRule rule;
};

// The codes have gaps, so rows are matched by their code and not by their index. Only 12, 13, 24
// and 36 follow the EC 3 switch; the remaining EN 1993 rows keep their dates.
const Designation kDesignations[] = {
    {0, "DIN 1045", "DIN 1045", "7.88", DateRule::kFixed},
    // Code 1 has texts of its own per concrete edition; see Dated_Concrete_Standard.
    {1, "DIN 1045-1", "DIN 1045-1", "8.08", DateRule::kFixed},
    {2, "DIN-Fachbericht 102", "DIN-Fb 102", nullptr, DateRule::kConcreteReports},
    {3, "ÖNORM B 4700"_cp, "ÖN B 4700"_cp, "6.01", DateRule::kFixed},
    {4, "EN 1992-1-1 (EC 2, Hochbau)", "EC 2", "1.11", DateRule::kFixed},
    {5, "DIN-Fachbericht 101", "DIN-Fb 101", nullptr, DateRule::kConcreteReports},
    {6, "DIN-Fachbericht 103", "DIN-Fb 103", nullptr, DateRule::kConcreteReports},
    {7, "DIN-Fachbericht 104", "DIN-Fb 104", nullptr, DateRule::kConcreteReports},
    {8, "DIN 1055-100", "DIN 1055-100", "3.01", DateRule::kFixed},
    {9, "DIN 1053-100", "DIN 1053-100", "9.07", DateRule::kFixed},
    {10, "EN 1992-1-2 (EC 2, Brandfall)", "EC 2-1-2", "12.10", DateRule::kFixed},
    {11, "EN 1990 (EC 0)", "EC 0", "12.10", DateRule::kFixed},
    {12, "EN 1993-1-1 (EC 3, Hochbau)", "EC 3-1-1", "12.10", DateRule::kEc3Edition},
    {13, "EN 1993-1-8 (EC 3, Anschlüsse)"_cp, "EC 3-1-8", "12.10", DateRule::kEc3Edition},
    {16, "DIN 18800", "DIN 18800", "11.08", DateRule::kFixed},
    {21, "EN 1992-2 (EC 2, Betonbrücken)"_cp, "EC 2-2", "12.10", DateRule::kFixed},
    {22, "EN 1996-1-1 (EC 6)", "EC 6", "2.13", DateRule::kFixed},
    {23, "EN 1991 (EC 1)", "EC 1", "12.10", DateRule::kFixed},
    {24, "EN 1993-1-5 (EC 3, Plattenbeulen)", "EC 3-1-5", "10.19", DateRule::kEc3Edition},
    {25, "DIN 18800", "DIN 18800", "11.08", DateRule::kFixed},
    {26, "EN 1993-1-9 (EC 3, Ermüdung)"_cp, "EC 3-1-9", "12.10", DateRule::kFixed},
    {27, "EN 1993-6 (EC 3, Kranbahnen)", "EC 3-6", "12.10", DateRule::kFixed},
    {29, "EN 1999-1-1 (EC 9)", "EC 9-1-1", "3.14", DateRule::kFixed},
    {31, "EN 1993-1-2 (EC 3, Brandfall)", "EC 3-1-2", "12.10", DateRule::kFixed},
    {32, "EN 1991-1-2 (EC 1, Brandfall)", "EC 1-1-2", "12.10", DateRule::kFixed},
    {33, "prEN 1993-1-14 (EC 3, FE-Methoden)", "prEC 3-1-14", "9.23", DateRule::kFixed},
    {34, "EN 1992-4 (EC 2, Verankerungen)", "EC 2-4", "4.19", DateRule::kFixed},
    {36, "EN 1993-1-3 (EC 3, Profiltafeln)", "EC 3-1-3", "12.10", DateRule::kEc3Edition},
};

// Two lookups in one expression would both point here and show the later text, so a text that is
// kept must be copied.
char g_designation[128];

// The two switches treat unexpected values differently: any concrete edition other than 1 gives
// "3.09", while the EC 3 date changes for exactly 1. Code 24 gives "10.19" with edition 0 or 2 and
// "04.25" with 1.
const char* Edition_Date(const Designation& d) {
  switch (d.rule) {
    case DateRule::kConcreteReports: return g_concrete_edition == 1 ? "3.03" : "3.09";
    case DateRule::kEc3Edition: return g_ec3_edition == 1 ? "04.25" : d.date;
    case DateRule::kFixed: break;
  }
  return d.date;
}

}  // namespace

const char* Get_Norm_Designation(int code, int date_flag, int short_flag) {
  // Clearing first keeps the text of the previous call from being returned for an unknown code.
  g_designation[0] = '\0';
  for (const Designation& d : kDesignations) {
    if (d.code != code) continue;
    const char* form = short_flag ? d.short_form : d.long_form;
    // The undated form ignores the edition switches.
    if (!date_flag) {
      std::snprintf(g_designation, sizeof g_designation, "%s", form);
    } else if (code == 1 && g_concrete_edition == 1) {
      // The 2001 edition is named with its correction in the long form.
      std::snprintf(g_designation, sizeof g_designation, "%s",
                    short_flag ? "DIN 1045-1 (7.01)" : "DIN 1045-1 (7.01) mit Ber.2 (6.05)");
    } else {
      // "EN 1990 (EC 0)" has 14 characters: the first 13 are printed, then ", 12.10)" closes the
      // parenthesis again, giving "EN 1990 (EC 0, 12.10)". The test for n > 0 keeps n - 1 from
      // wrapping on an empty form.
      const std::size_t n = std::strlen(form);
      if (!short_flag && n > 0 && form[n - 1] == ')')
        std::snprintf(g_designation, sizeof g_designation, "%.*s, %s)", static_cast<int>(n - 1),
                      form, Edition_Date(d));
      else
        std::snprintf(g_designation, sizeof g_designation, "%s (%s)", form, Edition_Date(d));
    }
    break;
  }
  return g_designation;
}

void Set_Concrete_Norm_Edition(int edition) { g_concrete_edition = edition; }
int Get_Concrete_Norm_Edition() { return g_concrete_edition; }
void Set_EC2_Fire_Prestandard(int on) { g_fire_prestandard = on; }
int Get_EC2_Fire_Prestandard() { return g_fire_prestandard; }
void Set_EC3_Norm_Edition(int edition) { g_ec3_edition = edition; }
int Get_EC3_Norm_Edition() { return g_ec3_edition; }
