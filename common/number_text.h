// Numbers typed by a player or read from a data file.
//
// Both conversions are locale-independent: the programs run under
// setlocale(LC_ALL, ""), and a German desktop must still read "11.5" as 11.5.
//
// The number grammar: optional sign, digits, optional point and fraction,
// optional exponent with E or D (either case) and optional sign; or &H / &O
// (either case) followed by a hexadecimal / octal integer.
#pragma once

#include <optional>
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

}  // namespace vantor
