#pragma once
// The shipyard Form7 with its credit shortfall notice Form9 and occupied slot notice
// Form10: buying one of the three starship classes.
#include "framework/screen_catalog.h"

namespace zerathon::economy {

void AddShipyardScreens(ScreenCatalog& catalog);

}  // namespace zerathon::economy
