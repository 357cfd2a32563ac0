#pragma once
// A font as the screens name it: family, size and weight. The families are the
// game's own; the framework only carries their names.
#include <string_view>

namespace zerathon {

struct FontStyle {
  std::string_view family;  // a name that lives as long as the program, e.g. a constant
  int pixel_height = 19;    // character height in pixels: points x 96 / 72
  int weight = 400;
  friend bool operator==(const FontStyle&, const FontStyle&) = default;
};

// Points at 96 dots per inch to pixels; every size the screens use is a whole pixel.
constexpr int PointsToPixels(double points) {
  return static_cast<int>(points * 96.0 / 72.0 + 0.5);
}

}  // namespace zerathon
