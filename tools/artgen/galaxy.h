#pragma once
// Spiral galaxies at any inclination: bulge, disc, arms with knots of young stars, dust lanes.
#include <cstdint>

#include "canvas.h"
#include "geometry.h"

namespace artgen {

struct GalaxyStyle {
  Vec2 centre;
  float radius = 40;       // extent of the disc
  float angle = 0;         // position angle of the major axis, radians
  float inclination = 1;   // minor/major axis ratio: 1 face-on, near 0 edge-on
  int arms = 2;
  float twist = 3.0f;      // how tightly the arms wind
  float rotation = 0;      // turns the arm pattern
  float brightness = 1.0f;
  Rgb core = {1.0f, 0.9f, 0.7f};
  Rgb arm = {0.55f, 0.7f, 1.0f};
  std::uint32_t seed = 1;
  float dust = 0.6f;       // strength of the dark lanes
};

void AddGalaxy(Canvas& canvas, const GalaxyStyle& style);

}  // namespace artgen
