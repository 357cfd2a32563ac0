/*
 * Resamples a 32-bit surface into a new surface of the asked size. When both sides grow it uses
 * SDL's bilinear stretch; otherwise, or when that stretch fails, it uses stb's Mitchell filter in
 * linear colour space with clamped edges.
 */
#include "app/sdl/picture_resample.h"

#define STB_IMAGE_RESIZE_IMPLEMENTATION
#define STB_IMAGE_RESIZE_STATIC
#include <stb/stb_image_resize.h>

namespace zerathon::sdl {

SDL_Surface* ResamplePicture(SDL_Surface* source, int width, int height) {
  if (source == nullptr || width <= 0 || height <= 0 || source->format->BytesPerPixel != 4) return nullptr;
  SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, source->format->format);
  if (out == nullptr) return nullptr;
  // Both sides must grow. A picture made wider but shorter is reduced with the Mitchell filter.
  const bool enlarging = width >= source->w && height >= source->h;
  if (enlarging && SDL_SoftStretchLinear(source, nullptr, out, nullptr) == 0) return out;
  // The fourth byte is alpha or padding; pictures are opaque, so no channel is special.
  const int ok = stbir_resize_uint8_generic(
      static_cast<const unsigned char*>(source->pixels), source->w, source->h, source->pitch,
      static_cast<unsigned char*>(out->pixels), width, height, out->pitch, 4, STBIR_ALPHA_CHANNEL_NONE, 0,
      STBIR_EDGE_CLAMP, STBIR_FILTER_MITCHELL, STBIR_COLORSPACE_LINEAR, nullptr);
  if (ok == 0) {
    SDL_FreeSurface(out);
    return nullptr;
  }
  return out;
}

}  // namespace zerathon::sdl
