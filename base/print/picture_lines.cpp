/*
 * Both picture functions write a complete graphic block through Write_Head: head and extent, one
 * picture record, the end record -1 and then a position command. Only Print_Picture uses the
 * stored directory, so Set_Picture_Directory has to run before it.
 */
#include "base/print/picture_lines.h"

#include "base/envlib/text_stream.h"
#include "base/print/list_output.h"
#include "platform/zizuviverav/layout_records.h"

namespace {

char picture_directory[100] = "";

void Write_Head(std::FILE* list, double width, double height) {
  List_Printf(list, "\n#SHOWGRAFIC\n 0 0 0\n 0 0 0\n");
  List_Printf(list, "-1\n");
  List_Printf(list, "0 %.1lf 0 %.1lf\n", width, height);
}

}  // namespace

void Set_Picture_Directory(const char* directory) {
  Copy_String_Limited(picture_directory, directory ? directory : "", sizeof picture_directory);
}

void Print_Picture(std::FILE* print_list, double width, double height, const char* name) {
  if (!print_list) return;
  Write_Head(print_list, width, height);
  // No separator is put between directory and name: "logos/" and "a.bmp" give %FONT%/logos/a.bmp.
  List_Printf(print_list, " 27 0 %.1lf %%FONT%%/%s%s\n", height, picture_directory,
              name ? name : "");
  List_Printf(print_list, "-1\n");
  QLT_setYPositionCM(print_list, 1, -0.3);
}

void Print_Framed_Picture(std::FILE* print_list, double width, double height, const char* name) {
  if (!print_list) return;
  Write_Head(print_list, width, height);
  List_Printf(print_list, " 27 0 %.1lf %%FONT%%/%s\n", height, name ? name : "");
  // The four lines run round the frame from the origin: left, top, right, bottom. They carry six
  // decimals, the extent one.
  List_Printf(print_list, " 1  %lf %lf %lf %lf\n", 0.0, 0.0, 0.0, height);
  List_Printf(print_list, " 1  %lf %lf %lf %lf\n", 0.0, height, width, height);
  List_Printf(print_list, " 1  %lf %lf %lf %lf\n", width, height, width, 0.0);
  List_Printf(print_list, " 1  %lf %lf %lf %lf\n", width, 0.0, 0.0, 0.0);
  List_Printf(print_list, "-1\n");
  QLT_setYPositionCM(print_list, 1, -0.3);
}
