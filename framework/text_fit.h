#pragma once
// Measuring only as much of a text as a box can show: how many bytes of whole
// characters it takes, from either end of a text, to reach a width. A widening probe
// and a binary search keep the cost to about what the box shows, whatever the text's
// length. It draws nothing.
#include <cstddef>
#include <string_view>

#include "framework/font.h"
#include "framework/text_layout.h"

namespace zerathon {

// The most bytes that a box `width` pixels wide can show on one line: a character at
// least one pixel wide takes at most four bytes. Longer runs count as filling the box.
constexpr std::size_t VisibleBytesLimit(int width) {
  return 4 * static_cast<std::size_t>(width > 0 ? width : 0) + 64;
}

struct TextRun {
  std::size_t bytes = 0;  // whole characters only
  bool reaches = false;   // its width reaches the width asked for
};

// The shortest run at the start of `text` whose width reaches `width`; all of `text`,
// not reaching, when it is narrower. A run longer than VisibleBytesLimit(width) stops
// there and counts as reaching.
TextRun LeadingRunReaching(const FontMetrics& metrics, const FontStyle& font, std::string_view text, int width);

// The same from the end of `text`: the shortest run of characters that ends it.
TextRun TrailingRunReaching(const FontMetrics& metrics, const FontStyle& font, std::string_view text, int width);

}  // namespace zerathon
