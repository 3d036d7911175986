// Writing the text form of the general section model.

#include <cstring>

#include "codepage/codepage.h"

#include "sectionlib/general/general_section.h"
#include "sectionlib/general/section_text_form.h"

namespace {

const char kCloseQuote = "»"_cp[0];

bool Put(int written) { return written >= 0; }

// A name the reader can take back: at most 99 bytes and no closing guillemet inside.
bool Name_Can_Be_Read(const char* name) {
  const std::size_t length = std::strlen(name);
  if (length > static_cast<std::size_t>(kMaxMaterialNameLength)) return false;
  return std::memchr(name, kCloseQuote, length) == nullptr;
}

std::int32_t Number_Of(const ObjectHeader* object) { return Obj_Number(object); }

int Write_Group_Members(std::FILE* stream, const SectionGroup* group) {
  switch (group->kind) {
    case kPointGroup: {
      const int count = Group_Point_Count(group);
      if (!Put(std::fprintf(stream, "%d\n", count))) return 0;
      for (int i = 0; i < count; ++i) {
        const GroupPoint* point = Group_Point_At(group, i);
        if (point == nullptr || point->node == nullptr) return 0;
        if (!Put(std::fprintf(stream, "%d %.6g\n", Number_Of(&point->node->header), point->area)))
          return 0;
      }
      return 1;
    }
    case kAreaGroup: {
      const int count = Group_Edge_Count(group);
      if (!Put(std::fprintf(stream, "%d\n", count))) return 0;
      for (int i = 0; i < count; ++i) {
        const GeneralEdge* edge = Group_Edge_At(group, i);
        if (edge == nullptr) return 0;
        if (!Put(std::fprintf(stream, "%d\n", Number_Of(&edge->header)))) return 0;
      }
      return 1;
    }
    case kCircleGroup:
      if (group->centre == nullptr) return 0;
      return Put(std::fprintf(stream, "%d %.6g\n", Number_Of(&group->centre->header),
                              group->radius))
                 ? 1
                 : 0;
    case kLineGroup: {
      const int count = Group_Line_Count(group);
      if (!Put(std::fprintf(stream, "%d\n", count))) return 0;
      for (int i = 0; i < count; ++i) {
        const GroupLine* line = Group_Line_At(group, i);
        if (line == nullptr || line->edge == nullptr) return 0;
        if (!Put(std::fprintf(stream, "%d %.6g\n", Number_Of(&line->edge->header),
                              line->thickness)))
          return 0;
      }
      return 1;
    }
    default:
      return 0;  // no reader would take it back
  }
}

}  // namespace

int Obj_Write_Ref(std::FILE* stream, const ObjectHeader* object) {
  if (stream == nullptr || object == nullptr || object->object_type == nullptr) return 0;
  return Put(std::fprintf(stream, "%s %d %d\n", object->object_type->key, object->id,
                          object->number))
             ? 1
             : 0;
}

int Write_Section_Node(std::FILE* stream, const GeneralNode* node) {
  if (stream == nullptr || node == nullptr) return 0;
  if (Obj_Write_Ref(stream, &node->header) == 0) return 0;
  return Put(std::fprintf(stream, "%.6g %.6g\n", node->y, node->z)) ? 1 : 0;
}

int Write_Section_Edge(std::FILE* stream, const GeneralEdge* edge) {
  if (stream == nullptr || edge == nullptr || edge->anf == nullptr || edge->end == nullptr)
    return 0;
  if (Obj_Write_Ref(stream, &edge->header) == 0) return 0;
  return Put(std::fprintf(stream, "%d %d %d %.6g\n", edge->type, Number_Of(&edge->anf->header),
                          Number_Of(&edge->end->header), edge->stich))
             ? 1
             : 0;
}

int Write_Stress_Strain_Line(std::FILE* stream, const StressStrainLine* line) {
  if (stream == nullptr || line == nullptr) return 0;
  const char* name = line->name != nullptr ? line->name : "???";
  if (!Name_Can_Be_Read(name)) return 0;
  std::uint32_t word = (line->typ & ~(kLawCountFollows | kLawSecondFollows)) | kLawCountFollows;
  if (line->second != nullptr) word |= kLawSecondFollows;
  if (Obj_Write_Ref(stream, &line->header) == 0) return 0;
  if (!Put(std::fprintf(stream, "%d «%s»\n"_cp, static_cast<std::int32_t>(word), name)))
    return 0;
  if ((word & kLawExtern) == 0) {
    if (!Put(std::fprintf(stream, " %d", kLawParamCount))) return 0;
    for (int i = 0; i < kLawParamCount; ++i)
      if (!Put(std::fprintf(stream, " %.6g", Law_Param(line->params, i)))) return 0;
    if (!Put(std::fprintf(stream, "\n"))) return 0;
  }
  if ((word & kLawSecondFollows) != 0 &&
      !Put(std::fprintf(stream, " %lf %d\n", line->second_factor, line->second_number)))
    return 0;
  return 1;
}

int Write_Section_Group(std::FILE* stream, const SectionGroup* group) {
  if (stream == nullptr || group == nullptr || group->material == nullptr) return 0;
  if (Obj_Write_Ref(stream, &group->header) == 0) return 0;
  if (!Put(std::fprintf(stream, "%d %d\n", group->kind, Number_Of(&group->material->header))))
    return 0;
  return Write_Group_Members(stream, group);
}

int Write_General_Section(std::FILE* stream, const GeneralSection* section) {
  if (stream == nullptr || section == nullptr) return 0;
  if (Obj_Write_Ref(stream, &section->header) == 0) return 0;

  const int nodes = Section_Node_Count(section);
  if (!Put(std::fprintf(stream, "%d\n", nodes))) return 0;
  for (int i = 0; i < nodes; ++i)
    if (Write_Section_Node(stream, Section_Node_At(section, i)) == 0) return 0;

  const int edges = Section_Edge_Count(section);
  if (!Put(std::fprintf(stream, "%d\n", edges))) return 0;
  for (int i = 0; i < edges; ++i)
    if (Write_Section_Edge(stream, Section_Edge_At(section, i)) == 0) return 0;

  const int lines = Section_Material_Count(section);
  if (!Put(std::fprintf(stream, "%d\n", lines))) return 0;
  for (int i = 0; i < lines; ++i)
    if (Write_Stress_Strain_Line(stream, Section_Material_At(section, i)) == 0) return 0;

  const int groups = Section_Group_Count(section);
  if (!Put(std::fprintf(stream, "%d\n", groups))) return 0;
  for (int i = 0; i < groups; ++i)
    if (Write_Section_Group(stream, Section_Group_At(section, i)) == 0) return 0;
  return std::ferror(stream) == 0 ? 1 : 0;
}
