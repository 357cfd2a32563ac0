#pragma once
// Points, outlines and the shape builders the vector painters share.
#include <cmath>
#include <numbers>
#include <vector>

namespace artgen {

struct Vec2 {
  float x = 0, y = 0;
};

constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
constexpr Vec2 operator*(Vec2 a, float k) { return {a.x * k, a.y * k}; }
inline float Length(Vec2 a) { return std::hypot(a.x, a.y); }
// A bell of the given width: 1 at d = 0, 1/e at d = width.
inline float Gaussian(float d, float width) { return std::exp(-d * d / (width * width)); }
constexpr float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }

constexpr float kPi = std::numbers::pi_v<float>;

// A closed outline or an open polyline, depending on how it is drawn.
using Contour = std::vector<Vec2>;

// Ellipse outline centred at c with radii rx, ry, rotated by angle radians.
Contour Ellipse(Vec2 c, float rx, float ry, float angle = 0, int segments = 64);
inline Contour Circle(Vec2 c, float r, int segments = 64) { return Ellipse(c, r, r, 0, segments); }
// Regular polygon with n corners, the first at angle start radians.
Contour RegularPolygon(Vec2 c, float r, int n, float start = 0);
Contour Rect(float x, float y, float w, float h);
Contour RoundedRect(float x, float y, float w, float h, float radius);
// Arc polyline from angle a0 to a1 (radians).
Contour Arc(Vec2 c, float r, float a0, float a1, int segments = 32);
// Every point scaled about the origin and then moved.
Contour Transformed(const Contour& in, float scale, Vec2 offset);
// Mirror image about the vertical line x = axis, in reverse order so that a half outline
// followed by its mirror forms one closed outline.
Contour MirroredX(const Contour& in, float axis);
// Flattened quadratic and cubic Bezier curves appended to out (start point excluded).
void AppendQuadratic(Contour& out, Vec2 p0, Vec2 p1, Vec2 p2, int steps);
void AppendCubic(Contour& out, Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3, int steps);

}  // namespace artgen
