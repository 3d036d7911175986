/*
 * Writes paragraph blocks into the print list from one program-wide state. The setters only change
 * the wanted format; Qlt_Printf compares it with the format last written and, before the text,
 * opens a block or switches paragraphs when they differ. Text is then split into lines, and
 * Qlt_End_Paragraph closes the block and returns to the defaults. Since the state is not kept per
 * stream, a block has to be finished on the stream it was begun on before another stream is used.
 */
#include "base/print/print_paragraphs.h"

#include <cmath>
#include <cstdarg>
#include <string>

#include "base/envlib/stdio_table.h"
#include "base/print/list_output.h"
#include "platform/zuzivazevu/environment.h"

// With these values no optional head line is needed: the head is just the flag word 0x0 and the
// style 4.
const ParaFormat kDefaultParaFormat = {
    0, nullptr, nullptr, 4, 0.0, 0.0, 2, 2, 0.0, 0.0, 2, 2, 1.0, 0, 0, nullptr, nullptr};

const ParaEndRecord kDefaultParaEndRecord = {0, 0.0, 2};

namespace {

constexpr int kMaxTabs = 100;

// Bits of the head's flag word that the head writer computes from the format.
constexpr std::uint32_t kFirstHead = 0x1, kSecondHead = 0x2, kSpaceBefore = 0x10,
                        kIndents = 0x20, kTabs = 0x40, kExtras = 0x200, kLineFactor = 0x400,
                        kSecondSpacing = 0x800;
// Head_Flags clears these bits first and derives them anew, so the flag word cannot disagree with
// the lines that follow it.
constexpr std::uint32_t kComputedBits = kFirstHead | kSecondHead | kSpaceBefore | kIndents |
                                        kTabs | kExtras | kLineFactor | kSecondSpacing;
// The only bits that Qlt_Set_Para_Flags lets a caller change.
constexpr std::uint32_t kCallerBits = 0x8 | 0x80 | 0x100;
// End-record bits.
constexpr std::uint32_t kNextFollows = 0x4, kBothKeep = 0x100, kSpacingLine = 0x1000,
                        kEndMarked = 0x2000;

// kReady means that no block is open. In kLineStart and kMidLine a block is open, and the next
// text starts a line or continues one.
enum WriterState { kUnused = 0, kReady = 1, kLineStart = 2, kMidLine = 3 };

// current is the format wanted for the next text, written the one in force in the file. Differing
// counters force a new paragraph even when both formats are equal.
struct ParaWriterState {
  int state = kUnused;
  ParaFormat current = kDefaultParaFormat;
  ParaFormat written = kDefaultParaFormat;
  int paragraph_counter = 0;
  int written_counter = 0;
  int tab_count = 0;  // 0 none, -1 a single step, 1..100 a list
  int tab_units[kMaxTabs] = {};
  double tab_positions[kMaxTabs] = {};
  std::string held;  // whole lines that wait for the open line to end
};

ParaWriterState writer;

// The fprintf entry of the stdio table in force; the program's own table before one is handed
// to the environment.
using FprintfEntry = int (*)(std::FILE*, const char*, ...);
// Looked up at each write, so a table handed over later takes effect at once.
FprintfEntry Fprintf_Entry() {
  const auto* table = static_cast<const StdioTable*>(KVX_STDIO_FCT);
  return table && table->fprintf ? table->fprintf : Kvx_Stdio_Table().fprintf;
}

template <class... Args>
bool Put(std::FILE* stream, const char* format, Args... args) {
  return Fprintf_Entry()(stream, format, args...) >= 0;
}

// Bit 2 wins over bit 1, and neither gives 4: flags 3 become 2, flags 0 become 4.
int Unit_Code(int unit_flags) {
  if (unit_flags & 2) return 2;
  if (unit_flags & 1) return 1;
  return 4;
}

// Not-a-number compares as equal to anything here, so it never switches a head line on.
bool Differs(double a, double b) { return a < b || a > b; }

// With plain == a not-a-number would differ from itself and start a new paragraph at every
// Qlt_Printf.
bool Same_Value(double a, double b) { return a == b || (std::isnan(a) && std::isnan(b)); }

// Field by field; two not-a-number values count as equal.
bool Same_Format(const ParaFormat& a, const ParaFormat& b) {
  return a.flags == b.flags && a.first_head == b.first_head && a.second_head == b.second_head &&
         a.style == b.style && Same_Value(a.space_before, b.space_before) &&
         Same_Value(a.second_spacing, b.second_spacing) &&
         a.space_before_units == b.space_before_units &&
         a.second_spacing_units == b.second_spacing_units &&
         Same_Value(a.left_indent, b.left_indent) &&
         Same_Value(a.second_indent, b.second_indent) &&
         a.left_indent_units == b.left_indent_units &&
         a.second_indent_units == b.second_indent_units &&
         Same_Value(a.line_factor, b.line_factor) && a.first_extra == b.first_extra &&
         a.second_extra == b.second_extra && a.tab_writer == b.tab_writer &&
         a.user_data == b.user_data;
}

// A left indent of 1.5 together with a tab writer gives 0x20 | 0x40 = 0x60.
std::uint32_t Head_Flags(const ParaFormat& f) {
  std::uint32_t flags = f.flags & ~kComputedBits;
  if (f.first_head) flags |= kFirstHead;
  if (f.second_head) flags |= kSecondHead;
  if (Differs(f.space_before, 0.0)) flags |= kSpaceBefore;
  if (Differs(f.left_indent, 0.0) || Differs(f.second_indent, 0.0)) flags |= kIndents;
  if (f.tab_writer) flags |= kTabs;
  if (f.first_extra != 0 || f.second_extra != 0) flags |= kExtras;
  if (Differs(f.line_factor, 1.0)) flags |= kLineFactor;
  if (Differs(f.second_spacing, 0.0)) flags |= kSecondSpacing;
  return flags;
}

void Initialise() {
  writer.state = kReady;
  writer.current = kDefaultParaFormat;
  writer.written = kDefaultParaFormat;
  writer.tab_count = 0;
  writer.paragraph_counter = 0;
  writer.written_counter = 0;
  writer.held.clear();
}

void Init_If_Unused() {
  if (writer.state == kUnused) Initialise();
}

// The stops lie outside ParaFormat, where Same_Format cannot see them, so the counter has to
// announce the change. The tab writer stays set after clearing too; the next head then carries an
// empty list.
void Tabs_Changed() {
  writer.current.tab_writer = Qlt_Write_Tabs;
  ++writer.paragraph_counter;
}

// The end record of the paragraph in force before the current format takes over; a pending
// space before travels in it.
ParaEndRecord Build_End_Record() {
  // Must run before the callers reset current.space_before, or the pending space is lost.
  ParaEndRecord record = kDefaultParaEndRecord;
  if ((writer.current.flags & 0x80) && (writer.written.flags & 0x80)) record.flags |= kBothKeep;
  if (writer.current.space_before != 0.0) {
    record.flags |= kSpacingLine;
    record.spacing = writer.current.space_before;
    record.spacing_units = 2;
  }
  if (writer.written.flags & kEndMarked) record.flags |= kEndMarked;
  return record;
}

int Write_Text_Lines(std::FILE* stream, const char* text, int length);

// The held lines, once the open line has ended.
int Write_Held_Lines(std::FILE* stream) {
  if (writer.held.empty()) return 0;
  std::string lines;
  // Emptying held first ends the recursion: Write_Text_Lines calls back here after each line feed
  // and would otherwise write the same lines again.
  lines.swap(writer.held);
  return Write_Text_Lines(stream, lines.data(), static_cast<int>(lines.size()));
}

// Each new line gets a leading blank, a continued one none. From a line start "a\nb" becomes " a\n
// b" and leaves kMidLine; a following "c\n" completes the line as " bc". An empty text writes
// nothing and keeps the state.
int Write_Text_Lines(std::FILE* stream, const char* text, int length) {
  int pos = 0;
  while (pos < length) {
    int end = pos;
    while (end < length && text[end] != '\n') ++end;
    const char* blank = writer.state == kMidLine ? "" : " ";
    if (end < length) {
      if (!Put(stream, "%s%.*s\n", blank, end - pos, text + pos)) return -1;
      // Set before the held lines are written, so that they get their leading blank.
      writer.state = kLineStart;
      if (Write_Held_Lines(stream) < 0) return -1;
      pos = end + 1;
    } else {
      if (!Put(stream, "%s%.*s", blank, end - pos, text + pos)) return -1;
      writer.state = kMidLine;
      pos = end;
    }
  }
  return 0;
}

}  // namespace

