// The committed desktop icons: one PNG per size, the badge opaque with see-through
// corners, and the same design as the program icon file.
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <memory>

#include "catalogue_reader.h"
#include "desktop_icons.h"

namespace {

using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

SurfacePtr LoadRgba(const std::string& file) {
  SDL_Surface* loaded = IMG_Load(AssetPath(file).c_str());
  if (loaded == nullptr) return {nullptr, SDL_FreeSurface};
  SurfacePtr rgba(SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
  SDL_FreeSurface(loaded);
  return rgba;
}

SDL_Color PixelAt(const SDL_Surface& s, int x, int y) {
  const auto* p = static_cast<const Uint8*>(s.pixels) + y * s.pitch + x * 4;
  return {p[0], p[1], p[2], p[3]};
}

class DesktopIcon : public testing::TestWithParam<int> {};

TEST_P(DesktopIcon, IsARedBadgeWithSeeThroughCorners) {
  const int size = GetParam();
  const SurfacePtr icon = LoadRgba(artgen::DesktopIconFile(size));
  ASSERT_NE(icon, nullptr) << IMG_GetError();
  ASSERT_EQ(icon->w, size);
  ASSERT_EQ(icon->h, size);
  for (const auto& [x, y] : {std::pair{0, 0}, {size - 1, 0}, {0, size - 1}, {size - 1, size - 1}})
    EXPECT_EQ(PixelAt(*icon, x, y).a, 0) << "corner " << x << "," << y;
  // Left of the emblem, inside the badge: opaque red.
  const SDL_Color badge = PixelAt(*icon, size / 5, size / 3);
  EXPECT_EQ(badge.a, 255);
  EXPECT_GT(badge.r, 2 * badge.g);
  EXPECT_GT(badge.r, 2 * badge.b);
  // The emblem's white star at the centre.
  const SDL_Color star = PixelAt(*icon, size / 2, size / 2);
  EXPECT_EQ(star.a, 255);
  EXPECT_GT(star.g, 200);
}

INSTANTIATE_TEST_SUITE_P(Sizes, DesktopIcon, testing::ValuesIn(artgen::DesktopIconSizes().begin(),
                                                                 artgen::DesktopIconSizes().end()));

}  // namespace
