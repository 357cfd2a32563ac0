#pragma once
// How the game's window is shown: full screen or windowed, its size and place, and how
// the 1024x768 screens are scaled into it. Plain values; reading and writing them and
// applying them to a window happen elsewhere.
#include <optional>

#include "framework/geometry.h"

namespace zerathon {

// Sharp draws the screens at the window's own size; Integer shows the game's own
// pixels at the largest whole multiple that fits, with bars around.
enum class ScalingMode { Sharp, Integer };

struct WindowSettings {
  bool fullscreen = false;
  int width = kDisplayWidth;       // windowed size, in the desktop's logical pixels
  int height = kDisplayHeight;
  std::optional<Point> position;   // windowed top-left corner; none: centred
  ScalingMode scaling = ScalingMode::Sharp;
  friend bool operator==(const WindowSettings&, const WindowSettings&) = default;
};

}  // namespace zerathon
