#pragma once
// Label text layout: breaks a caption into lines inside a label's box by the game's
// rule (blanks measured like characters, so a long run of them pushes the next word
// onto a new line; leading blanks indent; words never split) and places each line.
// It measures through FontMetrics and draws nothing.
#include <cstddef>
#include <string_view>
#include <vector>

#include "framework/element_def.h"
#include "framework/font.h"

namespace zerathon {

// Text measurement, the one thing layout needs from a font. The presentation
// implements it with real faces; tests use a fake with fixed advances.
class FontMetrics {
 public:
  virtual ~FontMetrics() = default;
  // Width in pixels of a run of UTF-8 text drawn in the font.
  virtual int TextWidth(const FontStyle& font, std::string_view utf8) const = 0;
  // Distance in pixels from one line's top to the next.
  virtual int LineHeight(const FontStyle& font) const = 0;
  // Width of a run drawn to fit `room` pixels. Faces opened at a window's scale can
  // come out a little wider than the scale, by rounding; they are then set narrower
  // across until the run fits. By default, and where nothing narrower fits, the plain
  // width.
  virtual int FittedWidth(const FontStyle& font, std::string_view utf8, int room) const {
    (void)room;
    return TextWidth(font, utf8);
  }
  // Where the caret before byte `at` of a line is drawn, in pixels from the line's left
  // edge: just after the character before it, on the side that character reads towards
  // (left of it in right-to-left text). By default every line reads left to right.
  virtual int CaretX(const FontStyle& font, std::string_view line, std::size_t at) const {
    return TextWidth(font, line.substr(0, at));
  }
  // Whether a line is drawn in the order of its characters throughout.
  virtual bool DrawnInOrder(const FontStyle& font, std::string_view line) const {
    (void)font;
    (void)line;
    return true;
  }
};

struct TextLine {
  std::string_view text;   // a view into the caption, blanks included
  int x = 0;               // offset from the box's left edge
  int y = 0;               // offset from the box's top edge
  std::string_view uncut;  // the line as broken, before `text` was cut at the box's edge
};

// Lines of `caption` that start inside a box of `width` x `height`: lines below the
// box are never laid out; a line reaching past the bottom is left for the drawing to
// clip; a line wider than the box ends after the first character past its right edge.
// A word wider than the box stands alone on its line. The cost follows the box, not
// the caption's length.
std::vector<TextLine> LayoutLabelText(std::string_view caption, const FontStyle& font, int width,
                                      int height, Align align, const FontMetrics& metrics);

}  // namespace zerathon
