#pragma once
// The communications screens: contacts Form12 and Form34, standing orders Form24,
// academy Form13, simulator Form16 and the unknown object report Form35. They only
// show and hide screens; none reads or changes a campaign field.
#include "framework/screen_catalog.h"

namespace zerathon::comms {

void AddCommunicationScreens(ScreenCatalog& catalog);

}  // namespace zerathon::comms
