#pragma once
// The command screen Form5 (ship panel, sector map, report panel, menu column) and
// the screens that end a campaign: return to menu confirmation Form29 and game over
// Form21.
#include "framework/screen_catalog.h"
#include "framework/screen_layout.h"

namespace zerathon::campaign {

void AddCommandScreens(ScreenCatalog& catalog);

// The command screen's layout, at its creation values; the campaign lives in it.
ScreenLayout CommandScreen();

// Form29 and Form21, whose confirm buttons run the campaign reset.
ScreenLayout ReturnToMenuConfirmation();
ScreenLayout GameOverScreen();

}  // namespace zerathon::campaign
