#pragma once
// The raid table: what raiding the current sector yields and which notice follows,
// keyed by the exact text of CurrentLocation and tested in row order. Data only;
// the raid itself is OnRaidSector.
#include <optional>
#include <span>
#include <string_view>

#include "framework/element_def.h"

namespace zerathon::campaign {

// One amount added to one numeric campaign field.
struct RaidGain {
  ElementRef field;
  double amount = 0;
};

struct RaidRow {
  std::span<const std::string_view> locations;
  std::span<const RaidGain> gains;  // applied in this order
  std::optional<ScreenId> notice;   // shown after the gains
};

// The rows in the order they are tested.
std::span<const RaidRow> RaidTable();

// The first row naming this location exactly; none for any other text (a raid
// there does nothing and shows nothing).
const RaidRow* FindRaidRow(std::string_view location);

}  // namespace zerathon::campaign
