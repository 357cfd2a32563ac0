/*
 * Pure rules that turn a window observation into the settings to keep, and that choose F11's
 * full-screen step for each kind of desktop.
 */
#include "app/window_state.h"

namespace zerathon {

WindowSettings TakeWindowState(WindowSettings settings, const WindowObservation& seen) {
  settings.fullscreen = seen.fullscreen;
  settings.maximised = seen.maximised;
  if (seen.fullscreen || seen.maximised || seen.minimised) return settings;
  // A content box with no area keeps the previous size and position, but full screen and maximised
  // have already been copied.
  if (seen.content.width <= 0 || seen.content.height <= 0) return settings;
  settings.width = seen.content.width;
  settings.height = seen.content.height;
  settings.position = FramePosition(Point{seen.content.left, seen.content.top}, seen.frame);
  return settings;
}

FullscreenStep NextFullscreenStep(Desktop desktop, bool fullscreen_now) {
  switch (desktop) {
    case Desktop::X11WithWindowManager:
      return FullscreenStep{!fullscreen_now, FullscreenMethod::AskWindowManager};
    case Desktop::X11WithoutWindowManager:
      return FullscreenStep{!fullscreen_now, FullscreenMethod::CoverDisplay};
    case Desktop::Other:
      break;
  }
  // Desktop::Other, and any value outside the enum, uses the toolkit; on every path enter is the
  // negation of fullscreen_now.
  return FullscreenStep{!fullscreen_now, FullscreenMethod::AskToolkit};
}

}  // namespace zerathon
