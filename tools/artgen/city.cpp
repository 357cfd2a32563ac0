/*
 * Draws the parts of a city scene. PaintSky sets every pixel from a vertical ramp. AddClouds
 * blends noise-shaped cloud into a band of rows. DrawTower fills a body plus one of four roof
 * shapes, shades it toward the haze by distance, and scatters windows on a grid. The windows come
 * from a generator seeded with the tower's own seed.
 */
#include "city.h"

#include <algorithm>
#include <cmath>

#include "mask.h"
#include "noise.h"

namespace artgen {

void PaintSky(Canvas& canvas, const Ramp& sky) {
  canvas.Shade([&](float, float y) { return sky(y / static_cast<float>(canvas.height())); });
}

void AddClouds(Canvas& canvas, std::uint32_t seed, float y0, float y1, Rgb color, float amount) {
  for (int y = std::max(0, static_cast<int>(y0)); y < std::min(canvas.height(), static_cast<int>(y1)); ++y)
    for (int x = 0; x < canvas.width(); ++x) {
      // The band weight is a sine arch: 0 at y0 and y1 and 1 midway, so the clouds thin out toward
      // both edges of the band.
      const float band = std::sin(kPi * (y - y0) / (y1 - y0));
      const float n = Fbm(x * 0.02f, y * 0.06f, seed, 5);
      // Only noise above 0.45 shows, reaching full strength at 0.7.
      const float a = SmoothStep(0.45f, 0.7f, n) * band * amount;
      // The cloud colour is scaled from 1.2 at y0 down to 0.8 at y1, so the tops of the clouds are
      // brighter.
      canvas.at(x, y) = Mix(canvas.at(x, y), color * (0.8f + 0.4f * (1 - (y - y0) / (y1 - y0))), a);
    }
}

void DrawTower(Canvas& canvas, const Tower& t) {
  const int w = canvas.width(), h = canvas.height();
  const float left = t.x - t.width / 2, top = t.base - t.height;
  Mask shape(w, h);
  // The body runs one row past the base so it meets the ground without a gap.
  shape.Fill(Rect(left, top, t.width, t.height + 1));
  switch (t.top) {
    case TowerTop::Flat:
      break;
    case TowerTop::Dome:
      shape.Fill(Ellipse({t.x, top}, t.width / 2, t.width * 0.45f));
      break;
    case TowerTop::Mushroom:
      // The mushroom cap is 3.2 tower widths across and overhangs the body on both sides.
      shape.Fill(Ellipse({t.x, top}, t.width * 1.6f, t.width * 0.55f));
      break;
    case TowerTop::Spire:
      shape.Fill(Contour{{left, top + 1}, {t.x, top - t.width * 1.5f}, {left + t.width, top + 1}});
      break;
  }
  // A tower at distance 1 takes 80% of the haze colour.
  const float fade = t.distance * 0.8f;
  canvas.Paint(shape, [&](float x, float) {
    // The body is scaled by 1.15 at its left edge and 0.65 at its right, so the towers look lit
    // from the left.
    const float side = Clamp01((x - left) / std::max(t.width, 1.0f));
    return Mix(t.body * (1.15f - 0.5f * side), t.haze, fade);
  });
  // Windows on a grid, some lit.
  Random rng(t.seed);
  const float cell = std::max(2.0f, t.width / 6.0f);
  // The window rows are 1.3 cells apart and the columns one cell apart, with the cell at least 2
  // pixels.
  for (float y = top + cell; y < t.base - cell * 0.5f; y += cell * 1.3f)
    for (float x = left + cell * 0.6f; x < left + t.width - cell * 0.6f; x += cell) {
      // A window is drawn only when the draw does not exceed t.lit.
      if (rng.Unit() > t.lit) continue;
      const float glow = rng.Range(0.6f, 1.1f) * (1 - fade);
      // Each window is a one-pixel-wide vertical strip half a cell tall, dimmed by the same fade
      // as the body.
      for (int dy = 0; dy < std::max(1, static_cast<int>(cell * 0.5f)); ++dy)
        canvas.Blend(static_cast<int>(x), static_cast<int>(y) + dy, t.windows * glow, 0.9f * (1 - fade));
    }
}

}  // namespace artgen
