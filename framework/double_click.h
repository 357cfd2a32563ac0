#pragma once
// Tells whether a mouse press is the second press of a double click, which raises no
// click. It does not find what lies under the pointer: the ScreenManager tells it
// which screen and element each press landed on.
#include <cstdint>
#include <optional>

#include "framework/geometry.h"
#include "framework/screen_id.h"

namespace zerathon {

struct TimedPress {
  std::uint64_t time_ms = 0;  // any clock that only goes forward
  Point at;                   // display coordinates
  ScreenId screen;
  int element = -1;           // index within the screen; -1 for its background
};

class DoubleClickRule {
 public:
  static constexpr std::uint64_t kTimeMs = 500;
  static constexpr int kDistance = 4;  // pixels either way on the display

  // Takes the next press. It pairs with the press before it only when it comes within
  // the time and distance, on the same element of the same screen, whatever screens
  // came forward in between (the first press's handler may have opened one elsewhere).
  // A pair's second press starts nothing, so a third quick press is a click again.
  bool IsSecondPress(const TimedPress& press);
  // A press without a time, or anything that must break a pair, such as the end of a
  // program run.
  void Forget() { first_.reset(); }

 private:
  std::optional<TimedPress> first_;
};

}  // namespace zerathon
