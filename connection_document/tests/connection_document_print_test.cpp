// The print list of the connection document: the chapters of the active checks, the largest
// utilisation with its verdict, the partial factors of a bolted connection and the regulations.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "codepage/codepage.h"
#include "base/envlib/versions.h"
#include "base/print/headings.h"
#include "base/print/markup_kit.h"
#include "base/print/print_paragraphs.h"
#include "connection_document/connection_document.h"
#include "connection_document/document_print_steps.h"
#include "connection_document/tests/document_fixture.h"
#include "nad/sets/active_set.h"
#include "testing/golden.h"
#include "testing/message_capture.h"
#include "testing/streams.h"

namespace {

using testing_support::MemoryList;

using document_test::Document;

// The sample connection with loads: F_v,Ed 20 kN per bolt, N_Ed 50 kN on the weld, 150 kN per bolt
// of the T-stub in tension, F_c,Ed 200 kN on the T-stub in compression; drawings, input, partial
// factors, annex parameters and regulations printed, the full derivation. The stored form of this
// document is the harness's fixture.
void Sample_With_Loads(ConnectionDocument* d) {
  Set_Connection_Document_Defaults(d);
  d->bolted.F_Ed = 20000.0;
  d->weld.N_Ed = 50000.0;
  d->tstub_tension.row_bolt_force[0] = 150000.0;
  d->tstub_compression.fc_ed = 200000.0;
  PrintOptions& o = d->print_options;
  o.graphics = o.input_parameters = o.safety_factors = o.annex_parameters = o.regulations = 1;
  o.result_detail = 2;
}

// The whole print list of the document, headings numbered from 1.
std::string Print_List(ConnectionDocument* d) {
  MemoryList list;
  Init_Heading_Numbering(0, 0, 1);
  Qlt_New_Paragraph();
  Print_Connection_Document(d, list.file());
  Qlt_End_Paragraph(list.file());
  return list.text();
}

std::string Lines(ConnectionDocument* d) { return testing_support::Text_Lines(Print_List(d)); }

// The text lines of the result chapter alone.
std::string Result_Lines(const ConnectionDocument& d) {
  MemoryList list;
  _Print_Document_Result(&d, list.file());
  Qlt_End_Paragraph(list.file());
  return testing_support::Text_Lines(list.text());
}

bool Has(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

// Every test works with the recommended values of the Eurocodes (α_cc 1.0, γ_c 1.5).
class DocumentPrint : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(Link_Position_NAD("EC-Standardparameter"), 0); }
  testing_support::MessageCapture messages_;
};

TEST_F(DocumentPrint, TheFixtureIsTheSampleWithLoads) {
  Document doc;
  Sample_With_Loads(&doc.d);
  const std::string stored =
      testing_support::Written_By([&](std::FILE* s) { Write_Connection_Document(s, &doc.d); });
  EXPECT_TRUE(testing_support::Matches_Golden_File(stored, "tests/data/sample_with_loads.txt"));
}

