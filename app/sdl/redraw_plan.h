#pragma once
// Decides which part of the display a frame draws again, from what changed since the
// last one. A pure decision: it neither draws nor asks the screens anything.
#include <optional>

#include "framework/geometry.h"

namespace zerathon::sdl {

struct RedrawCause {
  bool output_changed = false;   // a new size, place or drawing surface
  bool window_asked = false;     // the window system or a state change wants everything
  bool caret_moved = false;      // the caret went to another entry: the old one must be wiped
  std::optional<Rect> changed;   // what the screens changed since the last frame, in display pixels
};

struct RedrawPlan {
  std::optional<Rect> region;  // the part of the display to draw; none: nothing at all
  bool everything = false;     // the whole output, bars included, is drawn and shown
};

RedrawPlan PlanRedraw(const RedrawCause& cause);

}  // namespace zerathon::sdl
