#pragma once
// Where and how large the game's window opens on the displays there are: the first
// window fits the screen, a kept or asked-for size is shrunk to the display it opens on,
// and a kept position is used only where all of the window can be reached. Pure rules
// on rectangles; asking the window system for displays and frames happens elsewhere.
#include <span>

#include "app/window_settings.h"
#include "app/window_settings_text.h"

namespace zerathon {

// The window manager's frame around the window's content (title bar, borders).
struct FrameBorders {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
  friend bool operator==(const FrameBorders&, const FrameBorders&) = default;
};

// One display: all of it, and the part that panels and docks leave to windows.
struct DisplayArea {
  Rect bounds;
  Rect usable;
};

// The frame's top-left corner for content at `content`, and back. Positions are kept
// for the frame: the window system places a new window's frame where it is asked to.
Point FramePosition(Point content, const FrameBorders& frame);
Point ContentPosition(Point frame_position, const FrameBorders& frame);
// The frame's box around content of `size` whose frame starts at `frame_position`.
Rect FrameBox(Point frame_position, WindowSize size, const FrameBorders& frame);

// The first window's size: the largest of the game's proportions (4:3) whose frame fits
// in 90 % of the usable area, at any scale, never below the smallest window.
WindowSize FirstWindowSize(const Rect& usable, const FrameBorders& frame);

// `size`, shrunk with its proportions kept until its frame fits in the usable area;
// unchanged when it fits. Never below the smallest window.
WindowSize FitWindowSize(WindowSize size, const Rect& usable, const FrameBorders& frame);

// True when the whole box lies in the usable area of one display.
bool WholeWindowReachable(const Rect& frame_box, std::span<const DisplayArea> displays);

// Where the window opens and how large.
struct WindowPlacement {
  int display = 0;        // the display it opens on
  WindowSize size;        // the content's size
  Point frame_position;   // the frame's top-left corner
  // The kept position lay off every display and was not used.
  bool position_unseen = false;
};

// The window for `settings` on `displays` (at least one): on the display that shows
// most of the kept window, or the first; the kept size fitted to it, or the first
// window's size when none is kept; at the kept position when all of it can be reached
// there, moved into reach when part of it shows, centred in the usable area otherwise.
WindowPlacement PlaceWindow(const WindowSettings& settings, std::span<const DisplayArea> displays,
                            const FrameBorders& frame);

// A position is seen when a part of the window at least 32 pixels each way (or all
// of it, if it is smaller) lies on one display. No position (centred) is always seen.
bool PositionIsSeen(const WindowSettings& settings, std::span<const Rect> displays);

}  // namespace zerathon
