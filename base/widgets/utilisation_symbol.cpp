#include "base/widgets/utilisation_symbol.h"

#include <algorithm>
#include <string>

#include "base/toollib/screen_utilities.h"
#include "base/widgets/scroll_view.h"

void Add_Utilisation_Symbol(int view, int x, int index_x, int y, const char* symbol, const char* index, int font,
                            int index_font, int colour) {
  const std::string text = symbol ? symbol : "";
  const std::size_t equals = text.find('=');
  const std::string letters = text.substr(0, equals);
  Add_View_Text(view, x, y, letters.c_str(), font, colour, 0);
  Add_View_Text(view, index_x, y + 2, index, index_font, colour, 0);
  if (equals == std::string::npos) return;
  const int index_end = index_x + Get_Text_Pixel_Width_In_Font(index, index_font);
  const int equals_x = std::max(x + Get_Text_Pixel_Width_In_Font(letters.c_str(), font), index_end + 3);
  Add_View_Text(view, equals_x, y, text.c_str() + equals, font, colour, 0);
}
