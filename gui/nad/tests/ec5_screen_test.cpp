// The EN 1995 screen: the blocks an application sees, their places, the k_cr mode in its two
// places, and the painter of the picture strip.
#include "gui/nad/tests/screen_fixture.h"

#include "gui/nad/screen_frame_internal.h"
#include "nad/parameters/ec5_parameters.h"

namespace {

const char* const kPictureTitles[] = {
    "Materialsicherheitsbeiwerte", "Modifikationsbeiwerte", "Verformungsbeiwerte", "Verformungsgrenzwerte",
    "Tragfähigkeit: Rissfaktor"_cp, "Tragfähigkeit: Nachweis der Torsionsspannungen"_cp,
    "Gebrauchstauglichkeit: 3. Teilnachweis"_cp, "Biegedrillknicken: Berechnung der bezogenen Kippschlankheit"};

class EC5Screen : public AnnexScreen {
 protected:
  void SetUp() override {
    AnnexScreen::SetUp();
    Default_EC5_Parameters(&record_);
    Open_Page();
  }
  void Build(int editable = 1) { Build_EC5_Parameter_Screen(view_, &record_, editable); }
  const ViewItem* Title(const char* cp850) const { return Labelled(cp850); }
  // Folds (0) or unfolds (1) the eight picture blocks.
  void Fold_Pictures(int fold) {
    Build();
    for (const char* title : kPictureTitles)
      if (const ViewItem* box = Title(title)) *box->value = fold;
  }
  // Applications without a row list, made current by the display options.
  void Current(int number) {
    Close();
    const std::filesystem::path path = exec_.file(("P" + std::to_string(number) + "/APP" + std::to_string(number) + ".DEF").c_str());
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path) << "#NADS 32\n";
    Read_Applications();
    Set_NAD_Display_Choice(1, Entry_Of(number));
    ASSERT_EQ(Find_Current_Application(), number);
    Open_Page();
  }
  EC5Parameters record_{};
};

TEST_F(EC5Screen, ApplicationsSeeTheirBlocks) {
  struct Case {
    int application;
    bool pictures, torsion, table;
  } cases[] = {{73, false, false, true}, {76, false, false, true}, {220, true, false, false},
               {242, true, true, false}, {160, true, true, true}};
  for (const Case& c : cases) {
    Current(c.application);
    Build();
    for (const char* title : kPictureTitles) {
      const bool torsion = std::string(title).find("Torsion") != std::string::npos;
      EXPECT_EQ(Title(title) != nullptr, torsion ? c.torsion : c.pictures) << c.application << " " << title;
    }
    EXPECT_EQ(Labelled("EN 1995-1-1 (Eurocode 5, Grundnorm)") != nullptr, c.table) << c.application;
  }
}

TEST_F(EC5Screen, TheHeadLineAndTheFirstBlockPlaceTheOthers) {
  // Row 0 shows the head line and moves everything 25 down.
  Application("PROG", 160, "Holz", {"1", "1", "1", "1", "1", "111111111"});
  Read_Applications();
  Build();
  ASSERT_NE(Text("Parameter für alle tavo-Stabwerksprogramme"_cp), nullptr);
  EXPECT_EQ(Title("Materialsicherheitsbeiwerte")->y1, 45);
  EXPECT_EQ(Title("Modifikationsbeiwerte")->y1, 45 + 263);
  struct Case {
    const char* word;
    int fold_first;
    int modification_title;
  } cases[] = {{"001111111", 1, 20}, {"011111111", 0, 45}, {"011111111", 1, 283}};
  for (const Case& c : cases) {
    Close();
    std::filesystem::remove_all(exec_.path() + "/PROG");
    Application("PROG", 160, "Holz", {"1", "1", "1", "1", "1", c.word});
    Read_Applications();
    Open_Page();
    Build();
    if (const ViewItem* first = Title("Materialsicherheitsbeiwerte")) {
      *first->value = c.fold_first;
      Build();
    }
    EXPECT_EQ(Title("Modifikationsbeiwerte")->y1, c.modification_title) << c.word << " " << c.fold_first;
    EXPECT_FALSE(Has_Text("Parameter für alle tavo-Stabwerksprogramme"_cp));
  }
  Build();
  *Title("Materialsicherheitsbeiwerte")->value = 1;
}

