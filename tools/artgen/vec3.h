/*
 * Plain value vectors with component-wise add, subtract and scale, plus dot and cross products and
 * normalization. The sphere painter uses them for surface normals, the light direction and rotated
 * surface points.
 */
#pragma once
// Three-component vectors for lighting spheres and the ship models.
#include <cmath>

namespace artgen {

struct Vec3 {
  float x = 0, y = 0, z = 0;
};

constexpr Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
constexpr Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
constexpr Vec3 operator*(Vec3 a, float k) { return {a.x * k, a.y * k, a.z * k}; }
constexpr float Dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
constexpr Vec3 Cross(Vec3 a, Vec3 b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
inline Vec3 Normalized(Vec3 a) {
  const float l = std::sqrt(Dot(a, a));
  // A zero vector comes back unchanged instead of being divided by zero.
  return l > 0 ? a * (1.0f / l) : a;
}

}  // namespace artgen
