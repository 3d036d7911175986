// The EN 1990 screen: where each value's field lies over the pictures, where the bridges start,
// and what the hidden rows of group 0 leave.
#include "gui/nad/tests/screen_fixture.h"

#include "nad/parameters/ec0_parameters.h"

namespace {

class EC0Screen : public AnnexScreen {
 protected:
  void SetUp() override {
    AnnexScreen::SetUp();
    Default_EC0_Parameters(&record_);
    Open_Page();
  }
  void Build() { Build_EC0_Parameter_Screen(view_, &record_, 1); }
  const ViewItem* Field(int index) const { return Field_Of(&record_.slots[index]); }
  const ViewItem* Title(const char* text) const {
    for (const ViewItem* i : Items(kViewText))
      if (i->text == text) return i;
    return nullptr;
  }
  int* Fold(const char* text) const {
    const ViewItem* title = Title(text);
    for (const ViewItem* i : Items(kViewCheckBox))
      if (title && i->y1 == title->y1 - 1) return i->value;
    return nullptr;
  }
  EC0Parameters record_{};
};

TEST_F(EC0Screen, EachValueLiesOverItsCell) {
  Build();
  struct Case {
    int index, x, y;
  } cases[] = {
      {1, 262, 124},   {10, 321, 212},  {25, 262, 479},  {41, 262, 745},   {42, 321, 745},
      {51, 262, 949},  {71, 331, 1201}, {104, 381, 1399}, {126, 321, 1884}, {129, 262, 1928},
      {130, 321, 1928}, {266, 331, 3519}, {288, 231, 3855}, {380, 331, 4533}, {383, 281, 4629},
  };
  for (const Case& c : cases) {
    const ViewItem* f = Field(c.index);
    ASSERT_NE(f, nullptr) << c.index;
    EXPECT_EQ(f->x1, c.x) << c.index;
    EXPECT_EQ(f->y1, c.y) << c.index;
  }
  // Never shown: building kind 5 in the earthquake situation, bridge kind 11 and ψ1 of LM 71.
  for (const int hidden : {39, 40, 127, 128, 289, 292}) EXPECT_EQ(Field(hidden), nullptr) << hidden;
  int fields = 0;
  for (const ViewItem* i : Items(kViewNumberField)) fields += i->number ? 1 : 0;
  // Buildings: 44 factors and 48 ψ; bridges: 4 x 22 factors, 4 "Temperatur" pairs and 2 last
  // pairs; road 42, foot 21 and railway 2 + 2 + 18 + 2 + 66 + 3 ψ.
  EXPECT_EQ(fields, 44 + 48 + (88 + 8 + 4) + 42 + 21 + 93);
}

TEST_F(EC0Screen, TheBridgesFollowTheBuildingsBlock) {
  Build();
  ASSERT_NE(Title("Faktoren für den Brückenbau"_cp), nullptr);
  EXPECT_EQ(Title("Faktoren für den Brückenbau"_cp)->y1, 1570);
  int* buildings = Fold("Faktoren für den Hochbau"_cp);
  ASSERT_NE(buildings, nullptr);
  *buildings = 0;
  Build();
  EXPECT_EQ(Title("Faktoren für den Brückenbau"_cp)->y1, 59);
  EXPECT_EQ(Field(126)->y1, 59 + 314);
  *buildings = 1;
  // Row 0 hidden: the bridges title at 29; rows 0 and 1 hidden: nothing at all.
  Application("PROG", 160, "Beulen", {"01"});
  Read_Applications();
  Build();
  EXPECT_EQ(Title("Faktoren für den Hochbau"_cp), nullptr);
  EXPECT_EQ(Title("Faktoren für den Brückenbau"_cp)->y1, 29);
  std::filesystem::remove_all(exec_.path() + "/PROG");
  Application("PROG", 160, "Beulen", {"00"});
  Read_Applications();
  Build();
  EXPECT_TRUE(Items().empty());
}

}  // namespace
