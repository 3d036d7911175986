// The EN 1993 screen: clause numbers of the two editions, the locks of f and k_c, and the rows
// and blocks that the application's group-3 string shows.
#include "gui/nad/tests/screen_fixture.h"

#include "nad/parameters/ec3_parameters.h"

namespace {

// Builds the EN 1993 screen from a default record on a fresh page and reads the resulting items
// back. Number fields are found by the address of the value they edit, boxes and buttons by label,
// clause numbers by text. An item reflects the record, the edition and the application rows as
// they stood at the last build, so the tests build again after changing any of these.
class EC3Screen : public AnnexScreen {
 protected:
  void SetUp() override {
    AnnexScreen::SetUp();
    Default_EC3_Parameters(&record_);
    Open_Page();
  }
  void Build(int editable = 1) { Build_EC3_Parameter_Screen(view_, &record_, editable); }
  bool Clause(const char* text) const { return Has_Text(text); }
  EC3Parameters record_{};
};

TEST_F(EC3Screen, TheNewerEditionNumbersTheClausesAnew) {
  Set_NAD_Env_Version(3, 1);
  Build();
  for (const char* clause : {"7.3.3", "8.1", "8.3.2.3", "4.3.2"}) EXPECT_TRUE(Clause(clause)) << clause;
  // Has_Text compares whole texts, so "6.1" is not found inside a longer number such as "6.1.3".
  for (const char* clause : {"5.3.2", "6.1", "6.3.2.2", "6.3.2.3", "2.2", "3.3"}) EXPECT_FALSE(Clause(clause)) << clause;
  // Lateral-torsional buckling holds λ_LT,0 only.
  EXPECT_NE(Field_Of(&record_.part1.lambda_LT0), nullptr);
  for (const double* gone : {&record_.part1.beta, &record_.part1.f, &record_.part1.k_c})
    EXPECT_EQ(Field_Of(gone), nullptr);
  EXPECT_EQ(Labelled("Faktor f vorgeben"), nullptr);
  // Shear lag stands under 5.1 in the plate-buckling block once it is unfolded.
  const ViewItem* plate = Labelled("EN 1993-1-5 (Eurocode 3, Plattenbeulen)");
  ASSERT_NE(plate, nullptr);
  *plate->value = 1;
  Build();
  EXPECT_TRUE(Clause("5.1"));
  EXPECT_TRUE(Clause("7.1"));
  *Labelled("EN 1993-1-5 (Eurocode 3, Plattenbeulen)")->value = 0;

  Set_NAD_Env_Version(3, 0);
  Build();
  for (const char* clause : {"5.3.2", "6.1", "6.3.2.2", "6.3.2.3", "2.2"}) EXPECT_TRUE(Clause(clause)) << clause;
  EXPECT_NE(Field_Of(&record_.part1.beta), nullptr);
  // Another environment value keeps the edition.
  Set_NAD_Env_Version(3, 7);
  Build();
  EXPECT_TRUE(Clause("6.3.2.3"));
}

// A given f takes precedence: with f_given 1 both buttons and k_c are locked whatever
// k_c_from_table holds. With f_given 0 the buttons open, and k_c opens only if k_c_from_table is
// 0.
TEST_F(EC3Screen, TheSwitchesLockFAndKc) {
  struct Case {
    int f_given, k_c_from_table;
    bool f_open, buttons_open, k_c_open;
  } cases[] = {
      {1, 1, true, false, false},
      {1, 0, true, false, false},
      {0, 1, false, true, false},
      {0, 0, false, true, true},
  };
  for (const Case& c : cases) {
    record_.part1.f_given = c.f_given;
    record_.part1.k_c_from_table = c.k_c_from_table;
    Build();
    const ViewItem* from_table = Labelled("aus Tabelle 6.6", 1);
    const ViewItem* given = Labelled("k   vorgeben", 0);
    ASSERT_NE(from_table, nullptr);
    ASSERT_NE(given, nullptr);
    EXPECT_EQ(*Field_Of(&record_.part1.f)->enable != 0, c.f_open) << c.f_given << c.k_c_from_table;
    EXPECT_EQ(*from_table->enable != 0, c.buttons_open);
    EXPECT_EQ(*given->enable != 0, c.buttons_open);
    EXPECT_EQ(*Field_Of(&record_.part1.k_c)->enable != 0, c.k_c_open);
  }
}

TEST_F(EC3Screen, TheApplicationsGroupStringChoosesRowsAndBlocks) {
  // Position 1 of the group-3 string hides γ_M2, also in the accidental rows.
  Application("PROG", 160, "Beulen", {"1", "1", "1", "10111111111"});
  Read_Applications();
  Build();
  // A reference, not a copy, because Field_Of matches addresses inside record_.
  const EC3_1Parameters& p = record_.part1;
  for (const double* shown : {&p.gamma_M0, &p.gamma_M1, &p.gamma_M0_accidental, &p.gamma_M1_accidental})
    EXPECT_NE(Field_Of(shown), nullptr);
  EXPECT_EQ(Field_Of(&p.gamma_M2), nullptr);
  EXPECT_EQ(Field_Of(&p.gamma_M2_accidental), nullptr);
  EXPECT_NE(Field_Of(&record_.part8.gamma_M3), nullptr);

  // EN 1993-1-8 needs rows 0, 2 and 3.
  for (const char* word : {"01111111111", "11011111111", "11101111111"}) {
    // Each word gets a new page and a newly read table. In "11011111111" the 0 at position 2 hides
    // row 2.
    Close();
    Discard_Application_Table();
    std::filesystem::remove_all(exec_.path() + "/PROG");
    Application("PROG", 160, "Beulen", {"1", "1", "1", word});
    Read_Applications();
    Open_Page();
    Build();
    // A folded block would keep its title, so a missing title shows that the block is hidden.
    EXPECT_EQ(Labelled("EN 1993-1-8 (Eurocode 3, Anschlüsse)"_cp), nullptr) << word;
    EXPECT_EQ(Field_Of(&record_.part8.gamma_M3), nullptr) << word;
  }
}

}  // namespace
