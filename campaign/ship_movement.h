#pragma once
// Moving the starship: "Move Ship", the destination prompt Form14 and the no ship
// to move notice Form15.
#include "framework/screen_catalog.h"
#include "framework/screen_manager.h"

namespace zerathon::campaign {

void AddMovementScreens(ScreenCatalog& catalog);

// "Move Ship" on the command screen.
void OnMoveShip(ScreenManager& screens);

}  // namespace zerathon::campaign
