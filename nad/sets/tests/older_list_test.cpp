#include "codepage/codepage.h"
#include "nad/sets/tests/annex_fixture.h"

#include <string>

namespace {

using annex_test::AnnexFixture;

template <class Writer>
std::string Written_By(Writer write) {
  std::FILE* part = std::tmpfile();
  write(part);
  std::rewind(part);
  std::string text;
  for (int c; (c = std::fgetc(part)) != EOF;) text.push_back(static_cast<char>(c));
  std::fclose(part);
  return text;
}

// The values of an older set or position: the EN 1992 part at its defaults, the EN 1993 part in
// the layout " EC3 Parameter" with the variant flag, no EN 1995 part and a "Lastfaktoren" block
// of the persistent situation with the given γ of the first action kind.
std::string Local_Values(int variant, double gamma_M0, double gamma_G = 1.35) {
  EC2Parameters ec2;
  Default_EC2_Parameters(&ec2);
  EC3Parameters ec3;
  Default_EC3_Parameters(&ec3);
  ec3.part1.gamma_M0 = gamma_M0;
  std::string text = Written_By([&](std::FILE* f) { Write_EC2_Parameters(f, &ec2); });
  text += " EC3 Parameter\n " + std::to_string(variant) + "\n";
  text += Written_By([&](std::FILE* f) { Write_EC3_Parameters(f, &ec3); });
  text += "Lastfaktoren 0\n " + std::to_string(gamma_G) + " 1.0\n";
  return text;
}

std::FILE* Stream_Of(const std::string& text) {
  std::FILE* stream = std::tmpfile();
  std::fwrite(text.data(), 1, text.size(), stream);
  std::rewind(stream);
  return stream;
}

class OlderList : public AnnexFixture {};

TEST_F(OlderList, WithoutTheOlderFileOnlyTheBuiltInEntryAndLocalValues) {
  EXPECT_STREQ(Get_Current_NAD_Entry_Name(), "EC-Standardparameter");
  std::FILE* none = Stream_Of("POSITION\n 1 2 3\n");
  EXPECT_EQ(Read_Local_NAD_Set(none), 0);
  std::fclose(none);
  EXPECT_STREQ(Get_Current_NAD_Entry_Name(), "EC-Standardparameter");

  std::FILE* local = Stream_Of("POSITION\nACTIV_NAD_EC2\n" + Local_Values(0, 1.05));
  EXPECT_EQ(Read_Local_NAD_Set(local), 1);
  std::fclose(local);
  EXPECT_STREQ(Get_Current_NAD_Entry_Name(), "lokale Definitionen");
}

TEST_F(OlderList, LocalValuesAreMatchedToASetOfTheOlderFile) {
  std::ofstream(Path("dram/NADs-EC2.DEF"))
      << "#NAD\n 12 " << Utf8_To_Cp850("«Ein sehr langer Name eines alten Satzes»") << "\n"
      << Local_Values(0, 1.05, 1.5) << "#NAD\n 18 " << Utf8_To_Cp850("«Alt DE»") << "\n"
      << Local_Values(1, 1.0) << "#NAD\n 14 " << Utf8_To_Cp850("«Alt Variante»") << "\n"
      << Local_Values(1, 1.2);
  EXPECT_STREQ(Get_Current_NAD_Entry_Name(), "Alt DE");  // the first entry with number 18

  struct Case {
    int variant;
    double gamma_M0;
    const char* current;
  };
  const Case cases[] = {
      {0, 1.05, "Ein sehr langer Name eine"},  // equal values; name cut to 25 characters
      {1, 1.3, "Alt DE"},                      // the first entry with the variant
      {0, 1.3, "lokale Definitionen"},         // no match
  };
  for (const Case& c : cases) {
    std::FILE* local = Stream_Of("ACTIV_NAD_EC2\n" + Local_Values(c.variant, c.gamma_M0, 1.5));
    EXPECT_EQ(Read_Local_NAD_Set(local), 1);
    std::fclose(local);
    EXPECT_STREQ(Get_Current_NAD_Entry_Name(), c.current) << c.gamma_M0;
  }
  // A different load factor alone makes local values differ too.
  std::FILE* local = Stream_Of("ACTIV_NAD_EC2\n" + Local_Values(0, 1.05, 1.4));
  Read_Local_NAD_Set(local);
  std::fclose(local);
  EXPECT_STREQ(Get_Current_NAD_Entry_Name(), "lokale Definitionen");
}

}  // namespace
