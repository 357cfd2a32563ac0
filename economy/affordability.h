#pragma once
// The game's one affordability rule, shared by the shipyard and the refit screen.
#include "framework/screen_manager.h"

namespace zerathon::economy {

// Whether the number held by `field` is greater than the price minus one. A field
// holding no number cannot pay.
bool CanPay(ScreenManager& screens, ElementRef field, double price);

}  // namespace zerathon::economy
