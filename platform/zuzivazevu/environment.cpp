#include "platform/zuzivazevu/environment.h"

const void* KVX_STDIO_FCT = nullptr;

namespace {
int g_mouse_wheel = 0;
}  // namespace

void KVXSetStdioFctPtr(const void* table) { KVX_STDIO_FCT = table; }

void Set_MouseWheel_Activity(int on) { g_mouse_wheel = on ? 1 : 0; }
