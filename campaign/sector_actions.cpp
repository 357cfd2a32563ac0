#include "campaign/sector_actions.h"

namespace zerathon::campaign {

void AddSectorActionScreens(ScreenCatalog&) {}
void OnScanSector(ScreenManager&) {}
void OnCedeSector(ScreenManager&) {}
void OnCommunicate(ScreenManager&) {}
void OnRaidSector(ScreenManager&) {}

}  // namespace zerathon::campaign
