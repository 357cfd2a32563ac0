#pragma once
// Writes a Windows icon file of palette images, the way the program icon is stored.
#include <cstdint>
#include <vector>

#include "canvas.h"

namespace artgen {

struct IconImage {
  const Canvas* pixels;  // square, at most 256 wide
  int colors;            // 16 or 256: 4 or 8 bits per pixel
};

// Every image becomes one icon entry, in the given order, fully opaque.
std::vector<std::uint8_t> EncodeIco(const std::vector<IconImage>& images);

}  // namespace artgen
