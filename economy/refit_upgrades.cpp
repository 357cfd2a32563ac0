/*
 * Holds the refit upgrade table and serves it to the refit screen as a span. It also derives the
 * cost that gates opening that screen.
 */
#include "economy/refit_upgrades.h"

#include <algorithm>
#include <array>

#include "campaign/campaign_state.h"
#include "economy/refit.h"

namespace zerathon::economy {
namespace {

constexpr std::array<UpgradeRow, 3> kUpgrades{{
    {form20::Label11, 200, campaign::TorpedoStrength, 5, "Fusion Torpedoes", "Damage"},
    {form20::Label12, 150, campaign::BlasterStrength, 3, "Blasters", "Damage"},
    {form20::Label13, 50, campaign::ShieldStrength, 5, "Shields", "Strength"},
}};

}  // namespace

std::span<const UpgradeRow> Upgrades() { return kUpgrades; }

double CheapestUpgradeCost() {
  // The costs are 200, 150 and 50, so this returns the shields' 50.
  return std::ranges::min(kUpgrades, {}, &UpgradeRow::cost).cost;
}

}  // namespace zerathon::economy
