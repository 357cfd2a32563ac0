#pragma once
// The upgrade table of the refit screen: what each "Upgrade" label costs in research
// points and which strength it raises by how much. It knows nothing of screens beyond
// the elements it names.
#include <span>
#include <string_view>

#include "framework/element_def.h"

namespace zerathon::economy {

struct UpgradeRow {
  ElementRef label;        // the "Upgrade" label on Form20
  double cost;             // research points charged; the test asks for more than cost - 1
  ElementRef strength;     // the campaign field raised
  double raise;
  std::string_view weapon;  // as the caption names it: "Fusion Torpedoes"
  std::string_view gain;    // what the raise adds to: "Damage" or "Strength"
};

// Left to right as the refit screen shows them: torpedoes, blasters, shields.
std::span<const UpgradeRow> Upgrades();

// The cheapest upgrade's cost: what "Refit Ship" asks for before opening the screen.
double CheapestUpgradeCost();

}  // namespace zerathon::economy
