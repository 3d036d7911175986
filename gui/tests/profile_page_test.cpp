// The profile input block built into a scroll view of the headless screen: the parametric rows of
// every class, the class list, the refusal of a class, the execution rows and the library rows
// with the profile manager.
#include "gui/profile_page.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "codepage/codepage.h"
#include "base/widgets/field_callbacks.h"
#include "base/widgets/tests/view_fixture.h"
#include "drawings/screen_style.h"
#include "platform/zuzivazevu/environment.h"
#include "sections/profile_record.h"
#include "testing/golden.h"
#include "testing/message_capture.h"
#include "testing/own_process.h"

namespace {

using testing_support::MessageCapture;

class ProfilePage : public ViewPage {
 protected:
  // The profile manager Sekmat is the tool double, over the generated profile tables. The
  // environment is the same for every test: whether the manager is there is asked once a run.
  void SetUp() override {
    std::ofstream(exec_.file("Sekmat.exe")) << "x";
    ASSERT_EQ(symlink(DETAILS_TOOL_DOUBLE, exec_.file("Sekmat").c_str()), 0);
    KVXSetEnv("EXEC", exec_.path().c_str());
    KVXSetEnv("TEMP", temp_.path().c_str());
    KVXSetEnv("DATA", DETAILS_ENV_DIR);
    Open("");
    Init_Screen_Colours();
    Reset_Field_Enable_Ring();
    Reset_Profile_Page_Counter(0);
    Init_Profile(&profile_);
    profile_.source = kProfileParametric;
  }
  // Builds the block again as the page does after each input.
  int Build(std::vector<int> allowed, int detailed = 0, int editable = 1, int flags = 0) {
    Clear_Scroll_View(view_);
    Reset_Field_Enable_Ring();
    Reset_Profile_Page_Counter(0);
    allowed_ = allowed;
    int y = 10;
    return Build_Profile_Page(&profile_, view_, 30, &y, 22, 18, 18, editable, allowed_.data(),
                              flags, 0, detailed, 39, 0, "");
  }
  void TearDown() override {
    ViewPage::TearDown();
    for (const char* name : {"EXEC", "TEMP", "DATA"}) KVXSetEnv(name, nullptr);
  }
  // The manager's button pressed: its state word set as a click sets it.
  void Press_Manager_Button() {
    for (const ViewItem* i : Items(kViewBitmapButton)) *i->value = i->own_value;
  }
  void Recipe(const std::string& result) {
    std::ofstream(temp_.file("Sekmat.recipe"), std::ios::binary) << "50\n0\n" << result;
  }
  std::string Manager_Arguments() {
    std::string text;
    testing_support::Read_Whole_File(temp_.file("Sekmat.args"), text);
    return text;
  }
  testing_support::TempDir exec_, temp_;
  ProfileRecord profile_{};
  std::vector<int> allowed_;
};

TEST_F(ProfilePage, AClassOutsideTheListIsRefusedAndReplaced) {
  MessageCapture messages;
  profile_.type = kAngle;
  Build({4, 5, -1});
  EXPECT_EQ(profile_.type, kIProfile);
  ASSERT_EQ(messages.shown().size(), 1u);
  EXPECT_EQ(messages.shown()[0],
            "Gewählter Profiltyp kann nicht berechnet werden\n"
            "Bitte wählen Sie ein Profil des Typs\n"
            " 'I'  'H' "_cp);
  // Now admitted: no further message.
  Build({4, 5, -1});
  EXPECT_EQ(messages.shown().size(), 1u);
  // A 0 in the list admits every class.
  profile_.type = kZProfile;
  Build({0, -1});
  EXPECT_EQ(profile_.type, kZProfile);
  EXPECT_EQ(messages.shown().size(), 1u);
}

TEST_F(ProfilePage, TypeMessageLinesOfEveryVariant) {
  MessageCapture messages;
  const int all[] = {0, -1};
  Profile_Type_Message(1, all, kProfileLibrary, "Obergurt");
  // The 86 characters of all letters are shown in lines of at most 80, broken between entries.
  EXPECT_EQ(messages.shown().back(),
            "Obergurt\n"
            "Gewählter Profiltyp ist in der Bibliothek nicht vorhanden.\n"
            "Bitte wählen Sie ein Profil des Typs\n"
            " 'I'  'H'  'D'  'S'  'W'  'L'  'U'  'C'  'T'  'I/2'  'Kreisrohr' \n"
            " 'Rechteckrohr'  'Z' "_cp);
  const int plates[] = {1, 2, 16, 17, -1};
  Profile_Type_Message(4, plates, kProfileParametric, "");
  EXPECT_EQ(messages.shown().back(),
            "Gewählter Profiltyp kann nicht berechnet werden\n"
            "Bitte wählen Sie ein Profil des Typs\n"
            " 'Flachstahl' \n 'Rundstahl' \n 'Hohlkasten' \n 'Trapezprofil' "_cp);
  Profile_Type_Message(1, all, kProfileParametric, nullptr);
  const std::string& both = messages.shown().back();
  EXPECT_NE(both.find(" 'Trapezprofil' \n 'I'  'H' "), std::string::npos) << both;
  // Eighteen tubes need 288 characters: four lines of five entries and the rest.
  const std::vector<int> tubes(18, 8);
  std::vector<int> list = tubes;
  list.push_back(-1);
  Profile_Type_Message(18, list.data(), kProfileLibrary, "");
  const std::string& many = messages.shown().back();
  std::string five;
  for (int i = 0; i < 5; ++i) five += " 'Rechteckrohr' ";
  EXPECT_NE(many.find("\n" + five + "\n" + five + "\n" + five + "\n " + five.substr(1, 47)),
            std::string::npos)
      << many;
}

TEST_F(ProfilePage, ClassListColoursByAdmission) {
  profile_.type = kIProfile;
  Build({4, 5, 8, 3, -1});
  const std::vector<const ViewItem*> lists = Items(kViewOptionList);
  ASSERT_EQ(lists.size(), 1u);
  const ViewItem* list = lists[0];
  EXPECT_EQ(list->count, 18);  // application 160
  EXPECT_EQ(list->value, &profile_.type);
  const int grey = Nearest_RGB_Color(192, 192, 192), black = Nearest_RGB_Color(0, 0, 0);
  const int brown = Nearest_RGB_Color(128, 64, 0);
  EXPECT_EQ(list->options[0].colour, Nearest_RGB_Color(4, 2, 252));
  EXPECT_EQ(list->options[4].colour, black);
  EXPECT_EQ(list->options[5].colour, black);
  EXPECT_EQ(list->options[8].colour, brown);  // hollow sections brown outside application 156
  EXPECT_EQ(list->options[3].colour, black);  // angles black in application 160
  EXPECT_EQ(list->options[7].colour, grey);
  EXPECT_EQ(std::string(list->options[16].text), "Hohlkasten  ");
  Build({4, 5, 8, 3, -1}, 0, 0);
  for (int i = 0; i < 18; ++i) EXPECT_EQ(Items(kViewOptionList)[0]->options[i].colour, grey) << i;
  for (const ViewItem* i : Items())
    if (i->enable) {
      EXPECT_EQ(*i->enable, 0);
    }
}

TEST_F(ProfilePage, ApplicationsOutsideTheCraneAndPlateKindsOfferSixteenClasses) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        setenv("DETAILS_APPLICATION", "156", 1);
        profile_.type = kIProfile;
        Build({0, -1});
        const std::vector<const ViewItem*> lists = Items(kViewOptionList);
        std::exit(lists.size() == 1 ? lists[0]->count : 99);
      },
      ::testing::ExitedWithCode(16), "");
}

