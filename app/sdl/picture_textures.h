#pragma once
// Decodes the built-in pictures with SDL2_image into textures, each once, on first
// need. It does not decide where pictures are drawn.
#include <SDL.h>

#include <map>

#include "framework/screen.h"

namespace zerathon::sdl {

class PictureTextures {
 public:
  explicit PictureTextures(SDL_Renderer* renderer) : renderer_(renderer) {}
  ~PictureTextures();
  PictureTextures(const PictureTextures&) = delete;
  PictureTextures& operator=(const PictureTextures&) = delete;

  // The texture of a picture, or null when it cannot be decoded (then the box
  // stays black, as for no picture).
  SDL_Texture* Get(const Picture& picture);

 private:
  SDL_Renderer* renderer_;
  std::map<const Picture*, SDL_Texture*> textures_;
};

// Decodes a picture into a new surface (the caller frees it), or null.
SDL_Surface* DecodePicture(const Picture& picture);

}  // namespace zerathon::sdl
