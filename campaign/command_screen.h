#pragma once
// The command screen Form5 (ship panel, sector map, report panel, menu column) and
// the screens that end a campaign: return to menu confirmation Form29 and game over
// Form21.
#include "framework/screen_catalog.h"
#include "framework/screen_layout.h"

namespace zerathon::campaign {

// The ship commands of the command screen, which the starship economy answers. The
// game wires them in where both meet (app/game_catalog.cpp), so the campaign knows
// nothing of the economy.
struct ShipCommands {
  Handler starship_button;  // Picture1
  Handler repair;           // "Repair Ship", Label50
  Handler refit;            // "Refit Ship", Label68
};

void AddCommandScreens(ScreenCatalog& catalog, const ShipCommands& ship_commands);

// The command screen's layout, at its creation values; the campaign lives in it.
ScreenLayout CommandScreen(const ShipCommands& ship_commands);

// Form29 and Form21, whose confirm buttons run the campaign reset.
ScreenLayout ReturnToMenuConfirmation();
ScreenLayout GameOverScreen();

}  // namespace zerathon::campaign
