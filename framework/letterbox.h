#pragma once
// Fits the 1024x768 display into a window of any size, keeping its aspect ratio,
// and maps window positions back to display positions.
#include <optional>

#include "framework/geometry.h"

namespace zerathon {

// Where the display lands in the window: the rest is bars.
Rect FitDisplay(int window_width, int window_height);

// Where the display lands at the largest whole multiple of its size that fits the
// window, each display pixel a square of device pixels; when not even one fits, the
// same as FitDisplay.
Rect FitDisplayWhole(int window_width, int window_height);

// The display position under a window position, or nothing in the bars: the display
// pixel that the drawing put there (DisplayProjection's inverse).
std::optional<Point> WindowToDisplay(Point window, const Rect& fitted);

}  // namespace zerathon
