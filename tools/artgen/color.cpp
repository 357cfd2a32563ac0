/*
 * Blends the two stops around t linearly, and returns the end stop's colour when t lies outside
 * the range.
 */
#include "color.h"

namespace artgen {

Rgb Ramp::operator()(float t) const {
  if (t <= stops_.front().first) return stops_.front().second;
  for (std::size_t i = 1; i < stops_.size(); ++i) {
    const auto& [p1, c1] = stops_[i];
    if (t <= p1) {
      const auto& [p0, c0] = stops_[i - 1];
      return Mix(c0, c1, (t - p0) / std::max(p1 - p0, 1e-6f));
    }
  }
  return stops_.back().second;
}

}  // namespace artgen
