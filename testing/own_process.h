// A test of what a process keeps for its whole run (a switch asked once and then kept, a mode
// that the first lookup of a run turns on) needs a process that is new, as each run of the
// program is: where the test program runs more than this test, the test runs alone in a new
// process of the same program.
#pragma once

namespace testing_support {

// At the start of such a test: where the program runs other tests as well, runs this one alone in
// a new process of the program, fails here when it failed there (its output stands above), and
// gives true: the test is done. Where the program runs only this test (as each test runs one by
// one), gives false, and the test goes on in this process, which is new.
bool Ran_Alone_In_New_Process();

}  // namespace testing_support
