/*
 * Rasterises shapes into a width by height grid of coverage values in [0, 1], stored row by row.
 * Fill samples each pixel row at several sub-rows, finds where outline edges cross and adds the
 * non-zero winding spans through AddSpan. Stroke sets each pixel near a segment from its centre's
 * distance to that segment. Both keep the larger of new and existing coverage, so repeated calls
 * build a union, and every operation returns the mask so calls can be chained.
 */
#include "mask.h"

#include <algorithm>
#include <cmath>

namespace artgen {
namespace {

constexpr int kSubRows = 5;

struct Crossing {
  float x;
  int dir;
};

// Adds weight times the covered fraction of [x0, x1) to each cell of the row.
void AddSpan(std::vector<float>& row, float x0, float x1, float weight) {
  const int n = static_cast<int>(row.size());
  x0 = std::max(x0, 0.0f);
  x1 = std::min(x1, static_cast<float>(n));
  if (x1 <= x0) return;
  const int c0 = static_cast<int>(x0), c1 = static_cast<int>(x1);
  if (c0 == c1) {
    row[c0] += (x1 - x0) * weight;
    return;
  }
  // Partial end cells get only their covered fraction: x0 = 1.25, x1 = 3.5 and weight 0.2 add 0.15
  // to cell 1, 0.2 to cell 2 and 0.1 to cell 3.
  row[c0] += (static_cast<float>(c0 + 1) - x0) * weight;
  for (int c = c0 + 1; c < c1; ++c) row[c] += weight;
  if (c1 < n) row[c1] += (x1 - static_cast<float>(c1)) * weight;
}

float SegmentDistance(Vec2 p, Vec2 a, Vec2 b) {
  const Vec2 ab = b - a;
  const float len2 = Dot(ab, ab);
  // Clamping t measures points beyond either end to the nearest endpoint, which gives round caps;
  // a zero-length segment measures to a.
  const float t = len2 > 0 ? std::clamp(Dot(p - a, ab) / len2, 0.0f, 1.0f) : 0.0f;
  return Length(p - (a + ab * t));
}

}  // namespace

Mask::Mask(int width, int height)
    : width_(width), height_(height), cover_(static_cast<std::size_t>(width) * height, 0.0f) {}

Mask& Mask::Fill(const std::vector<Contour>& outlines) {
  // With no points ymin stays above ymax, so no row is scanned and the mask is unchanged.
  float ymin = 1e9f, ymax = -1e9f;
  for (const Contour& c : outlines)
    for (Vec2 p : c) ymin = std::min(ymin, p.y), ymax = std::max(ymax, p.y);
  const int r0 = std::max(0, static_cast<int>(std::floor(ymin)));
  const int r1 = std::min(height_ - 1, static_cast<int>(std::ceil(ymax)));
  std::vector<float> row(width_);
  std::vector<Crossing> crossings;
  for (int r = r0; r <= r1; ++r) {
    std::fill(row.begin(), row.end(), 0.0f);
    for (int k = 0; k < kSubRows; ++k) {
      // Sub-rows sit at their own centres: row 3 samples y = 3.1, 3.3, 3.5, 3.7 and 3.9.
      const float y = static_cast<float>(r) + (static_cast<float>(k) + 0.5f) / kSubRows;
      crossings.clear();
      for (const Contour& c : outlines) {
        for (std::size_t i = 0; i < c.size(); ++i) {
          const Vec2 a = c[i], b = c[(i + 1) % c.size()];
          // The half-open test counts a vertex shared by two edges once and skips horizontal
          // edges, so the division below never sees zero.
          if ((a.y <= y && b.y > y) || (b.y <= y && a.y > y)) {
            const float x = a.x + (y - a.y) / (b.y - a.y) * (b.x - a.x);
            crossings.push_back({x, b.y > a.y ? 1 : -1});
          }
        }
      }
      std::sort(crossings.begin(), crossings.end(), [](const Crossing& a, const Crossing& b) { return a.x < b.x; });
      int winding = 0;
      float start = 0;
      // A span opens where the winding leaves zero and closes where it returns to zero.
      for (const Crossing& c : crossings) {
        const int before = winding;
        winding += c.dir;
        if (before == 0 && winding != 0) start = c.x;
        if (before != 0 && winding == 0) AddSpan(row, start, c.x, 1.0f / kSubRows);
      }
    }
    // Capped at 1 and merged by maximum, so a fill never lowers coverage already drawn.
    for (int x = 0; x < width_; ++x) at(x, r) = std::min(1.0f, std::max(at(x, r), row[x]));
  }
  return *this;
}

Mask& Mask::Stroke(const Contour& points, float width, bool closed) {
  const float half = width / 2;
  const std::size_t n = points.size();
  // One point makes one zero-length segment, a round dot; no points make none, so the modulo never
  // divides by zero.
  const std::size_t segments = closed ? n : (n > 0 ? n - 1 : 0);
  for (std::size_t i = 0; i < std::max<std::size_t>(segments, n == 1 ? 1 : 0); ++i) {
    const Vec2 a = points[i], b = points[(i + 1) % n];
    const int x0 = std::max(0, static_cast<int>(std::floor(std::min(a.x, b.x) - half - 1)));
    const int x1 = std::min(width_ - 1, static_cast<int>(std::ceil(std::max(a.x, b.x) + half + 1)));
    const int y0 = std::max(0, static_cast<int>(std::floor(std::min(a.y, b.y) - half - 1)));
    const int y1 = std::min(height_ - 1, static_cast<int>(std::ceil(std::max(a.y, b.y) + half + 1)));
    for (int y = y0; y <= y1; ++y)
      for (int x = x0; x <= x1; ++x) {
        // For widths of 1 or more, coverage ramps across one pixel at the edge: width 3 gives 1 at
        // d = 1, 0.5 at d = 1.5 and 0 at d = 2.
        const float d = SegmentDistance({x + 0.5f, y + 0.5f}, a, b);
        // Lines thinner than a pixel keep their width as fainter coverage.
        const float c = width < 1 ? width * std::clamp(1.0f - (d - 0.0f), 0.0f, 1.0f)
                                  : std::clamp(half + 0.5f - d, 0.0f, 1.0f);
        at(x, y) = std::max(at(x, y), c);
      }
  }
  return *this;
}

Mask& Mask::Subtract(const Mask& other) {
  // Both masks must be the same size; pixels pair up by index.
  for (std::size_t i = 0; i < cover_.size(); ++i) cover_[i] = std::max(0.0f, cover_[i] - other.cover_[i]);
  return *this;
}

Mask& Mask::Intersect(const Mask& other) {
  for (std::size_t i = 0; i < cover_.size(); ++i) cover_[i] *= other.cover_[i];
  return *this;
}

Mask& Mask::Blur(int radius, int passes) {
  std::vector<float> tmp(cover_.size());
  const float norm = 1.0f / static_cast<float>(2 * radius + 1);
  for (int pass = 0; pass < passes; ++pass) {
    for (int y = 0; y < height_; ++y)
      for (int x = 0; x < width_; ++x) {
        float s = 0;
        // Samples past the border repeat the edge pixel; radius 2 averages five samples at 0.2
        // each.
        for (int d = -radius; d <= radius; ++d) s += at(std::clamp(x + d, 0, width_ - 1), y);
        tmp[static_cast<std::size_t>(y) * width_ + x] = s * norm;
      }
    for (int y = 0; y < height_; ++y)
      for (int x = 0; x < width_; ++x) {
        float s = 0;
        for (int d = -radius; d <= radius; ++d)
          s += tmp[static_cast<std::size_t>(std::clamp(y + d, 0, height_ - 1)) * width_ + x];
        at(x, y) = s * norm;
      }
  }
  return *this;
}

}  // namespace artgen
