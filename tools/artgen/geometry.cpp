/*
 * Builds outlines as point lists in canvas coordinates. Closed shapes do not repeat their first
 * point, so the drawer supplies the closing edge. Arc and the Bezier appenders produce open runs
 * that are meant to be joined into longer contours. Transformed and MirroredX return new contours
 * and leave their input untouched.
 */
#include "geometry.h"

#include <algorithm>

namespace artgen {

Contour Ellipse(Vec2 c, float rx, float ry, float angle, int segments) {
  Contour out;
  const float ca = std::cos(angle), sa = std::sin(angle);
  // Produces exactly segments points, evenly spaced in the angle parameter rather than along the
  // outline.
  for (int i = 0; i < segments; ++i) {
    const float t = 2 * kPi * static_cast<float>(i) / static_cast<float>(segments);
    const float x = rx * std::cos(t), y = ry * std::sin(t);
    out.push_back({c.x + x * ca - y * sa, c.y + x * sa + y * ca});
  }
  return out;
}

Contour RegularPolygon(Vec2 c, float r, int n, float start) {
  Contour out;
  for (int i = 0; i < n; ++i) {
    const float t = start + 2 * kPi * static_cast<float>(i) / static_cast<float>(n);
    out.push_back({c.x + r * std::cos(t), c.y + r * std::sin(t)});
  }
  return out;
}

Contour Rect(float x, float y, float w, float h) { return {{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}}; }

Contour RoundedRect(float x, float y, float w, float h, float radius) {
  // The radius is clamped so that opposite corners never overlap. A radius of 0 collapses each
  // corner's 9 points onto the corner itself.
  radius = std::min({radius, w / 2, h / 2});
  Contour out;
  const Vec2 corners[4] = {{x + w - radius, y + radius}, {x + w - radius, y + h - radius},
                           {x + radius, y + h - radius}, {x + radius, y + radius}};
  // Corners are visited top-right, bottom-right, bottom-left, top-left with y growing downwards.
  // Each corner sweeps a quarter turn starting where the previous sweep's angle ended, so the 36
  // points run clockwise on screen.
  for (int k = 0; k < 4; ++k) {
    const float a0 = -kPi / 2 + static_cast<float>(k) * kPi / 2;
    for (int i = 0; i <= 8; ++i) {
      const float t = a0 + kPi / 2 * static_cast<float>(i) / 8.0f;
      out.push_back({corners[k].x + radius * std::cos(t), corners[k].y + radius * std::sin(t)});
    }
  }
  return out;
}

Contour Arc(Vec2 c, float r, float a0, float a1, int segments) {
  Contour out;
  // Both ends are included, giving segments + 1 points.
  for (int i = 0; i <= segments; ++i) {
    const float t = a0 + (a1 - a0) * static_cast<float>(i) / static_cast<float>(segments);
    out.push_back({c.x + r * std::cos(t), c.y + r * std::sin(t)});
  }
  return out;
}

Contour Transformed(const Contour& in, float scale, Vec2 offset) {
  Contour out;
  out.reserve(in.size());
  for (Vec2 p : in) out.push_back(p * scale + offset);
  return out;
}

Contour MirroredX(const Contour& in, float axis) {
  Contour out(in.rbegin(), in.rend());
  for (Vec2& p : out) p.x = 2 * axis - p.x;
  return out;
}

void AppendQuadratic(Contour& out, Vec2 p0, Vec2 p1, Vec2 p2, int steps) {
  // The loop starts at i = 1 so that the start point, already the last point of out, is not
  // doubled. The last step, i = steps, lands exactly on the end point.
  for (int i = 1; i <= steps; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(steps), u = 1 - t;
    out.push_back(p0 * (u * u) + p1 * (2 * u * t) + p2 * (t * t));
  }
}

void AppendCubic(Contour& out, Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3, int steps) {
  for (int i = 1; i <= steps; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(steps), u = 1 - t;
    out.push_back(p0 * (u * u * u) + p1 * (3 * u * u * t) + p2 * (3 * u * t * t) + p3 * (t * t * t));
  }
}

}  // namespace artgen
