#pragma once
// Gathers every screen layout of the game into one catalogue.
#include "framework/screen_catalog.h"

namespace zerathon {

ScreenCatalog BuildGameCatalog();

}  // namespace zerathon
