#include "campaign/number_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <system_error>

namespace zerathon::campaign {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view TrimBlanks(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

// The pieces of a number as typed, commas already dropped from the whole part.
struct NumberPieces {
  bool negative = false;
  std::string whole;
  std::string fraction;
  bool exponent_negative = false;
  std::string exponent;
};

// Splits text of the accepted form into its pieces; no pieces for any other form.
std::optional<NumberPieces> Split(std::string_view text) {
  NumberPieces p;
  std::size_t i = 0;
  const auto at = [&](std::size_t k) { return k < text.size() ? text[k] : '\0'; };
  if (at(i) == '+' || at(i) == '-') p.negative = text[i++] == '-';
  while (IsDigit(at(i)) || (at(i) == ',' && !p.whole.empty() && IsDigit(at(i + 1)))) {
    if (text[i] != ',') p.whole += text[i];
    ++i;
  }
  if (at(i) == '.') {
    ++i;
    while (IsDigit(at(i))) p.fraction += text[i++];
  }
  if (p.whole.empty() && p.fraction.empty()) return std::nullopt;
  if (at(i) == 'E' || at(i) == 'e') {
    ++i;
    if (at(i) == '+' || at(i) == '-') p.exponent_negative = text[i++] == '-';
    while (IsDigit(at(i))) p.exponent += text[i++];
    if (p.exponent.empty()) return std::nullopt;
  }
  if (i != text.size()) return std::nullopt;
  return p;
}

// Whether a value too large or too small for a double is too large: the decimal
// order of magnitude of its first significant digit is above zero.
bool Overflows(const NumberPieces& p) {
  const std::string digits = p.whole + p.fraction;
  const std::size_t first = digits.find_first_not_of('0');
  if (first == std::string::npos) return false;
  long long exponent = 0;
  for (char c : p.exponent) {
    exponent = std::min<long long>(exponent * 10 + (c - '0'), 1'000'000'000);
  }
  if (p.exponent_negative) exponent = -exponent;
  const long long order = static_cast<long long>(p.whole.size()) - static_cast<long long>(first) - 1;
  return order + exponent > 0;
}

}  // namespace

std::optional<double> ParseNumberText(std::string_view text) {
  const std::optional<NumberPieces> pieces = Split(TrimBlanks(text));
  if (!pieces) return std::nullopt;
  const NumberPieces& p = *pieces;
  std::string plain = p.whole.empty() ? "0" : p.whole;
  if (!p.fraction.empty()) plain += "." + p.fraction;
  if (!p.exponent.empty()) plain += (p.exponent_negative ? "e-" : "e") + p.exponent;

  double value = 0;
  const auto [end, error] = std::from_chars(plain.data(), plain.data() + plain.size(), value,
                                            std::chars_format::general);
  if (error == std::errc::result_out_of_range) {
    if (Overflows(p)) return std::nullopt;
    value = 0;  // too small for a double: the nearest one is zero
  } else if (error != std::errc() || end != plain.data() + plain.size()) {
    return std::nullopt;
  }
  return p.negative ? -value : value;
}

std::string FormatNumberText(double value) {
  // Never produced by the game's own sums; written as text that reads as no number.
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
  if (value == 0) return "0";

  // 15 significant digits: d.dddddddddddddde+XX, the rounding carried by to_chars.
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value),
                                    std::chars_format::scientific, 14);
  const std::string_view scientific(buffer, static_cast<std::size_t>(result.ptr - buffer));
  const std::size_t e = scientific.find('e');
  std::string digits = std::string(1, scientific[0]) + std::string(scientific.substr(2, e - 2));
  const int exponent = std::atoi(std::string(scientific.substr(e + 1)).c_str());
  // Rounding the largest doubles up would give text beyond the double range, which
  // reads back as no number; they are written with the largest 15 digits that fit.
  constexpr std::string_view kLargestDigits = "179769313486231";
  if (exponent == std::numeric_limits<double>::max_exponent10 && digits > kLargestDigits) {
    digits = kLargestDigits;
  }
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();

  std::string text = value < 0 ? "-" : "";
  if (exponent >= -4 && exponent <= 14) {
    if (exponent < 0) {
      text += "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
    } else {
      const std::size_t whole = static_cast<std::size_t>(exponent) + 1;
      if (digits.size() <= whole) {
        text += digits + std::string(whole - digits.size(), '0');
      } else {
        text += digits.substr(0, whole) + "." + digits.substr(whole);
      }
    }
    return text;
  }
  text += digits.substr(0, 1);
  if (digits.size() > 1) text += "." + digits.substr(1);
  const int magnitude = exponent < 0 ? -exponent : exponent;
  text += exponent < 0 ? "E-" : "E+";
  if (magnitude < 10) text += "0";
  text += std::to_string(magnitude);
  return text;
}

}  // namespace zerathon::campaign
