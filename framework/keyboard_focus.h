#pragma once
// What the keys other than typing reach on a screen: the order Tab walks, the buttons
// Enter and Escape stand for, and the ring that shows the focus. Pure functions of a
// screen's layout; the ScreenManager keeps the focus and runs the handlers.
#include <optional>
#include <string_view>
#include <vector>

#include "framework/geometry.h"
#include "framework/screen.h"

namespace zerathon {

// The pictures that mark a pop-up's confirming and cancelling buttons (the game's
// check-mark and no-entry sign).
struct DialogButtonPictures {
  std::string_view confirm;
  std::string_view cancel;
};

// Element indices in the order Tab reaches them: the layout's focus order where it has
// one, else every element with a click handler in the order the layout made them.
std::vector<int> FocusOrder(const Screen& screen);

// The first element with a click handler that shows `picture` as made; -1 for none.
int ButtonShowing(const Screen& screen, std::string_view picture);

// The dotted ring around a focused element, one pixel outside its box, on the display;
// only what lies on its screen is drawn.
struct FocusRing {
  Rect box;
  Rect clip;
  friend bool operator==(const FocusRing&, const FocusRing&) = default;
};
FocusRing RingAround(const Screen& screen, int element);

}  // namespace zerathon
