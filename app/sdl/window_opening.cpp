#include "app/sdl/window_opening.h"

#include <SDL_image.h>

#include <cstdint>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/program_name.h"
#include "app/sdl/window_modes.h"
#include "app/sdl/x11_window_manager.h"
#include "app/window_placement.h"
#include "assets/icon_file.h"
#include "assets/picture_catalog.h"

namespace zerathon::sdl {
namespace {

void SetWindowIcon(SDL_Window* window) {
  const assets::PictureAsset* icon = assets::FindPicture("program_icon");
  if (icon == nullptr) return;
  // SDL_image takes the first image with the most colours, the 16x16 one; the window
  // manager shows the 48x48 one best.
  const std::vector<std::uint8_t> largest = assets::SingleImageIcon(icon->bytes, 48);
  SDL_RWops* rw = SDL_RWFromConstMem(largest.data(), static_cast<int>(largest.size()));
  if (rw == nullptr) return;
  if (SDL_Surface* surface = IMG_LoadICO_RW(rw)) {
    SDL_SetWindowIcon(window, surface);
    SDL_FreeSurface(surface);
  }
  SDL_RWclose(rw);
}

}  // namespace

WindowOpening OpenGameWindow(WindowSettings& settings) {
  const std::vector<DisplayArea> displays = DisplayAreas();
  WindowPlacement placement = PlaceWindow(settings, displays, FrameBorders{});
  if (placement.position_unseen) {
    Tell("the window's kept position " + std::to_string(settings.position->x) + "," +
         std::to_string(settings.position->y) + " lies off every display; it opens centred");
  }
  // Hidden until it stands where it belongs, so it never shows at a passing place.
  SDL_Window* window = SDL_CreateWindow("Zerathon", placement.frame_position.x, placement.frame_position.y,
                                        placement.size.width, placement.size.height,
                                        SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN);
  if (window == nullptr) throw std::runtime_error(std::string("the window could not be opened: ") + SDL_GetError());
  SDL_SetWindowMinimumSize(window, kMinimumWindowWidth, kMinimumWindowHeight);
  SetWindowIcon(window);
  const Desktop desktop = DesktopOf(window);
  switch (desktop) {
    case Desktop::X11WithWindowManager: {
      // The window manager puts a new window's frame where the window stands; the
      // frame's size, asked for now, decides what fits.
      const FrameBorders frame = x11::RequestFrame(window);
      const WindowPlacement framed = PlaceWindow(settings, displays, frame);
      if (framed.size.width != placement.size.width || framed.size.height != placement.size.height) {
        SDL_SetWindowSize(window, framed.size.width, framed.size.height);
      }
      if (framed.frame_position != placement.frame_position) x11::PlaceUnshownFrame(window, framed.frame_position);
      placement = framed;
      if (settings.fullscreen) x11::MarkFullscreen(window);
      break;
    }
    case Desktop::X11WithoutWindowManager:
      if (settings.fullscreen) CoverDisplay(window);
      break;
    case Desktop::Other: {
      FrameBorders frame;
      if (SDL_GetWindowBordersSize(window, &frame.top, &frame.left, &frame.bottom, &frame.right) != 0) frame = {};
      placement = PlaceWindow(settings, displays, frame);
      MoveWindowTo(window, placement, frame);
      if (settings.fullscreen) SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN_DESKTOP);
      break;
    }
  }
  SDL_ShowWindow(window);
  // Maximised once shown: a window manager takes the size a window is mapped at as the
  // one to restore, and openbox takes the maximised size when it is mapped maximised.
  if (settings.maximised) SDL_MaximizeWindow(window);
  settings.width = placement.size.width;
  settings.height = placement.size.height;
  settings.position = placement.frame_position;
  return WindowOpening{window, desktop, placement.position_unseen};
}

}  // namespace zerathon::sdl
