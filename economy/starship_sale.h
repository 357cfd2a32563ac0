#pragma once
// The sale confirmation Form8: selling the owned starship for its full credit price.
#include "framework/screen_catalog.h"

namespace zerathon::economy {

void AddSaleScreen(ScreenCatalog& catalog);

}  // namespace zerathon::economy
