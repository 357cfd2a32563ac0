#pragma once
// Reduces a picture to a few colours (median cut) for the palette images of the icon.
#include <array>
#include <cstdint>
#include <vector>

#include "canvas.h"

namespace artgen {

using Rgb8 = std::array<std::uint8_t, 3>;

struct IndexedImage {
  int width = 0;
  int height = 0;
  std::vector<Rgb8> palette;          // at most the requested number of colours
  std::vector<std::uint8_t> indices;  // row-major, top row first
};

// Picks up to max_colors colours by median cut and maps each pixel to the nearest.
IndexedImage Quantize(const Canvas& canvas, int max_colors);

}  // namespace artgen
