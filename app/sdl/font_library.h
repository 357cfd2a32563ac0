#pragma once
// Finds the faces behind the game's three font family names through fontconfig,
// opens them with SDL_ttf at the sizes the screens use, and measures text for the
// core. It draws nothing.
#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <map>
#include <string>
#include <utility>

#include "framework/color.h"
#include "framework/text_layout.h"

namespace zerathon::sdl {

class FontLibrary : public FontMetrics {
 public:
  FontLibrary();
  ~FontLibrary() override;
  FontLibrary(const FontLibrary&) = delete;
  FontLibrary& operator=(const FontLibrary&) = delete;

  // The open face for a font; never null (a missing face falls back to fontconfig's
  // substitute, and if even that cannot be opened the program cannot draw text).
  TTF_Font* Open(const FontStyle& font);
  // Pixels to raise a line's glyph image so that a line of `pixel_height` holds it.
  int TopTrim(const FontStyle& font);

  // One line of text drawn in the font and colour, on a transparent surface as wide
  // as the text; null for an empty line or when the face cannot draw it. The caller
  // frees it. Every piece of text the game shows goes through here.
  SDL_Surface* RenderLine(const FontStyle& font, std::string_view utf8, Color fore);

  int TextWidth(const FontStyle& font, std::string_view utf8) const override;
  int LineHeight(const FontStyle& font) const override;

  // The file fontconfig chose for a family, for diagnostics and tests.
  std::string FaceFile(FontFamily family);

 private:
  std::pair<std::string, int> Match(FontFamily family);

  FcConfig* config_ = nullptr;
  std::map<FontFamily, std::pair<std::string, int>> files_;
  std::map<std::pair<FontFamily, int>, TTF_Font*> open_;
};

}  // namespace zerathon::sdl
