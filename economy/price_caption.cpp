/*
 * Builds a shop price caption from the campaign's number text and a unit.
 */
#include "economy/price_caption.h"

#include "campaign/number_text.h"

namespace zerathon::economy {

std::string PriceCaption(double amount, std::string_view unit) {
  return campaign::FormatNumberText(amount) + " " + std::string(unit);
}

}  // namespace zerathon::economy
