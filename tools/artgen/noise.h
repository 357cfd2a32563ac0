#pragma once
// Deterministic randomness: a seeded generator and smooth value noise for textures.
#include <cstdint>

namespace artgen {

// Splitmix64 generator: the same seed always gives the same sequence.
class Random {
 public:
  explicit Random(std::uint64_t seed) : state_(seed) {}
  std::uint64_t Next();
  // Uniform in [0, 1).
  float Unit();
  // Uniform in [lo, hi).
  float Range(float lo, float hi) { return lo + (hi - lo) * Unit(); }
  int Below(int n) { return static_cast<int>(Next() % static_cast<std::uint64_t>(n)); }

 private:
  std::uint64_t state_;
};

// Hash of a lattice point to [0, 1).
float LatticeValue(int x, int y, std::uint32_t seed);
// Smooth gradient (lattice) noise in [0, 1], centred on 0.5.
float ValueNoise(float x, float y, std::uint32_t seed);
// Fractal sum of value noise octaves, normalised to [0, 1).
float Fbm(float x, float y, std::uint32_t seed, int octaves = 5, float gain = 0.5f);
// Fbm folded around its middle, giving sharp ridges like filaments and veins, in [0, 1].
float RidgedFbm(float x, float y, std::uint32_t seed, int octaves = 5);
// Fbm whose lookup is displaced by two other fbm fields: swirling, cloud-like structure.
float WarpedFbm(float x, float y, std::uint32_t seed, float warp = 1.0f, int octaves = 5);

}  // namespace artgen
