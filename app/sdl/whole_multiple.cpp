#include "app/sdl/whole_multiple.h"

#include "framework/display_projection.h"

namespace zerathon::sdl {

bool CopyWholeMultiple(SDL_Surface* canvas, const Rect& region, SDL_Surface* window, const Rect& fitted) {
  const Rect device = DisplayProjection(fitted).ToDevice(region);
  SDL_Rect from{region.left, region.top, region.width, region.height};
  SDL_Rect to{device.left, device.top, device.width, device.height};
  // SDL's unfiltered stretch: at a whole multiple every source pixel becomes an exact square.
  return SDL_SoftStretch(canvas, &from, window, &to) == 0;
}

}  // namespace zerathon::sdl
