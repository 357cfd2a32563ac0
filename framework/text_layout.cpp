#include "framework/text_layout.h"

#include <algorithm>
#include <cstddef>

namespace zerathon {
namespace {

bool IsBlank(char c) { return c == ' '; }
bool IsBreak(char c) { return c == '\n' || c == '\r'; }

// One line being filled: [begin, end) of the caption and its width so far.
struct OpenLine {
  std::size_t begin = 0;
  std::size_t end = 0;
  int width = 0;
  bool empty() const { return begin == end; }
};

// Width of the line without the blanks at its end, for centring.
int VisibleWidth(std::string_view line, const FontStyle& font, const FontMetrics& metrics) {
  std::size_t last = line.find_last_not_of(' ');
  if (last == std::string_view::npos) return 0;
  return metrics.TextWidth(font, line.substr(0, last + 1));
}

}  // namespace

std::vector<TextLine> LayoutLabelText(std::string_view caption, const FontStyle& font, int width,
                                      int height, Align align, const FontMetrics& metrics) {
  std::vector<TextLine> lines;
  const int line_height = std::max(1, metrics.LineHeight(font));
  const int blank_width = metrics.TextWidth(font, " ");

  OpenLine line;
  auto close_line = [&](std::size_t next_begin) {
    const int y = static_cast<int>(lines.size()) * line_height;
    if (y < height) {
      std::string_view text = caption.substr(line.begin, line.end - line.begin);
      int x = 0;
      if (align == Align::Centre) x = std::max(0, (width - VisibleWidth(text, font, metrics)) / 2);
      lines.push_back(TextLine{text, x, y});
    }
    line = OpenLine{next_begin, next_begin, 0};
  };

  std::size_t i = 0;
  while (i < caption.size()) {
    if (static_cast<int>(lines.size()) * line_height >= height) break;  // the rest is cut off
    const char c = caption[i];
    if (IsBreak(c)) {
      // A CR LF pair is one break.
      std::size_t next = (c == '\r' && i + 1 < caption.size() && caption[i + 1] == '\n') ? i + 2 : i + 1;
      close_line(next);
      i = next;
      continue;
    }
    if (IsBlank(c)) {
      // Blanks take room like any character but never start a line of their own: a
      // run that reaches past the edge hangs there and pushes the next word down.
      line.end = i + 1;
      line.width += blank_width;
      ++i;
      continue;
    }
    std::size_t word_end = i;
    while (word_end < caption.size() && !IsBlank(caption[word_end]) && !IsBreak(caption[word_end])) ++word_end;
    // Measure the whole line with the word, as it will be drawn: a face's kerning and
    // rounding make that differ from the sum of its pieces.
    if (!line.empty() && metrics.TextWidth(font, caption.substr(line.begin, word_end - line.begin)) > width) {
      close_line(i);
    }
    line.end = word_end;
    line.width = metrics.TextWidth(font, caption.substr(line.begin, word_end - line.begin));
    i = word_end;
  }
  if (!line.empty() && static_cast<int>(lines.size()) * line_height < height) close_line(caption.size());
  return lines;
}

}  // namespace zerathon
