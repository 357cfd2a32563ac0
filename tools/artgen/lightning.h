#pragma once
// Branching, jagged lines of light: the ion storm's discharges and the white burst's filaments.
#include <cstdint>

#include "canvas.h"
#include "geometry.h"

namespace artgen {

struct BoltStyle {
  float jitter = 0.35f;      // sideways displacement relative to segment length
  float branching = 0.35f;   // chance of a side branch at each joint
  int depth = 3;             // levels of branches
  float width = 1.2f;        // core width in pixels
  Rgb core = {1, 1, 1};
  Rgb glow = {0.6f, 0.3f, 1.0f};
  float glow_radius = 3;
};

// Draws a bolt from start to end with branches, lit additively.
void AddBolt(Canvas& canvas, Vec2 start, Vec2 end, std::uint32_t seed, const BoltStyle& style);

}  // namespace artgen
