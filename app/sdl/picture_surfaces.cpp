/*
 * Keeps three caches keyed by the picture's address: surfaces decoded ahead of time, surfaces
 * converted to the drawing format, and one resampled surface per picture. Decode fills the first
 * cache. Get moves a waiting entry into the second after converting it, or decodes afresh when
 * none waits. GetScaled resamples from what Get returns. A failed decode is stored as null, so it
 * is tried and told only once.
 */
#include "app/sdl/picture_surfaces.h"

#include <SDL_image.h>

#include <string>

#include "app/program_name.h"
#include "app/sdl/picture_resample.h"

namespace zerathon::sdl {

SDL_Surface* DecodePicture(const Picture& picture) {
  if (picture.bytes.empty()) return nullptr;
  SDL_RWops* rw = SDL_RWFromConstMem(picture.bytes.data(), static_cast<int>(picture.bytes.size()));
  if (rw == nullptr) return nullptr;
  SDL_Surface* surface = picture.format == PictureFormat::Ico ? IMG_LoadICO_RW(rw) : IMG_Load_RW(rw, 0);
  SDL_RWclose(rw);
  return surface;
}

PictureSurfaces::~PictureSurfaces() {
  for (auto& [picture, surface] : decoded_) SDL_FreeSurface(surface);
  for (auto& [picture, surface] : surfaces_) SDL_FreeSurface(surface);
  DropScaled();
}

SDL_Surface* PictureSurfaces::GetScaled(const Picture& picture, const SDL_PixelFormat* format, int width, int height) {
  auto found = scaled_.find(&picture);
  // A kept surface whose size or format differs is freed and replaced, so each picture holds at
  // most one resampled surface.
  if (found != scaled_.end()) {
    SDL_Surface* kept = found->second;
    if (kept != nullptr && kept->w == width && kept->h == height && kept->format->format == format->format) return kept;
    SDL_FreeSurface(kept);
    scaled_.erase(found);
  }
  SDL_Surface* natural = Get(picture, format);
  if (natural == nullptr) return nullptr;
  SDL_Surface* scaled = ResamplePicture(natural, width, height);
  // A failed resample is not stored, so the next call tries again.
  if (scaled != nullptr) scaled_[&picture] = scaled;
  return scaled;
}

void PictureSurfaces::DropScaled() {
  for (auto& [picture, surface] : scaled_) SDL_FreeSurface(surface);
  scaled_.clear();
}

std::size_t PictureSurfaces::ScaledBytes() const {
  std::size_t bytes = 0;
  for (const auto& [picture, surface] : scaled_) bytes += static_cast<std::size_t>(surface->pitch) * surface->h;
  return bytes;
}

void PictureSurfaces::Decode(const Picture& picture) {
  // A picture that is already decoded early or already converted is not decoded again.
  if (decoded_.contains(&picture) || surfaces_.contains(&picture)) return;
  decoded_[&picture] = DecodePicture(picture);
}

SDL_Surface* PictureSurfaces::Get(const Picture& picture, const SDL_PixelFormat* format) {
  auto found = surfaces_.find(&picture);
  if (found != surfaces_.end()) return found->second;
  SDL_Surface* ready = nullptr;
  SDL_Surface* decoded = nullptr;
  // Ownership of the early decode passes here: it leaves decoded_, and the surface is freed once
  // it has been converted.
  if (auto early = decoded_.find(&picture); early != decoded_.end()) {
    decoded = early->second;
    decoded_.erase(early);
  } else {
    decoded = DecodePicture(picture);
  }
  if (decoded != nullptr) {
    // One conversion to the drawing surface's format, so drawing is a plain copy.
    ready = SDL_ConvertSurface(decoded, format, 0);
    SDL_FreeSurface(decoded);
  }
  if (ready == nullptr) {
    Tell("picture " + std::string(picture.name) + " could not be decoded");
  }
  surfaces_[&picture] = ready;
  return ready;
}

}  // namespace zerathon::sdl
