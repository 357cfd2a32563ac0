#pragma once
// Numbers held in text: how numeric campaign fields are read and written back.
#include <optional>
#include <string>
#include <string_view>

namespace zerathon::campaign {

// Reads text as a double: blanks around, an optional sign, digits with commas allowed
// between digits of the whole part, an optional fraction, an optional exponent (E or
// e). Text of another form, the empty text and values beyond the double range are
// no number.
std::optional<double> ParseNumberText(std::string_view text);

// Writes a number with at most 15 significant digits: plain notation for
// 1E-4 <= |x| < 1E15, otherwise d.dddE+XX; no plus sign before the mantissa, no
// thousands separators, no trailing zeros, never a minus zero.
std::string FormatNumberText(double value);

}  // namespace zerathon::campaign
