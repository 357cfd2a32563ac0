#pragma once
// Anti-aliased coverage of filled outlines and stroked lines: the one rasteriser behind
// every vector shape, line drawing and letter in the art.
#include <vector>

#include "geometry.h"

namespace artgen {

class Mask {
 public:
  Mask(int width, int height);

  int width() const { return width_; }
  int height() const { return height_; }
  float at(int x, int y) const { return cover_[static_cast<std::size_t>(y) * width_ + x]; }
  float& at(int x, int y) { return cover_[static_cast<std::size_t>(y) * width_ + x]; }

  // Adds the inside of the outlines (non-zero winding, together as one shape).
  Mask& Fill(const std::vector<Contour>& outlines);
  Mask& Fill(const Contour& outline) { return Fill(std::vector<Contour>{outline}); }
  // Adds a line of the given width along the points, with round ends and joins.
  Mask& Stroke(const Contour& points, float width, bool closed = false);
  // Removes the coverage of another mask (this minus other).
  Mask& Subtract(const Mask& other);
  // Keeps only the coverage shared with another mask.
  Mask& Intersect(const Mask& other);
  // Softens the edges with a box blur of the given radius, repeated for a smooth falloff.
  Mask& Blur(int radius, int passes = 2);

 private:
  int width_;
  int height_;
  std::vector<float> cover_;
};

}  // namespace artgen
