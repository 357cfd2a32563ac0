/*
 * Implements Canvas as a row-major grid of floating-point Rgb pixels. Shade and Place overwrite
 * pixels, Paint and Blend move pixels toward a colour by coverage, and Add and Glow add light.
 * None of them clamp, so values can leave [0, 1] until ToRgb8 clamps them on output. Paint and
 * Glow read the mask at every canvas pixel, so a mask must cover the whole canvas.
 */
#include "canvas.h"

#include <cmath>

#include "mask.h"

namespace artgen {

Canvas::Canvas(int width, int height, Rgb fill)
    : width_(width), height_(height), pixels_(static_cast<std::size_t>(width) * height, fill) {}

void Canvas::Shade(const std::function<Rgb(float, float)>& shader) {
  for (int y = 0; y < height_; ++y)
    for (int x = 0; x < width_; ++x) at(x, y) = shader(x + 0.5f, y + 0.5f);
}

// Coverage above 1 is capped so Mix cannot overshoot past the colour, and zero or negative alpha
// leaves the pixel untouched.
void Canvas::Blend(int x, int y, Rgb c, float alpha) {
  if (!Contains(x, y) || alpha <= 0) return;
  Rgb& p = at(x, y);
  p = Mix(p, c, std::min(alpha, 1.0f));
}

void Canvas::Add(int x, int y, Rgb c) {
  if (!Contains(x, y)) return;
  at(x, y) = at(x, y) + c;
}

void Canvas::Paint(const Mask& mask, Rgb c, float opacity) {
  for (int y = 0; y < height_; ++y)
    for (int x = 0; x < width_; ++x) {
      // Opacity scales the mask's coverage, and pixels with no coverage are skipped.
      const float a = mask.at(x, y) * opacity;
      if (a > 0) at(x, y) = Mix(at(x, y), c, std::min(a, 1.0f));
    }
}

void Canvas::Paint(const Mask& mask, const std::function<Rgb(float, float)>& shader, float opacity) {
  for (int y = 0; y < height_; ++y)
    for (int x = 0; x < width_; ++x) {
      const float a = mask.at(x, y) * opacity;
      // The shader is called only where coverage is positive, at the pixel centre, so an expensive
      // shader costs nothing outside the mask.
      if (a > 0) at(x, y) = Mix(at(x, y), shader(x + 0.5f, y + 0.5f), std::min(a, 1.0f));
    }
}

void Canvas::Glow(const Mask& mask, Rgb c) {
  for (int y = 0; y < height_; ++y)
    for (int x = 0; x < width_; ++x) {
      const float a = mask.at(x, y);
      if (a > 0) at(x, y) = at(x, y) + c * a;
    }
}

// The output size is truncated, so rows and columns past the last whole block are dropped: 101x50
// by 2 gives 50x25 and ignores the last column.
Canvas Canvas::Downsampled(int factor) const {
  Canvas out(width_ / factor, height_ / factor);
  const float norm = 1.0f / static_cast<float>(factor * factor);
  for (int y = 0; y < out.height_; ++y)
    for (int x = 0; x < out.width_; ++x) {
      Rgb sum;
      for (int dy = 0; dy < factor; ++dy)
        for (int dx = 0; dx < factor; ++dx) sum = sum + at(x * factor + dx, y * factor + dy);
      out.at(x, y) = sum * norm;
    }
  return out;
}

// Pixels falling outside this canvas are clipped, and those inside are replaced rather than
// blended.
void Canvas::Place(const Canvas& other, int x0, int y0) {
  for (int y = 0; y < other.height_; ++y)
    for (int x = 0; x < other.width_; ++x)
      if (Contains(x0 + x, y0 + y)) at(x0 + x, y0 + y) = other.at(x, y);
}

std::vector<std::uint8_t> Canvas::ToRgb8() const {
  std::vector<std::uint8_t> out;
  out.reserve(pixels_.size() * 3);
  // Each channel is clamped, scaled and rounded: 0.5 becomes 127.5 and rounds to 128.
  auto byte = [](float v) { return static_cast<std::uint8_t>(std::lround(Clamp01(v) * 255.0f)); };
  for (const Rgb& p : pixels_) {
    out.push_back(byte(p.r));
    out.push_back(byte(p.g));
    out.push_back(byte(p.b));
  }
  return out;
}

}  // namespace artgen
