#pragma once
// The refit screen Form20 with the research shortfall notice Form6 and the no ship to
// refit notice Form32: raising the ship's strengths for research points.
#include "framework/screen_catalog.h"

namespace zerathon::economy {

void AddRefitScreens(ScreenCatalog& catalog);

}  // namespace zerathon::economy
