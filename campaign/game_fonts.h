#pragma once
// The game's three font families and the fonts the screens name by family and point
// size, and the face that stands in for each family.
#include <string_view>

#include "framework/font.h"

namespace zerathon {

inline constexpr std::string_view kVorundaFamily = "Vorunda BT";
inline constexpr std::string_view kVorundaFilmFamily = "Vorunda Film BT";
inline constexpr std::string_view kVorrakStilletoFamily = "VorrakStilleto";

// The face that stands in for each family: free faces from Debian's font packages that
// scripts/install-deps installs. The presentation makes its font aliases from this.
struct FamilyFace {
  std::string_view family;
  std::string_view face;
};
inline constexpr FamilyFace kFamilyFaces[] = {
    {kVorundaFamily, "Yonder BRK"},
    {kVorundaFilmFamily, "Saunder BRK"},
    {kVorrakStilletoFamily, "Whippersnapper BRK"},
};

constexpr FontStyle Vorunda(double points) { return FontStyle{kVorundaFamily, PointsToPixels(points), 400}; }
constexpr FontStyle VorundaFilm(double points) { return FontStyle{kVorundaFilmFamily, PointsToPixels(points), 400}; }
constexpr FontStyle VorrakStilleto(double points) {
  return FontStyle{kVorrakStilletoFamily, PointsToPixels(points), 500};
}

}  // namespace zerathon