// Writes nothing itself; the raised counter makes the next Qlt_Printf switch, even from one
// default paragraph to another.
void Qlt_New_Paragraph() {
  Init_If_Unused();
  writer.current = kDefaultParaFormat;
  writer.tab_count = 0;
  ++writer.paragraph_counter;
}

// As with the other setters, a changed value alone starts a new paragraph at the next Qlt_Printf.
int Qlt_Set_Para_Style(int style) {
  Init_If_Unused();
  writer.current.style = style;
  return style;
}

int Qlt_Get_Para_Style() {
  Init_If_Unused();
  return writer.current.style;
}

// Amounts add up, 0.5 and 0.25 to 0.75, and are used up by the next paragraph start or end.
void Qlt_Add_Space_Before(double amount) {
  Init_If_Unused();
  writer.current.space_before += amount;
}

void Qlt_Set_Indent(double indent) {
  Init_If_Unused();
  writer.current.left_indent = indent;
}

double Qlt_Get_Indent() {
  Init_If_Unused();
  return writer.current.left_indent;
}

void Qlt_Set_Second_Indent(double indent) {
  Init_If_Unused();
  writer.current.second_indent = indent;
}

double Qlt_Get_Second_Indent() {
  Init_If_Unused();
  return writer.current.second_indent;
}

