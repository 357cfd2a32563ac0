// Draws ship designs: placing them in a picture, as blue line art, and as painted hulls.
#include <algorithm>
#include <cmath>

#include "light.h"
#include "mask.h"
#include "noise.h"
#include "ship_design.h"

namespace artgen {

Projection FitInto(const ShipDesign& ship, float x, float y, float w, float h, float margin) {
  // The bounds are taken from hull points only. Details, windows and engines are not measured.
  float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
  for (const Contour& c : ship.hull)
    for (Vec2 p : c) x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
  // Uses a single scale set by the tighter axis. A 1.0 × 0.84 hull in a 100 × 60 box with margin 5
  // gets min(90, 50/0.84) ≈ 59.5.
  const float scale = std::min((w - 2 * margin) / (x1 - x0), (h - 2 * margin) / (y1 - y0));
  // Moves the centre of the bounding box onto the centre of the box.
  const Vec2 offset{x + w / 2 - (x0 + x1) / 2 * scale, y + h / 2 - (y0 + y1) / 2 * scale};
  return [=](Vec2 p) { return p * scale + offset; };
}

ShipDesign Projected(const ShipDesign& ship, const Projection& to_picture) {
  // The list is taken by value, so the result is a transformed copy and the source design is left
  // alone.
  auto all = [&](std::vector<Contour> list) {
    for (Contour& c : list)
      for (Vec2& p : c) p = to_picture(p);
    return list;
  };
  ShipDesign out{all(ship.hull), all(ship.details), ship.windows, ship.engines};
  for (Vec2& p : out.windows) p = to_picture(p);
  for (Vec2& p : out.engines) p = to_picture(p);
  return out;
}

void DrawLineArt(Canvas& canvas, const ShipDesign& ship) {
  Mask lines(canvas.width(), canvas.height());
  for (const Contour& c : ship.hull) lines.Stroke(c, 1.15f, true);
  // Only details with more than four points are stroked closed, so short seams stay open while
  // rings and outlines close.
  for (const Contour& c : ship.details) lines.Stroke(c, 0.8f, c.size() > 4);
  for (Vec2 e : ship.engines) lines.Stroke(Circle(e, 1.6f, 16), 0.8f, true);
  // A blurred copy of the lines is glowed first, and the sharp lines are painted over it.
  Mask glow = lines;
  glow.Blur(2, 2);
  canvas.Glow(glow, Hex(0x1E5AFF) * 0.9f);
  canvas.Paint(lines, Hex(0x7DBBFF));
}

void DrawShadedShip(Canvas& canvas, const ShipDesign& ship, const HullPaint& paint) {
  const int w = canvas.width(), h = canvas.height();
  const Vec2 towards_light{std::cos(paint.light_angle), std::sin(paint.light_angle)};
  for (std::size_t i = 0; i < ship.hull.size(); ++i) {
    const Contour& part = ship.hull[i];
    float lo = 1e9f, hi = -1e9f;
    // lo and hi are the extent of this part along the light direction.
    for (Vec2 p : part) lo = std::min(lo, Dot(p, towards_light)), hi = std::max(hi, Dot(p, towards_light));
    Mask body(w, h);
    body.Fill(part);
    const std::uint32_t seed = 900u + static_cast<std::uint32_t>(i);
    canvas.Paint(body, [&](float x, float y) {
      // t is 1 at the edge nearest the light and 0 at the far edge. The floor of 1 on the span
      // avoids dividing by zero for very thin parts.
      const float t = Clamp01((Dot(Vec2{x, y}, towards_light) - lo) / std::max(hi - lo, 1.0f));
      const float plating = 0.85f + 0.3f * Fbm(x * 0.25f, y * 0.25f, seed, 3);
      // The highlight peaks at t = 0.78 and falls to e^-1 of its peak at t = 0.68 and 0.88.
      const float sheen = std::exp(-(t - 0.78f) * (t - 0.78f) / 0.01f) * 0.25f;
      // The base colour runs from 0.15 to 0.95 of the way from dark to light, squared so the
      // shading stays dark longer.
      return Mix(paint.dark, paint.light, 0.15f + 0.8f * t * t) * plating + Rgb{sheen, sheen, sheen};
    });
    Mask edge(w, h);
    edge.Stroke(part, 0.9f, true);
    // Each part is outlined straight after its fill, so later parts cover the outlines of earlier
    // ones.
    canvas.Paint(edge, paint.dark * 0.6f, 0.8f);
  }
  Mask seams(w, h);
  for (const Contour& c : ship.details) seams.Stroke(c, 0.7f, c.size() > 4);
  canvas.Paint(seams, paint.dark * 0.7f, 0.6f);
  // Windows and engines are drawn after the seams so they lie on top.
  for (Vec2 p : ship.windows) AddPoint(canvas, p, Hex(0xFFE7A8) * 0.9f);
  for (Vec2 p : ship.engines) {
    AddGlow(canvas, p, 1.8f, paint.engine * 1.1f, 0.5f);
    AddPoint(canvas, p, Hex(0xFFFFFF) * 0.8f);
  }
}

}  // namespace artgen
