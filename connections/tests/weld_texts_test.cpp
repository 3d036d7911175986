/*
 * Tests the printed texts of a weld and its connection, the strengths that the printing functions
 * return, and the stored form of WeldConnection with its older versions. Storage is tested as a
 * circle: Full_Record fills a connection, it is written and read back, and Expect_Same compares
 * the two. For old versions, Older puts today's weld and plate records under an old version number
 * and adds a hand-written line of values, so only the connection's own layout is old.
 */
#include "connections/weld_texts.h"

#include <gtest/gtest.h>

#include <string>

#include "codepage/codepage.h"
#include "connections/tests/connection_fixture.h"
#include "connections/tests/weld_fixture.h"
#include "sections/tests/record_streams.h"
#include "testing/message_capture.h"

namespace {

using connection_test::Printed;
using testing_support::Read_From;
using testing_support::Written_By;
using weld_test::Grade_Where;
using weld_test::Set_Plate;

class WeldTexts : public weld_test::WeldFixture {};

TEST_F(WeldTexts, Strengths) {
  struct Case {
    int grade;
    double f_1w, f_vw, f_sw;
  };
  // For S235, f_u = 360 and β_w = 0.8 give 360 / (0.8 · 1.25) = 360; dividing by √3 gives 207.8,
  // and the butt weld has 0.9 · 360 / 1.25 = 259.2. The second row fits f_u = 490 with β_w = 0.9:
  // 490 / (0.9 · 1.25) = 435.6 and 0.9 · 490 / 1.25 = 352.8.
  const Case cases[] = {{0, 360.0, 207.8, 259.20}, {Grade_Where(Is_S355_Grade), 435.6, 251.5, 352.80}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.grade);
    PlateRecord p1, p2;
    Set_Plate(&p1, 10, k.grade);
    Set_Plate(&p2, 12, k.grade);
    EXPECT_NEAR(Print_Fillet_Weld_Strength(&p1, &p2, 0, 1.25, nullptr, 0), k.f_1w, 0.05);
    EXPECT_NEAR(Print_Weld_Shear_Strength(&p1, &p2, 0, 1.25, nullptr, 0), k.f_vw, 0.05);
    EXPECT_NEAR(Print_Butt_Weld_Strength(&p1, &p2, 0, 1.25, nullptr, 0), k.f_sw, 0.005);
  }
  PlateRecord weak, strong;
  Set_Plate(&weak, 10, 0);
  Set_Plate(&strong, 10, Grade_Where(Is_S355_Grade));
  // The weaker plate decides even when it is given second.
  EXPECT_NEAR(Print_Butt_Weld_Strength(&strong, &weak, 0, 1.25, nullptr, 0), 259.2, 0.005);
  // A factor of 0.005 counts as not set, and the strength is 0 instead of a huge quotient.
  EXPECT_EQ(Print_Fillet_Weld_Strength(&weak, &weak, 0, 0.005, nullptr, 0), 0.0);
  EXPECT_EQ(Printed([&](std::FILE* l) { Print_Weld_Shear_Strength(&weak, &weak, 0, 1.25, l, 2); }),
            " Scherfestigkeit:  f╬\\vw,d╬r = (f╬\\u╬r/3╬/1/2╬r) / (╗╬\\w╬r╬/.╬r└╬\\M2╬r) = 207.8 N/mm²,  "
            "f╬\\u╬r = 360.0 N/mm²,  ╗╬\\w╬r = 0.80\n"_cp);
}

TEST_F(WeldTexts, WeldLines) {
  Weld fillet;
  Init_Weld(&fillet);
  fillet.a = 5;
  // The penetration is drawn along the leg, so at 90° it reduces the throat at the contact point
  // by 2 · sin 45° = 1.41: 5 - 1.41 = 3.59, printed as 3.6.
  fillet.penetration = 2;
  fillet.l_w = 120;
  EXPECT_EQ(Printed([&](std::FILE* l) { Print_Weld_Input(&fillet, 0, 0, 0, l, 0, 0); }),
            " Kehlnaht, beidseitig, wirks. Nahtdicke a = 5.0 mm, Nahtlänge l╬\\w╬r = 120.0 mm\n"
            " Einbrandtiefe e = 2.0 mm  ê  Nahtdicke im Kontaktpunkt a' = 3.6 mm\n"_cp);
  Weld butt;
  Init_Weld(&butt);
  butt.kind = kWeldButt;
  butt.full_penetration = 1;
  butt.a = 10;
  butt.l_w = 200;
  butt.theta = 60;
  // With full penetration the throat follows from the plates, so a = 10 does not appear in the
  // line.
  EXPECT_EQ(Printed([&](std::FILE* l) { Print_Weld_Input(&butt, 1, 0, 0, l, 0, 2); }),
            " Stumpfnaht (durchgeschweißt), Nahtlänge l╬\\w╬r = 200.0 mm, Öffnungswinkel ┌ = 60°\n"_cp);
  Weld plug;
  Init_Weld(&plug);
  plug.kind = kWeldPlug;
  plug.d = 20;
  plug.a = 8;
  // Just the last argument differs between this call and the next: with 1 the plug weld prints
  // nothing, with 0 it prints its line.
  EXPECT_EQ(Printed([&](std::FILE* l) { Print_Weld_Input(&plug, 0, 0, 0, l, 0, 1); }), "");
  EXPECT_EQ(Printed([&](std::FILE* l) { Print_Weld_Input(&plug, 0, 0, 0, l, 0, 0); }),
            " Lochschweißung, Lochdurchmesser d = 20.0 mm, Dicke der Lochschweißung a = 8.0 mm\n"_cp);
}

