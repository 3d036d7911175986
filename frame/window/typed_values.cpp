#include "frame/window/typed_values.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "base/envlib/allocation.h"
#include "frame/input_check.h"
#include "frame/load_editor/load_table_editor.h"
#include "gui/details_form.h"
#include "position/position_record.h"

namespace {

// A copy of the position as accepting the page would check it, with load lists of its own.
class CheckedCopy {
 public:
  bool Take() {
    if (!Page_As_Accepted(&copy_)) return false;
    shared_main_ = copy_.main_rows;
    shared_ultimate_ = copy_.ultimate_rows;
    Store_Load_Lists_In_Copy(&copy_);
    return true;
  }
  ~CheckedCopy() {
    if (copy_.main_rows != shared_main_) KVX_FREE(copy_.main_rows);
    if (copy_.ultimate_rows != shared_ultimate_) KVX_FREE(copy_.ultimate_rows);
  }
  InputFaults Faults() { return Input_Check_Faults(&copy_); }

 private:
  DetailsPosition copy_{};
  LoadCombinationRow* shared_main_ = nullptr;
  LoadCombinationRow* shared_ultimate_ = nullptr;
};

bool Among(const std::vector<std::string>& texts, const std::string& text) {
  for (const std::string& t : texts)
    if (t == text) return true;
  return false;
}

// The first text of `now` that `before` does not hold, or "".
std::string First_New(const std::vector<std::string>& now, const std::vector<std::string>& before) {
  for (const std::string& t : now)
    if (!Among(before, t)) return t;
  return std::string();
}

}  // namespace

std::string Typed_Value_Refusal(double* field, double typed) {
  if (field == nullptr || *field == typed) return std::string();
  // Both copies are taken from what the page holds: with the typed value in its field, and as it
  // is. The field gets its value back before anything else happens.
  const double held = *field;
  auto with = std::make_unique<CheckedCopy>(), without = std::make_unique<CheckedCopy>();
  *field = typed;
  const bool taken = with->Take();
  *field = held;
  if (!taken || !without->Take()) return std::string();
  const InputFaults now = with->Faults();
  if (now.result == 0) return std::string();
  const InputFaults before = without->Faults();
  if (before.result == 0) {
    // The position could be calculated: every fault the check finds now comes of the value.
    std::string reason = First_New(now.boxes, before.boxes);
    if (reason.empty()) reason = First_New(now.messages, before.messages);
    if (reason.empty()) reason = !now.boxes.empty()      ? now.boxes.front()
                                 : !now.messages.empty() ? now.messages.front()
                                                         : std::string("Fehler in den Eingabedaten");
    return reason;
  }
  // The position had faults already (a new one, still being given): the value is refused only for
  // a value outside its domain that the walk over the values finds anew; the steps after that walk
  // stop at their first fault, and one reached only now is no fault of the value typed.
  const std::vector<std::string> boxes(now.boxes.begin(), now.boxes.begin() + static_cast<long>(now.value_boxes));
  const std::vector<std::string> messages(now.messages.begin(),
                                          now.messages.begin() + static_cast<long>(now.value_messages));
  std::string reason = First_New(boxes, before.boxes);
  if (reason.empty()) reason = First_New(messages, before.messages);
  return reason;
}
