/*
 * Decides for each Eurocode part, by its count of accepted print items, whether its tables are
 * printed. The count functions hold the item numbers of their part and share one counting helper;
 * both print functions ask them anew on each call. The EC0 count takes no part in either decision.
 */
#include "nad/print/annex_print_dispatch.h"

#include <initializer_list>

#include "geometry/accept_all.h"
#include "nad/print/ec0_load_factor_print.h"
#include "nad/print/ec2_parameter_print.h"
#include "nad/print/ec3_annex_print.h"
#include "nad/print/ec5_parameter_print.h"
#include "nad/print/ec6_ec9_parameter_print.h"

namespace {

// The items of a part that the item check accepts.
int Count_Chosen(std::initializer_list<int> items) {
  int count = 0;
  for (int item : items) {
    (void)item;  // the check of this program accepts every item whatever its number
    // Adds the result of the check, so an accepted item has to give 1 for the sum to be a count.
    count += Always_True();
  }
  return count;
}

}  // namespace

int Count_EC0_Print_Items() { return Count_Chosen({988, 989, 998, 999}); }

int Count_EC2_Print_Items() {
  return Count_Chosen({41, 42, 43, 44, 47, 48, 49, 81, 82, 91, 92, 93, 94, 97, 98, 99});
}

int Count_EC3_Print_Items() { return Count_Chosen({211, 212, 213, 214}); }
int Count_EC5_Print_Items() { return Count_Chosen({221, 222, 224, 225}); }
// An empty list gives 0, so the EN 1996 tables are skipped.
int Count_EC6_Print_Items() { return Count_Chosen({}); }
int Count_EC9_Print_Items() { return Count_Chosen({261, 262}); }

int Print_NAD_Parameters(std::FILE* p) {
  if (Count_EC2_Print_Items() != 0) Print_EC2_Chapter(p);
  if (Count_EC3_Print_Items() != 0) Print_EC3_Parameters(p);
  if (Count_EC5_Print_Items() != 0) Print_EC5_Parameters(p);
  if (Count_EC6_Print_Items() != 0) Print_EC6_Parameters(p);
  if (Count_EC9_Print_Items() != 0) return Print_EC9_Parameters(p);
  return 0;
}

int Print_NAD_Load_Factors(std::FILE* p) {
  const int count9 = Count_EC9_Print_Items();
  if (Count_EC2_Print_Items() != 0 || Count_EC3_Print_Items() != 0 ||
      Count_EC5_Print_Items() != 0 || Count_EC6_Print_Items() != 0 || count9 != 0)
    return Print_EC0_Load_Factors(p);
  // Reached only when all five counts are 0.
  return count9;
}
