#include "app/sdl/drawing_target.h"

#include <cstdlib>
#include <stdexcept>
#include <string_view>

#include "app/sdl/renderer_target.h"
#include "app/sdl/surface_target.h"
#include "app/sdl/x11_shm_target.h"

namespace zerathon::sdl {
namespace {

// The window surface comes in two kinds: SDL's own, made anew at every size, and on X11
// a shared-memory one of ours that outlives resizes.
enum class TargetKind { Surface, SdlSurface, Renderer };

TargetKind ChooseTarget(SDL_Window* window, const std::string& driver) {
  const char* forced = std::getenv("ZERATHON_PRESENTATION");
  if (forced != nullptr && std::string_view(forced) == "renderer") return TargetKind::Renderer;
  if (forced != nullptr && std::string_view(forced) == "surface") return TargetKind::SdlSurface;
  int units_w = 0;
  int units_h = 0;
  int pixels_w = 0;
  int pixels_h = 0;
  SDL_GetWindowSize(window, &units_w, &units_h);
  SDL_GetWindowSizeInPixels(window, &pixels_w, &pixels_h);
  // A window surface is as large as the window in screen units, which on a HiDPI
  // output has fewer pixels than the output: only a renderer reaches them all. On
  // Wayland SDL has no framebuffer of its own and would emulate one through a
  // renderer anyway.
  if (pixels_w > units_w || pixels_h > units_h || driver == "wayland") return TargetKind::Renderer;
  return TargetKind::Surface;
}

}  // namespace

std::unique_ptr<DrawingTarget> OpenDrawingTarget(SDL_Window* window, const std::string& driver) {
  const TargetKind kind = ChooseTarget(window, driver);
  std::string reason;
  if (kind == TargetKind::Surface && driver == "x11") {
    if (std::unique_ptr<DrawingTarget> shared = OpenX11ShmTarget(window)) return shared;
  }
  if (kind != TargetKind::Renderer) {
    try {
      return std::make_unique<SurfaceTarget>(window);
    } catch (const std::runtime_error& e) {
      reason = std::string("no window surface (") + e.what() + ")";
    }
  }
  try {
    return std::make_unique<RendererTarget>(window);
  } catch (const std::runtime_error& e) {
    if (!reason.empty()) reason += ", ";
    reason += std::string("no renderer (") + e.what() + ")";
  }
  throw std::runtime_error("the window cannot be drawn on the " + driver + " video driver: " + reason);
}

}  // namespace zerathon::sdl
