#pragma once
// The ion storm mission: the dialogue screens Form36 to Form57 (but Form49) and the
// hidden marker screen Form59.
#include "framework/screen_catalog.h"

namespace zerathon::comms {

void AddMissionScreens(ScreenCatalog& catalog);

}  // namespace zerathon::comms
