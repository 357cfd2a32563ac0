#include "app/window_placement.h"

#include <algorithm>

namespace zerathon {

bool PositionIsSeen(const WindowSettings& settings, std::span<const Rect> displays) {
  if (!settings.position) return true;
  constexpr int kSeenPart = 32;
  const Rect window{settings.position->x, settings.position->y, settings.width, settings.height};
  return std::any_of(displays.begin(), displays.end(), [&](const Rect& display) {
    const Rect seen = Intersection(window, display);
    return seen.width >= std::min(kSeenPart, window.width) && seen.height >= std::min(kSeenPart, window.height) &&
           seen.width > 0 && seen.height > 0;
  });
}

}  // namespace zerathon
