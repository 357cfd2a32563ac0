#pragma once
// Finds the faces behind the game's three font family names through fontconfig,
// and for each character they lack a face that has it; opens them with SDL_ttf at
// the sizes the screens use, measures text for the core and draws it line by line.
// It places nothing on a screen.
#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "app/sdl/fallback_faces.h"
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
  // `scale` opens it for a window drawn larger or smaller than the display: at the
  // display-size face's exact size times the scale, so scaled text keeps its width.
  TTF_Font* Open(const FontStyle& font, double scale = 1.0);
  // Closes the face opened for a font at a scale, if any; the next Open opens it again.
  // Faces opened for a window size that is gone need not stay.
  void Close(const FontStyle& font, double scale);
  // Pixels to raise a line's glyph image so that a line of `pixel_height` holds it.
  int TopTrim(const FontStyle& font, double scale = 1.0);

  // One line of text drawn in the font and colour, on a transparent surface as wide
  // as the text; null for an empty line or when the face cannot draw it. The caller
  // frees it. Every piece of text the game shows goes through here. Characters the
  // family's face lacks are drawn by a face that has them, on the same baseline.
  SDL_Surface* RenderLine(const FontStyle& font, std::string_view utf8, Color fore, double scale = 1.0);

  int TextWidth(const FontStyle& font, std::string_view utf8) const override;
  int LineHeight(const FontStyle& font) const override;

  // The file fontconfig chose for a family, for diagnostics and tests.
  std::string FaceFile(const FontStyle& font);
  // The stretches of a line in the order drawn, each with the face that draws it,
  // for diagnostics and tests.
  std::vector<std::pair<std::string_view, TTF_Font*>> DrawnRuns(const FontStyle& font, std::string_view utf8);

 private:
  // Both found once per family, from the first font of it asked for.
  std::pair<std::string, int> Match(const FontStyle& font);
  FallbackFaces& Fallbacks(const FontStyle& font);
  // The family's own face (0) or one of its fallback faces, at the font's size.
  TTF_Font* OpenFace(const FontStyle& font, int face, double scale = 1.0);
  SDL_Surface* RenderRuns(const FontStyle& font, const std::vector<FaceRun>& runs, SDL_Color color, double scale);

  FcConfig* config_ = nullptr;
  // Keyed by the family names, which live as long as the program.
  std::map<std::string_view, std::pair<std::string, int>> files_;
  // By family, character height and scale (in 1/4096ths).
  std::map<std::tuple<std::string_view, int, long>, TTF_Font*> open_;
  std::map<std::string_view, std::unique_ptr<FallbackFaces>> fallbacks_;
  // By family, character height, scale and fallback face.
  std::map<std::tuple<std::string_view, int, long, int>, TTF_Font*> fallback_open_;
};

}  // namespace zerathon::sdl
