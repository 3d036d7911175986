/*
 * Compares the printed input of T-stubs in tension and compression, and the note on four bolts per
 * row, with the exact expected text. Tension records first pass through the input check, which
 * completes fields the print relies on; compression records are printed straight from the sample.
 * Each test varies a few fields to bring other lines into the print or to drop some. Expected
 * texts with special characters carry the _cp suffix, so that they match the code page of the
 * print, and the control marks in them are compared as they stand.
 */
#include <gtest/gtest.h>

#include <string>

#include "codepage/codepage.h"
#include "connection_document/tests/tstub_fixture.h"

namespace {

using tstub_test::Printed;
using tstub_test::Sample_Compression;
using tstub_test::Sample_Tension;

// The print from its first line that starts with the text.
std::string From(const std::string& lines, const std::string& start) {
  // Returning a marked text when nothing is found lets the comparison fail with a readable
  // message; substr with npos would throw instead.
  const std::size_t at = lines.find(start);
  return at == std::string::npos ? "(missing) " + start : lines.substr(at);
}

// Takes the record by value, so the fields completed by the check do not reach the caller's
// record. The result of the check is not looked at, only the print.
std::string Tension_Print(TStubTension t) {
  Check_TStub_Tension_Input(&t, nullptr, 0, 0);
  return Printed([&](std::FILE* l) { Print_TStub_Tension_Input(&t, l, 1); });
}

TEST(TStubPrintTest, SampleInTension) {
  TStubTension t = Sample_Tension();
  t.with_loads = 1;
  // Held in N: 150000.0 is printed as 150.0 kN.
  t.row_bolt_force[0] = 150000.0;
  const std::string lines = Tension_Print(t);
  // Without any line break npos + 1 becomes 0, the left side is empty and the comparison fails.
  EXPECT_EQ(lines.substr(0, lines.find('\n') + 1),
            " ╬HT-Stummelflansch╬r mit Dicke t╬\\f╬r = 20.0 mm\n"_cp);
  EXPECT_NE(lines.find(" Durchmesser der Unterlegscheibe d╬\\p╬r = 37.0 mm\n"_cp), std::string::npos);
  // Comparing from this heading to the end of the print also catches surplus lines, which a search
  // for single lines would miss. The suffix on the last piece applies to all the joined literals.
  EXPECT_EQ(From(lines, " ╬HBelastung"_cp),
            " ╬HBelastung\n"
            " Bemessungswert der Zugkraft je Schraube F╬\\t,Ed╬r = 150.0 kN\n"
            " ╬HNachweisparameter\n"
            " Nachweis des Stützenflanschs\n"
            " Anzahl Schrauben je Schraubenreihe n╬\\sr╬r = 2\n"
            " Anwendung von Verfahren 1\n"
            " Abstand der Schraubenachse zum Flanschrand der Stütze e = 50.0 mm\n"
            " Abstand der Schraubenachse zum freien Ende des Stützenflanschs (Endreihe) e╬\\1╬r = 60.0 mm\n"
            " Abstand der Schraubenachse zum Steganschnitt der Stütze m = 30.0 mm\n"
            " Schraubenreihe (2 Schrauben je Reihe) einzeln betrachtet (n╬\\b╬r = 1)\n"
            " äußere Schraubenreihe\n"
            " \n"_cp);
}

TEST(TStubPrintTest, VariantsInTension) {
  TStubTension rows = Sample_Tension();
  rows.component = 1;
  rows.row_count = 3;
  rows.p = 70.0;
  rows.inner_row = 1;
  rows.row_next_to_flange = 1;
  rows.m2 = 40.0;
  rows.with_loads = 1;
  // The index counts from 0 and the print from 1, so slot 2 appears as row 3.
  rows.row_bolt_force[2] = 90000.0;
  const std::string several = Tension_Print(rows);
  EXPECT_NE(several.find(" Bemessungswert der Zugkraft je Schraube in Reihe 3 F╬\\t,Ed╬r = 90.0 kN\n"_cp),
            std::string::npos);
  // The search text is plain ASCII, the same in both encodings, and needs no _cp suffix.
  EXPECT_EQ(From(several, " Abstand der Schraubenachse zum Flanschanschnitt"),
            " Abstand der Schraubenachse zum Flanschanschnitt des Trägers m╬\\2╬r = 40.0 mm\n"
            " Anzahl Schraubenreihen (2 Schrauben je Reihe) n╬\\b╬r = 3\n"
            " Abstand der Schraubenreihen voneinander p = 70.0 mm\n"
            " Schraubenreihe einzeln betrachtet\n"
            " Eine (innere) Schraubenreihe befindet sich neben dem Trägerzugflansch\n"
            " \n"_cp);

  TStubTension given = Sample_Tension();
  // With given effective lengths the print shows the two lengths for modes 1 and 2, and the lines
  // on the component, the end distance and the bolt rows drop out.
  given.leff_given = 1;
  given.leff_1 = 160.0;
  given.leff_2 = 170.0;
  given.lstub_model = 1;
  EXPECT_EQ(From(Tension_Print(given), " ╬HNachweisparameter"_cp),
            " ╬HNachweisparameter\n"
            " Anzahl Schrauben je Schraubenreihe n╬\\sr╬r = 2\n"
            " Anwendung von Verfahren 1\n"
            " Abstand der Schraubenachse zum Flanschrand e = 50.0 mm\n"
            " Abstand der Schraubenachse zum Steganschnitt m = 30.0 mm\n"
            " Wirksame Länge des T-Stummels für Modus 1 ▓l╬\\eff,1╬r = 160.0 mm\n"
            " Wirksame Länge des T-Stummels für Modus 2 ▓l╬\\eff,2╬r = 170.0 mm\n"
            " Berechnung mit dem L-Stummel-Modell (Reduktion der T-Stummel-Tragfähigkeit auf 50%)\n"
            " \n"_cp);

  TStubTension four = Sample_Tension();
  four.component = 1;
  four.bolts_per_row = 4;
  // Model 0 prints the calculation method by its report, where the two-bolt sample names a
  // procedure. The joint variant 1 adds the B4 name to the bolt count.
  four.four_bolt_model = 0;
  four.inner_row = 1;
  four.row_next_to_flange = 1;
  four.joint_variant = 1;
  four.w = 60.0;
  four.m2 = 40.0;
  const std::string four_lines = Tension_Print(four);
  EXPECT_NE(four_lines.find(" Anzahl Schrauben je Schraubenreihe n╬\\sr╬r = 4 (B4-Anschluss)\n"
                            " Berechnungsmethode nach dem Schlussbericht des AIF-Projekts 15059\n"
                            " Abstand der Schraubenachsen voneinander w = 60.0 mm\n"_cp),
            std::string::npos)
      << four_lines;
  EXPECT_EQ(four_lines.find("Verfahren"), std::string::npos);  // model 0 has no method line
}

TEST(TStubPrintTest, SampleInCompression) {
  TStubCompression c = Sample_Compression();
  // This is the whole print. It has no load heading, as the sample is printed without loads, and
  // the strengths of 235 and 360 N/mm² come from the material check in Sample_Compression.
  EXPECT_EQ(Printed([&](std::FILE* l) { Print_TStub_Compression_Input(&c, l, 1); }),
            " ╬HFußplatte╬r mit Dicke t╬\\p╬r = 20.0 mm,  Breite b╬\\p╬r = 250.0 mm,  Länge l╬\\p╬r = 400.0 mm\n"
            " Stahlgüte S235, Rechenparameter:\n"
            " char. Streckgrenze f╬\\yp╬r = 235.0 N/mm², char. Zugfestigkeit f╬\\up╬r = 360.0 N/mm²\n"
            " ╬HNachweisparameter\n"
            " Anschlussbeiwert ╗╬\\j╬r = 0.6667\n"
            " Lastausbreitungsfaktor A╬\\c1╬r/A╬\\c0╬r = 1.000\n"
            " Beton-/Mörteldruckfestigkeit f╬\\ck╬r = 20.0 N/mm²\n"
            " Ausbreitungsmaß c╬\\1╬r = 40.0 mm,  Dicke, Breite des Stützenblechs t╬\\s╬r = 10.0 mm,  b╬\\s╬r = 250.0 mm\n"_cp);
  // A c2 of 30 mm turns the base plate into a T-stub flange: the symbols change from t_p to t_f,
  // the length l_p and the width b_s disappear, and c2 is printed beside c1.
  c.c2 = 30.0;
  // A ratio of 0 stands for one taken from EC 2-1-1, so the print names the standard instead of a
  // number.
  c.area_ratio = 0.0;
  c.with_loads = 1;
  c.fc_ed = 200000.0;
  // The last argument 0 shortens the material to its grade at the end of the first line, where 1
  // gave the strengths in lines of their own.
  const std::string flange = Printed([&](std::FILE* l) { Print_TStub_Compression_Input(&c, l, 0); });
  EXPECT_EQ(flange.substr(0, flange.find('\n') + 1),
            " ╬HT-Stummelflansch╬r mit Dicke t╬\\f╬r = 20.0 mm,  Breite b╬\\f╬r = 250.0 mm,  Stahlgüte S235\n"_cp);
  EXPECT_EQ(From(flange, " ╬HBelastung"_cp),
            " ╬HBelastung\n"
            " Bemessungswert der Druckkraft F╬\\c,Ed╬r = 200.0 kN\n"
            " ╬HNachweisparameter\n"
            " Anschlussbeiwert ╗╬\\j╬r = 0.6667\n"
            " Lastausbreitungsfaktor n. EC 2-1-1\n"
            " Beton-/Mörteldruckfestigkeit f╬\\ck╬r = 20.0 N/mm²\n"
            " Ausbreitungsmaße c╬\\1╬r = 40.0 mm,  c╬\\2╬r = 30.0 mm,  Stegdicke t╬\\s╬r = 10.0 mm\n"_cp);
}

// The first argument picks the closing sentence for models 2, 1 and 0. The second picks the joint
// name: -1 prints none, 1 prints B4 and 0 prints Ü4.
TEST(TStubPrintTest, FourBoltNote) {
  EXPECT_EQ(Printed([&](std::FILE* l) { Print_Four_Bolt_Note(2, -1, l, 2); }),
            " Verbindungen mit 4 Schrauben je Schraubenreihe werden im EC 3-1-8 ╬_nicht╬r behandelt.\n"
            " Die Bemessung erfolgt nach dem erweiterten T-Stummel-Modell mit Modus 4.\n"_cp);
  EXPECT_EQ(Printed([&](std::FILE* l) { Print_Four_Bolt_Note(1, 1, l, 2); }),
            " B4: ╬tStirnblechverbindung ohne Überstand mit vier Schrauben in einer Schraubenreihe mit Zugbelastung\n"
            " ╬tVerbindungen mit 4 Schrauben je Schraubenreihe werden im EC 3-1-8 ╬_nicht╬r behandelt.\n"
            " Die Bemessung erfolgt nach dem Modell mit Gewichtung von Flansch- und Stegteil.\n"_cp);
  EXPECT_EQ(Printed([&](std::FILE* l) { Print_Four_Bolt_Note(0, 0, l, 1); }),
            " Ü4: ╬tVerbindungen mit 4 Schrauben je Schraubenreihe werden im EC 3-1-8 ╬_nicht╬r behandelt.\n"
            " Die Bemessung erfolgt nach dem Schlussbericht des AIF-Projekts 15059.\n"_cp);
}

}  // namespace
