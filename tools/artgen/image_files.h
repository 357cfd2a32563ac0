#pragma once
// Encoders for the picture file formats the game reads: baseline JPEG and 24-bit BMP.
#include <cstdint>
#include <vector>

#include "canvas.h"

namespace artgen {

std::vector<std::uint8_t> EncodeJpeg(const Canvas& canvas, int quality = 92);
std::vector<std::uint8_t> EncodeBmp(const Canvas& canvas);

}  // namespace artgen
