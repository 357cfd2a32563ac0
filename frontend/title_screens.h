#pragma once
// The title screen Form1 and what it opens: game menu Form58, network play Form22,
// credits Form28 and exit confirmation Form2; and the blank screen Form27.
#include "framework/screen_catalog.h"

namespace zerathon::frontend {

void AddTitleScreens(ScreenCatalog& catalog);

}  // namespace zerathon::frontend
