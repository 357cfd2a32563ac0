#pragma once
// The small craft shop Form23: one free craft for the cargo bay. It charges and
// tests nothing, and going back does not reopen the communications screen.
#include "framework/screen_catalog.h"

namespace zerathon::economy {

void AddSmallCraftShop(ScreenCatalog& catalog);

}  // namespace zerathon::economy
