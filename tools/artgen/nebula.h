#pragma once
// Glowing gas and dark dust clouds made from warped fractal noise.
#include <cstdint>
#include <functional>

#include "canvas.h"

namespace artgen {

struct NebulaStyle {
  std::uint32_t seed = 1;
  float scale = 0.03f;  // noise frequency per pixel
  float warp = 1.0f;
  float brightness = 1.0f;
  float contrast = 2.0f;  // higher gives thinner, wispier gas
  // Colour by density in [0, 1]: thin gas at 0, dense glowing knots at 1.
  std::function<Rgb(float)> color;
  // Where the cloud may be, from 0 (none) to 1 (full), by pixel position; null for everywhere.
  std::function<float(float x, float y)> shape;
};

// Adds the glowing gas to the picture.
void AddNebula(Canvas& canvas, const NebulaStyle& style);
// Dims the picture where dark dust lies: opacity from 0 to 1 by pixel position.
void AddDust(Canvas& canvas, std::uint32_t seed, float scale, const std::function<float(float x, float y)>& shape,
             Rgb tint = {});

}  // namespace artgen