TEST_F(EC5Screen, TheKcrModeInItsTwoPlaces) {
  record_.k_cr_fixed = 2;
  Build();
  EXPECT_EQ(*Field_Of(&record_.k_cr_solid)->enable, 0);
  EXPECT_EQ(*Field_Of(&record_.k_cr_other)->enable, 0);
  record_.k_cr_fixed = 1;
  Build();
  EXPECT_NE(*Field_Of(&record_.k_cr_solid)->enable, 0);
  // With the German variant the box of 6.1.7 writes the mode at once (the pictures folded, so
  // that the clause table is in sight).
  record_.variant = 1;
  Fold_Pictures(0);
  Build();
  const ViewItem* box = nullptr;
  for (const ViewItem* i : Items(kViewCheckBox))
    if (i->choice_callback == annex_screen::_Set_EC5_Kcr_Mode) box = i;
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(*box->value, 0);
  const std::string tick = Click_Box(box);
  Close();
  Open_Page(tick + tick);
  Build();
  EXPECT_TRUE(Edit_Page());
  EXPECT_EQ(record_.k_cr_fixed, 2);
  *Title("Tragfähigkeit: Rissfaktor"_cp)->value = 1;
  Build();
  const ViewItem* mode2 = nullptr;
  for (const ViewItem* i : Items(kViewRadioButton))
    if (i->value == &record_.k_cr_fixed && i->own_value == 2) mode2 = i;
  ASSERT_NE(mode2, nullptr);
  EXPECT_EQ(*mode2->value, 2);
  EXPECT_EQ(*Field_Of(&record_.k_cr_solid)->enable, 0);
  *Title("Tragfähigkeit: Rissfaktor"_cp)->value = 0;
  Build();
  EXPECT_TRUE(Edit_Page());
  EXPECT_EQ(record_.k_cr_fixed, 1);
  Fold_Pictures(1);
}

TEST_F(EC5Screen, ThePainterDrawsOnlyPicturesOneToNine) {
  Close();
  Open_Screen();
  auto untouched = [] {
    for (int y = 100; y < 300; y += 3)
      for (int x = 100; x < 500; x += 3)
        if (Screen_Pixel(x, y) != Screen_Pixel(99, 99)) return false;
    return true;
  };
  for (int n : {0, 10, -1}) {
    annex_screen::_Draw_EC5_Picture(100, 100, 500, 300, &n);
    EXPECT_TRUE(untouched()) << n;
  }
  annex_screen::_Draw_EC5_Picture(100, 100, 500, 300, nullptr);
  EXPECT_TRUE(untouched());
  int one = 1;
  annex_screen::_Draw_EC5_Picture(100, 100, 500, 300, &one);
  EXPECT_FALSE(untouched());
}

}  // namespace

namespace {

// The further value of the second material picture is γ_M,fi, which no other field edits (γ_M of
// cross-laminated timber is edited in the basic table): a value typed there reaches γ_M,fi and
// leaves γ_M of cross-laminated timber as it was.
TEST_F(EC5Screen, TheSecondMaterialPictureEditsTheFireFactor) {
  Build();
  const ViewItem* title = Title("Materialsicherheitsbeiwerte");
  ASSERT_NE(title, nullptr);
  const ViewItem* fire = Field_Of(&record_.gamma_M_fire);
  ASSERT_NE(fire, nullptr);
  EXPECT_EQ(fire->y1, title->y1 + 183);
  const double clt = record_.gamma_M_clt;
  const std::string script = Click_Field(fire) + Type("1,15");
  Close();
  Open_Page(script);
  Build();
  EXPECT_TRUE(Edit_Page());
  EXPECT_DOUBLE_EQ(record_.gamma_M_fire, 1.15);
  EXPECT_DOUBLE_EQ(record_.gamma_M_clt, clt);
}

}  // namespace
