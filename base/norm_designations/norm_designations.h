// Designations of the standards the print list names and the switches that choose between
// editions of a standard.
//
// This unit depends on nothing but the code page texts: the base library (print-list framing)
// uses it as well as the national-annex library above it.
#pragma once

// The designation of the standard with the given code in a static buffer (valid until the next
// call): with a non-zero date flag the edition date is added, with a non-zero short flag the short
// form is given. Codes without a designation give the empty text.
//
// A long form that ends with ")" takes the date before that parenthesis after ", "
// ("EN 1993-1-1 (EC 3, Hochbau, 12.10)"); every other form takes it in parentheses after a blank
// ("EC 3-1-1 (12.10)", "DIN 1045 (7.88)").
const char* Get_Norm_Designation(int code, int date_flag, int short_flag);

// Concrete edition: 1 (at start) for DIN 1045-1 of July 2001 with correction 2 and the DIN
// reports of March 2003, 0 for the August 2008 edition and the reports of March 2009.
void Set_Concrete_Norm_Edition(int edition);
int Get_Concrete_Norm_Edition();

// Fire pre-standard: 1 names ENV 1992-1-2 instead of EN 1992-1-2 in the literature list; 0 at
// start.
void Set_EC2_Fire_Prestandard(int on);
int Get_EC2_Fire_Prestandard();

// EN 1993 edition: 1 for the April 2025 editions of EN 1993-1-1, 1-3, 1-5 and 1-8 with their
// April 2026 national annexes; 0 at start.
void Set_EC3_Norm_Edition(int edition);
int Get_EC3_Norm_Edition();
