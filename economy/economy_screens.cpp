#include "economy/economy_screens.h"

#include "economy/refit.h"
#include "economy/repair.h"
#include "economy/shipyard.h"
#include "economy/starship_sale.h"

// The three ship commands are defined next to their screens: OnStarshipButton in
// shipyard.cpp, OnRepairShip in repair.cpp, OnRefitShip in refit.cpp.
namespace zerathon::economy {

void AddEconomyScreens(ScreenCatalog& catalog) {
  AddShipyardScreens(catalog);
  AddSaleScreen(catalog);
  AddRepairScreens(catalog);
  AddRefitScreens(catalog);
}

}  // namespace zerathon::economy
