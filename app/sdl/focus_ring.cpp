/*
 * Draws the ring's outline one display pixel at a time, clipped to the part of the region inside
 * the ring's clip.
 */
#include "app/sdl/focus_ring.h"

namespace zerathon::sdl {

void DrawFocusRing(SDL_Surface* target, const DisplayProjection& projection, const FocusRing& ring,
                   const Rect& region) {
  const Rect visible = Intersection(region, ring.clip);
  if (visible.width <= 0 || visible.height <= 0) return;
  const Rect device_clip = projection.ToDevice(visible);
  const SDL_Rect clip{device_clip.left, device_clip.top, device_clip.width, device_clip.height};
  SDL_SetClipRect(target, &clip);
  const Uint32 white = SDL_MapRGB(target->format, 255, 255, 255);
  // Dots on the display's checkerboard, so that the corners and both sides agree.
  const auto dot = [&](int x, int y) {
    // Lights only pixels whose x+y is even: (3,5) is lit and (3,6) is skipped. Each lit pixel
    // fills its whole device rectangle.
    if (((x + y) & 1) != 0) return;
    const Rect d = projection.ToDevice(Rect{x, y, 1, 1});
    const SDL_Rect r{d.left, d.top, d.width, d.height};
    SDL_FillRect(target, &r, white);
  };
  const Rect& b = ring.box;
  for (int x = b.left; x < b.Right(); ++x) {
    dot(x, b.top);
    dot(x, b.Bottom() - 1);
  }
  // The side columns skip the first and last rows, which the loop above already drew.
  for (int y = b.top + 1; y < b.Bottom() - 1; ++y) {
    dot(b.left, y);
    dot(b.Right() - 1, y);
  }
  SDL_SetClipRect(target, nullptr);
}

}  // namespace zerathon::sdl