TEST_F(ProfilePage, DimensionRowsOfEveryClass) {
  struct Case {
    int type, detailed;
    std::vector<const char*> labels;
  };
  const Case cases[] = {
      {1, 0, {"Höhe", "Dicke"}},
      {2, 0, {"Durchmesser"}},
      {3, 0, {"Schenkellänge 1", "Schenkeldicke", "Schenkellänge 2"}},
      {3, 1, {"Schenkellänge 1", "Schenkeldicke 1", "Schenkellänge 2", "Schenkeldicke 2"}},
      {6, 0, {"Steghöhe", "Schenkellängen", "Blechdicke"}},
      {12, 1, {"Steghöhe", "Stegdicke", "Schenkellängen", "Schenkeldicken"}},
      {8, 0, {"Profilhöhe", "Profilbreite", "Blechdicke"}},
      {8, 1, {"Profilhöhe", "Profilbreite", "Flanschdicke", "Stegdicke"}},
      {9, 0, {"Durchmesser", "Wanddicke"}},
      {11, 0, {"Profilhöhe", "Stegdicke", "Flanschbreite", "Flanschdicke"}},
      {14, 0, {"Steghöhe", "Stegdicke", "Flanschbreite", "Flanschdicken"}},
      {16, 1, {"Profilhöhe", "Stegdicke", "Flanschbreite oben", "Flanschbreite unten",
               "Überstand", "Flanschdicke"}},
      {17, 0, {"Profilhöhe", "Flanschbreite", "Fußbreite", "Blechdicke"}},
      {17, 1, {"Profilhöhe", "Stegdicke", "Flanschbreite", "Fußbreite", "Flanschdicke"}},
      {13, 0, {"Profilhöhe", "Stegdicke", "Flanschbreite", "Flanschdicke"}},
      {4, 1, {"Profilhöhe", "Stegdicke", "Flanschbreite oben", "Flanschdicke oben",
              "Flanschbreite unten", "Flanschdicke unten"}},
  };
  for (const Case& c : cases) {
    Init_Profile(&profile_);
    profile_.source = kProfileParametric;
    profile_.type = c.type;
    profile_.rolled = 0;
    Build({0, -1}, c.detailed);
    std::vector<std::string> labels;
    for (const ViewItem* i : Items(kViewText))
      if (i->x1 == 30 && i->text != "Profilklasse") labels.push_back(Cp850_To_Utf8(i->text));
    // The rows of the class, then the execution rows' own labels.
    ASSERT_GE(labels.size(), c.labels.size()) << c.type;
    for (std::size_t k = 0; k < c.labels.size(); ++k)
      EXPECT_EQ(labels[k], c.labels[k]) << c.type << " " << c.detailed;
    for (const ViewItem* i : Items(kViewNumberField)) {
      EXPECT_EQ(i->number_callback, Clamp_Not_Negative) << c.type;
      EXPECT_EQ(i->text, "%6.1f");
    }
  }
}

