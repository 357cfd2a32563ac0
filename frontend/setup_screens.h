#pragma once
// The new campaign setup: commander setup Form3, invalid entry notice Form30 and
// empire selection Form4, with their handlers.
#include "framework/screen_catalog.h"

namespace zerathon::frontend {

void AddSetupScreens(ScreenCatalog& catalog);

}  // namespace zerathon::frontend
