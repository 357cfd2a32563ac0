/*
 * Shades a lit sphere onto the canvas, pixel by pixel, inside a box around the centre that is wide
 * enough for the haze. Each pixel is sampled on a 3×3 grid. Every sample inside the disc gets a
 * view-space normal, which is turned into the sphere's own frame to look up the albedo, then lit
 * with a soft Lambert terminator, limb darkening, ambient light and an optional rim glow. The
 * share of samples inside becomes the blend alpha. The outer haze is added afterwards.
 */
#include "sphere.h"

#include <algorithm>
#include <cmath>

namespace artgen {

void PaintSphere(Canvas& canvas, const SphereStyle& s) {
  const Vec3 light = Normalized(s.light);
  // This bounds the haze as well as the disc: with radius 10 and width 0.08 it is 10 × 1.24 + 2 =
  // 14.4 px, where the falloff is already near e^-3.
  const float reach = s.radius * (1.0f + s.atmosphere_width * 3.0f) + 2.0f;
  const int x0 = std::max(0, static_cast<int>(s.centre.x - reach)), x1 = std::min(canvas.width() - 1, static_cast<int>(s.centre.x + reach));
  const int y0 = std::max(0, static_cast<int>(s.centre.y - reach)), y1 = std::min(canvas.height() - 1, static_cast<int>(s.centre.y + reach));
  // A black atmosphere turns off both the rim glow and the haze.
  const bool has_atmosphere = Luma(s.atmosphere) > 0;
  const float cs = std::cos(s.spin), ss = std::sin(s.spin), ct = std::cos(s.tilt), st = std::sin(s.tilt);
  constexpr int kSub = 3;
  for (int py = y0; py <= y1; ++py)
    for (int px = x0; px <= x1; ++px) {
      Rgb sum{};
      float covered = 0;
      for (int sy = 0; sy < kSub; ++sy)
        for (int sx = 0; sx < kSub; ++sx) {
          // Samples sit at the centres of the sub-cells, at offsets 1/6, 1/2 and 5/6 of a pixel.
          const float fx = (static_cast<float>(px) + (sx + 0.5f) / kSub - s.centre.x);
          const float fy = (static_cast<float>(py) + (sy + 0.5f) / kSub - s.centre.y);
          float r = s.radius;
          if (s.outline) r *= s.outline(std::atan2(fy, fx));
          const float nx = fx / r, ny = fy / r, d2 = nx * nx + ny * ny;
          if (d2 >= 1.0f) continue;
          const Vec3 n{nx, ny, std::sqrt(1.0f - d2)};
          // The surface point in the sphere's own frame: undo tilt, then spin.
          const Vec3 t{n.x, n.y * ct - n.z * st, n.y * st + n.z * ct};
          const Vec3 p{t.x * cs + t.z * ss, t.y, -t.x * ss + t.z * cs};
          const float lambert = std::max(0.0f, Dot(n, light));
          // A soft terminator, and the limb darkening of a real disc.
          const float lit = SmoothStep(-0.08f, 0.35f, lambert) * (0.35f + 0.65f * lambert);
          const float limb = 1.0f - s.limb_darkening * (1.0f - n.z);
          Rgb c = s.albedo(p) * (lit * limb + s.ambient);
          if (has_atmosphere) {
            const float fres = std::pow(1.0f - n.z, 3.0f);
            c = c + s.atmosphere * (fres * SmoothStep(-0.3f, 0.4f, Dot(n, light)));
          }
          sum = sum + c;
          covered += 1;
        }
      // If 6 of the 9 samples fall inside, alpha is 0.667 and the colour is the mean of those 6
      // alone.
      const float a = covered / (kSub * kSub);
      if (a > 0) canvas.Blend(px, py, sum * (1.0f / covered), a);
      if (has_atmosphere) {
        // Haze outside the disc, on the lit side.
        const Vec2 d{static_cast<float>(px) + 0.5f - s.centre.x, static_cast<float>(py) + 0.5f - s.centre.y};
        // Distance is measured in radii.
        const float dist = Length(d) / s.radius;
        if (dist > 0.98f) {
          // Just inside the edge this exceeds 1 (e^0.25 ≈ 1.28 at 0.98), so the min() caps it.
          const float fall = std::exp(-(dist - 1.0f) / s.atmosphere_width);
          // Screen-plane cosine between the pixel's direction and the light.
          const float side = SmoothStep(-0.4f, 0.6f, (d.x * light.x + d.y * light.y) / Length(d));
          canvas.Add(px, py, s.atmosphere * (std::min(1.0f, fall) * side * 0.8f));
        }
      }
    }
}

}  // namespace artgen