TEST_F(ProfilePage, OneFlangePairWithoutTheDetailSwitch) {
  profile_.type = kIProfile;
  Build({4, -1});
  EXPECT_EQ(With_Text("Flanschbreite oben"), nullptr);
  EXPECT_NE(With_Text("I-Profil"), nullptr);  // the title of the fixed class
  // Input into the one flange pair: after the next build the bottom flange equals the top one.
  profile_.b_fo = 250;
  profile_.t_fo = 17;
  Build({4, -1});
  EXPECT_DOUBLE_EQ(profile_.b_fu, 250);
  EXPECT_DOUBLE_EQ(profile_.t_fu, 17);
  EXPECT_EQ(Field_Of(&profile_.b_fu), nullptr);
  // With it both flanges have their rows and keep their values.
  profile_.b_fu = 300;
  Build({4, -1}, 1);
  EXPECT_NE(Field_Of(&profile_.b_fu), nullptr);
  EXPECT_DOUBLE_EQ(profile_.b_fu, 300);
  // A single plate thickness of a channel is its web's too.
  Init_Profile(&profile_);
  profile_.source = kProfileParametric;
  profile_.type = kUProfile;
  profile_.t_fo = 8;
  Build({12, -1});
  EXPECT_DOUBLE_EQ(profile_.t_w, 8);
}

