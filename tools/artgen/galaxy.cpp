/*
 * Paints a spiral galaxy additively onto the canvas in two passes. The first pass maps every pixel
 * into the galaxy's own tilted plane. It then sums a round bulge, an exponential disc, logarithmic
 * spiral arms broken up by noise, and dust that darkens everything beneath it. The second pass
 * scatters 60 seeded star knots onto the arm crests, using the inverse of the same plane mapping
 * so that the knots land on the painted arms.
 */
#include "galaxy.h"

#include <algorithm>
#include <cmath>

#include "light.h"
#include "noise.h"

namespace artgen {

void AddGalaxy(Canvas& canvas, const GalaxyStyle& g) {
  const float ca = std::cos(g.angle), sa = std::sin(g.angle);
  // The axis ratio has a floor so that the division for v stays finite even when a style asks for
  // a fully edge-on view.
  const float incl = std::max(g.inclination, 0.04f);
  const float reach = g.radius * 1.3f;
  for (int y = 0; y < canvas.height(); ++y)
    for (int x = 0; x < canvas.width(); ++x) {
      const float dx = x + 0.5f - g.centre.x, dy = y + 0.5f - g.centre.y;
      // A pixel is skipped only when it lies beyond reach on both axes, so only the corners of the
      // square around the centre are left out.
      if (std::fabs(dx) > reach && std::fabs(dy) > reach) continue;
      // Into the galaxy's own plane.
      const float u = (dx * ca + dy * sa) / g.radius;
      const float v = (-dx * sa + dy * ca) / (g.radius * incl);
      const float r = std::sqrt(u * u + v * v);
      // The bulge is round whatever the inclination.
      const float rs = std::sqrt(dx * dx + dy * dy) / g.radius;
      const float bulge = std::exp(-rs * rs / 0.005f) + 0.25f * std::exp(-rs * rs / 0.03f);
      // Beyond 1.4 radii in the plane, only the bulge contributes.
      if (r > 1.4f) {
        canvas.Add(x, y, g.core * (bulge * 1.1f * g.brightness));
        continue;
      }
      const float theta = std::atan2(v, u);
      // An arm crest lies wherever this value is a multiple of 2π. With 2 arms and twist 3 it
      // reduces to 2θ − 3·ln(r + 0.05) − rotation.
      const float spiral = theta * static_cast<float>(g.arms) - g.twist * std::log(r + 0.05f) * static_cast<float>(g.arms) / 2 - g.rotation;
      const float arm_wave = 0.5f + 0.5f * std::cos(spiral);
      const float clump = Fbm(u * 6.0f + 10, v * 6.0f + 10, g.seed, 5);
      const float arms = std::pow(arm_wave, 2.0f) * (0.5f + clump) * SmoothStep(0.05f, 0.3f, r);
      const float disc = std::exp(-r * 2.6f);
      // Seen edge-on, the disc is thin and its dust sits along the middle.
      Rgb c = g.core * (disc * 0.35f) + Mix(g.arm, g.core, std::exp(-r * 4)) * (arms * disc * 1.8f);
      const float dust_wave = std::pow(0.5f + 0.5f * std::cos(spiral + 0.6f), 4.0f) * SmoothStep(0.1f, 0.35f, r);
      float dust = g.dust * dust_wave * (0.4f + clump) * std::exp(-r * 1.5f);
      // For nearly edge-on views a thin lane is added along the major axis. The stronger of the
      // two dust terms wins.
      if (incl < 0.35f) {
        const float mid = std::fabs(-dx * sa + dy * ca) / g.radius;
        dust = std::max(dust, g.dust * std::exp(-mid * mid / 0.0016f) * SmoothStep(0.9f, 0.15f, r) *
                                  (0.6f + 0.8f * clump));
      }
      c = (c * SmoothStep(1.4f, 0.9f, r) + g.core * (bulge * 1.1f)) * (1.0f - Clamp01(dust));
      canvas.Add(x, y, c * g.brightness);
    }
  // Knots of young stars along the arms.
  Random rng(g.seed * 7919u + 3u);
  for (int i = 0; i < 60; ++i) {
    const float r = 0.25f + 0.7f * rng.Unit();
    const float arm = static_cast<float>(rng.Below(std::max(g.arms, 1)));
    // This solves the crest condition for θ at radius r for the chosen arm, then adds a scatter of
    // up to a quarter radian.
    const float theta = (g.rotation + 2 * kPi * arm + g.twist * std::log(r + 0.05f) * static_cast<float>(g.arms) / 2) /
                            static_cast<float>(g.arms) + rng.Range(-0.25f, 0.25f);
    const float u = r * std::cos(theta), v = r * std::sin(theta) * incl;
    const Vec2 p{g.centre.x + (u * ca - v * sa) * g.radius, g.centre.y + (u * sa + v * ca) * g.radius};
    const Rgb tint = rng.Unit() < 0.3f ? Rgb{1.0f, 0.55f, 0.75f} : Rgb{0.7f, 0.85f, 1.0f};
    AddPoint(canvas, p, tint * (g.brightness * rng.Range(0.15f, 0.5f) * std::exp(-r)));
  }
}

}  // namespace artgen
