/*
 * Builds surface colourings as functions from a point on the unit sphere to a colour, each seeded
 * so the same seed gives the same planet. Noise is read through longitude and latitude.
 * CrateredRock also generates its crater list once and shares it with every copy of the returned
 * function.
 */
#include "planet_surfaces.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "noise.h"

namespace artgen {
namespace {

// Noise on the sphere through longitude and latitude.
float SphereFbm(Vec3 p, float freq, std::uint32_t seed, int octaves = 5) {
  const float lon = std::atan2(p.x, p.z), lat = std::asin(std::clamp(p.y, -1.0f, 1.0f));
  return Fbm(lon * freq + 50.0f, lat * freq + 50.0f, seed, octaves);
}

struct Crater {
  Vec3 centre;
  float radius;
};

}  // namespace

Surface CrateredRock(std::uint32_t seed, Rgb light, Rgb dark, int count) {
  auto craters = std::make_shared<std::vector<Crater>>();
  Random rng(seed);
  for (int i = 0; i < count; ++i) {
    // A uniform z and a uniform angle spread the craters evenly over the sphere's area.
    const float z = rng.Range(-1, 1), a = rng.Range(0, 2 * 3.14159265f), s = std::sqrt(1 - z * z);
    // Cubing a uniform value favours small craters; radii run from 0.03 to 0.25 radians.
    const float size = 0.03f + 0.22f * std::pow(rng.Unit(), 3.0f);
    craters->push_back({{s * std::cos(a), z, s * std::sin(a)}, size});
  }
  return [=](Vec3 p) {
    float tone = 0.35f + 0.65f * SphereFbm(p, 2.5f, seed, 6);
    // Dark lowland seas.
    tone -= 0.35f * SmoothStep(0.5f, 0.62f, SphereFbm(p, 1.2f, seed + 3u, 4));
    for (const Crater& c : *craters) {
      // d is the angular distance in crater radii: below 1 is the darkened floor, deepest at the
      // centre with -0.22; from 1 to 1.3 is the bright rim, fading to nothing at 1.3.
      const float d = std::acos(std::clamp(Dot(p, c.centre), -1.0f, 1.0f)) / c.radius;
      if (d > 1.3f) continue;
      if (d < 1.0f) tone -= 0.22f * (1.0f - d * d * 0.6f);
      else tone += 0.4f * (1.3f - d);  // the raised rim
    }
    return Mix(dark, light, Clamp01(tone));
  };
}

Surface OceanWorld(std::uint32_t seed) {
  return [=](Vec3 p) {
    const float land = SphereFbm(p, 2.0f, seed, 6);
    // Noise above 0.55 is land, shading toward the second land colour as it rises; below that is
    // sea, darker for lower values.
    Rgb c = land > 0.55f ? Mix(Hex(0x5A6B3A), Hex(0xA08A60), Clamp01((land - 0.55f) * 5)) : Mix(Hex(0x0A2A6A), Hex(0x1E5AA8), land / 0.55f);
    // Cloud streaks, stretched along the latitude.
    const float lon = std::atan2(p.x, p.z), lat = std::asin(std::clamp(p.y, -1.0f, 1.0f));
    const float cloud = WarpedFbm(lon * 1.5f, lat * 5.0f, seed + 9u, 0.8f, 5);
    c = Mix(c, Hex(0xF4F8FF), SmoothStep(0.55f, 0.75f, cloud) * 0.9f);
    // Polar caps.
    return Mix(c, Hex(0xF0F4FA), SmoothStep(0.82f, 0.9f, std::fabs(p.y)));
  };
}

Surface GreyWorld(std::uint32_t seed) {
  return [=](Vec3 p) {
    const float n = SphereFbm(p, 3.0f, seed, 6);
    const float lat = std::asin(std::clamp(p.y, -1.0f, 1.0f));
    const float streak = Fbm(lat * 9.0f, std::atan2(p.x, p.z) * 0.8f, seed + 5u, 3);
    return Mix(Hex(0x3E3C3A), Hex(0xB8B2A8), Clamp01(n * 0.9f + streak * 0.25f));
  };
}

}  // namespace artgen
