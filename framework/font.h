#pragma once
// The three font families the screens name, and a font as family, size and weight.
#include <cmath>
#include <string_view>

namespace zerathon {

enum class FontFamily { Vorunda, VorundaFilm, VorrakStilleto };

std::string_view FamilyName(FontFamily family);

struct FontStyle {
  FontFamily family = FontFamily::Vorunda;
  int pixel_height = 19;  // character height in pixels: points x 96 / 72
  int weight = 400;
  friend bool operator==(const FontStyle&, const FontStyle&) = default;
};

// Points at 96 dots per inch to pixels; every size the screens use is a whole pixel.
constexpr int PointsToPixels(double points) {
  return static_cast<int>(points * 96.0 / 72.0 + 0.5);
}

constexpr FontStyle Vorunda(double points) {
  return FontStyle{FontFamily::Vorunda, PointsToPixels(points), 400};
}
constexpr FontStyle VorundaFilm(double points) {
  return FontStyle{FontFamily::VorundaFilm, PointsToPixels(points), 400};
}
constexpr FontStyle VorrakStilleto(double points) {
  return FontStyle{FontFamily::VorrakStilleto, PointsToPixels(points), 500};
}

}  // namespace zerathon
