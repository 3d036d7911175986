// Change callbacks of number fields (Set_Item_Change_Callback): they correct the value in place
// and give its pointer.
#pragma once

double* Clamp_Not_Negative(double* value);  // below 0 becomes 0
double* Clamp_At_Least_One(double* value);  // below 1 becomes 1
double* Clamp_Zero_To_One(double* value);   // into 0 to 1
double* Clamp_To_Absolute(double* value);   // a negative value becomes its absolute value
