// The print list of the connection document: every active check calculated in one pass with its
// chapter, then the result chapter, the chosen national-annex parameters and the regulations.
#include "codepage/codepage.h"
#include "base/envlib/versions.h"
#include "base/print/headings.h"
#include "base/print/markup_kit.h"
#include "base/print/print_paragraphs.h"
#include "connections/bolted_connection_check.h"
#include "connections/bolted_connection_input.h"
#include "connections/bolted_connection_print.h"
#include "connection_document/connection_document.h"
#include "connection_document/connection_drawings.h"
#include "connection_document/document_print_steps.h"
#include "connection_document/effective_lengths.h"
#include "connections/weld_connection_check.h"
#include "connections/weld_texts.h"
#include "base/norm_designations/norm_designations.h"
#include "nad/print/ec2_parameter_print.h"
#include "nad/print/ec3_annex_print.h"
#include "nad/print/literature_list.h"
#include "nad/sets/active_set.h"
#include "platform/zizuviverav/layout_records.h"

namespace {

const char* const P = Print_Line_Prefix;

// The layout flags of the document's print list.
constexpr unsigned int kDocumentLayoutFlags = 896;
// The code of EN 1993-1-8 among the norm designations and the literature topics.
constexpr int kEN1993_1_8 = 13;

void Space(std::FILE* list) {
  if (list) Qlt_Add_Space_Before(0.3);
}

// What the document does with each of its four checks, in the order they are printed.
struct CheckPart {
  std::int32_t ConnectionDocument::*active;
  const char* error_name;  // named in the result chapter's line when the check reports an error
  const char* (*title)(const ConnectionDocument&);
  void (*link)(ConnectionDocument*);
  // The record's input check without print list and message box: it completes the record as the
  // calculation will (derived switches, the fastener's preload), so that the drawing, the input
  // protocol and the partial factors show what is calculated.
  void (*complete)(ConnectionDocument*);
  void (*draw)(const ConnectionDocument&, std::FILE*, double scale);
  void (*print_input)(const ConnectionDocument&, std::FILE*, int detail);
  int (*factor_flags)(const ConnectionDocument&);
  void (*calculate)(ConnectionDocument*, std::FILE*, int detail);
  double (*utilisation)(const ConnectionDocument&);
  int (*error_flags)(const ConnectionDocument&);
};

// The bolted connection's link: the document's switches and partial factors; the check then
// prints its own summary.
void Link_Bolted(ConnectionDocument* d) {
  d->bolted.same_material = d->common_material;
  d->bolted.with_loads = d->with_loads;
  d->bolted.print_summary = 1;
  d->bolted.safety_factors = &d->safety_factors;
}

// The joint variant of the note on four bolts per row: only the model with weighted flange and
// web parts tells the typified joints apart.
int Four_Bolt_Joint_Variant(const TStubTension& t) {
  if (t.four_bolt_model != 1) return -1;
  if (t.component == kTStubEndPlateExtension) return 0;
  return t.inner_row && t.row_next_to_flange ? t.joint_variant : -1;
}

// Before the T-stub in tension is calculated: the note on four bolts per row, the plate width of
// an extended end plate, e_min and m, and (unless given) the effective lengths of its rows.
void Prepare_Tension_Calculation(TStubTension* t, std::FILE* list, int detail) {
  if (t->bolts_per_row == 4)
    Print_Four_Bolt_Note(t->four_bolt_model, Four_Bolt_Joint_Variant(*t), list, detail);
  if (t->component == kTStubEndPlateExtension) t->b_p = t->flange_plate.l;
  if (t->leff_given) {
    t->e_min = t->e;
    if (list && detail > 1) {
      Qlt_Printf(list,
                 "%sminimaler Abstand der Schraubenachse vom Flanschrand e╬\\min╬r = e = %.1lf mm\n"_cp,
                 P, t->e_min);
      Space(list);
    }
    t->m = t->m_input;
    return;
  }
  if (t->row_count == 1) t->row_individual = 1;
  Calc_TStub_Effective_Lengths(t, t->component, t->fastener.washer_diameter, list, detail);
  t->e_min = Calc_TStub_E_Min(t->component, 0.0, 0.0, t->e, t->e1, list, detail);
  t->m = Calc_TStub_M(t->component, 0.0, 0.0, 0.0, 0.0, t->m1, t->m_input, list, detail);
}

const CheckPart kParts[] = {
    {&ConnectionDocument::bolted_active, "Schraubenverbindung",
     [](const ConnectionDocument& d) {
       if (d.bolted.fastener.kind == kFastenerRivet) return "Nietverbindung";
       if (d.bolted.fastener.kind == kFastenerPin) return "Bolzenverbindung";
       return "Schraubenverbindung";
     },
     Link_Bolted,
     [](ConnectionDocument* d) { Check_Bolted_Connection_Input(&d->bolted, nullptr, 0); },
     [](const ConnectionDocument& d, std::FILE* l, double s) { Plot_Bolted_Connection(&d.bolted, l, s); },
     [](const ConnectionDocument& d, std::FILE* l, int detail) {
       Print_Bolted_Connection_Input(&d.bolted, l, detail);
     },
     [](const ConnectionDocument& d) { return _Bolted_Safety_Factor_Flags(&d.bolted); },
     [](ConnectionDocument* d, std::FILE* l, int detail) { Calc_Bolted_Connection(&d->bolted, l, detail); },
     [](const ConnectionDocument& d) { return d.bolted.U_max; },
     [](const ConnectionDocument& d) { return static_cast<int>(d.bolted.status); }},
    {&ConnectionDocument::weld_active, "Schweißverbindung"_cp,
     [](const ConnectionDocument&) { return "Schweißverbindung"_cp; },
     _Prepare_Weld_Connection,
     [](ConnectionDocument* d) { Check_Slot_Plug_Weld(&d->weld, nullptr, 0, 0); },
     [](const ConnectionDocument& d, std::FILE* l, double s) { Plot_Welded_Connection(&d.weld, l, s); },
     [](const ConnectionDocument& d, std::FILE* l, int detail) {
       Print_Weld_Connection_Input(&d.weld, l, detail);
     },
     [](const ConnectionDocument&) { return kPrintGammaM2Welds; },
     [](ConnectionDocument* d, std::FILE* l, int detail) { Calc_Weld_Connection(&d->weld, l, detail, 1, ""); },
     [](const ConnectionDocument& d) { return d.weld.U_max; },
     [](const ConnectionDocument& d) { return static_cast<int>(d.weld.result_flags); }},
    {&ConnectionDocument::tstub_tension_active, "T-Stummel unter Zugbelastung",
     [](const ConnectionDocument&) { return "T-Stummel mit Zugbeanspruchung"; },
     [](ConnectionDocument* d) {
       _Prepare_TStub_Tension(&d->tstub_tension, d->common_material, d->with_loads, &d->safety_factors);
     },
     [](ConnectionDocument* d) { Check_TStub_Tension_Input(&d->tstub_tension, nullptr, 0, 0); },
     [](const ConnectionDocument& d, std::FILE* l, double s) {
       Plot_TStub_Tension(&d.tstub_tension, l, s, 1);
       Plot_TStub_Tension(&d.tstub_tension, l, s, 0);
     },
     [](const ConnectionDocument& d, std::FILE* l, int detail) {
       Print_TStub_Tension_Input(&d.tstub_tension, l, detail);
     },
     [](const ConnectionDocument&) { return kPrintGammaM0; },
     [](ConnectionDocument* d, std::FILE* l, int detail) {
       Prepare_Tension_Calculation(&d->tstub_tension, l, detail);
       Calc_TStub_Tension(&d->tstub_tension, l, detail, 0);
     },
     [](const ConnectionDocument& d) { return d.tstub_tension.utilisation; },
     [](const ConnectionDocument& d) { return static_cast<int>(d.tstub_tension.result_flags); }},
    {&ConnectionDocument::tstub_compression_active, "T-Stummel unter Druckbelastung",
     [](const ConnectionDocument&) { return "T-Stummel mit Druckbeanspruchung"; },
     [](ConnectionDocument* d) {
       _Prepare_TStub_Compression(&d->tstub_compression, d->common_material, d->with_loads,
                                  &d->safety_factors);
     },
     [](ConnectionDocument* d) { Check_TStub_Compression_Input(&d->tstub_compression, nullptr, 0, 0); },
     [](const ConnectionDocument& d, std::FILE* l, double s) {
       Plot_TStub_Compression(&d.tstub_compression, l, s);
     },
     [](const ConnectionDocument& d, std::FILE* l, int detail) {
       Print_TStub_Compression_Input(&d.tstub_compression, l, detail);
     },
     [](const ConnectionDocument&) { return kPrintGammaM0; },
     [](ConnectionDocument* d, std::FILE* l, int detail) {
       Calc_TStub_Compression(&d->tstub_compression, l, detail);
     },
     [](const ConnectionDocument& d) { return d.tstub_compression.utilisation; },
     [](const ConnectionDocument& d) { return static_cast<int>(d.tstub_compression.result_flags); }},
};

// The largest utilisation so far takes the check's; an erroneous check (below -0.001) makes it
// negative for good.
void Update_U_Max(double* u_max, double u) {
  if (*u_max < -0.001) return;
  if (u < -0.001 || u > *u_max) *u_max = u;
}

// The heading of a chapter after the space it asks the layout for.
void Chapter_Heading(std::FILE* list, int level, double reserve_cm, const char* title) {
  Qlt_End_Paragraph(list);
  QLT_reserveSpaceCM(list, reserve_cm);
  if (level == 1)
    Print_Heading_With_Flags(list, 1, 0, "%s", title);
  else
    Print_Heading(list, level, "%s", title);
}

// One active check: calculated, and with a print list its chapter around the derivation.
void Check_Chapter(ConnectionDocument* d, const CheckPart& part, std::FILE* list) {
  const PrintOptions& o = d->print_options;
  part.link(d);
  if (list) {
    part.complete(d);
    Chapter_Heading(list, 1, o.graphics ? 10.0 : 3.0, part.title(*d));
    // The text line " ╬S..." of the norm and the annex (the writer puts the line's blank in front).
    Qlt_Printf(list, "╬S%s, NA: %s\n"_cp, Get_Norm_Designation(kEN1993_1_8, 1, 1),
               Get_Active_NAD_Title());
    Space(list);
    if (o.input_parameters || o.safety_factors) {
      Chapter_Heading(list, 2, 3.0, "Eingabeprotokoll");
      Space(list);
    }
    if (o.graphics) {
      Qlt_End_Paragraph(list);
      part.draw(*d, list, o.scale);
    }
    if (o.input_parameters) part.print_input(*d, list, o.additional_information);
    if (o.safety_factors) {
      Qlt_Printf(list, "%s╬HMaterialsicherheitsbeiwerte\n"_cp, P);
      Qlt_Set_Indent(Qlt_Get_Indent() + 0.3);
      Print_Safety_Factors(&d->safety_factors, list, part.factor_flags(*d));
      Qlt_Set_Indent(Qlt_Get_Indent() - 0.3);
    }
    Chapter_Heading(list, 2, 3.0, "Tragfähigkeit"_cp);
    Space(list);
  }
  part.calculate(d, list, o.result_detail);
  Update_U_Max(&d->u_max, part.utilisation(*d));
  Space(list);
}

void Print_Annex_Chapter(const ConnectionDocument* d, std::FILE* list) {
  Chapter_Heading(list, 1, 3.0, "Ausgewählte Bemessungsparameter des nationalen Anhangs"_cp);
  Print_EC3_1_1_Parameters(list);
  if (d->tstub_compression_active) Print_EC2_Parameters(list);
}

// The source of the calculation model of a T-stub with four bolts per row.
void Print_Four_Bolt_Reference(int model, std::FILE* list) {
  if (model == 0) {
    Qlt_Printf(list, "%sSchlussbericht: Entwicklung eines Bemessungsmodells für geschraubte, momententragfähige\n"_cp, P);
    Qlt_Printf(list, "%s  Kopfplattenverbindungen mit 4 Schrauben in einer Schraubenreihe auf Grundlage\n", P);
    Qlt_Printf(list, "%s  der prEN 1993-1-8:2003, Forschungsprojekt, AIF-Nr. 15059\n", P);
  } else if (model == 1) {
    Qlt_Printf(list, "%sModell 1 für 4 Schrauben je Schraubenreihe: Modell mit Gewichtung von Flansch- und Stegteil\n"_cp, P);
  } else {
    Qlt_Printf(list, "%sModell 2 für 4 Schrauben je Schraubenreihe: erweitertes T-Stummel-Modell mit Modus 4\n"_cp, P);
  }
}

void Print_Regulations(const ConnectionDocument* d, std::FILE* list) {
  Chapter_Heading(list, 1, 3.0, "Vorschriften");
  Space(list);
  int topics[4] = {11, 12, kEN1993_1_8, 4};  // EN 1990, 1993-1-1, 1993-1-8, 1992-1-1
  const int count = d->tstub_compression_active ? 4 : 3;
  for (int t = 0; t < count; ++t)
    if (Print_NAD_Literature(list, topics[t]) > 0) Space(list);
  if (d->tstub_tension_active && d->tstub_tension.bolts_per_row == 4) {
    Qlt_Printf(list, "%s", P);
    Print_Four_Bolt_Reference(d->tstub_tension.four_bolt_model, list);
    Qlt_Printf(list, "\n");
    Space(list);
  }
  Qlt_End_Paragraph(list);
}

}  // namespace

