#pragma once
// Where a label's lines go when its text is drawn by faces opened at a window's scale.
// The lines break where they do at the display's own size. A line that fits its box
// there is given the box's room on the device, and the scaled faces are set to fit it
// (FontMetrics::FittedWidth); a line cut at the box's edge is cut again where the
// scaled face passes that edge, so it shows what the uncut line would. It measures
// through FontMetrics and draws nothing.
#include <span>
#include <string_view>
#include <vector>

#include "framework/display_projection.h"
#include "framework/element_def.h"
#include "framework/font.h"
#include "framework/text_layout.h"

namespace zerathon {

struct ScaledLine {
  std::string_view text;  // what to draw: without the blanks at its end
  Point at;               // device pixels from the box's device top-left corner
  int room = 0;           // device pixels it is drawn to fit; 0 for a line cut at the edge
};

// `lines` as LayoutLabelText laid out `box` (on the display) with `display` metrics;
// `scaled` measures the faces drawn through `projection`, in device pixels.
std::vector<ScaledLine> PlaceLinesAtScale(std::span<const TextLine> lines, const FontStyle& font, const Rect& box,
                                          Align align, const DisplayProjection& projection,
                                          const FontMetrics& display, const FontMetrics& scaled);

}  // namespace zerathon
