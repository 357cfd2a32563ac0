/*
 * Answers the shared affordability test: it reads the field through the campaign state and
 * compares the number with the price minus one.
 */
#include "economy/affordability.h"

#include "campaign/campaign_state.h"

namespace zerathon::economy {

bool CanPay(ScreenManager& screens, ElementRef field, double price) {
  const std::optional<double> amount = campaign::ReadNumber(screens, field);
  return amount && *amount > price - 1;
}

}  // namespace zerathon::economy
