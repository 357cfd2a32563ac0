#pragma once
// The price captions of the shop screens, written from the price tables so that a
// price is typed once.
#include <string>
#include <string_view>

namespace zerathon::economy {

// "1250 Credits", "50 Research Points": the amount as number text, a blank, the unit.
std::string PriceCaption(double amount, std::string_view unit);

inline constexpr std::string_view kCreditsUnit = "Credits";
inline constexpr std::string_view kResearchPointsUnit = "Research Points";

}  // namespace zerathon::economy
