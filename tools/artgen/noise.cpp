/*
 * Hashes integer lattice points to fixed pseudo-random values, turns them into smooth gradient
 * noise, and layers that noise over octaves for fractal, ridged and domain-warped fields. Random
 * is a separate stateful sequence. The same inputs always give the same outputs.
 */
#include "noise.h"

#include <algorithm>
#include <cmath>

namespace artgen {

std::uint64_t Random::Next() {
  std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

// The top 24 bits fit a float's mantissa exactly, so the result is a multiple of 2^-24 below 1.
float Random::Unit() { return static_cast<float>(Next() >> 40) / static_cast<float>(1ull << 24); }

float LatticeValue(int x, int y, std::uint32_t seed) {
  std::uint32_t h = static_cast<std::uint32_t>(x) * 0x27D4EB2Du ^ static_cast<std::uint32_t>(y) * 0x165667B1u ^
                    seed * 0x9E3779B9u;
  h ^= h >> 15;
  h *= 0x85EBCA77u;
  h ^= h >> 13;
  h *= 0xC2B2AE3Du;
  h ^= h >> 16;
  return static_cast<float>(h >> 8) / static_cast<float>(1u << 24);
}

float ValueNoise(float x, float y, std::uint32_t seed) {
  // Gradient noise: a hashed direction at each lattice point, blended with a quintic curve.
  const float fx = std::floor(x), fy = std::floor(y);
  const int ix = static_cast<int>(fx), iy = static_cast<int>(fy);
  const float tx = x - fx, ty = y - fy;
  auto corner = [&](int cx, int cy) {
    // Each corner's hash becomes an angle in [0, 2π); the corner contributes the dot product of
    // that direction with the offset from the corner.
    const float a = LatticeValue(ix + cx, iy + cy, seed) * 6.2831853f;
    return std::cos(a) * (tx - static_cast<float>(cx)) + std::sin(a) * (ty - static_cast<float>(cy));
  };
  const float ux = tx * tx * tx * (tx * (tx * 6 - 15) + 10), uy = ty * ty * ty * (ty * (ty * 6 - 15) + 10);
  const float a = corner(0, 0), b = corner(1, 0), c = corner(0, 1), d = corner(1, 1);
  // Bilinear blend of the four corners by the quintic fades, then scaled by 0.9 about 0.5 and
  // clamped.
  const float n = (a + (b - a) * ux) + ((c + (d - c) * ux) - (a + (b - a) * ux)) * uy;
  return std::clamp(0.5f + n * 0.9f, 0.0f, 1.0f);
}

float Fbm(float x, float y, std::uint32_t seed, int octaves, float gain) {
  float sum = 0, amp = 1, norm = 0;
  for (int i = 0; i < octaves; ++i) {
    // Each octave has its own seed, 131 apart.
    sum += amp * ValueNoise(x, y, seed + static_cast<std::uint32_t>(i) * 131u);
    norm += amp;
    amp *= gain;
    // Rotate a little between octaves so that the lattice does not show.
    const float nx = 1.6f * x + 1.2f * y + 3.1f, ny = -1.2f * x + 1.6f * y + 7.7f;
    x = nx;
    y = ny;
  }
  return sum / norm;
}

float RidgedFbm(float x, float y, std::uint32_t seed, int octaves) {
  float sum = 0, amp = 1, norm = 0;
  for (int i = 0; i < octaves; ++i) {
    // 1 - |2n - 1| peaks at 1 where n is 0.5; squaring narrows the peaks into ridges.
    const float n = 1.0f - std::fabs(2.0f * ValueNoise(x, y, seed + static_cast<std::uint32_t>(i) * 131u) - 1.0f);
    sum += amp * n * n;
    norm += amp;
    amp *= 0.5f;
    const float nx = 1.6f * x + 1.2f * y + 3.1f, ny = -1.2f * x + 1.6f * y + 7.7f;
    x = nx;
    y = ny;
  }
  return sum / norm;
}

float WarpedFbm(float x, float y, std::uint32_t seed, float warp, int octaves) {
  // The displacement varies more slowly than the detail it moves.
  const float qx = Fbm(x * 0.5f, y * 0.5f, seed + 17u, 3), qy = Fbm(x * 0.5f + 5.2f, y * 0.5f + 1.3f, seed + 29u, 3);
  // q values in [0, 1] shift the lookup by up to warp in each direction.
  return Fbm(x + warp * 2.0f * (qx - 0.5f), y + warp * 2.0f * (qy - 0.5f), seed, octaves);
}

}  // namespace artgen
