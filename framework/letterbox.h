#pragma once
// Fits the 1024x768 display into a window of any size, keeping its aspect ratio,
// and maps window positions back to display positions.
#include <optional>

#include "framework/geometry.h"

namespace zerathon {

// Where the display lands in the window: the rest is bars.
Rect FitDisplay(int window_width, int window_height);

// The display position under a window position, or nothing in the bars.
std::optional<Point> WindowToDisplay(Point window, const Rect& fitted);

}  // namespace zerathon
