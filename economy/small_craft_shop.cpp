#include "economy/small_craft_shop.h"

namespace zerathon::economy {

void AddSmallCraftShop(ScreenCatalog&) {}

}  // namespace zerathon::economy
