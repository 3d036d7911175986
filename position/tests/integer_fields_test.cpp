// The integer fields of the load part and the print options: a damaged number refuses the part.
#include <gtest/gtest.h>

#include <string>

#include "base/envlib/allocation.h"
#include "position/load_tables.h"
#include "position/print_options.h"
#include "position/tests/position_test_support.h"
#include "testing/damaged_numbers.h"

namespace {

using position_test::TestPosition;
using testing_support::Expect_Integer_Word_Checked;
using testing_support::Expect_Record_Integers_Checked;
using testing_support::Word_Index;
using testing_support::Written_By;

// Writes one good load part, then lets the checker damage one integer word after another and read
// the result back through the callback.
TEST(LoadPartIntegers, DamagedNumbersRefuseThePart) {
  // A load-introduction position of one main and one ultimate row; the flags of the transverse
  // loads carry markers that find their words.
  const auto prepare = [](DetailsPosition* p) {
    p->load_introduction_kind = 1;
    Reset_Load_Tables(p, 1);
    // The four marker values differ from each other, so each one leads to the place of its own
    // word in the written text.
    p->transverse_loads.bottom_flange = 424201;
    p->unstiffened_axis = 424202;
    p->transverse_loads.wheel_position = 424203;
    p->transverse_loads.flange_reinforced = 424204;
  };
  TestPosition written;
  prepare(written.get());
  const std::string good = Written_By([&](std::FILE* s) { Write_Load_Tables(s, written.get()); });
  struct Field {
    int word;
    std::int32_t (*value)(const DetailsPosition&);
    // Handed on to the checker: true for the four marker fields, false for the two row counts and
    // the word behind the second.
    bool whole_int_range;
  };
  const int last_flag = Word_Index(good, "424204");
  // The last two entries of the table are counted from this word, so the test stops here if the
  // marker was not found behind the first word.
  ASSERT_GT(last_flag, 0);
  const Field fields[] = {
      {1, [](const DetailsPosition& p) { return p.main_count; }, false},
      {Word_Index(good, "424201"),
       [](const DetailsPosition& p) { return p.transverse_loads.bottom_flange; }, true},
      {Word_Index(good, "424202"), [](const DetailsPosition& p) { return p.unstiffened_axis; },
       true},
      {Word_Index(good, "424203"),
       [](const DetailsPosition& p) { return p.transverse_loads.wheel_position; }, true},
      {last_flag, [](const DetailsPosition& p) { return p.transverse_loads.flange_reinforced; },
       true},
      // The count of the ultimate rows and the word behind it.
      {last_flag + 2, [](const DetailsPosition& p) { return p.ultimate_count; }, false},
      {last_flag + 3, [](const DetailsPosition&) { return std::int32_t{0}; }, false},
  };
  for (const Field& field : fields) {
    Expect_Integer_Word_Checked(
        good, field.word,
        [&](std::FILE* s) -> std::optional<long long> {
          // A fresh position for each reading keeps values of an earlier one out of the result.
          // Its kind is set before the read, matching the position that was written.
          TestPosition back;
          back->load_introduction_kind = 1;
          // An empty result tells the checker that the part was refused; otherwise it gets the
          // value that arrived in the field.
          if (Read_Load_Tables(s, back.get()) != 0) return std::nullopt;
          return field.value(*back.get());
        },
        field.whole_int_range);
  }
}

TEST(PrintOptionIntegers, DamagedNumbersRefuseTheOptions) {
  // The checker gets the functions for defaults, writing, reading and release, then all thirteen
  // integer members. The two doubles and the preface are not in the list; the release function is
  // needed because a record owns its preface.
  Expect_Record_Integers_Checked<PrintOptions>(
      {Default_Print_Options, Write_Print_Options, Read_Print_Options,
       [](PrintOptions* o) { KVX_FREE(o->preface); }},
      {&PrintOptions::graphics, &PrintOptions::additional_information,
       &PrintOptions::safety_factors, &PrintOptions::input_parameters,
       &PrintOptions::annex_parameters, &PrintOptions::regulations, &PrintOptions::design_values,
       &PrintOptions::intermediate_results, &PrintOptions::sketches, &PrintOptions::result_detail,
       &PrintOptions::tabular_detail, &PrintOptions::no_section_numbers,
       &PrintOptions::edition_switch});
}

}  // namespace
