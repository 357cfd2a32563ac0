#include "campaign/ship_movement.h"

namespace zerathon::campaign {

void AddMovementScreens(ScreenCatalog&) {}
void OnMoveShip(ScreenManager&) {}

}  // namespace zerathon::campaign
