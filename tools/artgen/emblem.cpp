#include "emblem.h"

namespace artgen {

std::vector<Contour> EmblemShape(Vec2 c, float r) {
  std::vector<Contour> out;
  // A four-pointed star with long vertical points.
  Contour star;
  for (int i = 0; i < 8; ++i) {
    const float a = -kPi / 2 + kPi * static_cast<float>(i) / 4.0f;
    const bool tip = i % 2 == 0;
    const float len = tip ? (i % 4 == 0 ? 0.95f : 0.62f) : 0.2f;
    star.push_back({c.x + r * len * std::cos(a), c.y + r * len * std::sin(a)});
  }
  out.push_back(star);
  // Swept wings on either side, below the centre.
  const Contour wing = {{c.x + r * 0.16f, c.y + r * 0.06f}, {c.x + r * 0.92f, c.y - r * 0.22f},
                        {c.x + r * 0.78f, c.y + r * 0.08f}, {c.x + r * 0.2f, c.y + r * 0.3f}};
  out.push_back(wing);
  out.push_back(MirroredX(wing, c.x));
  return out;
}

}  // namespace artgen
