// Not built yet: the notch points are left as they are and the setup reports a failure.
#include "details/ermued/fatigue_check.h"

// not built yet
int Setup_Notch_Points(DetailsPosition*) { return 1; }
