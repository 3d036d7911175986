// German number texts: numbers in words (zweitausendvierundzwanzig), count words used before a
// noun (keiner, zwei ...) and compact list texts of integers (1 bis 4, 7 und 9).
//
// Every result is a text in a static buffer of its operation, valid until the next call of that
// operation (or of one that builds on it). The words are joined without blanks.
#pragma once

// "ein" ... "neunzehn" for 1..19 (1 with the final flag: "eins"), else "-Fehler-".
const char* Number_Word(unsigned n, int final_one);
// The tens word of n / 10 ("zwanzig" ... "neunzig"), else "-Fehler-".
const char* Tens_Word(unsigned n);
// 1..99 in words: einundzwanzig, neunundneunzig.
const char* Number_Word_99(unsigned n, int final_one);
// 1..999: einhundert, einhundertein (final: einhunderteins), dreihundertzweiundvierzig.
const char* Number_Word_999(unsigned n, int final_one);
// Below one million: eintausendeins.
const char* Number_Word_Thousands(unsigned n);
// Below one milliard: einemillion, zweimillionendreihunderttausend.
const char* Number_Word_Millions(unsigned n);
// Any unsigned 32-bit number: einemilliarde, zweimilliarden ...
const char* Number_Word_Full(unsigned n);
// "Null" for 0, "Zahl zu gross" from 4294967286 on, else the words with a capital first letter.
const char* Number_In_Words(unsigned n);
// "keiner", "einer", "zwei" ... "neun" for 0..9, else the number in digits.
const char* Count_Word(int n);
// The list text: runs of consecutive numbers as "a bis b", the last number behind "und"; the
// empty text for count <= 0 or a null array.
const char* Number_List_Text(int count, const int* values);
