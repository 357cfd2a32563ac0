#pragma once
// Scatters stars of varied size, brightness and tint over a picture.
#include <cstdint>

#include "canvas.h"

namespace artgen {

struct StarfieldStyle {
  float density = 1.0f;     // stars per 100 pixels
  float brightness = 1.0f;  // overall scale of the light
  float bright_share = 0.04f;  // share of stars that get a glow, the brightest with spikes
};

void AddStarfield(Canvas& canvas, std::uint32_t seed, const StarfieldStyle& style = {});

}  // namespace artgen
