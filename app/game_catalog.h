#pragma once
// Gathers every screen layout of the game into one catalogue.
#include "app/game_screens.h"
#include "framework/screen_catalog.h"

namespace zerathon {

// Form1 to Form60: Form60 is the save failure notice; the other 59 are the game's
// designed screens.
inline constexpr int kGameScreenCount = 60;

// Every screen layout, problems and all: the layout walk lists what is wrong.
ScreenCatalog GatherGameScreens();

// Every screen layout; throws std::logic_error listing every problem when one is unsound.
ScreenCatalog BuildGameCatalog();

}  // namespace zerathon