TEST_F(ProfilePage, ExecutionRowsRolledOrWelded) {
  struct Case {
    int type, rolled, detailed;
    std::vector<const double*> fields;  // after the dimension rows
    std::vector<const char*> texts;     // that must be shown
  };
  ProfileRecord& p = profile_;
  const Case cases[] = {
      {kIProfile, 1, 0, {&p.r, &p.r_2}, {"gewalztes Profil", "Ausrundungsradius"}},
      {kHalfIProfile, 1, 0, {&p.r}, {"Ausrundungsradius"}},
      {kIProfile, 0, 1, {&p.a_o, &p.a_u},
       {"Stumpfnaht (oben durchgeschweißt)", "Stumpfnaht (unten durchgeschweißt)"}},
      {kTProfile, 0, 1, {&p.a_o}, {"Stumpfnaht (durchgeschweißt)"}},
      {kAngle, 0, 0, {}, {"geschweißtes Profil"}},
      {kProfileDefault, 0, 0, {&p.a_o}, {"Schweißnahtdicke"}},
      {kTube, 1, 0, {}, {"kaltgefertigt", "warmgefertigt"}},
  };
  for (const Case& c : cases) {
    Init_Profile(&profile_);
    p.source = kProfileParametric;
    p.type = c.type;
    p.rolled = c.rolled;
    Build({0, -1}, c.detailed);
    for (const double* f : {&p.r, &p.r_2, &p.a_o, &p.a_u}) {
      const bool wanted = std::find(c.fields.begin(), c.fields.end(), f) != c.fields.end();
      EXPECT_EQ(Field_Of(f) != nullptr, wanted) << c.type << " " << c.rolled;
    }
    for (const char* text : c.texts) {
      bool shown = false;
      for (const ViewItem* i : Items())
        if (Cp850_To_Utf8(i->text) == text) shown = true;
      EXPECT_TRUE(shown) << c.type << " " << text;
    }
  }
  // Without the detail switch the bottom weld takes the top one.
  Init_Profile(&profile_);
  p.source = kProfileParametric;
  p.type = kHProfile;
  p.rolled = 0;
  p.a_o = 5;
  p.full_penetration_top = 2;
  Build({0, -1});
  EXPECT_DOUBLE_EQ(p.a_u, 5);
  EXPECT_EQ(p.full_penetration_bottom, 2);
}

TEST_F(ProfilePage, TheBlockOnTheScreenWithItsSteelGrade) {
  profile_.type = kIProfile;
  profile_.h = 300;
  profile_.t_w = 11;
  profile_.b_fo = 300;
  profile_.t_fo = 19;
  profile_.rolled = 1;
  profile_.r = 27;
  const int y = Build({4, 5, 7, 10, 13, -1}, 0, 1, 1);
  EXPECT_NE(With_Text("Stahlsorte"), nullptr);
  EXPECT_GT(y, 10 + 18 * 2 + 22 * 6);
  Layout_Scroll_View(view_);
  const double d = Screen_Png_Difference(testing_support::Test_Data_Path("tests/golden/profile_block.png"), 48);
  EXPECT_GE(d, 0.0) << "reference picture missing (UPDATE_GOLDEN=1 writes it)";
  EXPECT_LT(d, 0.01);
  // A profile of the section descriptor shows only the source buttons.
  profile_.source = kProfileDescriptor;
  Build({4, -1});
  EXPECT_EQ(Items(kViewRadioButton).size(), 2u);
  EXPECT_TRUE(Items(kViewNumberField).empty());
}

TEST_F(ProfilePage, ANegativeDimensionTypedBecomesZero) {
  profile_.type = kIProfile;
  profile_.h = 300;
  Build({4, -1});
  const ViewItem* field = Field_Of(&profile_.h);
  ASSERT_NE(field, nullptr);
  const std::string click =
      "click " + std::to_string(field->x1 + 25) + " " + std::to_string(field->y1 + 25) + "\n";
  ViewPage::TearDown();
  Open(click + "type -5\nkey Enter\n");
  Init_Screen_Colours();
  Build({4, -1});
  Layout_Scroll_View(view_);
  EXPECT_EQ(Step(), 1);
  EXPECT_DOUBLE_EQ(profile_.h, 0.0);
}

