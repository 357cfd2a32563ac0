#include "app/sdl/drawing_target.h"

#include <cstdlib>
#include <stdexcept>
#include <string_view>

#include "app/sdl/renderer_target.h"
#include "app/sdl/surface_target.h"
#include "app/sdl/x11_shm_target.h"

namespace zerathon::sdl {

TargetKind ChooseTargetKind(std::string_view driver, bool more_pixels_than_units, std::string_view forced) {
  if (forced == "renderer") return TargetKind::Renderer;
  if (forced == "surface") return TargetKind::SdlSurface;
  // A window surface is as large as the window in screen units, which on a HiDPI
  // output has fewer pixels than the output: only a renderer reaches them all. On
  // Wayland SDL has no framebuffer of its own and would emulate one through a
  // renderer anyway.
  if (more_pixels_than_units || driver == "wayland") return TargetKind::Renderer;
  return driver == "x11" ? TargetKind::SharedMemory : TargetKind::SdlSurface;
}

namespace {

TargetKind ChooseTarget(SDL_Window* window, const std::string& driver) {
  const char* forced = std::getenv("ZERATHON_PRESENTATION");
  int units_w = 0;
  int units_h = 0;
  int pixels_w = 0;
  int pixels_h = 0;
  SDL_GetWindowSize(window, &units_w, &units_h);
  SDL_GetWindowSizeInPixels(window, &pixels_w, &pixels_h);
  return ChooseTargetKind(driver, pixels_w > units_w || pixels_h > units_h, forced != nullptr ? forced : "");
}

}  // namespace

std::unique_ptr<DrawingTarget> OpenDrawingTarget(SDL_Window* window, const std::string& driver) {
  const TargetKind kind = ChooseTarget(window, driver);
  std::string reason;
  if (kind == TargetKind::SharedMemory) {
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
