/*
 * Holds the raid table as static arrays: five rows, each pairing a set of location texts with the
 * gains and the notice for a raid there. FindRaidRow scans the rows in order and returns the first
 * whose set contains the location.
 */
#include "campaign/raid_table.h"

#include <algorithm>
#include <array>

#include "campaign/campaign_state.h"
#include "campaign/sector_actions.h"
#include "campaign/sector_catalog.h"

namespace zerathon::campaign {
namespace {

// A location showing the not-available text hits this first row, which gives no gains and only
// notice Form19.
constexpr std::array<std::string_view, 1> kNoShip{kNotAvailable};
// The seven sectors that start with no owner, and home.
constexpr std::array<std::string_view, 8> kRestricted{"A3", "C4", "B4", "A4", "D5", "C5", "B5", kHomeSector};
constexpr std::array<std::string_view, 3> kRich{"C1", "E4", "E3"};
constexpr std::array<std::string_view, 6> kMiddling{"A1", "C2", "B2", "E1", "D1", "B1"};
constexpr std::array<std::string_view, 8> kPoor{"A2", "D4", "D3", "E5", "E2", "C3", "B3", "D2"};

constexpr std::array<RaidGain, 2> kRichGains{RaidGain{ResearchPoints, 15}, RaidGain{Credits, 500}};
constexpr std::array<RaidGain, 2> kMiddlingGains{RaidGain{Credits, 250}, RaidGain{ResearchPoints, 10}};
constexpr std::array<RaidGain, 2> kPoorGains{RaidGain{ResearchPoints, 5}, RaidGain{Credits, 100}};

// For example, raiding E4 matches the third row, which adds 15 to ResearchPoints, then 500 to
// Credits, and shows Form25.
const std::array<RaidRow, 5> kRows{
    RaidRow{kNoShip, {}, Form19},
    RaidRow{kRestricted, {}, Form17},
    RaidRow{kRich, kRichGains, Form25},
    RaidRow{kMiddling, kMiddlingGains, Form25},
    RaidRow{kPoor, kPoorGains, Form25},
};

}  // namespace

std::span<const RaidRow> RaidTable() { return kRows; }

const RaidRow* FindRaidRow(std::string_view location) {
  for (const RaidRow& row : kRows) {
    if (std::ranges::find(row.locations, location) != row.locations.end()) return &row;
  }
  return nullptr;
}

}  // namespace zerathon::campaign