void Qlt_Set_Line_Factor(double factor) {
  Init_If_Unused();
  writer.current.line_factor = factor;
}

double Qlt_Get_Line_Factor() {
  Init_If_Unused();
  return writer.current.line_factor;
}

void Qlt_Set_Second_Spacing(double spacing) {
  Init_If_Unused();
  writer.current.second_spacing = spacing;
}

double Qlt_Get_Second_Spacing() {
  Init_If_Unused();
  return writer.current.second_spacing;
}

void Qlt_Set_Para_Flags(int flags) {
  Init_If_Unused();
  writer.current.flags =
      (writer.current.flags & ~kCallerBits) | (static_cast<std::uint32_t>(flags) & kCallerBits);
}

// Marks the paragraph already in force, so its text must have begun: opening a block overwrites
// written. The mark also makes the two formats differ, so the next Qlt_Printf ends that paragraph,
// and the mark goes with it.
void Qlt_Set_End_Flag() {
  Init_If_Unused();
  writer.written.flags |= kEndMarked;
}

// Stops beyond 100 are dropped. A call with stops always counts as a change, even for the same
// stops; a call without them does so only if tabs were set.
void Qlt_Set_Tabs(int unit_flags, const int* per_stop_units, const double* positions,
                  int count) {
  if (count > 0 && positions) {
    if (count > kMaxTabs) count = kMaxTabs;
    for (int i = 0; i < count; ++i) {
      writer.tab_positions[i] = positions[i];
      writer.tab_units[i] = per_stop_units ? per_stop_units[i] : unit_flags;
    }
    writer.tab_count = count;
    Tabs_Changed();
  } else if (writer.tab_count != 0) {
    writer.tab_count = 0;
    Tabs_Changed();
  }
}

void Qlt_Set_Tab(int unit_flags, double step) {
  // Written as a negation so that not-a-number clears the tabs as well.
  if (!(step > 0.0)) {
    Qlt_Clear_Tabs();
    return;
  }
  writer.tab_count = -1;
  writer.tab_units[0] = unit_flags;
  writer.tab_positions[0] = step;
  Tabs_Changed();
}

// Gives the former tab_count: -1 for a single step, 0 for none, else the number of stops.
int Qlt_Clear_Tabs() {
  const int previous = writer.tab_count;
  if (previous != 0) {
    writer.tab_count = 0;
    Tabs_Changed();
  }
  return previous;
}

