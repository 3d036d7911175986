// The comparison of a design value with its resistance in the checks of a bolted or pinned
// connection: the check line with its verdict, the error line of a negative resistance, the line
// of a resistance of zero, and the value line when no design values are given; the largest
// utilisation and the status bits of the connection.
#pragma once

#include <cstdio>

#include "connections/bolted_connection.h"

// The texts of one comparison. `line` takes the line prefix, the design value, a comparison
// sign, the resistance, the utilisation and a second sign; `error` and `zero` the prefix and a
// marker; `value` the prefix and the resistance.
struct ComparisonTexts {
  const char* line;
  const char* error;
  const char* zero;
  const char* value;
};

class ConnectionComparison {
 public:
  // situation (may be null) is set to 0 once a utilisation is taken.
  ConnectionComparison(BoltedConnection* connection, std::FILE* print_list, int level,
                       int* situation);

  // A resistance below -0.001: the error line, U_max -1 from now on, the error bits. With design
  // values (with_loads) and a design value above 0.001: a resistance below 0.001 gives the zero
  // line as an error (violet and not counted when `exempt`), else the check line with U = F/R
  // (above 1 and below 1.001 taken as 1). Without design values the value line at level 0.
  // `scale` turns both values into their printed unit. Gives U, or -1 when nothing was compared.
  double Compare(const ComparisonTexts& texts, double design, double resistance, int error_bits,
                 double scale, bool exempt = false);
  // A utilisation of its own (an interaction): into U_max unless an error froze it.
  void Take(double utilisation);
  // An error: U_max -1 from now on and the bits.
  void Fail(int error_bits);
  int compared() const { return compared_; }

 private:
  BoltedConnection* c_;
  std::FILE* list_;
  int level_;
  int* situation_;
  int compared_ = 0;
};

// U between 1 and 1.001 counts as 1.
double Rounded_Utilisation(double utilisation);