int _Bolted_Safety_Factor_Flags(const BoltedConnection* c) {
  if (!c) return kPrintGammaM2Bolts;
  const Fastener& f = c->fastener;
  int shear = 0;
  if (c->shear_category == kShearCategoryB) shear = 128;  // γ_M3,ser
  if (c->shear_category == kShearCategoryC) shear = 256;  // γ_M3
  switch (f.kind) {
    case kFastenerBolt: {
      int flags = kPrintGammaM2Bolts | shear;
      if (c->tension_category == kTensionCategoryE && f.preloaded && f.slip_resistant)
        flags |= 512;  // γ_M7
      return flags;
    }
    case kFastenerInjectionBolt:
      return 33 | shear;  // γ_M2 and γ_M4
    case kFastenerRivet:
      return 17;
    case kFastenerPin:
      return 65;
    default:
      return kPrintGammaM2Bolts;
  }
}

void _Print_Document_Result(const ConnectionDocument* d, std::FILE* list) {
  if (!d || !list || !d->with_loads) return;
  int active = 0;
  for (const CheckPart& part : kParts) active += d->*part.active ? 1 : 0;
  if (active < 2) return;
  Qlt_End_Paragraph(list);
  Print_Heading_With_Flags(list, 1, 0, "%s", "Ergebnis");
  Space(list);
  const double u = d->u_max;
  if (u > 0.001 && u < 999.999) {
    Qlt_Printf(list, "%s╬HMaximale Ausnutzung:  "_cp, P);
    Qlt_Printf(list, "U╬\\max╬r╬H = %.3lf  %s  1  %s"_cp, u,
               Compare_Sign_Le(static_cast<float>(u), 1.0f), u > 1.0 ? Mark_Not_Ok() : Mark_Ok());
    Qlt_Printf(list, "\n");
  }
  bool error = false;
  for (const CheckPart& part : kParts) {
    if (!(d->*part.active) || part.error_flags(*d) == 0) continue;
    Qlt_Printf(list, "%sFehler - %s %s\n", P, part.error_name, Mark_Exclaim_Red());
    error = true;
  }
  const double tolerance = d->print_options.tolerance;
  const char* verdict = nullptr;
  bool within_tolerance = false;
  if (error) {
    verdict = Verdict_Not_Satisfied();
  } else if (u >= -0.001 && u <= 1.0) {
    if (d->print_options.result_detail > 0) verdict = Verdict_Satisfied();
  } else if (u > 1.0 && u < 1.0 + tolerance / 100.0) {
    verdict = Verdict_Satisfied();
    within_tolerance = true;
  } else {
    verdict = Verdict_Not_Satisfied();
  }
  if (!verdict) return;
  Space(list);
  if (within_tolerance)
    Qlt_Printf(list, "%s╬B%s╬r  (%.0lf%% Toleranz)\n"_cp, P, verdict, tolerance);
  else
    Qlt_Printf(list, "%s╬B%s\n"_cp, P, verdict);
  Space(list);
}

void _Prepare_Weld_Connection(ConnectionDocument* d) {
  if (!d) return;
  d->weld.common_material = d->common_material;
  d->weld.forces = d->with_loads;
  d->weld.summary = 1;
  d->weld.factors = &d->safety_factors;
}

void Print_Connection_Document(ConnectionDocument* d, std::FILE* list) {
  if (!d) return;
  Reset_EC3_NAD_Version();
  EC3_1_8_Note_Flag = 0;  // the first unmet rule of EN 1993-1-8 prints its note again
  d->u_max = 0.0;
  if (list) QLT_setFlags(list, kDocumentLayoutFlags);
  if (d->safety_factors.standard) Apply_NAD_Safety_Factors(&d->safety_factors);
  if (list) Print_Preface(list, d->print_options.preface);
  for (const CheckPart& part : kParts)
    if (d->*part.active) Check_Chapter(d, part, list);
  if (!list) return;
  _Print_Document_Result(d, list);
  if (d->print_options.annex_parameters) Print_Annex_Chapter(d, list);
  if (d->print_options.regulations) Print_Regulations(d, list);
  Qlt_End_Paragraph(list);
  Qlt_New_Paragraph();
}
