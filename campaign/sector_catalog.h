#pragma once
// The eight sectors a starship can enter, each with its three report texts, its
// sector picture and, for the ion storm, the loss of shield strength on arrival.
#include <span>
#include <string_view>

#include "framework/screen_manager.h"

namespace zerathon::campaign {

// The home system: where ships are bought, where missions end and the one sector the
// Accord holds at the start.
inline constexpr std::string_view kHomeSector = "A5";

struct SectorEntry {
  std::string_view code;          // as typed and as stored in CurrentLocation
  std::string_view info;          // SectorInfoText
  std::string_view science;       // ScienceReport
  std::string_view tactical;      // TacticalReport
  ElementRef picture;             // the store element copied into SectorPicture
  double shield_loss_on_arrival;  // 2 for the ion storm, else 0
};

// The catalogue in search order: A5, B5, C5, D5, E5, A4, B4, C4.
std::span<const SectorEntry> SectorCatalog();

// The entry whose code equals `code` exactly (whole text, case-sensitive), or nullptr.
const SectorEntry* FindSector(std::string_view code);

// The home system's entry: what the command screen starts with and returns to.
const SectorEntry& HomeSector();

// SectorInfoText, ScienceReport and TacticalReport <- the entry's texts, in that order.
void WriteSectorReports(ScreenManager& screens, const SectorEntry& entry);

// SectorPicture <- the picture of the entry's store element.
void CopySectorPicture(ScreenManager& screens, const SectorEntry& entry);

}  // namespace zerathon::campaign
