#include "app/sdl/window_opening.h"

#include <SDL_image.h>

#include <cstdint>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/window_placement.h"
#include "assets/icon_file.h"
#include "assets/picture_catalog.h"
#include "framework/letterbox.h"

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

// Forgets a kept position that no display shows now, so the window opens centred.
void DropUnseenPosition(WindowSettings& settings) {
  std::vector<Rect> displays;
  for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i) {
    SDL_Rect bounds;
    if (SDL_GetDisplayBounds(i, &bounds) == 0) displays.push_back(Rect{bounds.x, bounds.y, bounds.w, bounds.h});
  }
  if (PositionIsSeen(settings, displays)) return;
  std::fprintf(stderr, "zerathon: the window's kept position %d,%d lies off every display; it opens centred\n",
               settings.position->x, settings.position->y);
  settings.position.reset();
}

}  // namespace

SDL_Window* OpenGameWindow(WindowSettings& settings) {
  DropUnseenPosition(settings);
  const int x = settings.position ? settings.position->x : static_cast<int>(SDL_WINDOWPOS_CENTERED);
  const int y = settings.position ? settings.position->y : static_cast<int>(SDL_WINDOWPOS_CENTERED);
  SDL_Window* window = SDL_CreateWindow("Zerathon", x, y, settings.width, settings.height,
                                        SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                                            (settings.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0));
  if (window == nullptr) throw std::runtime_error(std::string("the window could not be opened: ") + SDL_GetError());
  SDL_SetWindowMinimumSize(window, kDisplayWidth / 4, kDisplayHeight / 4);
  SetWindowIcon(window);
  if ((SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN) == 0) {
    Point at;
    SDL_GetWindowPosition(window, &at.x, &at.y);
    settings.position = at;
  }
  return window;
}

}  // namespace zerathon::sdl
