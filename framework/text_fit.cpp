#include "framework/text_fit.h"

#include <algorithm>

namespace zerathon {
namespace {

bool IsContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// First probe length in bytes; a short text is measured once.
constexpr std::size_t kFirstProbe = 32;

// Searches run lengths for the shortest that reaches `width`. `snap(n)` turns a length
// of at most `available` into the nearest length of whole characters not below it;
// `measure(n)` gives a run's width.
template <typename Snap, typename Measure>
TextRun ShortestReaching(std::size_t available, int width, std::size_t limit, Snap snap, Measure measure) {
  if (width <= 0) return {0, true};
  if (available == 0) return {0, false};
  limit = std::min(available, limit);
  std::size_t low = 0;  // a length known to fall short
  std::size_t high = 0;
  for (std::size_t probe = kFirstProbe;; probe *= 2) {
    high = snap(std::min(probe, limit));
    if (measure(high) >= width) break;
    if (high >= limit) return {high, high < available};
    low = high;
  }
  while (true) {
    const std::size_t next = snap(low + 1);
    if (next >= high) return {high, true};
    std::size_t middle = snap(low + (high - low) / 2);
    if (middle >= high) middle = next;
    if (measure(middle) >= width) {
      high = middle;
    } else {
      low = middle;
    }
  }
}

}  // namespace

TextRun LeadingRunReaching(const FontMetrics& metrics, const FontStyle& font, std::string_view text, int width) {
  auto snap = [&](std::size_t n) {
    while (n < text.size() && IsContinuation(text[n])) ++n;
    return n;
  };
  auto measure = [&](std::size_t n) { return metrics.TextWidth(font, text.substr(0, n)); };
  return ShortestReaching(text.size(), width, VisibleBytesLimit(width), snap, measure);
}

TextRun TrailingRunReaching(const FontMetrics& metrics, const FontStyle& font, std::string_view text, int width) {
  auto snap = [&](std::size_t n) {
    std::size_t start = text.size() - n;
    while (start > 0 && IsContinuation(text[start])) --start;
    return text.size() - start;
  };
  auto measure = [&](std::size_t n) { return metrics.TextWidth(font, text.substr(text.size() - n)); };
  return ShortestReaching(text.size(), width, VisibleBytesLimit(width), snap, measure);
}

}  // namespace zerathon
