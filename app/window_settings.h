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
  // Maximised by the window manager; under full screen when both are set.
  bool maximised = false;
  // The windowed size to return to, in the desktop's logical pixels; 0x0 when none was
  // chosen yet, and the window then opens at the size that fits the screen.
  int width = 0;
  int height = 0;
  std::optional<Point> position;   // the windowed frame's top-left corner; none: centred
  ScalingMode scaling = ScalingMode::Sharp;
  bool HasSize() const { return width > 0 && height > 0; }
  friend bool operator==(const WindowSettings&, const WindowSettings&) = default;
};

}  // namespace zerathon
