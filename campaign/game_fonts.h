#pragma once
// The game's three font families and the fonts the screens name by family and point
// size. The presentation finds a face for each family name.
#include <string_view>

#include "framework/font.h"

namespace zerathon {

inline constexpr std::string_view kVorundaFamily = "Vorunda BT";
inline constexpr std::string_view kVorundaFilmFamily = "Vorunda Film BT";
inline constexpr std::string_view kVorrakStilletoFamily = "VorrakStilleto";

constexpr FontStyle Vorunda(double points) { return FontStyle{kVorundaFamily, PointsToPixels(points), 400}; }
constexpr FontStyle VorundaFilm(double points) { return FontStyle{kVorundaFilmFamily, PointsToPixels(points), 400}; }
constexpr FontStyle VorrakStilleto(double points) {
  return FontStyle{kVorrakStilletoFamily, PointsToPixels(points), 500};
}

}  // namespace zerathon
