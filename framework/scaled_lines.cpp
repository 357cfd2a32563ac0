#include "framework/scaled_lines.h"

#include <algorithm>

#include "framework/text_edit.h"
#include "framework/text_fit.h"

namespace zerathon {
namespace {

std::string_view WithoutTrailingBlanks(std::string_view line) {
  const std::size_t last = line.find_last_not_of(' ');
  return last == std::string_view::npos ? std::string_view() : line.substr(0, last + 1);
}

// The start of `line` that the scaled face draws into `room` device pixels, and one
// character more: the character that crosses the edge is shaped and kerned as in the
// uncut line, and one leaning back over it still shows. Right-to-left text would lose
// its left end to a cut in typed order: such a line is drawn whole, up to as many
// characters as the room could ever show.
std::string_view CutAtScale(std::string_view line, const FontStyle& font, int room, const FontMetrics& scaled) {
  std::size_t most = std::min(line.size(), VisibleBytesLimit(room));
  while (most > 0 && most < line.size() && (static_cast<unsigned char>(line[most]) & 0xC0) == 0x80) --most;
  if (!scaled.DrawnInOrder(font, line.substr(0, most))) return line.substr(0, most);
  const TextRun run = LeadingRunReaching(scaled, font, line, room + 1);
  if (!run.reaches || run.bytes >= line.size()) return line.substr(0, run.bytes);
  return line.substr(0, NextBoundary(line, run.bytes));
}

}  // namespace

std::vector<ScaledLine> PlaceLinesAtScale(std::span<const TextLine> lines, const FontStyle& font, const Rect& box,
                                          Align align, const DisplayProjection& projection,
                                          const FontMetrics& display, const FontMetrics& scaled) {
  const Rect device_box = projection.ToDevice(box);
  std::vector<ScaledLine> placed;
  placed.reserve(lines.size());
  for (const TextLine& line : lines) {
    const std::string_view visible = WithoutTrailingBlanks(line.text);
    if (visible.empty()) continue;
    ScaledLine out;
    out.at = {projection.DeviceX(box.left + line.x) - device_box.left,
              projection.DeviceY(box.top + line.y) - device_box.top};
    const bool fits = line.x + display.TextWidth(font, visible) <= box.width;
    if (!fits) {
      out.text = CutAtScale(WithoutTrailingBlanks(line.uncut), font, device_box.width - out.at.x, scaled);
    } else if (align == Align::Centre) {
      // Centred by the width as drawn, which may differ from the display's by rounding.
      out.text = visible;
      out.room = device_box.width;
      out.at.x = std::max(0, (device_box.width - scaled.FittedWidth(font, visible, out.room)) / 2);
    } else {
      out.text = visible;
      out.room = std::max(1, device_box.width - out.at.x);
    }
    placed.push_back(out);
  }
  return placed;
}

}  // namespace zerathon
