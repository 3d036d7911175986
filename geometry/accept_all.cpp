/*
 * A predicate that accepts whatever it is asked about, keeping no state.
 */
#include "geometry/accept_all.h"

int Always_True() { return 1; }
