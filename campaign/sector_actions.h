#pragma once
// The sector options of the command screen (scan, cede, communicate, raid) and
// their notices Form17, Form19, Form25, with the never-shown notices Form26, Form49.
#include "framework/screen_catalog.h"
#include "framework/screen_manager.h"

namespace zerathon::campaign {

void AddSectorActionScreens(ScreenCatalog& catalog);

void OnScanSector(ScreenManager& screens);
void OnCedeSector(ScreenManager& screens);
void OnCommunicate(ScreenManager& screens);
void OnRaidSector(ScreenManager& screens);

}  // namespace zerathon::campaign
