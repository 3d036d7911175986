// The load-table editor is not built yet; this stand-in keeps no layout.
#include "frame/load_table_editor.h"

// not built yet
void Select_Load_Table_Kind(int) {}
