// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

// Numbers typed by a player or read from a data file, and numbers written
// as text to be read back by the strict conversion.
//
// Every conversion is locale-independent: the programs run under
// setlocale(LC_ALL, ""), and a German desktop must still read "11.5" as 11.5
// and write 11.5 as "11.5".
//
// The number grammar: optional sign, digits, optional point and fraction,
// optional exponent with E or D (either case) and optional sign; or &H / &O
// (either case) followed by a hexadecimal / octal integer.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vantor {

// The lenient conversion. Blanks, tabs and line feeds are removed from the
// whole text first ("1 7" reads 17), then the longest leading number is read
// ("12abc" reads 12, "1e" reads 1, "1.2.3" reads 1.2). No leading number
// gives 0. Empty optional only when the number lies beyond the double range
// ("1E999", or a huge &H number); underflow ("1E-999") gives 0.
std::optional<double> ReadNumber(std::string_view text);

// The strict conversion. Blanks, tabs and line feeds around the text are
// ignored; the rest must be exactly one number of the grammar above, with no
// inner blanks. Fails on anything else ("", "12x", "inf", "nan", "0x10",
// "1,000") and on overflow.
std::optional<double> ToNumber(std::string_view text);

// The shortest text that ToNumber reads back as the same float: the fewest
// significant digits whose number, no larger than the largest float, rounds
// to it; else nine, which tell every float apart (only the largest float
// needs them, and even those read back as a number just beyond it). The
// digits are rounded to nearest, halves away from zero, and written out in
// full ("6502.5", "0.001", "1000") or with a power of ten of at least two
// digits ("1e+20", "1.5e-07"), whichever is shorter, in full on a tie; "-"
// before a negative number and before -0. Infinity and NaN, which no text
// reads back as, give "0".
std::string ShortestNumberText(float value);

}  // namespace vantor
