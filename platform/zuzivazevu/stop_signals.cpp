// Stop signals (SIGTERM, SIGINT) of a program with a window. The first one is a close request,
// as the window's close button gives it: the program asks. A second one before that question is
// answered, or one while any question is open, ends the program at once as ended without
// saving: nobody may be there to answer, and the one who sent it must be able to end it.
#include <signal.h>
#include <unistd.h>

#include <csignal>

#include "platform/zuzivazevu/input.h"
#include "platform/zuzivazevu/screen_state.h"

namespace {

volatile std::sig_atomic_t pending = 0;        // a first signal not taken yet
volatile std::sig_atomic_t handling = 0;       // its close request is being asked
volatile std::sig_atomic_t questions_open = 0;
volatile std::sig_atomic_t unsaved_exit_code = 0;

void On_Stop_Signal(int) {
  if (pending || handling || questions_open) _exit(unsaved_exit_code);
  pending = 1;
}

}  // namespace

void Set_Unsaved_Exit_Code(int code) { unsaved_exit_code = code; }
int Unsaved_Exit_Code() { return unsaved_exit_code; }

namespace screen {

void Install_Stop_Signals() {
  struct sigaction action {};
  action.sa_handler = On_Stop_Signal;
  sigemptyset(&action.sa_mask);
  sigaction(SIGTERM, &action, nullptr);
  sigaction(SIGINT, &action, nullptr);
}

bool Take_Stop_Request() {
  if (!pending) return false;
  handling = 1;
  pending = 0;
  return true;
}

void Stop_Request_Answered() { handling = 0; }

void Enter_Question() { questions_open = questions_open + 1; }
void Leave_Question() {
  if (questions_open > 0) questions_open = questions_open - 1;
}

}  // namespace screen
