#pragma once
// The game's emblem: a winged star in a ring, drawn at any size for banners, badge and icon.
#include <vector>

#include "geometry.h"

namespace artgen {

// Outlines of the emblem centred at c, fitting in a circle of radius r.
std::vector<Contour> EmblemShape(Vec2 c, float r);

}  // namespace artgen
