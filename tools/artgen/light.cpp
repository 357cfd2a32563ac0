/*
 * Adds light to a canvas without masks: a Gaussian glow over a clipped square, a single point
 * spread over four pixels, and spikes built from many such points. Every function sums its light
 * into what is already on the canvas.
 */
#include "light.h"

#include <algorithm>
#include <cmath>

namespace artgen {

void AddGlow(Canvas& canvas, Vec2 centre, float radius, Rgb color, float halo) {
  // The square visited extends 6 radii when there is a halo and 3 when there is not. It is clipped
  // to the canvas.
  const float reach = radius * (halo > 0 ? 6.0f : 3.0f);
  const int x0 = std::max(0, static_cast<int>(centre.x - reach)), x1 = std::min(canvas.width() - 1, static_cast<int>(centre.x + reach));
  const int y0 = std::max(0, static_cast<int>(centre.y - reach)), y1 = std::min(canvas.height() - 1, static_cast<int>(centre.y + reach));
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) {
      const float d = Length(Vec2{x + 0.5f, y + 0.5f} - centre) / radius;
      float k = std::exp(-d * d);
      // d is measured in radii. At d = 1 the core gives about 0.37 and the default halo adds
      // 0.25/3 × 5/6 ≈ 0.07. The halo reaches zero at d = 6, the edge of the visited square.
      if (halo > 0) k += halo / (1.0f + d * d * 2.0f) * std::max(0.0f, 1.0f - d / 6.0f);
      canvas.Add(x, y, color * k);
    }
}

void AddPoint(Canvas& canvas, Vec2 centre, Rgb color) {
  // Pixel centres sit at +0.5. A point at (11, 10.5) therefore splits evenly between pixels 10 and
  // 11 of row 10. The four weights always sum to 1.
  const float fx = centre.x - 0.5f, fy = centre.y - 0.5f;
  const int ix = static_cast<int>(std::floor(fx)), iy = static_cast<int>(std::floor(fy));
  const float tx = fx - static_cast<float>(ix), ty = fy - static_cast<float>(iy);
  canvas.Add(ix, iy, color * ((1 - tx) * (1 - ty)));
  canvas.Add(ix + 1, iy, color * (tx * (1 - ty)));
  canvas.Add(ix, iy + 1, color * ((1 - tx) * ty));
  canvas.Add(ix + 1, iy + 1, color * (tx * ty));
}

void AddSpikes(Canvas& canvas, Vec2 centre, float length, Rgb color, int rays, float angle) {
  for (int r = 0; r < rays; ++r) {
    const float a = angle + kPi * static_cast<float>(r) / static_cast<float>(rays) * 2.0f;
    const Vec2 dir{std::cos(a), std::sin(a)};
    // Takes two samples per pixel of length. i starts at 1 so the centre gets nothing, and the
    // quadratic fade reaches 0 at the tip.
    const int steps = static_cast<int>(length * 2);
    for (int i = 1; i <= steps; ++i) {
      const float t = static_cast<float>(i) / static_cast<float>(steps);
      const float fade = (1 - t) * (1 - t);
      AddPoint(canvas, centre + dir * (t * length), color * (fade * 0.5f));
    }
  }
}

}  // namespace artgen
