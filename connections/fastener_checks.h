// The check that completes a fastener after every input: forced switches, dimensions from the
// bolt tables, strengths, admissibility and preload.
#pragma once

#include <cstdio>

#include "connections/fastener.h"

// 1 when an error was found, else 0; 0 for a null record or a kind above 4. Errors go into the
// print list and, with the message flag, into message boxes.
// Not built yet: the fastener is left as it is, the print list says that it was not checked, and
// the result is 1.
int Check_Fastener(Fastener* fastener, std::FILE* print_list, int message_flag);
