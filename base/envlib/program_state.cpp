#include "base/envlib/program_state.h"

int Refresh_Mode_Flag = 0;
int Import_Mode_Flag = 0;
std::string Drawing_File_Name;
