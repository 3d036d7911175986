// The accept-all predicate: for callers that take a filter and want every row or item accepted.
#pragma once

// Gives 1.
int Always_True();
