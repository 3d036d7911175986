#include "dialogkit/material_dialogs.h"

#include "base/envlib/text_stream.h"
#include "dialogkit/dialog_levels.h"
#include "dialogkit/grade_panels.h"
#include "dialogkit/modal_sheet.h"
#include "material/grade_records/grade_records.h"

namespace {

// One free-definition dialog: its description and page, kept from call to call, the copy of the
// record taken when it opened and the record it edits.
template <class Grade>
struct FreeDialog {
  bool initialised = false;
  DialogDef def;
  RegisterPage page;
  Grade working{};
  Grade* record = nullptr;
};
FreeDialog<ConcreteGrade> g_concrete;
FreeDialog<RebarGrade> g_rebar;
int g_link_mode = 0;

template <class Grade>
FreeDialog<Grade>& Ready(FreeDialog<Grade>& d) {
  if (!d.initialised) {
    Init_Dialog_Def(&d.def);
    Init_Register_Pages(1, &d.page);
    d.initialised = true;
  }
  return d;
}

struct DialogLook {
  const char* title;
  const char* label;
  int height, width;
  void (*builder)(int view, int table);
};

void Concrete_Page(int view, int) { _Concrete_Parameter_Page(view); }
void Rebar_Page(int view, int) { _Rebar_Parameter_Page(view); }

// Runs the dialog on the record, which holds its starting values; a cancel gives them back.
template <class Grade>
int Run_Free_Dialog(FreeDialog<Grade>& d, Grade* grade, const DialogLook& look) {
  Ready(d);
  // A dialog opened while another one of its kind is open keeps the outer record and copy.
  Grade* const outer_record = d.record;
  const Grade outer_working = d.working;
  d.working = *grade;
  d.record = grade;
  Copy_String_Limited(d.page.label, look.label, static_cast<int>(sizeof d.page.label));
  d.page.page_builder = look.builder;
  Copy_String_Limited(d.def.title, look.title, static_cast<int>(sizeof d.def.title));
  d.def.content_height = look.height;
  d.def.content_width = look.width;
  const int result = Run_Modal_Prop_Sheet(&d.def, &d.page);
  // The display factors are divided back by now: the copy is in stored units like the record.
  if (!result) *grade = d.working;
  d.record = outer_record;
  d.working = outer_working;
  return result;
}

}  // namespace

int Set_Parameter_Link_Mode(int flag) {
  g_link_mode = flag != 0 ? 1 : 0;
  return flag;
}

int _Parameter_Link_Mode() { return g_link_mode; }

int Edit_Concrete_Parameters(ConcreteGrade* grade) {
  if (!grade) return 0;
  // The free definition starts from C25/30, normal-weight.
  Init_Concrete_Grade_1045_1(grade, 3, 0, kNormalDensity);
  return Run_Free_Dialog(g_concrete, grade, {"Freie Definition des Betons", "Betonparameter", 220, 440, Concrete_Page});
}

int Edit_Steel_Parameters(RebarGrade* grade) {
  if (!grade) return 0;
  // The free definition starts from BSt 500 (A).
  Init_Rebar_Grade_1045_1(grade, 0);
  return Run_Free_Dialog(g_rebar, grade, {"Freie Definition des Stahls", "Stahlparameter", 170, 470, Rebar_Page});
}

ConcreteGrade* _Concrete_Dialog_Record() { return g_concrete.record; }
RebarGrade* _Rebar_Dialog_Record() { return g_rebar.record; }
DialogDef* _Concrete_Dialog_Def() { return &Ready(g_concrete).def; }
RegisterPage* _Concrete_Dialog_Page() { return &Ready(g_concrete).page; }
DialogDef* _Rebar_Dialog_Def() { return &Ready(g_rebar).def; }
RegisterPage* _Rebar_Dialog_Page() { return &Ready(g_rebar).page; }
