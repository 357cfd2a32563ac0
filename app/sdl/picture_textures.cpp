/*
 * Turns each built-in picture into a texture for one renderer on first request and keeps it, null
 * included, in a map keyed by the picture's address. The destructor destroys every non-null
 * texture. A picture that cannot be decoded, converted or uploaded is reported once on stderr.
 */
#include "app/sdl/picture_textures.h"

#include <SDL_image.h>

#include <cstdio>

namespace zerathon::sdl {

SDL_Surface* DecodePicture(const Picture& picture) {
  if (picture.bytes.empty()) return nullptr;
  SDL_RWops* rw = SDL_RWFromConstMem(picture.bytes.data(), static_cast<int>(picture.bytes.size()));
  if (rw == nullptr) return nullptr;
  SDL_Surface* surface = picture.format == assets::PictureFormat::Ico ? IMG_LoadICO_RW(rw) : IMG_Load_RW(rw, 0);
  SDL_RWclose(rw);
  return surface;
}

PictureTextures::~PictureTextures() {
  for (auto& [picture, texture] : textures_) {
    if (texture != nullptr) SDL_DestroyTexture(texture);
  }
}

SDL_Texture* PictureTextures::Get(const Picture& picture) {
  auto found = textures_.find(&picture);
  // A cached null marks a failed picture, which is returned without a retry or a second report.
  if (found != textures_.end()) return found->second;
  SDL_Texture* texture = nullptr;
  if (SDL_Surface* decoded = DecodePicture(picture)) {
    // Convert to the renderer's own format first and let the decoded copy go, so a
    // large picture never has three copies alive at once.
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(decoded);
    if (converted != nullptr) {
      texture = SDL_CreateTextureFromSurface(renderer_, converted);
      SDL_FreeSurface(converted);
    }
  }
  if (texture == nullptr) {
    std::fprintf(stderr, "zerathon: picture %.*s could not be decoded\n", static_cast<int>(picture.name.size()),
                 picture.name.data());
  }
  textures_[&picture] = texture;
  return texture;
}

}  // namespace zerathon::sdl
