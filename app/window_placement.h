#pragma once
// Whether a kept window position can still be seen on the displays there are now; a
// window left on a display that is gone must not open where nobody sees it.
#include <span>

#include "app/window_settings.h"

namespace zerathon {

// A position is seen when a part of the window at least 32 pixels each way (or all
// of it, if it is smaller) lies on one display. No position (centred) is always seen.
bool PositionIsSeen(const WindowSettings& settings, std::span<const Rect> displays);

}  // namespace zerathon