TEST_F(WeldTexts, ConnectionInput) {
  c_.weld.a = 5;
  c_.forces = 1;
  c_.flags = kWeldDirectional;
  c_.force_mode = kWeldForcesPerLength;
  c_.F_tau_p = 400000;  // N/m
  // No calculation runs before this, so the lines have to come from the input alone, including the
  // force converted from N/m to kN for the whole weld.
  const std::string lines = Printed([&](std::FILE* l) { Print_Weld_Connection_Input(&c_, l, 0); });
  EXPECT_NE(lines.find(" ╬HAnschlussbleche\n Blech 1 mit Dicke t╬\\1╬r = 10.0 mm"_cp), std::string::npos)
      << Cp850_To_Utf8(lines);
  // 400 kN/m over the full length of 130 mm.
  EXPECT_NE(lines.find(" richtungsbezogenes Verfahren\n Bemessungskräfte in der Schweißnaht (je Naht)\n"
                       " parallel zur Schweißnahtachse ╬S(in der Schweißnahtebene)╬r  F╬\\Ed╬r(Í╬\\p╬r) = 52.00 kN\n"_cp),
            std::string::npos)
      << Cp850_To_Utf8(lines);
}

// The forces, moments and stresses all have different values, so two fields swapped in writing or
// reading cannot cancel out. No safety factors are attached.
WeldConnection Full_Record() {
  WeldConnection c;
  Init_Weld_Connection(&c);
  Set_Weld_Defaults(&c.weld);
  c.weld.penetration = 1.5;
  Set_Plate(&c.plate_1, 10, 0);
  Set_Plate(&c.plate_2, 12, 0);
  c.side = 2;
  c.filler = 1;
  c.t_p = 4;
  c.flags = kWeldDirectional | kWeldEccentricity;
  c.force_mode = 1;
  c.N_Ed = 1000;
  c.M_p_Ed = 20;
  c.M_s_Ed = 30;
  c.V_p_Ed = 40;
  c.V_s_Ed = 50;
  c.F_sigma_s = 60;
  c.F_tau_s = 70;
  c.F_tau_p = 80;
  c.sigma_s = 90;
  c.tau_s = 100;
  c.tau_p = 110;
  c.F_resultant = 120;
  c.sigma_w_Ed = 130;
  c.document_int = 3;
  c.document_value = 4.5;
  return c;
}

// The stored parts of two plates agree (the derived strengths completed on copies).
bool Same_Stored_Plate(PlateRecord a, PlateRecord b) {
  // The plates are passed by value, so completing them here does not alter the records under
  // comparison.
  Check_Material(&a.material, a.t, nullptr, 0, "");
  Check_Material(&b.material, b.t, nullptr, 0, "");
  return Same_Plate(&a, &b) != 0;
}

void Expect_Same(const WeldConnection& a, const WeldConnection& b) {
  EXPECT_TRUE(Compare_Weld(&a.weld, &b.weld));
  // Compare_Weld lets a difference of 0.01 pass, so the penetration is compared once more without
  // that tolerance.
  EXPECT_DOUBLE_EQ(a.weld.penetration, b.weld.penetration);
  EXPECT_TRUE(Same_Stored_Plate(a.plate_1, b.plate_1));
  EXPECT_TRUE(Same_Stored_Plate(a.plate_2, b.plate_2));
  EXPECT_EQ(a.side, b.side);
  EXPECT_EQ(a.filler, b.filler);
  EXPECT_EQ(a.flags, b.flags);
  EXPECT_EQ(a.force_mode, b.force_mode);
  EXPECT_EQ(a.document_int, b.document_int);
  // Pointers to members keep the list of stored numbers in one place; a new stored number belongs
  // here as well, or its loss would go unnoticed.
  for (auto f : {&WeldConnection::t_p, &WeldConnection::N_Ed, &WeldConnection::M_p_Ed,
                 &WeldConnection::M_s_Ed, &WeldConnection::V_p_Ed, &WeldConnection::V_s_Ed,
                 &WeldConnection::F_sigma_s, &WeldConnection::F_tau_s, &WeldConnection::F_tau_p,
                 &WeldConnection::sigma_s, &WeldConnection::tau_s, &WeldConnection::tau_p,
                 &WeldConnection::F_resultant, &WeldConnection::sigma_w_Ed,
                 &WeldConnection::document_value})
    EXPECT_DOUBLE_EQ(a.*f, b.*f);
}

