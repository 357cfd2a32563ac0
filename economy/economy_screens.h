#pragma once
// The starship economy's screens (shipyard Form7 and its notices Form9, Form10;
// sale Form8; repair Form31, Form11; refit Form20, Form6, Form32) and the three
// ship commands of the command screen.
#include "framework/screen_catalog.h"
#include "framework/screen_manager.h"

namespace zerathon::economy {

void AddEconomyScreens(ScreenCatalog& catalog);

// The starship button: the shipyard without a ship, the sale confirmation with one.
void OnStarshipButton(ScreenManager& screens);
// "Repair Ship".
void OnRepairShip(ScreenManager& screens);
// "Refit Ship".
void OnRefitShip(ScreenManager& screens);

}  // namespace zerathon::economy
