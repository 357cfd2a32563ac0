#pragma once
// An RGB picture in floating point that painters draw on before it is encoded.
#include <cstdint>
#include <functional>
#include <vector>

#include "color.h"

namespace artgen {

class Mask;

class Canvas {
 public:
  Canvas(int width, int height, Rgb fill = {});

  int width() const { return width_; }
  int height() const { return height_; }

  Rgb& at(int x, int y) { return pixels_[static_cast<std::size_t>(y) * width_ + x]; }
  const Rgb& at(int x, int y) const { return pixels_[static_cast<std::size_t>(y) * width_ + x]; }
  bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

  // Sets every pixel from a function of the pixel centre.
  void Shade(const std::function<Rgb(float x, float y)>& shader);
  // Blends colour over the pixel with the given opacity; ignores pixels outside.
  void Blend(int x, int y, Rgb c, float alpha);
  // Adds light to the pixel; ignores pixels outside.
  void Add(int x, int y, Rgb c);

  // Blends a colour through a coverage mask of the same size.
  void Paint(const Mask& mask, Rgb c, float opacity = 1.0f);
  // Blends a per-pixel colour through a coverage mask of the same size.
  void Paint(const Mask& mask, const std::function<Rgb(float x, float y)>& shader, float opacity = 1.0f);
  // Adds light through a coverage mask.
  void Glow(const Mask& mask, Rgb c);

  // Smallest box average of this canvas by an integer factor (for supersampled painting).
  Canvas Downsampled(int factor) const;
  // Copies another canvas onto this one with its top-left corner at (x, y).
  void Place(const Canvas& other, int x, int y);

  // 8-bit RGB rows, top to bottom, clamped to [0, 1].
  std::vector<std::uint8_t> ToRgb8() const;

 private:
  int width_;
  int height_;
  std::vector<Rgb> pixels_;
};

}  // namespace artgen
