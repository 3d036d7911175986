// Stored forms of the concrete and reinforcing-steel records of DIN 1045-1 and EN 1992 in the
// versioned text data file (versioned_data_file.h): each record opens with its structure version
// and ends with a line end. The readers also take the older form without a structure version,
// whose first token is the name (a name that begins with a digit cannot be stored in that form).
//
// ConcreteGrade, structure version 1.2: name ('t'), f_ck, α, ε_c2, ε_c2u, n ('d'), the
// lightweight flag ('i'), ρ ('d'), a reserved real ('d', written as 0 and skipped), the
// automatic-modulus flag ('i', since 1.2, default 1), E_cm ('d', since 1.1, default from f_ck and
// ρ). ε_c1 and ε_c1u are not stored; a normal-weight grade reads ρ as 2200.
// RebarGrade, structure version 1.0: name ('t'), f_yk, f_tk, ε_su, E_s and a reserved real ('d').
#pragma once

#include "material/grade_records/grade_records.h"

inline constexpr double kConcreteGradeVersion = 1.2;
inline constexpr double kRebarGradeVersion = 1.0;

// 0 success; 1 when a field cannot be read or the stored version is newer (after the message).
// On failure the record may hold the fields read before.
int Read_Concrete_Grade(ConcreteGrade* record);
int Read_Rebar_Grade(RebarGrade* record);
// 0 success, 1 when a write fails.
int Write_Concrete_Grade(const ConcreteGrade* record);
int Write_Rebar_Grade(const RebarGrade* record);
