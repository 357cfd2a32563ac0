#pragma once
// Decodes the built-in pictures with SDL2_image, each once on first need, into
// surfaces in the format of the surface they are drawn on. It does not decide where
// pictures are drawn.
#include <SDL.h>

#include <cstddef>
#include <map>

#include "framework/screen.h"

namespace zerathon::sdl {

class PictureSurfaces {
 public:
  PictureSurfaces() = default;
  ~PictureSurfaces();
  PictureSurfaces(const PictureSurfaces&) = delete;
  PictureSurfaces& operator=(const PictureSurfaces&) = delete;

  // The picture as a surface in `format`, or null when it cannot be decoded (then
  // the box stays black, as for no picture).
  SDL_Surface* Get(const Picture& picture, const SDL_PixelFormat* format);

  // The picture resampled to `width` x `height` device pixels for a scaled window.
  // Each picture keeps one resampled size, so a picture is resampled once per scale;
  // null when it cannot be decoded or resampled.
  SDL_Surface* GetScaled(const Picture& picture, const SDL_PixelFormat* format, int width, int height);
  // Frees every resampled picture: the window's scale has changed.
  void DropScaled();
  // Bytes held by resampled pictures.
  std::size_t ScaledBytes() const;

  // Decodes a picture ahead of its first drawing, before the drawing surface's
  // format is known; Get converts it then.
  void Decode(const Picture& picture);

 private:
  std::map<const Picture*, SDL_Surface*> decoded_;
  std::map<const Picture*, SDL_Surface*> surfaces_;
  std::map<const Picture*, SDL_Surface*> scaled_;
};

// Decodes a picture into a new surface (the caller frees it), or null.
SDL_Surface* DecodePicture(const Picture& picture);

}  // namespace zerathon::sdl
