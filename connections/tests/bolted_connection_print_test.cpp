/*
 * Checks the part of the print that repeats the input: fastener, plates, forces and categories.
 * The text depends on the kind of fastener, on the categories and on the checks switched on, so
 * the cases change one of these and look for a typical phrase, or for its absence. They copy a
 * loaded connection and print it directly, without the input check before.
 */
#include "connections/bolted_connection_print.h"

#include <gtest/gtest.h>

#include <string>

#include "codepage/codepage.h"
#include "connections/tests/connection_fixture.h"

namespace {

using connection_test::Connection_With_Distances;
using connection_test::Printed;

// Converts the expected text to the code page of the print list before the search.
bool Holds(const std::string& lines, const char* text) {
  return lines.find(Utf8_To_Cp850(text)) != std::string::npos;
}

TEST(BoltedConnectionInputPrint, CategoriesForcesAndKinds) {
  BoltedConnection none = Connection_With_Distances();
  // With both categories switched off the word must not appear at all, while fastener and plates
  // are still described.
  none.shear_category = kShearCategoryNone;
  none.tension_category = kTensionCategoryNone;
  const std::string bare = Printed([&](std::FILE* l) { Print_Bolted_Connection_Input(&none, l, 0); });
  EXPECT_TRUE(Holds(bare, " ╬HVerbindungsmittel\n Schraube: Festigkeitsklasse 8.8, Schraubengröße M20"));
  EXPECT_TRUE(Holds(bare, " ╬HAnschlussbleche\n Blech 1 mit "));
  EXPECT_TRUE(Holds(bare, " einschnittiger Anschluss\n"));
  EXPECT_FALSE(Holds(bare, "Kategorie"));

  BoltedConnection loaded = Connection_With_Distances();
  // Brings the design forces into the print; they are entered in newtons and shown in kN.
  loaded.with_loads = 1;
  loaded.F_Ed = 60000.0;
  loaded.F_t_Ed = 20000.0;
  const std::string lines = Printed([&](std::FILE* l) { Print_Bolted_Connection_Input(&loaded, l, 1); });
  for (const char* text :
       {" Scherverbindung Kategorie A (Abscheren, Lochleibungsversagen):\n",
        " Bemessungswert der einwirkenden Scherkraft je Schraube F╬\\v,Ed╬r = 60.0 kN\n",
        " Abscheren:  Schaft der Schraube liegt in der Scherfuge\n",
        " Randabstand e╬\\1,1╬r = 40.0 mm, e╬\\1,2╬r = 40.0 mm,  Lochabstand p╬\\1╬r = 60.0 mm\n",
        " e╬\\2╬r = 30.0 mm,  Lochabstand p╬\\2╬r = 60.0 mm\n",
        " Zugverbindung Kategorie D (Zug, Durchstanzen):\n",
        " Bemessungswert der einwirkenden Zugkraft je Schraube F╬\\t,Edr╬r = 20.0 kN\n"})
    EXPECT_TRUE(Holds(lines, text)) << text << "\n" << Cp850_To_Utf8(lines);

  BoltedConnection unchecked = loaded;
  // The bracket behind the category lists the checks made; with none left it is dropped and the
  // colon follows at once.
  unchecked.check_shear = unchecked.check_bearing = 0;
  EXPECT_TRUE(Holds(Printed([&](std::FILE* l) { Print_Bolted_Connection_Input(&unchecked, l, 0); }),
                    " Scherverbindung Kategorie A:\n"));

  BoltedConnection anchor = loaded;
  anchor.fastener.kind = kFastenerAnchorBolt;
  anchor.fastener.thread_engagement = 100.0;
  // Entered by hand, because the print shows the section of the concrete as it finds it. The
  // values fit the printed formula: 3 × 100 = 300 mm and 3 × 100 + 150 = 450 mm for two rows 150
  // mm apart.
  anchor.plate2.b = 300.0;
  anchor.plate2.l = 450.0;
  const std::string anchored = Printed([&](std::FILE* l) { Print_Bolted_Connection_Input(&anchor, l, 0); });
  EXPECT_TRUE(Holds(anchored, "je Ankerschraube F╬\\v,Ed╬r = 60.0 kN")) << Cp850_To_Utf8(anchored);
  EXPECT_TRUE(Holds(anchored, " ╬HAnschlusselemente\n Stahlplatte mit "));
  EXPECT_TRUE(Holds(anchored, " = 300.0 mm, Länge > 3╬/.╬rúe+(n╬\\s2╬r-1)╬/.╬rp╬\\2╬r = 450.0 mm"));

  BoltedConnection pin = loaded;
  pin.fastener.kind = kFastenerPin;
  // Selects the text for a given geometry, printed as option B.
  pin.eye_bar_geometry = 2;
  const std::string pinned = Printed([&](std::FILE* l) { Print_Bolted_Connection_Input(&pin, l, 0); });
  EXPECT_TRUE(Holds(pinned, " Augenstab 1 mit "));
  EXPECT_TRUE(Holds(pinned, "Zugkraft im Blech je Bolzen F╬\\Ed╬r = 60.0 kN"));
  EXPECT_TRUE(Holds(pinned, "Möglichkeit B: Geometrie ist vorgegeben\n"));
  // The line about single or double shear is left out for pins.
  EXPECT_FALSE(Holds(pinned, "Anschluss\n"));

  // A null connection yields an empty print.
  EXPECT_EQ(Printed([&](std::FILE* l) { Print_Bolted_Connection_Input(nullptr, l, 0); }), "");
}

}  // namespace
