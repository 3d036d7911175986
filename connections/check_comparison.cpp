/*
 * Judges one design value against one resistance, prints the line that fits and keeps the outcome
 * in the connection record. Compare hands a usable utilisation to Take and an error to Fail; both
 * work on U_max, so the result builds up over several comparisons. U_max also carries the state:
 * it has to start at zero or above, and -1 blocks later values.
 */
#include "connections/check_comparison.h"

#include "base/print/markup_kit.h"
#include "base/print/print_paragraphs.h"

double Rounded_Utilisation(double utilisation) {
  return utilisation > 1.0 && utilisation < 1.001 ? 1.0 : utilisation;
}

ConnectionComparison::ConnectionComparison(BoltedConnection* connection, std::FILE* print_list,
                                           int level, int* situation)
    : c_(connection), list_(print_list), level_(level), situation_(situation) {}

void ConnectionComparison::Fail(int error_bits) {
  c_->U_max = -1.0;
  c_->status |= error_bits;
}

void ConnectionComparison::Take(double utilisation) {
  compared_ = 1;
  // With U_max 0.6 a utilisation of 0.8 raises it to 0.8; after Fail the first test is false and
  // -1 stays.
  if (c_->U_max > -0.1 && utilisation > -0.1 && utilisation > c_->U_max) c_->U_max = utilisation;
  if (situation_) *situation_ = 0;
}

double ConnectionComparison::Compare(const ComparisonTexts& texts, double design,
                                     double resistance, int error_bits, double scale,
                                     bool exempt) {
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
  const char* prefix = Print_Line_Prefix;
  if (resistance < -0.001) {
    if (list_) Qlt_Printf(list_, texts.error, prefix, Mark_Exclaim_Red());
    Fail(error_bits);
    return -1.0;
  }
  if (!c_->with_loads) {
    if (list_ && level_ <= 0) Qlt_Printf(list_, texts.value, prefix, resistance * scale);
    return -1.0;
  }
  // Leaves before Take, so a check without load changes neither compared() nor the situation.
  if (design <= 0.001) return -1.0;
  if (resistance < 0.001) {
    // A force that nothing resists is not verified, unless no verification is required.
    if (list_) Qlt_Printf(list_, texts.zero, prefix, exempt ? Mark_Exclaim_Violet() : Mark_Exclaim_Red());
    if (!exempt) Fail(error_bits | 0x1);
    return -1.0;
  }
  const double u = Rounded_Utilisation(design / resistance);
  if (list_) {
    Qlt_Printf(list_, texts.line, prefix, design * scale,
               Compare_Sign_Le(static_cast<float>(design), static_cast<float>(resistance)),
               resistance * scale, u, Compare_Sign_Le(static_cast<float>(u), 1.0f));
    Qlt_Printf(list_, "  %s\n", u > 1.0 ? Mark_Not_Ok() : Mark_Ok());
  }
  Take(u);
  return u;
#pragma GCC diagnostic pop
}