// The text is formatted completely first, so line feeds that come from arguments are split like
// those of the format. An empty text still opens a block or switches the paragraph.
int Qlt_Printf(std::FILE* stream, const char* format, ...) {
  if (!stream || !format) return -1;
  va_list args;
  va_start(args, format);
  const std::string formatted = Format_Text_V(format, args);
  va_end(args);
  const char* text = formatted.c_str();
  const int length = static_cast<int>(formatted.size());

  Init_If_Unused();
  if (writer.state == kReady) {
    if (Qlt_Write_Para_Head(stream, &writer.current, 1) < 0 || Qlt_Write_Head_End(stream) < 0)
      return -1;
    // The first head has carried the space. It is cleared before the copy to written; otherwise
    // the next call would see a difference and send the space again.
    writer.current.space_before = 0.0;
    writer.written = writer.current;
    writer.paragraph_counter = 0;
    writer.written_counter = 0;
    writer.state = kLineStart;
  } else if (!Same_Format(writer.written, writer.current) ||
             writer.written_counter != writer.paragraph_counter) {
    if (writer.state == kMidLine) {
      // The end-of-text command needs a line of its own, so the open line is closed first.
      if (!Put(stream, "\n")) return -1;
      writer.state = kLineStart;
      if (Write_Held_Lines(stream) < 0) return -1;
    }
    const ParaEndRecord record = Build_End_Record();
    // The space now travels in the record; clearing it keeps it out of the new head, where it
    // would count twice. For a space of 0.5 the switch writes #END_OF_TEXT, 0x1004 and "2 0.5",
    // then the new head.
    writer.current.space_before = 0.0;
    if (Qlt_Write_End_Of_Text(stream) < 0 ||
        Qlt_Write_Para_Switch(stream, &record, &writer.current) < 0 ||
        Qlt_Write_Head_End(stream) < 0)
      return -1;
    writer.written = writer.current;
    writer.written_counter = writer.paragraph_counter;
  }
  return Write_Text_Lines(stream, text, length);
}

int Qlt_Print_Own_Line(std::FILE* stream, const char* format, ...) {
  if (!stream || !format) return -1;
  va_list args;
  va_start(args, format);
  std::string line = Format_Text_V(format, args);
  va_end(args);
  if (line.empty() || line.back() != '\n') line += '\n';
  // While a line is open the text waits in held, and 0 only means accepted; it is written once
  // that line ends.
  if (writer.state == kMidLine) {
    writer.held += line;
    return 0;
  }
  // Passed as an argument, so that percent signs in the finished line are not taken as
  // conversions.
  return Qlt_Printf(stream, "%s", line.c_str());
}

// Gives -1 also when no block is open. The wanted format and tabs are reset in every case, so
// settings made before this call do not reach the next paragraph.
int Qlt_End_Paragraph(std::FILE* stream) {
  if (writer.state == kUnused) {
    Initialise();
    writer.paragraph_counter = 1;
    return -1;
  }
  int result = -1;
  if (writer.state != kReady) {
    // The open line is closed first; a failure shows again in the writes below.
    if (writer.state == kMidLine && stream) {
      Put(stream, "\n");
      writer.state = kLineStart;
      Write_Held_Lines(stream);
    }
    // Lines still held are dropped here when there is no stream to take them.
    writer.held.clear();
    if (stream) {
      const ParaEndRecord record = Build_End_Record();
      result = (Qlt_Write_End_Of_Text(stream) < 0 ||
                Qlt_Write_Para_Last_End(stream, &record) < 0)
                   ? -1
                   : 0;
    }
  }
  writer.current = kDefaultParaFormat;
  ++writer.paragraph_counter;
  writer.tab_count = 0;
  writer.state = kReady;
  return result;
}

// The flag word announces which optional lines follow, so their order here is part of the format.
// A left indent of 1.5 in the default format gives 0x20, 4 and "2 1.5 2 0". The closing -1 is left
// to Qlt_Write_Head_End.
int Qlt_Write_Para_Head(std::FILE* stream, const ParaFormat* format, int first) {
  if (!stream) return -1;
  const ParaFormat& f = format ? *format : kDefaultParaFormat;
  const std::uint32_t flags = Head_Flags(f);
  if (first && !Put(stream, "\n#SHOWPARA\n")) return -1;
  if (!Put(stream, "0x%x\n", flags)) return -1;
  // The callbacks report failure with 0, unlike the writers here, which use -1.
  if (f.first_head && f.first_head(stream, f.user_data) == 0) return -1;
  if (f.second_head && f.second_head(stream, f.user_data) == 0) return -1;
  if (!Put(stream, "%d\n", static_cast<int>(f.style))) return -1;
  if ((flags & kSpaceBefore) &&
      !Put(stream, "%d %.6g\n", Unit_Code(f.space_before_units), f.space_before))
    return -1;
  if ((flags & kIndents) &&
      !Put(stream, "%d %.6g %d %.6g\n", Unit_Code(f.left_indent_units), f.left_indent,
           Unit_Code(f.second_indent_units), f.second_indent))
    return -1;
  if (f.tab_writer && f.tab_writer(stream, f.user_data) == 0) return -1;
  if ((flags & kLineFactor) && !Put(stream, "%.6g\n", f.line_factor)) return -1;
  if ((flags & kSecondSpacing) &&
      !Put(stream, "%d %.6g\n", Unit_Code(f.second_spacing_units), f.second_spacing))
    return -1;
  if ((flags & kExtras) && !Put(stream, "%d %d\n", static_cast<int>(f.first_extra),
                                static_cast<int>(f.second_extra)))
    return -1;
  return 0;
}

