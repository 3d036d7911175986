// The program's stdio functions, handed to the environment library at start-up.
//
// The environment library works on streams that the program opened, so it must use the
// program's own runtime functions: it receives this table once and addresses its entries by
// position. The print-list paragraph writer takes its fprintf from the table in force
// (KVX_STDIO_FCT of the environment library).
#pragma once

#include <cstdint>
#include <cstdio>

// The table's layout is fixed: a count of 18, then the entries in this order.
struct StdioTable {
  std::int32_t count;
  std::FILE* (*fopen)(const char* name, const char* mode);
  int (*fclose)(std::FILE* stream);
  std::size_t (*fread)(void* buffer, std::size_t size, std::size_t count, std::FILE* stream);
  std::size_t (*fwrite)(const void* buffer, std::size_t size, std::size_t count,
                        std::FILE* stream);
  int (*ferror)(std::FILE* stream);
  int (*fscanf)(std::FILE* stream, const char* format, ...);
  int (*fprintf)(std::FILE* stream, const char* format, ...);
  int (*fseek)(std::FILE* stream, long offset, int origin);
  long (*ftell)(std::FILE* stream);
  int (*fsetpos)(std::FILE* stream, const std::fpos_t* position);
  int (*fgetpos)(std::FILE* stream, std::fpos_t* position);
  char* (*fgets)(char* buffer, int size, std::FILE* stream);
  int (*fgetc)(std::FILE* stream);
  int (*fputs)(const char* text, std::FILE* stream);
  int (*fputc)(int character, std::FILE* stream);
  int (*ungetc)(int character, std::FILE* stream);
  int (*sscanf)(const char* text, const char* format, ...);
  int (*sprintf)(char* buffer, const char* format, ...);
};

// The one table of the program; it lives for the whole run.
const StdioTable& Kvx_Stdio_Table();

// Hands the table to the environment library (KVXSetStdioFctPtr).
void Set_Kvx_Stdio_Table();

// Start-up link to the environment: the stdio table, then mouse-wheel events on. Called once by
// main before any window or print list exists.
void Init_Kvx_Interface();
