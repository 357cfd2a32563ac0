#pragma once
// Resamples a decoded picture to the size it is drawn at in a scaled window, once per
// scale: enlarged with SDL's bilinear filter, reduced with stb_image_resize's Mitchell
// filter (a bilinear reduction drops detail and shimmers). It caches nothing.
#include <SDL.h>

namespace zerathon::sdl {

// A new surface of `width` x `height` in the source's format (the caller frees it), or
// null when the source is not 32 bits per pixel or memory runs out.
SDL_Surface* ResamplePicture(SDL_Surface* source, int width, int height);

}  // namespace zerathon::sdl