// The next-follows and spacing bits of the record are overruled by last and by the spacing itself,
// so callers need not set them correctly. A last end without spacing or other flags is 0x0 and -1.
int Qlt_Write_Para_End(std::FILE* stream, const ParaEndRecord* record, int last) {
  if (!stream) return -1;
  const ParaEndRecord& r = record ? *record : kDefaultParaEndRecord;
  std::uint32_t flags = r.flags;
  if (last) flags &= ~kNextFollows;
  else flags |= kNextFollows;
  const bool spacing = Differs(r.spacing, 0.0);
  if (spacing) flags |= kSpacingLine;
  else flags &= ~kSpacingLine;
  if (!Put(stream, "0x%x\n", flags)) return -1;
  if (spacing && !Put(stream, "%d %.6g\n", Unit_Code(r.spacing_units), r.spacing)) return -1;
  if (last && !Put(stream, "-1\n")) return -1;
  return 0;
}

int Qlt_Write_Para_Block_Head(std::FILE* stream, const ParaFormat* format) {
  return Qlt_Write_Para_Head(stream, format, 1);
}

int Qlt_Write_Para_Switch(std::FILE* stream, const ParaEndRecord* record,
                          const ParaFormat* format) {
  if (Qlt_Write_Para_End(stream, record, 0) < 0) return -1;
  return Qlt_Write_Para_Head(stream, format, 0);
}

int Qlt_Write_Para_Last_End(std::FILE* stream, const ParaEndRecord* record) {
  return Qlt_Write_Para_End(stream, record, 1);
}

int Qlt_Write_Head_End(std::FILE* stream) {
  if (!stream) return -1;
  return Put(stream, "-1\n") ? 0 : -1;
}

int Qlt_Write_End_Of_Text(std::FILE* stream) {
  if (!stream) return -1;
  return Put(stream, "#END_OF_TEXT\n") ? 0 : -1;
}

// Called through the format's tab_writer while a head is written. It takes the stops from the
// writer state, so they must not change between Tabs_Changed and that head without another
// Tabs_Changed.
int Qlt_Write_Tabs(std::FILE* stream, void* /*user_data*/) {
  if (writer.tab_count == -1)
    return Qlt_Write_Tab_Step(stream, writer.tab_units[0], writer.tab_positions[0]);
  return Qlt_Write_Tab_List(stream, 0, writer.tab_units, writer.tab_positions, writer.tab_count);
}

int Qlt_Write_Tab_List(std::FILE* stream, int unit_flags, const int* per_stop_units,
                       const double* positions, int count) {
  if (!stream) return 0;
  // A negative count or missing positions still give a valid empty list, "0x0 0".
  if (count < 0 || !positions) count = 0;
  if (!Put(stream, "0x%x %d\n", 0u, count)) return 0;
  for (int i = 0; i < count; ++i) {
    const int units = per_stop_units ? per_stop_units[i] : unit_flags;
    if (!Put(stream, "%d %.6g\n", Unit_Code(units), positions[i])) return 0;
  }
  return 1;
}

// The leading 0x2 distinguishes a step from a list, which starts with 0x0: a step of 1.25 with
// unit flags 0 gives 0x2 and "4 1.25".
int Qlt_Write_Tab_Step(std::FILE* stream, int unit_flags, double step) {
  if (!stream) return 0;
  if (!Put(stream, "0x%x\n", 2u)) return 0;
  return Put(stream, "%d %.6g\n", Unit_Code(unit_flags), step) ? 1 : 0;
}
