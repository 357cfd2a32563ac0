#include "campaign/number_text.h"

namespace zerathon::campaign {

std::optional<double> ParseNumberText(std::string_view) { return std::nullopt; }
std::string FormatNumberText(double) { return "0"; }

}  // namespace zerathon::campaign
