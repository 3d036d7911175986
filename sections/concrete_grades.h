// The concrete grades that a concrete material names by its grade index. They belong to the
// material laws; until those are built the getters below give no values.
#pragma once

// f_ck of the grade with flag 4. Not built yet: gives 0.
double Concrete_Strength_By_Index(int flag, int grade);
// The modulus of elasticity of the grade. Not built yet: gives 0 (and 0 into the second result).
double Concrete_Elastic_Modulus(int flag, int grade, double strength, double density,
                                double* second);
// The grade's name. Not built yet: gives "?????".
const char* Concrete_Grade_Name(int grade);
