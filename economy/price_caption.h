#pragma once
// The price captions of the shop screens, written from the price tables so that a
// price is typed once.
#include <string>
#include <string_view>

#include "framework/element_def.h"
#include "framework/geometry.h"

namespace zerathon::economy {

// "1250 Credits", "50 Research Points": the amount as number text, a blank, the unit.
std::string PriceCaption(double amount, std::string_view unit);

inline constexpr std::string_view kCreditsUnit = "Credits";
inline constexpr std::string_view kResearchPointsUnit = "Research Points";

// A white label of a shop's price column: its name and box.
struct PlacedText {
  ElementName name;
  Rect box;
};

}  // namespace zerathon::economy
