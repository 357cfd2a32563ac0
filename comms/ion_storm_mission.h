#pragma once
// The ion storm mission: the dialogue screens Form36 to Form57 (but Form49) and the
// hidden marker screen Form59. Scanning C4 shows Form36; the rest follows from the
// mission's own buttons.
#include "framework/screen_catalog.h"
#include "framework/screen_manager.h"

namespace zerathon::comms {

void AddMissionScreens(ScreenCatalog& catalog);

// Form36's Load handler: the first scan of the ion storm in a program run is worth
// 50 research points, counted before Form36 is first shown.
void OnIonStormFirstScan(ScreenManager& screens);

}  // namespace zerathon::comms
