#pragma once
// Pieces of city scenes: skies, clouds and towers with lit windows, fading with distance.
#include <cstdint>

#include "canvas.h"
#include "color.h"

namespace artgen {

// Fills the picture with a vertical sky gradient, from the top (0) to the bottom (1).
void PaintSky(Canvas& canvas, const Ramp& sky);
// Adds soft banks of cloud between the rows y0 and y1.
void AddClouds(Canvas& canvas, std::uint32_t seed, float y0, float y1, Rgb color, float amount);

enum class TowerTop { Flat, Dome, Mushroom, Spire };

struct Tower {
  float x = 0;       // centre
  float base = 0;    // ground row
  float width = 10;
  float height = 40;
  TowerTop top = TowerTop::Flat;
  Rgb body = {0.3f, 0.3f, 0.35f};
  Rgb windows = {1.0f, 0.85f, 0.5f};
  float lit = 0.5f;  // share of lit windows
  Rgb haze{};        // colour of the air the tower stands in
  float distance = 0;  // 0 near, 1 far: how much it fades into the haze
  std::uint32_t seed = 1;
};

void DrawTower(Canvas& canvas, const Tower& tower);

}  // namespace artgen
