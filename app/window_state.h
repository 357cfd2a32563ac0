#pragma once
// How the window's state, as the window system shows it, becomes the settings to keep,
// and how F11 switches full screen on each kind of desktop. Pure rules; reading the
// window's state and asking for full screen happen in the presentation layer.
#include "app/window_placement.h"
#include "app/window_settings.h"

namespace zerathon {

// The window as the window system shows it at one moment, whoever changed it last: the
// player through the game (F11) or through the window manager (its menu, a shortcut).
struct WindowObservation {
  bool fullscreen = false;
  bool maximised = false;
  bool minimised = false;
  Rect content;        // the content's box on the desktop
  FrameBorders frame;  // the frame around it as it is now
};

// The settings after the window was seen so: full screen and maximised as they are; the
// windowed size and the frame's position only from a window that is none of full screen,
// maximised and minimised, so that there is always a plain window to return to.
WindowSettings TakeWindowState(WindowSettings settings, const WindowObservation& seen);

enum class Desktop {
  X11WithWindowManager,     // the window manager grants full screen
  X11WithoutWindowManager,  // nobody does: the game covers the display itself
  Other,                    // the toolkit's own full screen (Wayland, other systems)
};

enum class FullscreenMethod { AskWindowManager, CoverDisplay, AskToolkit };

struct FullscreenStep {
  bool enter = false;  // to full screen, or back to a window
  FullscreenMethod method = FullscreenMethod::AskToolkit;
  friend bool operator==(const FullscreenStep&, const FullscreenStep&) = default;
};

// What F11 does: it leaves full screen whoever set it, the window manager included,
// and enters it otherwise.
FullscreenStep NextFullscreenStep(Desktop desktop, bool fullscreen_now);

}  // namespace zerathon
