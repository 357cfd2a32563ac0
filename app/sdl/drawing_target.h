#pragma once
// Where frames are drawn and how they reach the window: the window's own surface, or a
// canvas of ours shown through an SDL renderer at the output's full pixel size. It
// decides nothing about what is drawn.
#include <SDL.h>

#include <memory>
#include <string>
#include <string_view>

#include "app/sdl/window_output.h"
#include "framework/geometry.h"

namespace zerathon::sdl {

class DrawingTarget {
 public:
  virtual ~DrawingTarget() = default;
  // The surface to draw the next frame on, the size of the window's output in device
  // pixels, with `output` set to that output; nullptr when there is nothing to draw on
  // now. The same surface comes back, holding the last frame, while the output keeps
  // its size.
  virtual SDL_Surface* Frame(WindowOutput& output) = 0;
  // Shows the frame drawn; `changed` (device pixels) is where it differs from the last.
  virtual void Show(const Rect& changed) = 0;
  // The drawing device was reset (its copies of the frames are gone); the next frame is
  // drawn in full.
  virtual void DeviceLost() {}
};

// The ways frames reach a window: memory shared with the X server, kept across resizes;
// SDL's window surface, made anew at every size; an SDL renderer.
enum class TargetKind { SharedMemory, SdlSurface, Renderer };

// Which way suits a window on video driver `driver`, `forced` being the value of
// ZERATHON_PRESENTATION ("renderer", "surface", or anything else for none). Where the
// first choice cannot be had, the window surface and then a renderer are tried.
TargetKind ChooseTargetKind(std::string_view driver, bool more_pixels_than_units, std::string_view forced);

// Opens the target fit for the window on `driver`: on X11 memory shared with the X
// server (or else SDL's window surface), which is the window's framebuffer at its pixel
// size; a renderer where the window has more pixels than screen units (HiDPI), on
// Wayland, and where the window has no surface. ZERATHON_PRESENTATION=renderer or
// =surface (SDL's window surface) chooses one, for measuring and testing.
// Throws std::runtime_error saying why, and on which driver, when neither can draw.
std::unique_ptr<DrawingTarget> OpenDrawingTarget(SDL_Window* window, const std::string& driver);

}  // namespace zerathon::sdl
