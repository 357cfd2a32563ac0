#pragma once
// Lit spheres for planets, moons and rocks: shading, limb darkening, surface texture, atmosphere.
#include <functional>

#include "canvas.h"
#include "geometry.h"
#include "vec3.h"

namespace artgen {

struct SphereStyle {
  Vec2 centre;
  float radius = 10;
  Vec3 light = {-0.6f, -0.5f, 0.6f};  // towards the light; x right, y down, z at the viewer
  // Surface colour at a point of the unit sphere (already turned by the sphere's spin).
  std::function<Rgb(Vec3)> albedo = [](Vec3) { return Rgb{0.6f, 0.6f, 0.6f}; };
  float ambient = 0.02f;
  Rgb atmosphere{};           // rim glow colour; black for none
  float atmosphere_width = 0.08f;  // in radii, outside the disc
  float spin = 0;              // turn about the vertical axis, radians
  float tilt = 0;              // lean of the axis towards the viewer, radians
  float limb_darkening = 0.35f;
  // Squashes the outline for irregular rocks: radius scale by direction angle; null for round.
  std::function<float(float)> outline;
};

void PaintSphere(Canvas& canvas, const SphereStyle& style);

}  // namespace artgen
