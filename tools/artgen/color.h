/*
 * Defines Rgb as three unclamped floats with componentwise arithmetic, plus the helpers the
 * painters share: linear blending, packed-hex colours, clamping, SmoothStep, luma and a gradient
 * ramp. Only Clamp01 limits values, so sums and scalings can leave [0, 1].
 */
#pragma once
// Floating-point RGB colour with the small arithmetic the painters need.
#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <utility>
#include <vector>

namespace artgen {

struct Rgb {
  float r = 0, g = 0, b = 0;
};

constexpr Rgb operator+(Rgb a, Rgb b) { return {a.r + b.r, a.g + b.g, a.b + b.b}; }
constexpr Rgb operator-(Rgb a, Rgb b) { return {a.r - b.r, a.g - b.g, a.b - b.b}; }
constexpr Rgb operator*(Rgb a, float k) { return {a.r * k, a.g * k, a.b * k}; }
constexpr Rgb operator*(float k, Rgb a) { return a * k; }
constexpr Rgb operator*(Rgb a, Rgb b) { return {a.r * b.r, a.g * b.g, a.b * b.b}; }

// t=0 gives a and t=1 gives b. Values outside [0, 1] extrapolate past either colour.
constexpr Rgb Mix(Rgb a, Rgb b, float t) { return a + (b - a) * t; }

// A colour from 0xRRGGBB.
constexpr Rgb Hex(std::uint32_t v) {
  // Each byte is divided by 255, so 0xFF8000 gives (1, about 0.502, 0).
  return {static_cast<float>((v >> 16) & 0xFF) / 255.0f, static_cast<float>((v >> 8) & 0xFF) / 255.0f,
          static_cast<float>(v & 0xFF) / 255.0f};
}

inline float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

inline float SmoothStep(float e0, float e1, float x) {
  const float t = Clamp01((x - e0) / (e1 - e0));
  // Eases from 0 to 1 with flat ends. A quarter of the way (t=0.25) gives 0.156, and halfway gives
  // 0.5.
  return t * t * (3 - 2 * t);
}

// The weights sum to 1, so white has luma 1.
inline float Luma(Rgb c) { return 0.299f * c.r + 0.587f * c.g + 0.114f * c.b; }

// Piecewise-linear colour ramp over stops at increasing positions in [0, 1].
class Ramp {
 public:
  // The stops are kept in the order given. The lookup scans them in that order, so positions must
  // increase.
  Ramp(std::initializer_list<std::pair<float, Rgb>> stops) : stops_(stops) {}
  Rgb operator()(float t) const;

 private:
  std::vector<std::pair<float, Rgb>> stops_;
};

}  // namespace artgen
