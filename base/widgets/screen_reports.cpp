// Message boxes of fixed texts, the error table sheet and the page picture.
#include "base/widgets/screen_reports.h"

#include <filesystem>
#include <string>
#include <system_error>

#include "codepage/codepage.h"
#include "platform/zizuviverav/screen_images.h"
#include "platform/zuzivazevu/environment.h"
#include "platform/zuzivazevu/graphics.h"
#include "platform/zuzivazevu/message_box.h"

namespace {

bool g_table_colours_done = false;
int g_table_colours_result = 0;
QLTTableGeometry g_table_geometry{};
bool g_table_geometry_set = false;

// Drawings of this kind are not read here: the box shows where it belongs and its name.
void Draw_RPC_File(const std::string& file, int x, int y) {
  int colour = 0;
  pxQFgc(&colour);
  Pop_RFont(0x1000);
  int xs[4] = {0, 0, 0, 0}, ys[4] = {0, 0, 0, 0};
  pxQTxX(file.c_str(), static_cast<int>(file.size()), 0, 0, xs, ys);
  const int x2 = x + (xs[1] - xs[0]) + 20, y2 = y + 30;
  pxFgc(Nearest_RGB_Color(255, 255, 255));
  pxRect(x, y, x2, y2);
  pxFgc(0);
  pxLine(x, y, x2, y);
  pxLine(x2, y, x2, y2);
  pxLine(x2, y2, x, y2);
  pxLine(x, y2, x, y);
  pxText(x + 10, y + 20, file.c_str(), static_cast<int>(file.size()));
  Push_RFont();
  pxFgc(colour);
}

}  // namespace

void Show_Text_Message(const char* text) {
  Init_Message();
  Fill_Message(text ? text : "");
  Draw_Message();
}

int Report_Read_Error() {
  Show_Text_Message("Lesefehler !!!"_cp);
  return 101;
}

int Report_Write_Error() {
  Show_Text_Message("Schreibfehler !!!"_cp);
  return 102;
}

int Report_Data_Error() {
  Show_Text_Message("Datenfehler !!!"_cp);
  return 103;
}

int Init_Table_Colours() {
  if (g_table_colours_done) return g_table_colours_result;
  g_table_colours_done = true;
  QLTTableColours colours{};
  g_table_colours_result = getQLTTableColours(&colours);
  if (g_table_colours_result) {
    colours.colour[0] = Nearest_Color_Index(240, 240, 240);
    colours.colour[1] = Nearest_Color_Index(240, 240, 240);
    colours.colour[4] = BUTTON_CI;
    setQLTTableColours(&colours);
  }
  return g_table_colours_result;
}

void Show_Error_Table(std::FILE* file) {
  if (!file) return;
  std::fseek(file, 0, SEEK_END);
  std::fputs("#END_OF_TEXT\n", file);
  std::rewind(file);
  if (!g_table_geometry_set) {
    Init_Table_Colours();
    g_table_geometry = QLTTableGeometry{};
    g_table_geometry.flags = 512;
    g_table_geometry.x1 = 5;
    g_table_geometry.y1 = 5;
    g_table_geometry.x2 = NPIXEL_X - 12;
    g_table_geometry.y2 = NPIXEL_Y - 12;
    g_table_geometry.centre_x = (NPIXEL_X - 7) / 2;
    g_table_geometry.centre_y = (NPIXEL_Y - 7) / 2;
    g_table_geometry_set = true;
  }
  QLTTable* table = readQLTTableFromFILE(file);
  if (!table) return;
  QLTTablePropSheet("Fehlermeldungen"_cp, 0, table, &g_table_geometry);
  deleteQLTTable(table);
}

void Draw_Page_Picture(const char* name, int x, int y) {
  if (!name) return;
  const char* datapath = CurOb_Privat_Datapath();
  const std::string bitmap = std::string(datapath ? datapath : "") + "/" + name + ".BMP";
  pxFgc(Nearest_Color_Index(235, 245, 225));
  pxRect(7, 42, NPIXEL_X - 8, NPIXEL_Y - 8);
  std::error_code ec;
  // The existence test and the drawing use the same full path.
  if (datapath && std::filesystem::is_regular_file(std::filesystem::path(On_Disk_Name(bitmap)), ec))
    pxDrawTransparentDIB(bitmap.c_str(), 5, 40, NPIXEL_X - 6, NPIXEL_Y - 6, 210, -1, -1, -1, -1);
  else
    Draw_RPC_File(std::string(name) + ".RPC", x, y);
  const std::string shown = name;
  pxFgc(Nearest_Color_Index(170, 170, 170));
  pxText(NPIXEL_X - 71, NPIXEL_Y - 10, shown.c_str(), static_cast<int>(shown.size()));
}
