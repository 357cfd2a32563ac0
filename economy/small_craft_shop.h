#pragma once
// The small craft shop Form23: one free craft for the cargo bay.
#include "framework/screen_catalog.h"

namespace zerathon::economy {

void AddSmallCraftShop(ScreenCatalog& catalog);

}  // namespace zerathon::economy
