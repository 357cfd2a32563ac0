/*
 * Small parsers and printers for window setting values: bounded whole numbers, WIDTHxHEIGHT sizes,
 * scaling names, blank trimming and short printable excerpts for messages. Each parser returns
 * none for any text it does not take whole, never a partial value.
 */
#include "app/window_settings_text.h"

#include <charconv>

namespace zerathon {

std::optional<int> ParseWholeNumber(std::string_view text, int low, int high) {
  // from_chars takes no plus sign and no blanks; anything left over is refused.
  int value = 0;
  // from_chars takes a leading minus but no plus. It reports a number too large for int as out of
  // range, and it stops at the first character that is not a digit. For "12abc" it stops at 'a',
  // and the end check then refuses the text.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  if (value < low || value > high) return std::nullopt;
  return value;
}

std::optional<WindowSize> ParseWindowSize(std::string_view text) {
  // The split is at the first lowercase 'x', with no trimming. "800X600" and "800 x 600" are both
  // refused: the first has no 'x', and in the second the blanks remain as leftovers.
  const std::size_t x = text.find('x');
  if (x == std::string_view::npos) return std::nullopt;
  const std::optional<int> width = ParseWholeNumber(text.substr(0, x), kMinimumWindowWidth, kMaximumWindowSide);
  const std::optional<int> height = ParseWholeNumber(text.substr(x + 1), kMinimumWindowHeight, kMaximumWindowSide);
  if (!width || !height) return std::nullopt;
  return WindowSize{*width, *height};
}

std::string WindowSizeText(int width, int height) { return std::to_string(width) + "x" + std::to_string(height); }

std::optional<ScalingMode> ParseScalingMode(std::string_view text) {
  if (text == "sharp") return ScalingMode::Sharp;
  if (text == "integer") return ScalingMode::Integer;
  return std::nullopt;
}

std::string_view ScalingModeName(ScalingMode mode) { return mode == ScalingMode::Integer ? "integer" : "sharp"; }

std::string_view Trimmed(std::string_view text) {
  // Counting '\r' as a blank lets files with CRLF line ends parse like plain ones.
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  return text;
}

std::string PrintableExcerpt(std::string_view text) {
  constexpr std::size_t kLongest = 40;
  std::string out;
  for (const char c : text.substr(0, kLongest)) {
    const auto byte = static_cast<unsigned char>(c);
    out += byte >= 0x20 && byte < 0x7f ? c : '?';
  }
  if (text.size() > kLongest) out += "...";
  return out;
}

}  // namespace zerathon