TEST_F(DocumentPrint, TheSampleWithLoads) {
  Document doc;
  Sample_With_Loads(&doc.d);
  const std::string list = Print_List(&doc.d);
  const std::string lines = testing_support::Text_Lines(list);
  const ConnectionDocument& d = doc.d;
  EXPECT_NEAR(d.tstub_tension.ft_rd * 0.001, 301.31, 0.005);
  EXPECT_NEAR(d.tstub_tension.utilisation, 0.996, 0.0005);
  EXPECT_NEAR(d.tstub_compression.fc_rd * 0.001, 243.05, 0.005);
  EXPECT_NEAR(d.tstub_compression.utilisation, 0.823, 0.0005);
  EXPECT_GT(d.bolted.U_max, 0.001);
  EXPECT_LT(d.bolted.U_max, d.u_max);
  EXPECT_GT(d.weld.U_max, 0.001);
  EXPECT_LT(d.weld.U_max, d.u_max);
  EXPECT_DOUBLE_EQ(d.u_max, d.tstub_tension.utilisation);
  for (const char* text :
       {" ╬@1. Schraubenverbindung\n"_cp, " ╬@2. Schweißverbindung\n"_cp,
        " ╬@3. T-Stummel mit Zugbeanspruchung\n"_cp, " ╬@4. T-Stummel mit Druckbeanspruchung\n"_cp,
        " ╬SEC 3-1-8 (12.10), NA: EC-Standardparameter\n"_cp, " ╬H╬@1.1. Eingabeprotokoll╬r\n"_cp,
        " ╬H╬@1.2. Tragfähigkeit╬r\n"_cp, " ╬HMaterialsicherheitsbeiwerte\n"_cp, " ╬@5. Ergebnis\n"_cp,
        " ╬HMaximale Ausnutzung:  U╬\\max╬r╬H = 0.996  <  1  "_cp,
        " ╬@6. Ausgewählte Bemessungsparameter des nationalen Anhangs\n"_cp,
        " ╬@7. Vorschriften\n"_cp, " EN 1990, Eurocode 0", " EN 1993-1-1, Eurocode 3",
        " EN 1993-1-8, Eurocode 3", " EN 1992-1-1, Eurocode 2"}) {
    EXPECT_TRUE(Has(lines, text)) << Cp850_To_Utf8(text) << "\n" << Cp850_To_Utf8(lines);
  }
  const std::string result = lines.substr(lines.find(" ╬@5. Ergebnis"_cp));
  EXPECT_TRUE(Has(result, Mark_Ok()));
  EXPECT_TRUE(Has(result, (std::string(" ╬B"_cp) + Verdict_Satisfied() + "\n").c_str()));
  EXPECT_FALSE(Has(result, "Fehler - "));
  // Chapters with drawings ask the layout for 10 cm, the others for 3 cm.
  EXPECT_TRUE(Has(list, "#LAYOUT RESERVE_CM 10"));
  EXPECT_TRUE(Has(list, "#LAYOUT FLAGS 0x380"));
  EXPECT_EQ(Get_EC3_NAD_Version_Switch(), 0);

  // Printed again (with the note of EN 1993-1-8 left pending), and calculated without a list: the
  // same list and the same largest utilisation.
  EC3_1_8_Note_Flag = 1;
  EXPECT_EQ(Print_List(&doc.d), list);
  doc.d.u_max = 5.0;
  Print_Connection_Document(&doc.d, nullptr);
  EXPECT_NEAR(doc.d.u_max, 0.996, 0.0005);
}

// The records of a document read from its stored form are completed before their input is
// printed: the list shows the bolts preloaded and two bolts per row, as the calculation takes them.
TEST_F(DocumentPrint, AStoredDocumentPrintsAsTheOriginal) {
  Document doc;
  Sample_With_Loads(&doc.d);
  const std::string stored =
      testing_support::Written_By([&](std::FILE* s) { Write_Connection_Document(s, &doc.d); });
  Document read;
  ASSERT_EQ(testing_support::Read_From(stored, [&](std::FILE* s) { return Read_Connection_Document(s, &read.d); }), 0);
  EXPECT_EQ(read.d.bolted.fastener.preloaded, 0);  // held in memory only
  const std::string lines = Lines(&read.d);
  EXPECT_EQ(lines, Lines(&doc.d));
  EXPECT_TRUE(Has(lines, " große Schlüsselweite (HV-Schraube), vorgespannt"_cp)) << Cp850_To_Utf8(lines);
  EXPECT_TRUE(Has(lines, " Anzahl Schrauben je Schraubenreihe n╬\\sr╬r = 2\n"_cp));
}

TEST_F(DocumentPrint, ChaptersFollowThePrintOptions) {
  Document doc;
  Sample_With_Loads(&doc.d);
  doc.d.print_options.input_parameters = doc.d.print_options.safety_factors = 0;
  const std::string without_input = Print_List(&doc.d);
  EXPECT_FALSE(Has(without_input, "Eingabeprotokoll"));
  EXPECT_FALSE(Has(without_input, "Materialsicherheitsbeiwerte"));
  EXPECT_TRUE(Has(without_input, "#LAYOUT RESERVE_CM 10"));
  doc.d.print_options.input_parameters = doc.d.print_options.safety_factors = 1;
  // The drawings do not depend on the input protocol.
  const auto blocks = [](const std::string& list) {
    int n = 0;
    for (std::size_t at = list.find("#SHOWGRAFIC"); at != std::string::npos;
         at = list.find("#SHOWGRAFIC", at + 1))
      ++n;
    return n;
  };
  EXPECT_EQ(blocks(Print_List(&doc.d)), blocks(without_input));
  doc.d.print_options.graphics = 0;
  doc.d.print_options.annex_parameters = doc.d.print_options.regulations = 0;
  doc.d.tstub_compression_active = 0;
  const std::string plain = Print_List(&doc.d);
  EXPECT_FALSE(Has(plain, "#LAYOUT RESERVE_CM 10"));
  EXPECT_EQ(blocks(plain), 0);
  EXPECT_FALSE(Has(plain, "Ausgewählte Bemessungsparameter"_cp));
  EXPECT_FALSE(Has(plain, "Vorschriften"));
  EXPECT_FALSE(Has(plain, "T-Stummel mit Druckbeanspruchung"));
  EXPECT_TRUE(Has(plain, " ╬H╬@1.1. Eingabeprotokoll╬r\n"_cp));
}

