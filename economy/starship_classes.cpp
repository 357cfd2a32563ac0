/*
 * Holds the starship class table, served as a span in shipyard order, together with a lookup by
 * exact class name. Purchase, sale and repair use this lookup.
 */
#include "economy/starship_classes.h"

#include <array>

#include "campaign/picture_stores.h"
#include "economy/shipyard.h"

namespace zerathon::economy {
namespace {

// Only the Halcyon Class sets repair_quoted; the other two rows leave it at its default of false.
constexpr std::array<ShipClassRow, 3> kClasses{{
    {"Halcyon Class", 1250, 50, "10", "25", "65", campaign::form18::Picture1, form7::Label3, true},
    {"Sentinel Class", 1800, 100, "15", "35", "100", campaign::form18::Picture2, form7::Label1},
    {"Zenith Class", 2400, 150, "20", "45", "140", campaign::form18::Picture3, form7::Label8},
}};

}  // namespace

std::span<const ShipClassRow> StarshipClasses() { return kClasses; }

const ShipClassRow* FindStarshipClass(std::string_view name) {
  for (const ShipClassRow& ship : kClasses) {
    // The comparison is exact, so any difference in case or spacing finds no class.
    if (ship.name == name) return &ship;
  }
  return nullptr;
}

}  // namespace zerathon::economy
