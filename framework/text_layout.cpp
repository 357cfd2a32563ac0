#include "framework/text_layout.h"

#include <algorithm>
#include <cstddef>

#include "framework/text_fit.h"

namespace zerathon {
namespace {

bool IsBlank(char c) { return c == ' '; }
bool IsBreak(char c) { return c == '\n' || c == '\r'; }

// Width of the line without the blanks at its end, for centring.
int VisibleWidth(std::string_view line, const FontStyle& font, const FontMetrics& metrics) {
  std::size_t last = line.find_last_not_of(' ');
  if (last == std::string_view::npos) return 0;
  return metrics.TextWidth(font, line.substr(0, last + 1));
}

// The end of the word starting at `from`, looking no further than `limit`; npos when
// the word goes on past it.
std::size_t WordEnd(std::string_view caption, std::size_t from, std::size_t limit) {
  limit = std::min(limit, caption.size());
  for (std::size_t i = from; i < limit; ++i) {
    if (IsBlank(caption[i]) || IsBreak(caption[i])) return i;
  }
  return limit == caption.size() ? limit : std::string_view::npos;
}

// Lays out one caption; the lines are filled in the order they stand in the box.
class LabelLayout {
 public:
  LabelLayout(std::string_view caption, const FontStyle& font, int width, int height, Align align,
              const FontMetrics& metrics)
      : caption_(caption), font_(font), width_(width), height_(height), align_(align), metrics_(metrics),
        line_height_(std::max(1, metrics.LineHeight(font))), long_run_(VisibleBytesLimit(width)) {}

  std::vector<TextLine> Run() {
    std::size_t i = 0;
    while (i < caption_.size() && LineFits(lines_.size())) {
      const char c = caption_[i];
      if (IsBreak(c)) {
        // A CR LF pair is one break.
        const std::size_t next = (c == '\r' && i + 1 < caption_.size() && caption_[i + 1] == '\n') ? i + 2 : i + 1;
        CloseLine(next);
        i = next;
      } else if (IsBlank(c)) {
        // Blanks take room like any character but never start a line of their own: a
        // run that reaches past the edge hangs there and pushes the next word down.
        i = std::min(caption_.size(), caption_.find_first_not_of(' ', i));
        end_ = i;
      } else {
        i = PlaceWord(i);
      }
    }
    if (begin_ != end_ && LineFits(lines_.size())) CloseLine(caption_.size());
    return std::move(lines_);
  }

 private:
  bool LineFits(std::size_t index) const { return static_cast<int>(index) * line_height_ < height_; }

  // Puts the word at `from` on the open line, or on a new one when the line with it is
  // wider than the box; returns where the layout goes on.
  std::size_t PlaceWord(std::size_t from) {
    // A line longer than the box can show is wider than it without measuring.
    const std::size_t limit = begin_ + long_run_ + 1;
    const std::size_t word_end = from < limit ? WordEnd(caption_, from, limit) : std::string_view::npos;
    const bool too_long = word_end == std::string_view::npos;
    if (begin_ != end_ &&
        (too_long || metrics_.TextWidth(font_, caption_.substr(begin_, word_end - begin_)) > width_)) {
      CloseLine(from);
      return from;  // the word starts the next line, if one is seen
    }
    if (!too_long) {
      end_ = word_end;
      return word_end;
    }
    // A word wider than the box stands alone on its line, cut where the box ends; its
    // end is looked for only when a line below it can still be seen.
    if (!LineFits(lines_.size() + 1)) {
      end_ = std::min(caption_.size(), limit);
      CloseLine(end_);
      return caption_.size();
    }
    end_ = WordEnd(caption_, from, caption_.size());
    return end_;
  }

  // Adds the open line, cut after the first character past the box's right edge, and
  // opens the next at `next_begin`.
  void CloseLine(std::size_t next_begin) {
    if (LineFits(lines_.size())) {
      const std::string_view uncut = caption_.substr(begin_, end_ - begin_);
      const std::string_view text = uncut.substr(0, LeadingRunReaching(metrics_, font_, uncut, width_ + 1).bytes);
      int x = 0;
      if (align_ == Align::Centre) x = std::max(0, (width_ - VisibleWidth(text, font_, metrics_)) / 2);
      lines_.push_back(TextLine{text, x, static_cast<int>(lines_.size()) * line_height_, uncut});
    }
    begin_ = end_ = next_begin;
  }

  std::string_view caption_;
  const FontStyle& font_;
  int width_;
  int height_;
  Align align_;
  const FontMetrics& metrics_;
  int line_height_;
  std::size_t long_run_;
  std::vector<TextLine> lines_;
  std::size_t begin_ = 0;  // the open line is [begin_, end_) of the caption
  std::size_t end_ = 0;
};

}  // namespace

std::vector<TextLine> LayoutLabelText(std::string_view caption, const FontStyle& font, int width, int height,
                                      Align align, const FontMetrics& metrics) {
  return LabelLayout(caption, font, width, height, align, metrics).Run();
}

}  // namespace zerathon
