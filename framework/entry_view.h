#pragma once
// What a one-line text entry shows of its text. The sideways scroll is kept as the
// first character drawn and how far it reaches past the box's left edge, so placing
// the caret, keeping it in view and drawing measure only the characters around the
// box, never the whole text. It changes no text and draws nothing.
#include <cstddef>
#include <optional>
#include <string_view>

#include "framework/font.h"
#include "framework/text_layout.h"

namespace zerathon {

// The room for text in an entry box `box_width` pixels wide: a little is kept right of
// the caret so that it stays visible at the edge.
constexpr int EntryTextRoom(int box_width) { return box_width - 2 > 1 ? box_width - 2 : 1; }

struct EntryScroll {
  std::size_t first = 0;  // byte offset of the first character drawn
  int shift = 0;          // pixels of the text from `first` on that lie left of the box
  friend bool operator==(const EntryScroll&, const EntryScroll&) = default;
};

// The part of the text to draw and where, in pixels from the text's origin in the box.
struct EntrySlice {
  std::string_view text;
  int x = 0;
  std::optional<int> caret_x;  // none when the caret is not in the box
};

class EntryView {
 public:
  // `width` is the room for text in the box, in pixels.
  EntryView(const FontMetrics& metrics, const FontStyle& font, std::string_view text, int width)
      : metrics_(metrics), font_(font), text_(text), width_(width) {}

  // Scrolls as little as needed to bring the caret into view, and never leaves room
  // at the right while text is hidden at the left.
  EntryScroll KeepCaretVisible(EntryScroll scroll, std::size_t caret) const;
  // The character boundary whose caret is drawn nearest to `x` pixels from the text's
  // origin in the box.
  std::size_t CaretAt(const EntryScroll& scroll, int x) const;
  // What a box `box_width` pixels wide shows.
  EntrySlice Visible(const EntryScroll& scroll, std::size_t caret, int box_width) const;

 private:
  int Width(std::size_t from, std::size_t to) const;
  // The scroll that puts the text just before `end` at the right edge of the room.
  EntryScroll EndingAt(std::size_t end) const;
  // The boundary of `drawn` whose caret is drawn nearest to `x`.
  std::size_t NearestDrawnBoundary(std::string_view drawn, int x) const;

  const FontMetrics& metrics_;
  const FontStyle& font_;
  std::string_view text_;
  int width_;
};

}  // namespace zerathon