int Read(const std::string& text, WeldConnection& c) {
  return Read_From(text, [&](std::FILE* s) { return Read_Weld_Connection(s, &c); });
}

TEST_F(WeldTexts, StoredForm) {
  const WeldConnection full = Full_Record();
  const std::string text = Written_By([&](std::FILE* s) { EXPECT_EQ(Write_Weld_Connection(s, &full), 0); });
  WeldConnection back;
  Init_Weld_Connection(&back);
  ASSERT_EQ(Read(text, back), 0);
  Expect_Same(full, back);
  WeldConnection copy;
  Copy_Weld_Connection(&full, &copy);
  Expect_Same(full, copy);
  EXPECT_EQ(copy.factors, nullptr);
}

// An older stored form: the weld and the three plates of the full record, then the values.
std::string Older(int version, const std::string& values) {
  const WeldConnection c = Full_Record();
  PlateRecord filler;
  // Old forms held the filler as a whole plate record between the plates and the values. Its
  // thickness matches t_p = 4 of Full_Record.
  Init_Plate(&filler);
  filler.t = 4;
  return " " + std::to_string(version) + "\n" + Written_By([&](std::FILE* s) {
           Write_Weld(s, &c.weld);
           Write_Plate(s, &c.plate_1);
           Write_Plate(s, &c.plate_2);
           Write_Plate(s, &filler);
         }) + values;
}

TEST_F(WeldTexts, OlderStoredForms) {
  testing_support::MessageCapture capture;
  WeldConnection v0;
  Init_Weld_Connection(&v0);
  ASSERT_EQ(Read(Older(0, " 0 1 1 2 3 150 10 20 30 1 2 3 40 5\n"), v0), 0);
  // Version 0 keeps the weld length in its own line of values, as the sixth one, and that 150
  // replaces the 130 of the weld record before it.
  EXPECT_EQ(v0.weld.l_w, 150.0);
  EXPECT_EQ(v0.V_s_Ed, 0.0);
  EXPECT_EQ(v0.side, 0);
  EXPECT_EQ(v0.filler, 1);
  EXPECT_EQ(v0.flags, kWeldEccentricity);
  // Welds on both sides with forces per length up to version 4: per weld root, doubled.
  EXPECT_EQ(v0.F_sigma_s, 20.0);
  EXPECT_EQ(v0.F_resultant, 80.0);
  for (int stored : {0, 1}) {
    WeldConnection v5;
    Init_Weld_Connection(&v5);
    ASSERT_EQ(Read(Older(5, " 0 0 0 0 0 0 10 20 30 1 2 3 40 5 " + std::to_string(stored) + " 0 0\n"), v5), 0);
    // Here the stored number says whether the weld is two-sided, the reverse of side: 1 becomes
    // side 0 for both faces, 0 becomes side 1.
    EXPECT_EQ(v5.side, stored == 0 ? 1 : 0);
    EXPECT_EQ(v5.F_sigma_s, 10.0);  // internal forces: nothing doubled
  }
  WeldConnection v4;
  Init_Weld_Connection(&v4);
  ASSERT_EQ(Read(Older(4, " 8 1 0 0 0 0 10 20 30 1 2 3 40 5 1 1 7\n"), v4), 0);
  EXPECT_EQ(v4.side, 0);
  // The stored 10, 20, 30 and 40 each come back doubled, because this line has forces per length
  // on a two-sided weld. The moment 7 at the end is taken as it stands.
  EXPECT_EQ(v4.F_sigma_s, 20.0);
  EXPECT_EQ(v4.F_tau_s, 40.0);
  EXPECT_EQ(v4.F_tau_p, 60.0);
  EXPECT_EQ(v4.F_resultant, 80.0);
  EXPECT_EQ(v4.M_p_Ed, 7.0);
  EXPECT_EQ(v4.flags, kWeldDirectional | kWeldEccentricity);
  WeldConnection short_read;
  Init_Weld_Connection(&short_read);
  // The weld and the plates are complete, so the failure comes from the line of values, which
  // breaks off after four.
  EXPECT_EQ(Read(Older(7, " 0 1 1 2\n"), short_read), 1);
}

TEST_F(WeldTexts, ResistanceByKind) {
  c_.weld.a = 5;
  EXPECT_EQ(Calc_Weld_Resistance(&c_, nullptr, 0), 0);
  EXPECT_GT(c_.F_w_Rd, 0.0);
  c_.weld.kind = kWeldPlug;
  EXPECT_EQ(Calc_Weld_Resistance(&c_, nullptr, 0), 0);
  // The fillet weld's resistance from the first call must not survive: the second call writes 0
  // for this plug weld, which still has the default d = 0, and reports no error.
  EXPECT_EQ(c_.F_w_Rd, 0.0);
  EXPECT_EQ(Calc_Weld_Resistance(nullptr, nullptr, 0), 0);
}

}  // namespace
