// The EN 1992 screen: hints of a read-only build, the value-or-function rows, the torsion rows,
// the rows that need row 30, the German variant, the fire and the bridge blocks.
#include "gui/nad/tests/screen_fixture.h"

#include "nad/parameters/ec2_parameters.h"

namespace {

class EC2Screen : public AnnexScreen {
 protected:
  void SetUp() override {
    AnnexScreen::SetUp();
    Default_EC2_Parameters(&record_);
    Open_Page();
  }
  void Build(int editable = 1) { Build_EC2_Parameter_Screen(view_, &record_, editable); }
  // The fold flag of a block title.
  int* Fold(const char* title) const {
    const ViewItem* box = Labelled(title);
    return box ? box->value : nullptr;
  }
  // Rows 0 to 32 of group 2 from a word (character k for row k).
  void Rows(const std::string& word) {
    Close();
    std::filesystem::remove_all(exec_.path() + "/PROG");
    Application("PROG", 160, "Beton", {"1", "1", word});
    Read_Applications();
    Open_Page();
  }
  static std::string All_But(std::initializer_list<int> hidden) {
    std::string word(33, '1');
    for (const int r : hidden) word[static_cast<std::size_t>(r)] = '0';
    return word;
  }
  const ViewItem* Radio_Of(const int* mode, int value) const {
    for (const ViewItem* i : Items(kViewRadioButton))
      if (i->value == mode && i->own_value == value) return i;
    return nullptr;
  }
  EC2Parameters record_{};
};

TEST_F(EC2Screen, AReadOnlyBuildAddsTheTableHints) {
  const char* hints[] = {"für die Anforderungsklasse S4"_cp, "(vgl. Tabelle 4.4N)", "(vgl. Tabelle 7.4N)"};
  Build(0);
  for (const char* hint : hints) EXPECT_TRUE(Has_Text(hint)) << hint;
  Build(1);
  for (const char* hint : hints) EXPECT_FALSE(Has_Text(hint)) << hint;
}

TEST_F(EC2Screen, TheModeMovesTheFieldOfAValueOrFunctionRow) {
  record_.sel_nu = 1;
  record_.nu_shear = 0.55;
  Build();
  const int upper = Field_Of(&record_.nu_shear)->y1;
  EXPECT_EQ(Radio_Of(&record_.sel_nu, 1)->y1, upper);
  record_.sel_nu = 2;
  Build();
  const ViewItem* field = Field_Of(&record_.nu_shear);
  EXPECT_EQ(field->y1, upper + 18);
  EXPECT_DOUBLE_EQ(record_.nu_shear, 0.55);
  // The torsion row shows the shear row's mode and cannot change it.
  int torsion_buttons = 0;
  for (const ViewItem* i : Items(kViewRadioButton)) {
    if (i->value != &record_.sel_nu) continue;
    if (*i->enable == 0) ++torsion_buttons;
  }
  EXPECT_EQ(torsion_buttons, 2);
  EXPECT_EQ(Field_Of(&record_.nu_torsion)->y1 - Radio_Of(&record_.sel_nu, 1)->y1 > 18, true);
}

TEST_F(EC2Screen, RowThirtyCarriesItsDependentRows) {
  // The bridges have rows of the same clauses: their block folded.
  Build();
  int* bridges = Fold("EN 1992-2 (Eurocode 2, Betonbrücken)"_cp);
  *bridges = 0;
  Rows(All_But({30}));
  Build();
  EXPECT_FALSE(Has_Text("3.1.6"));
  EXPECT_EQ(Field_Of(&record_.C_Rd_c), nullptr);
  EXPECT_EQ(Field_Of(&record_.v_min), nullptr);
  EXPECT_FALSE(Has_Text("6.2.3"));
  EXPECT_FALSE(Has_Text("6.8.7"));
  EXPECT_FALSE(Has_Text("9.5.2"));
  EXPECT_TRUE(Has_Text("6.2.2"));
  EXPECT_TRUE(Has_Text("6.8.4"));
  Rows(All_But({}));
  Build();
  for (const char* clause : {"3.1.6", "6.2.3", "6.8.7", "9.5.2"}) EXPECT_TRUE(Has_Text(clause)) << clause;
  EXPECT_NE(Field_Of(&record_.C_Rd_c), nullptr);
  *bridges = 1;
}

TEST_F(EC2Screen, TheGermanVariantPointsToItsAnnex) {
  record_.variant = 1;
  record_.sel_as_min_beams = record_.sel_rho_w_min = record_.sel_as_vmin_walls = 2;
  record_.k_high_strength = record_.k_m_high_strength = 0.9;
  Build();
  // 5.8.3.1: λ_lim and the note only.
  EXPECT_EQ(Field_Of(&record_.lambda_lim), nullptr);
  EXPECT_EQ(Radio_Of(&record_.sel_lambda_lim, 1), nullptr);
  int ignored = 0, notes = 0;
  for (const ViewItem* i : Items(kViewText)) {
    ignored += i->text == "(Fkt. wird ignoriert)" ? 1 : 0;
    notes += i->text == "s. NA-DE" ? 1 : 0;
  }
  EXPECT_EQ(ignored, 3);
  EXPECT_EQ(notes, 3 + 1 + 1);  // the three rows, λ_lim and k_p
  for (const double* v : {&record_.as_min_beams, &record_.rho_w_min, &record_.as_vmin_walls})
    EXPECT_EQ(Field_Of(v), nullptr);
  // k and k_m of high-strength concrete are 1.0 after every build, the fire block folded or not.
  EXPECT_DOUBLE_EQ(record_.k_high_strength, 1.0);
  EXPECT_DOUBLE_EQ(record_.k_m_high_strength, 1.0);
  record_.k_high_strength = 0.8;
  Build(0);
  EXPECT_DOUBLE_EQ(record_.k_high_strength, 1.0);
  Rows(All_But({27}));
  record_.k_m_high_strength = 0.8;
  Build();
  EXPECT_DOUBLE_EQ(record_.k_m_high_strength, 1.0);
}

TEST_F(EC2Screen, FireAndBridgeBlocks) {
  Build();
  int* fire = Fold("EN 1992-1-2 (Eurocode 2, Brandfall)");
  ASSERT_NE(fire, nullptr);
  EXPECT_EQ(*fire, 0);
  *fire = 1;
  Build();
  // γ_M,fi is shown but never editable.
  const ViewItem* gamma = Field_Of(&record_.gamma_M_fi);
  ASSERT_NE(gamma, nullptr);
  EXPECT_EQ(*gamma->enable, 0);
  EXPECT_NE(*Field_Of(&record_.k_high_strength)->enable, 0);
  *fire = 0;
  // Both EN 1992-1 blocks folded: the bridges' title at 80.
  int* buildings = Fold("EN 1992-1-1 (Eurocode 2, Hochbau)");
  *buildings = 0;
  Build();
  EXPECT_EQ(Labelled("EN 1992-2 (Eurocode 2, Betonbrücken)"_cp)->y1, 80);
  *buildings = 1;
  // Without rows 0, 2, 3, 10, 17 and 25 the bridges' block is its title, head and line.
  Rows(All_But({0, 2, 3, 10, 17, 25}));
  *buildings = 0;
  Build();
  *buildings = 1;
  const int title = Labelled("EN 1992-2 (Eurocode 2, Betonbrücken)"_cp)->y1;
  int below = 0;
  for (const ViewItem* i : Items())
    if (i->y1 > title + 6) ++below;
  EXPECT_EQ(below, 4);  // "Kapitel", "Parameter", "Erläuterung" and the line
}

}  // namespace
