/*
 * A matching press clears the remembered first press; any other press replaces it.
 */
#include "framework/double_click.h"

#include <cstdlib>

namespace zerathon {

bool DoubleClickRule::IsSecondPress(const TimedPress& press) {
  // The time order is checked first, so the unsigned subtraction cannot wrap to a huge value.
  const bool pairs = first_ && press.time_ms >= first_->time_ms && press.time_ms - first_->time_ms <= kTimeMs &&
                     std::abs(press.at.x - first_->at.x) <= kDistance &&
                     std::abs(press.at.y - first_->at.y) <= kDistance && press.screen == first_->screen &&
                     press.element == first_->element;
  if (pairs) {
    first_.reset();
  } else {
    first_ = press;
  }
  return pairs;
}

}  // namespace zerathon
