#pragma once
// Repair: the no ship to repair notice Form31 and the repair quote screen Form11,
// which the game prepares for a Halcyon Class ship but never shows.
#include "framework/screen_catalog.h"

namespace zerathon::economy {

void AddRepairScreens(ScreenCatalog& catalog);

}  // namespace zerathon::economy
