// Reading the text form of the general section model.
//
// The input comes from outside, so it is read by a small scanner of its own rather than by
// formatted input: every token is bounded, every number is checked to fit its field, and any
// mismatch ends the read with an error.

#include <climits>
#include <cstdlib>
#include <cstring>

#include "codepage/codepage.h"
#include "base/envlib/bounded_int.h"

#include "sectionlib/general/general_section.h"
#include "sectionlib/general/section_text_form.h"

namespace {

const int kOpenQuote = static_cast<unsigned char>("«"_cp[0]);
const int kCloseQuote = static_cast<unsigned char>("»"_cp[0]);
constexpr std::size_t kMaxKeyLength = 15;
constexpr std::size_t kMaxNumberLength = 511;

// Bytes from a stream or from a buffer, with one byte of push-back.
class TextSource {
 public:
  explicit TextSource(std::FILE* stream) : stream_(stream) {}
  TextSource(const unsigned char* data, std::size_t size) : data_(data), size_(size) {}

  int Get() {
    if (stream_ != nullptr) return std::fgetc(stream_);
    return position_ < size_ ? data_[position_++] : EOF;
  }

  void Unget(int c) {
    if (c == EOF) return;
    if (stream_ != nullptr)
      std::ungetc(c, stream_);
    else if (position_ > 0)
      --position_;
  }