TEST_F(DocumentPrint, TitleOfTheBoltedConnection) {
  const struct {
    int kind;
    const char* title;
  } cases[] = {{kFastenerBolt, "Schraubenverbindung"}, {kFastenerRivet, "Nietverbindung"},
               {kFastenerPin, "Bolzenverbindung"}, {kFastenerInjectionBolt, "Schraubenverbindung"},
               {kFastenerAnchorBolt, "Schraubenverbindung"}};
  for (const auto& c : cases) {
    Document doc;
    Sample_With_Loads(&doc.d);
    doc.d.weld_active = doc.d.tstub_tension_active = doc.d.tstub_compression_active = 0;
    doc.d.print_options.input_parameters = doc.d.print_options.safety_factors = 0;
    doc.d.bolted.fastener.kind = c.kind;
    const std::string lines = Lines(&doc.d);
    EXPECT_TRUE(Has(lines, (std::string(" ╬@1. "_cp) + c.title + "\n").c_str()))
        << c.kind << "\n" << Cp850_To_Utf8(lines);
    // One check is no document to summarise, even with loads.
    EXPECT_FALSE(Has(lines, "Ergebnis")) << c.kind;
  }
}

// A check in error makes the largest utilisation negative for good: no "Maximale Ausnutzung", the
// check's error line and the failing verdict.
TEST_F(DocumentPrint, AnErroneousCheck) {
  const struct {
    const char* what;
    void (*spoil)(ConnectionDocument*);
    const char* error_line;
  } cases[] = {
      {"bolted, the first", [](ConnectionDocument* d) { d->bolted.plate1.t = 0.0; },
       " Fehler - Schraubenverbindung "},
      {"compression, the last", [](ConnectionDocument* d) { d->tstub_compression.f_ck = 0.0; },
       " Fehler - T-Stummel unter Druckbelastung "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Document doc;
    Sample_With_Loads(&doc.d);
    c.spoil(&doc.d);
    const std::string lines = Lines(&doc.d);
    EXPECT_LT(doc.d.u_max, -0.001);
    const std::size_t at = lines.find(" ╬@5. Ergebnis"_cp);
    ASSERT_NE(at, std::string::npos) << Cp850_To_Utf8(lines);
    const std::string result = lines.substr(at);
    EXPECT_FALSE(Has(result, "Maximale Ausnutzung")) << Cp850_To_Utf8(result);
    EXPECT_TRUE(Has(result, (std::string(c.error_line) + Mark_Exclaim_Red() + "\n").c_str()))
        << Cp850_To_Utf8(result);
    EXPECT_EQ(result.find("Fehler - "), result.rfind("Fehler - ")) << "one error line";
    EXPECT_TRUE(Has(result, (std::string(" ╬B"_cp) + Verdict_Not_Satisfied() + "\n").c_str()));
  }
}

// The result chapter from the largest utilisation, the tolerance and the result detail.
TEST_F(DocumentPrint, TheVerdict) {
  const std::string satisfied = std::string(" ╬B"_cp) + Verdict_Satisfied();
  const std::string not_satisfied = std::string(" ╬B"_cp) + Verdict_Not_Satisfied() + "\n";
  const struct {
    const char* what;
    double u_max;
    double tolerance;
    int detail;
    int with_loads;
    int active;  // how many checks, from the bolted connection on
    std::vector<std::string> printed;
    std::vector<std::string> not_printed;
  } cases[] = {
      {"exactly 1", 1.0, 0.0, 1, 1, 4,
       {std::string("U╬\\max╬r╬H = 1.000  "_cp) + Compare_Sign_Le(1.0f, 1.0f) + "  1  " + Mark_Ok(),
        satisfied + "\n"},
       {"Toleranz"}},
      {"within 5 %", 1.04, 5.0, 1, 1, 4,
       {std::string("= 1.040  >  1  ") + Mark_Not_Ok(), satisfied + "╬r  (5% Toleranz)\n"_cp},
       {not_satisfied}},
      {"at 5 %", 1.05, 5.0, 1, 1, 4, {not_satisfied}, {"Toleranz", satisfied}},
      {"beyond without tolerance", 1.01, 0.0, 2, 1, 2, {not_satisfied}, {satisfied}},
      {"detail 0, satisfied", 0.5, 0.0, 0, 1, 4, {"U╬\\max╬r╬H = 0.500"_cp}, {" ╬B"_cp}},
      {"detail 0, not satisfied", 1.2, 0.0, 0, 1, 4, {not_satisfied}, {satisfied}},
      {"no utilisation", 0.0, 0.0, 1, 1, 3, {satisfied + "\n"}, {"Maximale Ausnutzung"}},
      {"one check", 0.5, 0.0, 1, 1, 1, {}, {"Ergebnis", " ╬B"_cp}},
      {"without loads", 0.5, 0.0, 1, 0, 4, {}, {"Ergebnis", " ╬B"_cp}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Document doc;
    ConnectionDocument& d = doc.d;
    d.u_max = c.u_max;
    d.print_options.tolerance = c.tolerance;
    d.print_options.result_detail = c.detail;
    d.with_loads = c.with_loads;
    d.bolted_active = c.active >= 1;
    d.weld_active = c.active >= 2;
    d.tstub_tension_active = c.active >= 3;
    d.tstub_compression_active = c.active >= 4;
    const std::string lines = Result_Lines(d);
    for (const std::string& text : c.printed)
      EXPECT_TRUE(Has(lines, text.c_str())) << Cp850_To_Utf8(text) << "\n" << Cp850_To_Utf8(lines);
    for (const std::string& text : c.not_printed)
      EXPECT_FALSE(Has(lines, text.c_str())) << Cp850_To_Utf8(text) << "\n" << Cp850_To_Utf8(lines);
  }
}

// The error lines of every active check with its error flags set, in the order of the checks;
// an inactive check's flags do not count.
TEST_F(DocumentPrint, ErrorLinesOfTheChecks) {
  Document doc;
  ConnectionDocument& d = doc.d;
  d.with_loads = 1;
  d.u_max = 0.5;
  d.bolted.status = 0x201;
  d.weld.result_flags = kWeldNotVerified;
  d.tstub_tension.result_flags = 1;
  d.tstub_compression.result_flags = 2;
  d.tstub_tension_active = 0;
  const std::string lines = Result_Lines(d);
  const std::string mark = std::string(Mark_Exclaim_Red()) + "\n";
  EXPECT_NE(lines.find(" Fehler - Schraubenverbindung " + mark + " Fehler - Schweißverbindung "_cp +
                       mark + " Fehler - T-Stummel unter Druckbelastung " + mark),
            std::string::npos)
      << Cp850_To_Utf8(lines);
  EXPECT_FALSE(Has(lines, "Zugbelastung"));
  EXPECT_TRUE(Has(lines, (std::string(" ╬B"_cp) + Verdict_Not_Satisfied() + "\n").c_str()));
}

// Before the T-stub in tension is calculated the document sets e_min and m: from the given values,
// or from the dimensions with the effective lengths of the rows.
TEST_F(DocumentPrint, PreStepsOfTheTStubInTension) {
  Document doc;
  Sample_With_Loads(&doc.d);
  doc.d.bolted_active = doc.d.weld_active = doc.d.tstub_compression_active = 0;
  TStubTension& t = doc.d.tstub_tension;
  Print_Connection_Document(&doc.d, nullptr);
  EXPECT_DOUBLE_EQ(t.e_min, 50.0);
  EXPECT_DOUBLE_EQ(t.m, 30.0);
  EXPECT_NEAR(t.leff_1, 151.25, 0.005);

  t.leff_given = 1;
  t.leff_1 = t.leff_2 = 120.0;
  t.e = 45.0;
  t.m_input = 28.0;
  const std::string lines = Lines(&doc.d);
  EXPECT_DOUBLE_EQ(t.e_min, 45.0);
  EXPECT_DOUBLE_EQ(t.m, 28.0);
  EXPECT_DOUBLE_EQ(t.leff_1, 120.0);
  EXPECT_TRUE(Has(lines, " minimaler Abstand der Schraubenachse vom Flanschrand e╬\\min╬r = e = 45.0 mm\n"_cp))
      << Cp850_To_Utf8(lines);
  doc.d.print_options.result_detail = 1;
  EXPECT_FALSE(Has(Lines(&doc.d), "minimaler Abstand"));

  // The extended part of an end plate is as wide as its plate is long.
  t.leff_given = 0;
  t.component = kTStubEndPlateExtension;
  t.flange_plate.l = 180.0;
  Print_Connection_Document(&doc.d, nullptr);
  EXPECT_DOUBLE_EQ(t.b_p, 180.0);
  EXPECT_DOUBLE_EQ(t.e_min, t.e1);
}

// A T-stub in tension with four bolts per row names the source of its calculation model among the
// regulations.
TEST_F(DocumentPrint, ModelOfFourBoltsPerRow) {
  const struct {
    int model;
    std::vector<std::string> lines;
  } cases[] = {
      {0,
       {" Schlussbericht: Entwicklung eines Bemessungsmodells für geschraubte, momententragfähige\n"_cp,
        "   Kopfplattenverbindungen mit 4 Schrauben in einer Schraubenreihe auf Grundlage\n",
        "   der prEN 1993-1-8:2003, Forschungsprojekt, AIF-Nr. 15059\n"}},
      {1,
       {" Modell 1 für 4 Schrauben je Schraubenreihe: Modell mit Gewichtung von Flansch- und Stegteil\n"_cp}},
      {2,
       {" Modell 2 für 4 Schrauben je Schraubenreihe: erweitertes T-Stummel-Modell mit Modus 4\n"_cp}},
  };
  for (const auto& c : cases) {
    Document doc;
    Sample_With_Loads(&doc.d);
    TStubTension& t = doc.d.tstub_tension;
    t.component = kTStubEndPlate;  // an inner row next to the beam's tension flange
    t.inner_row = t.row_next_to_flange = 1;
    t.bolts_per_row = 4;
    t.four_bolt_model = c.model;
    std::string lines = Lines(&doc.d);
    lines = lines.substr(lines.find("Vorschriften"));
    for (const std::string& line : c.lines)
      EXPECT_TRUE(Has(lines, line.c_str())) << c.model << "\n" << Cp850_To_Utf8(lines);
    EXPECT_EQ(Has(lines, "Schlussbericht"), c.model == 0);
    EXPECT_EQ(Has(lines, "Modell 1 f"), c.model == 1);
    EXPECT_EQ(Has(lines, "Modell 2 f"), c.model == 2);
  }
  Document two;
  Sample_With_Loads(&two.d);
  EXPECT_FALSE(Has(Lines(&two.d), "Schraubenreihe: "));
}

TEST(DocumentFactors, FlagsOfTheBoltedConnection) {
  const struct {
    const char* what;
    int kind, shear, tension, preloaded, slip_resistant;
    int flags;
  } cases[] = {
      {"bolt", kFastenerBolt, kShearCategoryA, kTensionCategoryD, 0, 0, 1},
      {"bolt, B", kFastenerBolt, kShearCategoryB, kTensionCategoryD, 1, 1, 129},
      {"bolt, C + E preloaded slip-resistant", kFastenerBolt, kShearCategoryC, kTensionCategoryE, 1, 1, 769},
      {"bolt, E preloaded only", kFastenerBolt, kShearCategoryA, kTensionCategoryE, 1, 0, 1},
      {"bolt, E slip-resistant, not preloaded", kFastenerBolt, kShearCategoryA, kTensionCategoryE, 0, 1, 1},
      {"injection bolt, B", kFastenerInjectionBolt, kShearCategoryB, kTensionCategoryE, 1, 1, 161},
      {"injection bolt, C", kFastenerInjectionBolt, kShearCategoryC, kTensionCategoryD, 0, 0, 289},
      {"rivet", kFastenerRivet, kShearCategoryB, kTensionCategoryD, 0, 0, 17},
      {"pin", kFastenerPin, kShearCategoryC, kTensionCategoryE, 0, 0, 65},
      {"anchor bolt", kFastenerAnchorBolt, kShearCategoryB, kTensionCategoryE, 1, 1, 1},
      {"unknown kind", 7, kShearCategoryA, kTensionCategoryD, 0, 0, 1},
  };
  for (const auto& c : cases) {
    BoltedConnection b;
    Init_Bolted_Connection(&b);
    b.fastener.kind = c.kind;
    b.shear_category = c.shear;
    b.tension_category = c.tension;
    b.fastener.preloaded = c.preloaded;
    b.fastener.slip_resistant = c.slip_resistant;
    EXPECT_EQ(_Bolted_Safety_Factor_Flags(&b), c.flags) << c.what;
  }
}

}  // namespace
