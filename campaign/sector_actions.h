#pragma once
// The sector options of the command screen (scan, cede, communicate, raid) and
// their notices Form17, Form19, Form25, with the never-shown notices Form26 and
// Form49. The raid's yields are data in raid_table.h.
#include "framework/screen_catalog.h"
#include "framework/screen_manager.h"

namespace zerathon::campaign {

void AddSectorActionScreens(ScreenCatalog& catalog);

// Research points for scanning any sector but the ion storm.
inline constexpr double kScanResearchPoints = 5;

// Form5.Label60: C4 starts the ion storm mission; elsewhere research points + 5.
void OnScanSector(ScreenManager& screens);
// Form5.Label61 and Label62: home sector A5 turns black, then the game over screen.
void OnCedeSector(ScreenManager& screens);
// Form5.Label64: A5 calls the contacts, C4 the unknown object, elsewhere nothing.
void OnCommunicate(ScreenManager& screens);
// Form5.Label65: the first raid table row naming CurrentLocation.
void OnRaidSector(ScreenManager& screens);

}  // namespace zerathon::campaign
