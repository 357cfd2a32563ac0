#pragma once
// Surface colourings for lit spheres: cratered rock, oceans with cloud, dusty grey worlds.
#include <cstdint>
#include <functional>

#include "color.h"
#include "vec3.h"

namespace artgen {

using Surface = std::function<Rgb(Vec3)>;

// Grey rock pitted with craters with bright rims and dark floors.
Surface CrateredRock(std::uint32_t seed, Rgb light, Rgb dark, int craters = 70);
// Blue oceans, brown-green land and white cloud streaks.
Surface OceanWorld(std::uint32_t seed);
// Mottled grey and brown plains with faint streaks.
Surface GreyWorld(std::uint32_t seed);

}  // namespace artgen
