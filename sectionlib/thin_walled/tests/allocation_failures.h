// Control of the test program's wrapper of Kvx_Realloc (the program is linked with --wrap for
// it; the wrapper is defined in section_computation_test.cpp): while `fail_reallocations` is
// set every request fails, and each request is counted.
#pragma once

extern bool fail_reallocations;
extern int reallocation_requests;
