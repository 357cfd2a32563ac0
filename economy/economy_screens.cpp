#include "economy/economy_screens.h"

namespace zerathon::economy {

void AddEconomyScreens(ScreenCatalog&) {}
void OnStarshipButton(ScreenManager&) {}
void OnRepairShip(ScreenManager&) {}
void OnRefitShip(ScreenManager&) {}

}  // namespace zerathon::economy
