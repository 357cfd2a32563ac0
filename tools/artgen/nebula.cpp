/*
 * Paints noise-driven gas that adds light to the canvas and dust that blends it toward a tint,
 * both sampled at pixel centres and limited by a position shape.
 */
#include "nebula.h"

#include <cmath>

#include "noise.h"

namespace artgen {

void AddNebula(Canvas& canvas, const NebulaStyle& s) {
  for (int y = 0; y < canvas.height(); ++y)
    for (int x = 0; x < canvas.width(); ++x) {
      const float fx = x + 0.5f, fy = y + 0.5f;
      const float mask = s.shape ? s.shape(fx, fy) : 1.0f;
      if (mask <= 0) continue;
      const float n = WarpedFbm(fx * s.scale, fy * s.scale, s.seed, s.warp, 7);
      // With n = 0.5, mask 1 and contrast 2, density is 0.25 and the added light 0.4 times
      // brightness.
      const float density = std::pow(SmoothStep(0.2f, 0.8f, n) * mask, s.contrast);
      canvas.Add(x, y, s.color(density) * (std::sqrt(density) * 0.8f * s.brightness));
    }
}

void AddDust(Canvas& canvas, std::uint32_t seed, float scale, const std::function<float(float, float)>& shape, Rgb tint) {
  for (int y = 0; y < canvas.height(); ++y)
    for (int x = 0; x < canvas.width(); ++x) {
      const float fx = x + 0.5f, fy = y + 0.5f;
      // The shape is called unguarded, so it must not be empty.
      const float m = shape(fx, fy);
      if (m <= 0) continue;
      const float n = Fbm(fx * scale, fy * scale, seed, 5);
      const float opacity = Clamp01(m * (0.55f + 0.9f * (n - 0.5f)));
      canvas.at(x, y) = Mix(canvas.at(x, y), tint, opacity);
    }
}

}  // namespace artgen