 private:
  std::FILE* stream_ = nullptr;
  const unsigned char* data_ = nullptr;
  std::size_t size_ = 0;
  std::size_t position_ = 0;
};

bool Is_Space(int c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

void Skip_Space(TextSource& in) {
  int c = in.Get();
  while (Is_Space(c)) c = in.Get();
  in.Unget(c);
}

// The next token after white space, ending before white space, the end of input or (when
// asked) an opening guillemet. False when it is empty or longer than `capacity` − 1 bytes.
bool Read_Token(TextSource& in, char* buffer, std::size_t capacity, bool stop_at_quote = false) {
  Skip_Space(in);
  std::size_t length = 0;
  for (;;) {
    const int c = in.Get();
    if (c == EOF || Is_Space(c) || (stop_at_quote && c == kOpenQuote)) {
      in.Unget(c);
      break;
    }
    if (c == 0 || length + 1 >= capacity) return false;
    buffer[length++] = static_cast<char>(c);
  }
  buffer[length] = '\0';
  return length > 0;
}

bool Read_Int(TextSource& in, std::int32_t& out) {
  char token[kMaxNumberLength + 1];
  long long value = 0;
  if (!Read_Token(in, token, sizeof token) ||
      !Parse_Bounded_Int(token, INT32_MIN, INT32_MAX, &value))
    return false;
  out = static_cast<std::int32_t>(value);
  return true;
}

bool Read_Count(TextSource& in, std::int32_t& out) { return Read_Int(in, out) && out >= 0; }

bool Read_Double(TextSource& in, double& out) {
  char token[kMaxNumberLength + 1];
  if (!Read_Token(in, token, sizeof token)) return false;
  char* end = nullptr;
  const double value = std::strtod(token, &end);
  if (end == token || *end != '\0') return false;
  out = value;
  return true;
}

// The type word: decimal, octal with a leading 0 or hexadecimal with 0x, as a signed or an
// unsigned 32-bit number.
bool Read_Type_Word(TextSource& in, std::uint32_t& out) {
  char token[kMaxNumberLength + 1];
  long long value = 0;
  if (!Read_Token(in, token, sizeof token, true) ||
      !Parse_Bounded_Int(token, INT32_MIN, UINT32_MAX, &value, nullptr, "", 0))
    return false;
  out = static_cast<std::uint32_t>(value);
  return true;
}

// «name»: at most kMaxMaterialNameLength bytes between the guillemets.
bool Read_Name(TextSource& in, char (&name)[kMaxMaterialNameLength + 1]) {
  Skip_Space(in);
  if (in.Get() != kOpenQuote) return false;
  std::size_t length = 0;
  for (;;) {
    const int c = in.Get();
    if (c == kCloseQuote) break;
    if (c == EOF || c == 0 || length >= static_cast<std::size_t>(kMaxMaterialNameLength))
      return false;
    name[length++] = static_cast<char>(c);
  }
  name[length] = '\0';
  return true;
}

bool Read_Ref(TextSource& in, const ObjectType* expected, ObjectHeader& out) {
  char key[kMaxKeyLength + 1];
  std::int32_t id = 0;
  std::int32_t number = 0;
  if (!Read_Token(in, key, sizeof key) || !Read_Int(in, id) || !Read_Int(in, number)) return false;
  if (std::strcmp(key, expected->key) != 0) return false;
  out = ObjectHeader{expected, id, number, 0};
  return true;
}

GeneralNode* Read_Node(TextSource& in, GeneralSection* section) {
  ObjectHeader header{};
  double y = 0.0;
  double z = 0.0;
  if (!Read_Ref(in, &kNodeObjectType, header) || !Read_Double(in, y) || !Read_Double(in, z))
    return nullptr;
  GeneralNode* node = New_Section_Node(header.id, y, z);
  if (node == nullptr) return nullptr;
  Obj_Copy_Header(&node->header, &header);
  if (section != nullptr && Add_Node_To_Section(section, node) == 0) {
    Free_Section_Node(node);
    return nullptr;
  }
  return node;
}

GeneralEdge* Read_Edge(TextSource& in, GeneralSection* section) {
  if (section == nullptr) return nullptr;
  ObjectHeader header{};
  std::int32_t type = 0;
  std::int32_t anf_number = 0;
  std::int32_t end_number = 0;
  double stich = 0.0;
  if (!Read_Ref(in, &kEdgeObjectType, header) || !Read_Int(in, type) ||
      !Read_Int(in, anf_number) || !Read_Int(in, end_number) || !Read_Double(in, stich))
    return nullptr;
  GeneralNode* anf = Find_Section_Node_By_Number(section, anf_number);
  GeneralNode* end = Find_Section_Node_By_Number(section, end_number);
  if (anf == nullptr || end == nullptr) return nullptr;
  GeneralEdge* edge = New_Section_Edge(header.id, anf, end, stich);
  if (edge == nullptr) return nullptr;
  Obj_Copy_Header(&edge->header, &header);
  if (Add_Edge_To_Section(section, edge) == 0) {
    Free_Section_Edge(edge);
    return nullptr;
  }
  return edge;
}

bool Read_Parameters(TextSource& in, std::uint32_t word, LawParams& params) {
  params = LawParams{};
  std::int32_t count = 10;
  if ((word & kLawCountFollows) != 0 && !Read_Int(in, count)) return false;
  for (std::int32_t i = 0; i < count; ++i) {
    double value = 0.0;
    if (!Read_Double(in, value)) return false;
    if (i < kLawParamCount) Law_Param(params, i) = value;
  }
  return true;
}

StressStrainLine* Read_Line(TextSource& in, GeneralSection* section) {
  ObjectHeader header{};
  std::uint32_t word = 0;
  char name[kMaxMaterialNameLength + 1];
  if (!Read_Ref(in, &kMaterialObjectType, header) || !Read_Type_Word(in, word) ||
      !Read_Name(in, name))
    return nullptr;
  LawParams params{};
  if ((word & kLawExtern) != 0) {
    const StressStrainLine* builtin = Lookup_Builtin_Material(name);
    if (builtin == nullptr) return nullptr;
    params = builtin->params;
  } else if (!Read_Parameters(in, word, params)) {
    return nullptr;
  }
  StressStrainLine* line = New_Stress_Strain_Line(
      header.id, word & ~(kLawCountFollows | kLawSecondFollows), name, &params);
  if (line == nullptr) return nullptr;
  bool ok = true;
  if ((word & kLawSecondFollows) != 0) {
    double factor = 0.0;
    std::int32_t second_number = 0;
    ok = Read_Double(in, factor) && Read_Int(in, second_number);
    if (ok && second_number > 0) {
      StressStrainLine* second = Find_Section_Material_By_Number(section, second_number);
      ok = second != nullptr && Set_Second_Material(line, second, factor) != 0;
    } else if (ok) {
      line->second_factor = factor;
      line->second_number = second_number;
    }
  }
  if (ok) {
    Obj_Copy_Header(&line->header, &header);
    ok = section == nullptr || Add_Material_To_Section(section, line) != 0;
  }
  if (!ok) {
    Free_Stress_Strain_Line(line);
    return nullptr;
  }
  return line;
}

bool Read_Group_Members(TextSource& in, GeneralSection* section, SectionGroup* group) {
  std::int32_t count = 0;
  if (!Read_Count(in, count)) return false;
  for (std::int32_t i = 0; i < count; ++i) {
    std::int32_t number = 0;
    double value = 0.0;
    if (!Read_Int(in, number)) return false;
    if (group->kind != kAreaGroup && !Read_Double(in, value)) return false;
    switch (group->kind) {
      case kPointGroup: {
        GeneralNode* node = Find_Section_Node_By_Number(section, number);
        if (node == nullptr || Add_Group_Point(group, node, value) == nullptr) return false;
        break;
      }
      case kAreaGroup: {
        GeneralEdge* edge = Find_Section_Edge_By_Number(section, number);
        if (edge == nullptr || Add_Group_Edge(group, edge) == 0) return false;
        break;
      }
      default: {
        GeneralEdge* edge = Find_Section_Edge_By_Number(section, number);
        if (edge == nullptr || Add_Group_Line(group, edge, value) == nullptr) return false;
        break;
      }
    }
  }
  return true;
}

SectionGroup* Read_Group(TextSource& in, GeneralSection* section) {
  if (section == nullptr) return nullptr;
  ObjectHeader header{};
  std::int32_t kind = 0;
  std::int32_t line_number = 0;
  if (!Read_Ref(in, &kGroupObjectType, header) || !Read_Int(in, kind) ||
      !Read_Int(in, line_number))
    return nullptr;
  StressStrainLine* line = Find_Section_Material_By_Number(section, line_number);
  if (line == nullptr) return nullptr;
  SectionGroup* group = nullptr;
  switch (kind) {
    case kPointGroup: group = New_Point_Group(header.id, line); break;
    case kAreaGroup: group = New_Area_Group(header.id, line); break;
    case kLineGroup: group = New_Line_Group(header.id, line); break;
    case kCircleGroup: {
      std::int32_t centre_number = 0;
      double radius = 0.0;
      if (!Read_Int(in, centre_number) || !Read_Double(in, radius)) return nullptr;
      GeneralNode* centre = Find_Section_Node_By_Number(section, centre_number);
      if (centre == nullptr) return nullptr;
      group = New_Circle_Group(header.id, line, centre, radius);
      break;
    }
    default: return nullptr;
  }
  if (group == nullptr) return nullptr;
  bool ok = kind == kCircleGroup || Read_Group_Members(in, section, group);
  if (ok) {
    Obj_Copy_Header(&group->header, &header);
    ok = Add_Group_To_Section(section, group) != 0;
  }
  if (!ok) {
    Free_Section_Group(group);
    return nullptr;
  }
  return group;
}

template <typename Reader>
bool Read_Objects(TextSource& in, GeneralSection* section, Reader reader) {
  std::int32_t count = 0;
  if (!Read_Count(in, count)) return false;
  for (std::int32_t i = 0; i < count; ++i)
    if (reader(in, section) == nullptr) return false;
  return true;
}

GeneralSection* Read_Section(TextSource& in) {
  ObjectHeader header{};
  if (!Read_Ref(in, &kSectionObjectType, header)) return nullptr;
  GeneralSection* section = New_General_Section(header.id, 0);
  if (section == nullptr) return nullptr;
  Obj_Copy_Header(&section->header, &header);
  if (Read_Objects(in, section, Read_Node) && Read_Objects(in, section, Read_Edge) &&
      Read_Objects(in, section, Read_Line) && Read_Objects(in, section, Read_Group))
    return section;
  Free_General_Section(section);
  return nullptr;
}

}  // namespace

int Obj_Read_Ref(std::FILE* stream, const ObjectType* expected, ObjectHeader* out) {
  if (stream == nullptr || expected == nullptr || out == nullptr) return 0;
  TextSource in(stream);
  return Read_Ref(in, expected, *out) ? 1 : 0;
}

GeneralSection* Read_General_Section(std::FILE* stream) {
  if (stream == nullptr) return nullptr;
  TextSource in(stream);
  return Read_Section(in);
}

GeneralSection* Read_General_Section_From_Buffer(const void* data, std::size_t size) {
  if (data == nullptr) return nullptr;
  TextSource in(static_cast<const unsigned char*>(data), size);
  return Read_Section(in);
}

GeneralNode* Read_Section_Node(std::FILE* stream, GeneralSection* section) {
  if (stream == nullptr) return nullptr;
  TextSource in(stream);
  return Read_Node(in, section);
}

GeneralEdge* Read_Section_Edge(std::FILE* stream, GeneralSection* section) {
  if (stream == nullptr) return nullptr;
  TextSource in(stream);
  return Read_Edge(in, section);
}

StressStrainLine* Read_Stress_Strain_Line(std::FILE* stream, GeneralSection* section) {
  if (stream == nullptr) return nullptr;
  TextSource in(stream);
  return Read_Line(in, section);
}

SectionGroup* Read_Section_Group(std::FILE* stream, GeneralSection* section) {
  if (stream == nullptr) return nullptr;
  TextSource in(stream);
  return Read_Group(in, section);
}
