#pragma once
// Fake font metrics for headless tests: fixed advances, and a variant that counts
// what it is asked to measure. Neither knows any font of the game.
#include <cstddef>
#include <string_view>

#include "framework/text_layout.h"

namespace zerathon::testing {

// Every character is `advance` pixels wide, lines are `line_height` apart.
class FixedFont : public FontMetrics {
 public:
  explicit FixedFont(int advance = 10, int line_height = 20) : advance_(advance), line_height_(line_height) {}
  int TextWidth(const FontStyle&, std::string_view utf8) const override;
  int LineHeight(const FontStyle&) const override { return line_height_; }

 private:
  int advance_;
  int line_height_;
};

// Counts the bytes it is asked to measure, to show what an operation costs.
class CountingFont : public FixedFont {
 public:
  int TextWidth(const FontStyle& font, std::string_view utf8) const override {
    measured += utf8.size();
    return FixedFont::TextWidth(font, utf8);
  }
  mutable std::size_t measured = 0;
};

}  // namespace zerathon::testing
