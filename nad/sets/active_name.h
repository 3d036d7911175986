// The active name of the annex list, shared by the activation and the selection sheet: the sheet
// makes a clicked entry's name the active name and puts the old one back on break.
#pragma once

// A copy of the name becomes the active name (null: none).
void Set_Active_NAD_Name(const char* name);
