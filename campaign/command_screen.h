#pragma once
// The command screen Form5 (ship panel, sector map, report panel, menu column) and
// the screens that end a campaign: return to menu confirmation Form29 and game over
// Form21.
#include "framework/screen_catalog.h"

namespace zerathon::campaign {

void AddCommandScreens(ScreenCatalog& catalog);

}  // namespace zerathon::campaign
