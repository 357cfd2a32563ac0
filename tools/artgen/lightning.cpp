/*
 * Draws lightning as a tree of jagged polylines. Grow builds a path by midpoint displacement and
 * recursively sprouts weaker, shallower side branches into a flat list. AddBolt strokes each
 * branch, adding a blurred copy as glow and then the sharp core. One seeded generator is used in a
 * fixed order, so a seed always gives the same bolt.
 */
#include "lightning.h"

#include <cmath>
#include <vector>

#include "mask.h"
#include "noise.h"

namespace artgen {
namespace {

struct Branch {
  Contour points;
  float strength;
};

// A jagged path by repeated midpoint displacement.
Contour Jagged(Vec2 a, Vec2 b, float jitter, Random& rng) {
  Contour pts{a, b};
  // Each level doubles the number of segments, so 5 levels give 32 segments and 33 points.
  for (int level = 0; level < 5; ++level) {
    Contour next;
    for (std::size_t i = 0; i + 1 < pts.size(); ++i) {
      const Vec2 p = pts[i], q = pts[i + 1], d = q - p;
      // The normal is as long as the segment, so the offset scales with it and jitter stays
      // relative.
      const Vec2 normal{-d.y, d.x};
      next.push_back(p);
      next.push_back((p + q) * 0.5f + normal * (rng.Range(-1, 1) * jitter));
    }
    next.push_back(pts.back());
    pts = std::move(next);
  }
  return pts;
}

void Grow(std::vector<Branch>& out, Vec2 a, Vec2 b, float strength, int depth, const BoltStyle& s, Random& rng) {
  Contour path = Jagged(a, b, s.jitter, rng);
  if (depth > 0) {
    // Candidate joints are every third interior point, starting at index 2. The branch direction
    // follows the neighbours on either side of the joint.
    for (std::size_t i = 2; i + 2 < path.size(); i += 3) {
      if (rng.Unit() > s.branching) continue;
      const Vec2 from = path[i], dir = path[i + 1] - path[i - 1];
      const float len = Length(b - a) * rng.Range(0.2f, 0.45f);
      const float turn = rng.Range(0.35f, 0.9f) * (rng.Unit() < 0.5f ? -1.0f : 1.0f);
      const float ang = std::atan2(dir.y, dir.x) + turn;
      Grow(out, from, from + Vec2{std::cos(ang), std::sin(ang)} * len, strength * 0.6f, depth - 1, s, rng);
    }
  }
  // Branches are appended before their parent.
  out.push_back({std::move(path), strength});
}

}  // namespace

void AddBolt(Canvas& canvas, Vec2 start, Vec2 end, std::uint32_t seed, const BoltStyle& s) {
  Random rng(seed);
  std::vector<Branch> branches;
  Grow(branches, start, end, 1.0f, s.depth, s, rng);
  for (const Branch& br : branches) {
    Mask line(canvas.width(), canvas.height());
    // Width and glow shrink with strength, which falls 1, 0.6, 0.36, 0.216 at the default depth of
    // 3.
    line.Stroke(br.points, s.width * std::sqrt(br.strength));
    Mask halo = line;
    halo.Blur(std::max(1, static_cast<int>(s.glow_radius * br.strength + 0.5f)), 3);
    canvas.Glow(halo, s.glow * (2.5f * br.strength));
    canvas.Glow(line, s.core * br.strength);
  }
}

}  // namespace artgen
