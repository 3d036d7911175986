// Environment half of the GUI and environment library (minimal: the stdio table link and the
// mouse-wheel switch).
#pragma once

// Keeps the program's stdio table and publishes it as KVX_STDIO_FCT.
void KVXSetStdioFctPtr(const void* table);
// The stdio table in force, NULL before KVXSetStdioFctPtr.
extern const void* KVX_STDIO_FCT;
// Mouse-wheel events on (1) or off (0).
void Set_MouseWheel_Activity(int on);
