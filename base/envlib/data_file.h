// Control-word data files: tables of numbers that users write with any editor, grouped under
// control words.
//
// A line beginning with '#' is a control-word line; the byte behind the '#' is the group
// character, the rest of the line a comment. Lines before the first control-word line belong to
// the group character 0. Data lines hold numbers separated by blanks or ';' (tabs separate
// nothing); a decimal comma reads as a decimal point; every number is converted as a
// single-precision float and stored as a double. A row of n numbers may run over several lines;
// when texts are asked for, the rest of the line behind a row's last number is its text and the
// row ends its line. Lines are read in chunks of at most 255 characters. A line end "\r\n" of a
// file written on Windows counts as "\n".
#pragma once

#include <cstdio>

inline constexpr int kMaxDataRowValues = 20;
inline constexpr int kMaxDataColumnValues = 30000;

// Reads the rows of one group from the current position: n values a row (1..20), row r starting
// at values[r * stride], at most `capacity` values in all; row r's text (when texts is not null)
// at texts + r * text_size, at most text_size - 1 characters. Stops at the control-word line
// behind the group (the stream then stands at its start, so the next call reads on from there),
// at the first word that is no number, when the next row would not fit, or at the end of the
// stream. Sets *rows to the complete rows read and gives 1 when there was at least one, else 0.
// For n outside 1..20 or a null stream or array: 0, *rows untouched; for n >= capacity or a
// stride below n: 0 with *rows = 0.
int Read_Control_Word_Group(std::FILE* stream, double* values, int n, int stride, int capacity,
                            char* texts, int text_size, int group, int* rows);

// Reads the group with n values a row, at most row_limit rows (and 30000 values), and copies the
// first, second and third value of each row into the columns that are given. Result and *rows as
// Read_Control_Word_Group.
int Read_Control_Word_Columns(std::FILE* stream, double* column1, double* column2,
                              double* column3, int n, int* rows, int row_limit, int group);

// Writes the control-word line "#name", one line per row with each of the n (1..3) column values
// as " %f", then an empty line. Without rows only the control-word line and the empty line.
// 1 on success; 0 for a null stream, n outside 1..3, a missing column or a failed write.
int Write_Control_Word_Group(std::FILE* stream, const double* column1, const double* column2,
                             const double* column3, int n, int rows, const char* name);

// Writes the commented sample file of a ring-shaped section into the stream: the boundary circle
// of the outer radius, the reinforcement circle at the outer cover and, for an inner radius above
// 0.01, the opening and the inner reinforcement circle; each circle of `points` points (32 below
// 1), coordinates in cm. The line-reinforcement flag chooses line reinforcement over single bars.
// 1 on success, 0 for a null stream or a failed write.
int Write_Ring_Section_Sample(std::FILE* stream, double outer_radius, double inner_radius,
                              double outer_cover, double inner_cover, int line_reinforcement,
                              int points);

// The file dialog for a data file (mode 0 read, else write): the opened stream, or null.
std::FILE* Ask_Data_File(int mode);
// Asks for a file and reads one group of it (Read_Control_Word_Group with capacity
// n x row_capacity). No file: 1 and *rows untouched.
int Read_Control_Word_Data(double* values, int* rows, int n, int stride, int row_capacity,
                           char* texts, int text_size, int group);
// Asks for a file and writes the ring sample into it; 1 when written, 0 when no file was chosen
// or the file could not be written completely.
int Write_Ring_Section_Template(double outer_radius, double inner_radius, double outer_cover,
                                double inner_cover, int line_reinforcement, int points);

// Message box "Lesen z.Zt. nicht möglich".
void Report_Read_Not_Possible();
