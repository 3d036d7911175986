// Number texts of the GUI and environment library: a value with a fixed number of decimals in a
// field of a given width, as the print-list tables and the factor texts of load combinations
// use it.
//
// formatNumber (value, flags, width, minimum decimals, decimals, buffer) writes into the buffer
// and gives it:
//
//   - the value rounded to the decimals (0 to kFormatNumberMaxDecimals; fewer count as 0, more as
//     the maximum), written in fixed-point form ("%.*f"); a value that rounds to zero is written
//     without a minus sign ("0.00", never "-0.00");
//   - right-aligned in a field of width characters (blanks before it); a text longer than the
//     width is written whole, never cut, so that no digit is lost;
//   - flag 0x10: trailing zeros of the decimals are dropped, but at least minimum decimals of them
//     stay; a decimal point left without decimals goes as well (2.50 with 1 minimum decimal gives
//     2.5, 2.00 with 0 gives 2);
//   - flag 0x20: no padding, the text is the number alone;
//   - every other flag bit has no effect here;
//   - a value that is not finite gives "nan", "inf" or "-inf"; a text that would need more than
//     kFormatNumberMaxLength characters (values beyond about 1e60) is written as stars, as many
//     as the width (at least one), so that it can never be taken for a number.
//
// The buffer must hold kFormatNumberBufferSize bytes; nothing is written for a null buffer (the
// result is then null).
#pragma once

inline constexpr int kFormatNumberMaxLength = 63;
inline constexpr int kFormatNumberBufferSize = kFormatNumberMaxLength + 1;
inline constexpr int kFormatNumberMaxDecimals = 15;

inline constexpr int kFormatNumberCutZeros = 0x10;
inline constexpr int kFormatNumberNoPadding = 0x20;

char* formatNumber(double value, int flags, int width, int minimum_decimals, int decimals,
                   char* buffer);