TEST_F(ProfilePage, LibraryProfileChosenInTheManager) {
  if (testing_support::Ran_Alone_In_New_Process()) return;
  MessageCapture messages;
  profile_.source = kProfileLibrary;
  profile_.type = kIProfile;
  std::vector<int> i_types = {4, 5, 7, 10, 13, -1};
  Build(i_types);
  // The manager gives the name: the name field is not for typing.
  const ViewItem* name = nullptr;
  for (const ViewItem* i : Items(kViewTextField)) name = i;
  ASSERT_NE(name, nullptr);
  EXPECT_EQ(name->buffer, profile_.name);
  EXPECT_EQ(*name->enable, 0);
  EXPECT_EQ(name->max_length, 39);

  Recipe("HE300B\n");
  Press_Manager_Button();
  Build(i_types);
  EXPECT_EQ(Manager_Arguments(), "TRANSFER\nDEFAULT=\nFILTER=D\n");
  EXPECT_TRUE(messages.shown().empty());
  EXPECT_EQ(profile_.type, kIProfile);  // the first entry that takes the name
  EXPECT_DOUBLE_EQ(profile_.h, 300);
  EXPECT_DOUBLE_EQ(profile_.b_fo, 300);
  EXPECT_NEAR(profile_.t_w, 11, 1e-5);  // the tables hold single-precision cm
  EXPECT_NEAR(profile_.t_fo, 19, 1e-5);
  EXPECT_EQ(std::string(profile_.name).substr(0, 7), "HE300B ");
  for (const ViewItem* i : Items(kViewBitmapButton)) EXPECT_EQ(*i->value, 0);  // reset

  // An angle chosen while only I types are admitted leaves the profile as it was.
  Recipe("L100X100X10\n");
  std::remove(temp_.file("Sekmat.args").c_str());
  Press_Manager_Button();
  Build({4, -1});
  EXPECT_EQ(Manager_Arguments(), "TRANSFER\nDEFAULT=HE300B\nFILTER=D\n");
  ASSERT_EQ(messages.shown().size(), 1u);
  EXPECT_EQ(messages.shown()[0],
            "Gewählter Profiltyp ist in der Bibliothek nicht vorhanden.\n"
            "Bitte wählen Sie ein Profil des Typs\n"
            " 'I' "_cp);
  EXPECT_EQ(profile_.type, kIProfile);
  EXPECT_DOUBLE_EQ(profile_.h, 300);
  EXPECT_EQ(std::string(profile_.name).substr(0, 7), "HE300B ");
}

TEST_F(ProfilePage, ATypedNameOfAnotherClassIsRefusedAndNormalised) {
  if (testing_support::Ran_Alone_In_New_Process()) return;
  MessageCapture messages;
  profile_.source = kProfileLibrary;
  // The manager left without a choice: nothing to check, and the message may come again.
  Build({4, -1});
  Recipe("");
  Press_Manager_Button();
  Build({4, -1});
  EXPECT_TRUE(messages.shown().empty());
  std::strcpy(profile_.name, " L 100X100X10");
  Build({4, -1}, 0, 1, 0);
  ASSERT_EQ(messages.shown().size(), 1u);
  EXPECT_EQ(std::string(profile_.name), "L100X100X10" + std::string(28, ' '));
  // Admitted, it takes the library's dimensions and its type.
  Build({3, -1});
  EXPECT_EQ(profile_.type, kAngle);
  EXPECT_DOUBLE_EQ(profile_.h, 100);
  EXPECT_NE(With_Text("L-Profil"), nullptr);
  EXPECT_EQ(messages.shown().size(), 1u);
}

}  // namespace
