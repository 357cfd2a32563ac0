#pragma once
// Encoders for the picture file formats: baseline JPEG and 24-bit BMP for the game,
// PNG with transparency for the desktop's icons.
#include <cstdint>
#include <vector>

#include "canvas.h"

namespace artgen {

std::vector<std::uint8_t> EncodeJpeg(const Canvas& canvas, int quality = 92);
std::vector<std::uint8_t> EncodeBmp(const Canvas& canvas);
// An RGBA PNG: colour painted over black, and opacity as grey of the same size.
std::vector<std::uint8_t> EncodePng(const Canvas& colour_over_black, const Canvas& opacity);

}  // namespace artgen
