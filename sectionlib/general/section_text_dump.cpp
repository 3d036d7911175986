// The readable listing of the general section model, for diagnostics.

#include "sectionlib/general/general_section.h"
#include "sectionlib/general/section_text_form.h"

void Obj_Dump_Ref(std::FILE* stream, const ObjectHeader* object) {
  if (stream == nullptr || object == nullptr) return;
  const char* name = object->object_type != nullptr ? object->object_type->long_name : "???";
  std::fprintf(stream, " %s %d (%d, R%d)\n", name, object->id, object->number, object->refs);
}

void Dump_Section_Node(std::FILE* stream, const GeneralNode* node) {
  if (stream == nullptr || node == nullptr) return;
  Obj_Dump_Ref(stream, &node->header);
  std::fprintf(stream, "     y = %.6g, z = %.6g\n", node->y, node->z);
}

void Dump_Section_Edge(std::FILE* stream, const GeneralEdge* edge) {
  if (stream == nullptr || edge == nullptr) return;
  Obj_Dump_Ref(stream, &edge->header);
  std::fprintf(stream, "     type = %d, anf = %d, end = %d, stich = %.6g\n", edge->type,
               edge->anf != nullptr ? edge->anf->header.id : 0,
               edge->end != nullptr ? edge->end->header.id : 0, edge->stich);
}

void Dump_Stress_Strain_Line(std::FILE* stream, const StressStrainLine* line) {
  if (stream == nullptr || line == nullptr) return;
  const LawParams& p = line->params;
  Obj_Dump_Ref(stream, &line->header);
  std::fprintf(stream, "     typ = %d, fkt = %d (%s)\n", static_cast<int>(line->typ & kLawTypeMask),
               static_cast<int>(line->typ >> kLawFamilyShift),
               (line->typ & kLawExtern) != 0 ? "extern" : "intern");
  std::fprintf(stream, "     name = %s\n", line->name != nullptr ? line->name : "???");
  std::fprintf(stream, "     betaD = %.6g (Druckfestigkeit in kN/m2)\n", p.betaD);
  std::fprintf(stream, "     betaZ = %.6g (Zugfestigkeit in kN/m2)\n", p.betaZ);
  std::fprintf(stream, "     epsD = %.6g (Dehnung bei Erreichen der Druckfestigkeit in mm/m)\n",
               p.epsD);
  std::fprintf(stream, "     epsZ = %.6g (Dehnung bei Erreichen der Zugfestigkeit in mm/m)\n",
               p.epsZ);
  std::fprintf(stream, "     epsu = %.6g (Grenzdehnung in mm/m)\n", p.epsu);
  std::fprintf(stream, "     epsV = %.6g (Vordehnung in mm/m)\n", p.epsV);
  std::fprintf(stream, "     exponent = %.6g (Exponent bis zum Erreichen der Rechenfestigkeit)\n",
               p.exponent);
  std::fprintf(stream, "     steigung = %.6g (Steigung ftd/fyk)\n", p.steigung);
}

void Dump_Section_Group(std::FILE* stream, const SectionGroup* group) {
  if (stream == nullptr || group == nullptr) return;
  Obj_Dump_Ref(stream, &group->header);
  Obj_Dump_Ref(stream, group->material != nullptr ? &group->material->header : nullptr);
  switch (group->kind) {
    case kPointGroup: {
      const int count = Group_Point_Count(group);
      std::fprintf(stream, " Querschnittspunktgruppe mit %d Punkten:\n", count);
      for (int i = 0; i < count; ++i) {
        const GroupPoint* point = Group_Point_At(group, i);
        if (point == nullptr) continue;
        std::fprintf(stream, " Flaeche %.6g bei ", point->area);
        Obj_Dump_Ref(stream, point->node != nullptr ? &point->node->header : nullptr);
      }
      break;
    }
    case kAreaGroup: {
      const int count = Group_Edge_Count(group);
      std::fprintf(stream, " Querschnittsflaeche mit %d Kanten:\n", count);
      for (int i = 0; i < count; ++i) {
        const GeneralEdge* edge = Group_Edge_At(group, i);
        Obj_Dump_Ref(stream, edge != nullptr ? &edge->header : nullptr);
      }
      break;
    }
    case kCircleGroup:
      std::fprintf(stream, " Querschnittskreis mit Radius %.6g und ", group->radius);
      Obj_Dump_Ref(stream, group->centre != nullptr ? &group->centre->header : nullptr);
      break;
    case kLineGroup: {
      const int count = Group_Line_Count(group);
      std::fprintf(stream, " Querschnittsliniengruppe mit %d Linien:\n", count);
      for (int i = 0; i < count; ++i) {
        const GroupLine* line = Group_Line_At(group, i);
        if (line == nullptr) continue;
        std::fprintf(stream, " Dicke %.6g bei ", line->thickness);
        Obj_Dump_Ref(stream, line->edge != nullptr ? &line->edge->header : nullptr);
      }
      break;
    }
    default:
      break;
  }
}

void Dump_General_Section(std::FILE* stream, const GeneralSection* section) {
  if (stream == nullptr || section == nullptr) return;
  Obj_Dump_Ref(stream, &section->header);
  std::fprintf(stream, " Groesste interne Elementnummer: %d\n", section->top_number);
  const int nodes = Section_Node_Count(section);
  std::fprintf(stream, " *** %d Querschnittsknoten ***\n", nodes);
  for (int i = 0; i < nodes; ++i) Dump_Section_Node(stream, Section_Node_At(section, i));
  const int edges = Section_Edge_Count(section);
  std::fprintf(stream, " *** %d Querschnittskanten ***\n", edges);
  for (int i = 0; i < edges; ++i) Dump_Section_Edge(stream, Section_Edge_At(section, i));
  const int lines = Section_Material_Count(section);
  std::fprintf(stream, " *** %d Spannungsdehnungslinien ***\n", lines);
  for (int i = 0; i < lines; ++i) Dump_Stress_Strain_Line(stream, Section_Material_At(section, i));
  const int groups = Section_Group_Count(section);
  std::fprintf(stream, " *** %d Querschnittsgruppen ***\n", groups);
  for (int i = 0; i < groups; ++i) Dump_Section_Group(stream, Section_Group_At(section, i));
}
