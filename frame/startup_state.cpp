#include "frame/startup_state.h"

#include "base/print/print_list_aux.h"
#include "base/print/title_file.h"

#include <cstdio>

std::string Component_Identifier;
int Icon_Id = 0;
int File_Id = 0;
int Pos_Id = 0;
char Position_File_Name[32] = "";
std::string Private_Datapath;

void Set_Position_File_Names(const std::string& identifier, int file_id, int pos_id) {
  std::snprintf(Position_File_Name, sizeof Position_File_Name, "_%02d.INP", file_id);
  std::snprintf(Print_List_Name, sizeof Print_List_Name, "_%02d.QLT", file_id);
  std::snprintf(Title_File_Suffix, sizeof Title_File_Suffix, "_%02d.TXT", file_id);
  char number[32];
  std::snprintf(number, sizeof number, "%04d.SPF", pos_id);
  Drawing_File_Name = identifier + number;
}
