#include "app/window_placement.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace zerathon {
namespace {

// The share of the usable area, in tenths, that the first window's frame may take.
constexpr int kFirstWindowTenths = 9;
// The game's proportions in smallest whole numbers.
constexpr int kRatioWidth = 4;
constexpr int kRatioHeight = 3;
static_assert(kDisplayWidth * kRatioHeight == kDisplayHeight * kRatioWidth);

// The kept size, or the game's own for a window that has none yet.
WindowSize KeptSize(const WindowSettings& settings) {
  return settings.HasSize() ? WindowSize{settings.width, settings.height} : WindowSize{kDisplayWidth, kDisplayHeight};
}

WindowSize AtLeastSmallest(WindowSize size) {
  return WindowSize{std::max(size.width, kMinimumWindowWidth), std::max(size.height, kMinimumWindowHeight)};
}

// Enough of the box lies on the display for the player to see it and take hold of it.
bool ShowsEnough(const Rect& box, const Rect& display) {
  constexpr int kSeenPart = 32;
  const Rect seen = Intersection(box, display);
  return seen.width > 0 && seen.height > 0 && seen.width >= std::min(kSeenPart, box.width) &&
         seen.height >= std::min(kSeenPart, box.height);
}

bool Inside(const Rect& box, const Rect& area) {
  return box.left >= area.left && box.top >= area.top && box.Right() <= area.Right() && box.Bottom() <= area.Bottom();
}

// The nearest start of a run of `length` within [low, low + room), or `low` when it is longer.
int Within(int start, int length, int low, int room) { return std::max(low, std::min(start, low + room - length)); }

std::int64_t Area(const Rect& box) { return static_cast<std::int64_t>(box.width) * box.height; }

}  // namespace

Point FramePosition(Point content, const FrameBorders& frame) {
  return Point{content.x - frame.left, content.y - frame.top};
}

Point ContentPosition(Point frame_position, const FrameBorders& frame) {
  return Point{frame_position.x + frame.left, frame_position.y + frame.top};
}

Rect FrameBox(Point frame_position, WindowSize size, const FrameBorders& frame) {
  return Rect{frame_position.x, frame_position.y, size.width + frame.left + frame.right,
              size.height + frame.top + frame.bottom};
}

WindowSize FirstWindowSize(const Rect& usable, const FrameBorders& frame) {
  const int room_w = usable.width * kFirstWindowTenths / 10 - frame.left - frame.right;
  const int room_h = usable.height * kFirstWindowTenths / 10 - frame.top - frame.bottom;
  // Whole multiples of 4x3, so the proportions are exact.
  const int units = std::min(room_w / kRatioWidth, room_h / kRatioHeight);
  return AtLeastSmallest(WindowSize{units * kRatioWidth, units * kRatioHeight});
}

WindowSize FitWindowSize(WindowSize size, const Rect& usable, const FrameBorders& frame) {
  const std::int64_t room_w = usable.width - frame.left - frame.right;
  const std::int64_t room_h = usable.height - frame.top - frame.bottom;
  if (size.width <= room_w && size.height <= room_h) return size;
  // The side that overflows most sets the shrink.
  if (size.width * room_h >= size.height * room_w) {
    return AtLeastSmallest(WindowSize{static_cast<int>(room_w), static_cast<int>(size.height * room_w / size.width)});
  }
  return AtLeastSmallest(WindowSize{static_cast<int>(size.width * room_h / size.height), static_cast<int>(room_h)});
}

bool WholeWindowReachable(const Rect& frame_box, std::span<const DisplayArea> displays) {
  return std::any_of(displays.begin(), displays.end(),
                     [&](const DisplayArea& display) { return Inside(frame_box, display.usable); });
}

WindowPlacement PlaceWindow(const WindowSettings& settings, std::span<const DisplayArea> displays,
                            const FrameBorders& frame) {
  WindowPlacement placement;
  std::vector<Rect> bounds;
  for (const DisplayArea& display : displays) bounds.push_back(display.bounds);
  const bool seen = settings.position && PositionIsSeen(settings, bounds);
  placement.position_unseen = settings.position && !seen;
  if (seen) {
    // The display that shows most of the window as it was kept.
    const Rect box = FrameBox(*settings.position, KeptSize(settings), frame);
    std::int64_t most = 0;
    for (std::size_t i = 0; i < displays.size(); ++i) {
      const std::int64_t shown = Area(Intersection(box, displays[i].bounds));
      if (shown > most) {
        most = shown;
        placement.display = static_cast<int>(i);
      }
    }
  }
  if (displays.empty()) {
    placement.size = KeptSize(settings);
    placement.frame_position = settings.position.value_or(Point{});
    return placement;
  }
  const DisplayArea& display = displays[static_cast<std::size_t>(placement.display)];
  const Rect usable = Area(display.usable) > 0 ? display.usable : display.bounds;
  placement.size = settings.HasSize() ? FitWindowSize(WindowSize{settings.width, settings.height}, usable, frame)
                                      : FirstWindowSize(usable, frame);
  const Rect box = FrameBox(Point{}, placement.size, frame);
  if (seen && WholeWindowReachable(FrameBox(*settings.position, placement.size, frame), displays)) {
    placement.frame_position = *settings.position;
  } else {
    // Moved the least way into reach, or centred; a window larger than the area (the
    // smallest window on a tiny display) keeps its top-left corner in reach.
    const Point wanted = seen ? *settings.position
                              : Point{usable.left + (usable.width - box.width) / 2,
                                      usable.top + (usable.height - box.height) / 2};
    placement.frame_position = Point{Within(wanted.x, box.width, usable.left, usable.width),
                                     Within(wanted.y, box.height, usable.top, usable.height)};
  }
  return placement;
}

bool PositionIsSeen(const WindowSettings& settings, std::span<const Rect> displays) {
  if (!settings.position) return true;
  const WindowSize size = KeptSize(settings);
  const Rect window{settings.position->x, settings.position->y, size.width, size.height};
  return std::any_of(displays.begin(), displays.end(),
                     [&](const Rect& display) { return ShowsEnough(window, display); });
}

}  // namespace zerathon
