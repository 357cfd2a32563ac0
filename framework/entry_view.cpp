#include "framework/entry_view.h"

#include <algorithm>
#include <cstdlib>

#include "framework/text_edit.h"
#include "framework/text_fit.h"

namespace zerathon {

int EntryView::Width(std::size_t from, std::size_t to) const {
  return metrics_.TextWidth(font_, text_.substr(from, to - from));
}

EntryScroll EntryView::EndingAt(std::size_t end) const {
  const TextRun run = TrailingRunReaching(metrics_, font_, text_.substr(0, end), width_);
  if (!run.reaches) return {};
  const std::size_t first = end - run.bytes;
  // A run cut short at the most the box can show may still be narrower than the room.
  return {first, std::max(0, Width(first, end) - width_)};
}

EntryScroll EntryView::KeepCaretVisible(EntryScroll scroll, std::size_t caret) const {
  caret = std::min(caret, text_.size());
  scroll.first = std::min(scroll.first, text_.size());
  if (caret < scroll.first || (caret == scroll.first && scroll.shift > 0)) {
    scroll = {caret, 0};  // the caret at the left edge
  } else {
    const std::string_view before = text_.substr(scroll.first, caret - scroll.first);
    if (LeadingRunReaching(metrics_, font_, before, scroll.shift + width_ + 1).reaches) scroll = EndingAt(caret);
  }
  if (scroll.first > 0 || scroll.shift > 0) {
    const std::string_view shown = text_.substr(scroll.first);
    if (!LeadingRunReaching(metrics_, font_, shown, scroll.shift + width_).reaches) scroll = EndingAt(text_.size());
  }
  return scroll;
}

std::size_t EntryView::CaretAt(const EntryScroll& scroll, int x) const {
  const int target = x + scroll.shift;
  const std::string_view shown = text_.substr(scroll.first);
  // Whether the box shows text out of order is asked of as much as it could show,
  // which costs no measuring.
  if (!metrics_.DrawnInOrder(font_, shown.substr(0, VisibleBytesLimit(scroll.shift + width_)))) {
    const TextRun drawn = LeadingRunReaching(metrics_, font_, shown, scroll.shift + width_);
    return scroll.first + NearestDrawnBoundary(shown.substr(0, drawn.bytes), target);
  }
  if (target <= 0) return scroll.first;
  const TextRun run = LeadingRunReaching(metrics_, font_, shown, target);
  const std::size_t after = scroll.first + run.bytes;
  if (!run.reaches || after == scroll.first) return after;
  // The nearer of the boundaries either side of the pointer; the left one on a tie.
  const std::size_t before = PreviousBoundary(text_, after);
  const int right = Width(scroll.first, after) - target;
  const int left = target - Width(scroll.first, before);
  return right < left ? after : before;
}

std::size_t EntryView::NearestDrawnBoundary(std::string_view drawn, int x) const {
  // Right-to-left text puts boundaries out of order: each is looked at, in the part
  // of the text the box shows.
  std::size_t nearest = 0;
  int distance = -1;
  for (std::size_t at = 0;; at = NextBoundary(drawn, at)) {
    const int d = std::abs(metrics_.CaretX(font_, drawn, at) - x);
    if (distance < 0 || d < distance) {
      nearest = at;
      distance = d;
    }
    if (at >= drawn.size()) return nearest;
  }
}

EntrySlice EntryView::Visible(const EntryScroll& scroll, std::size_t caret, int box_width) const {
  const std::size_t first = std::min(scroll.first, text_.size());
  const std::string_view rest = text_.substr(first);
  EntrySlice slice{rest.substr(0, LeadingRunReaching(metrics_, font_, rest, scroll.shift + box_width).bytes),
                   -scroll.shift, std::nullopt};
  if (caret >= first && caret <= first + slice.text.size()) {
    slice.caret_x = metrics_.CaretX(font_, slice.text, caret - first) - scroll.shift;
  }
  return slice;
}

}  // namespace zerathon
