#include "app/sdl/drawing_target.h"

#include <cstdlib>
#include <stdexcept>
#include <string_view>

#include "app/sdl/renderer_target.h"
#include "app/sdl/surface_target.h"

namespace zerathon::sdl {
namespace {

enum class TargetKind { Surface, Renderer };

TargetKind ChooseTarget(SDL_Window* window, const std::string& driver) {
  const char* forced = std::getenv("ZERATHON_PRESENTATION");
  if (forced != nullptr && std::string_view(forced) == "renderer") return TargetKind::Renderer;
  if (forced != nullptr && std::string_view(forced) == "surface") return TargetKind::Surface;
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
  if (kind == TargetKind::Surface) {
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
