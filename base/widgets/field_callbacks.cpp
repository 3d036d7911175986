#include "base/widgets/field_callbacks.h"

double* Clamp_Not_Negative(double* value) {
  if (*value < 0) *value = 0;
  return value;
}

double* Clamp_At_Least_One(double* value) {
  if (*value < 1) *value = 1;
  return value;
}

double* Clamp_Zero_To_One(double* value) {
  if (*value < 0) *value = 0;
  if (*value > 1) *value = 1;
  return value;
}

double* Clamp_To_Absolute(double* value) {
  if (*value < 0) *value = -*value;
  return value;
}
