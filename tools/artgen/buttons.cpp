// The small picture buttons: check mark, no-entry sign, starship button, and the empty cargo picture.
#include <cmath>

#include "mask.h"
#include "painters.h"

namespace artgen {
namespace {

// A bright blue face lit from above, framed by a darker bevelled edge.
Canvas BlueButton(int w, int h) {
  Canvas c(w, h);
  const float edge = std::max(1.0f, std::min(w, h) / 12.0f);
  c.Shade([&](float x, float y) {
    const float d = std::min({x, y, w - x, h - y});  // distance to the border
    const float v = y / static_cast<float>(h);
    Rgb face = Mix(Hex(0x5AB2FF), Hex(0x1766E0), v);
    if (d < edge) {
      const bool lit = (x < y && x < h - y) || (y < x && y < w - x);  // top and left sides catch the light
      face = lit ? Hex(0x2F6FCC) : Hex(0x0B2E7A);
    }
    return face;
  });
  return c;
}

}  // namespace

Canvas PaintCheckMark(int w, int h) {
  Canvas c = BlueButton(w, h);
  const float cx = w / 2.0f, cy = h / 2.0f, s = h / 29.0f;
  const Contour tick = {{cx - 8 * s, cy + 0.5f * s}, {cx - 2.5f * s, cy + 7 * s}, {cx + 9 * s, cy - 7.5f * s}};
  c.Paint(Mask(w, h).Stroke(tick, 4.2f * s), Rgb{});
  return c;
}

Canvas PaintNoEntry(int w, int h) {
  Canvas c = BlueButton(w, h);
  const float cx = w / 2.0f, cy = h / 2.0f, r = h * 0.33f;
  Mask sign(w, h);
  sign.Stroke(Circle({cx, cy}, r), h / 10.0f, true);
  const float k = r * 0.7071f;
  sign.Stroke({{cx - k, cy - k}, {cx + k, cy + k}}, h / 10.0f);
  c.Paint(sign, Rgb{});
  return c;
}

Canvas PaintStarshipButton(int w, int h) {
  Canvas c = BlueButton(w, h);
  const float cx = w / 2.0f, cy = h / 2.0f, s = std::min(w, h) * 0.28f;
  c.Paint(Mask(w, h).Fill(Contour{{cx - s, cy}, {cx + s * 0.8f, cy - s * 1.25f}, {cx + s * 0.8f, cy + s * 1.25f}}), Rgb{});
  return c;
}

Canvas PaintCargoEmpty(int w, int h) { return Canvas(w, h); }

}  // namespace artgen
