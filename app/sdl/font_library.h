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

// A face's size on the device: the display's size times `scale`, and across narrower
// by `narrowing` small steps, for a line that must fit a room its plain face overflows.
struct FaceScale {
  double scale = 1.0;
  int narrowing = 0;
};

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
  TTF_Font* Open(const FontStyle& font, double scale = 1.0) { return Open(font, FaceScale{scale, 0}); }
  TTF_Font* Open(const FontStyle& font, FaceScale size);
  // Closes the faces opened for a font at a scale, narrowed or not; the next Open opens
  // them again. Faces opened for a window size that is gone need not stay.
  void Close(const FontStyle& font, double scale);
  // Pixels to raise a line's glyph image so that a line of `pixel_height` holds it.
  int TopTrim(const FontStyle& font, double scale = 1.0);

  // One line of text drawn in the font and colour, on a transparent surface as wide
  // as the text; null for an empty line or when the face cannot draw it. The caller
  // frees it. Every piece of text the game shows goes through here. Characters the
  // family's face lacks are drawn by a face that has them, on the same baseline; right-
// to-left text reads right to left, its letters joined as its script joins them. With
  // a `room` (device pixels), a line the scaled faces draw wider is set narrower to fit.
  SDL_Surface* RenderLine(const FontStyle& font, std::string_view utf8, Color fore, double scale = 1.0,
                          int room = 0);

  int TextWidth(const FontStyle& font, std::string_view utf8) const override;
  int LineHeight(const FontStyle& font) const override;
  int CaretX(const FontStyle& font, std::string_view line, std::size_t at) const override;
  bool DrawnInOrder(const FontStyle& font, std::string_view line) const override;
  // The same in the faces opened at `size`, in device pixels.
  int TextWidth(const FontStyle& font, std::string_view utf8, FaceScale size);
  int CaretX(const FontStyle& font, std::string_view line, std::size_t at, FaceScale size);
  // How narrow a line must be set at `scale` to fit `room` device pixels: 0 when its
  // plain face fits (or at the display's own size, where the layout made it fit).
  FaceScale FittingScale(const FontStyle& font, std::string_view utf8, double scale, int room);

  // The file fontconfig chose for a family, for diagnostics and tests.
  std::string FaceFile(const FontStyle& font);
  // The stretches of a line in the order drawn, each with the face that draws it,
  // for diagnostics and tests.
  std::vector<std::pair<std::string_view, TTF_Font*>> DrawnRuns(const FontStyle& font, std::string_view utf8);

 private:
  // Both found once per family, from the first font of it asked for.
  std::pair<std::string, int> Match(const FontStyle& font);
  FallbackFaces& Fallbacks(const FontStyle& font);
  // The runs of a line in the order drawn, left to right, each in one face, script and
  // direction.
  std::vector<FaceRun> Runs(const FontStyle& font, std::string_view utf8);
  // The family's own face (0) or one of its fallback faces, at the font's size.
  TTF_Font* OpenFace(const FontStyle& font, int face, FaceScale size = {});
  SDL_Surface* RenderRuns(const FontStyle& font, const std::vector<FaceRun>& runs, SDL_Color color, FaceScale size);

  FcConfig* config_ = nullptr;
  // Keyed by the family names, which live as long as the program.
  std::map<std::string_view, std::pair<std::string, int>> files_;
  // By family, character height, scale (in 1/4096ths) and narrowing.
  using FaceKey = std::tuple<std::string_view, int, long, int>;
  std::map<FaceKey, TTF_Font*> open_;
  std::map<std::string_view, std::unique_ptr<FallbackFaces>> fallbacks_;
  // The same and the fallback face.
  std::map<std::tuple<std::string_view, int, long, int, int>, TTF_Font*> fallback_open_;
};

// The faces of a FontLibrary at one window scale, measuring in device pixels; lines
// that must fit a room are measured as RenderLine draws them.
class ScaledFaces : public FontMetrics {
 public:
  ScaledFaces(FontLibrary& fonts, double scale) : fonts_(fonts), scale_(scale) {}
  int TextWidth(const FontStyle& font, std::string_view utf8) const override {
    return fonts_.TextWidth(font, utf8, FaceScale{scale_, 0});
  }
  int LineHeight(const FontStyle& font) const override;
  int FittedWidth(const FontStyle& font, std::string_view utf8, int room) const override {
    return fonts_.TextWidth(font, utf8, fonts_.FittingScale(font, utf8, scale_, room));
  }
  int CaretX(const FontStyle& font, std::string_view line, std::size_t at) const override {
    return fonts_.CaretX(font, line, at, FaceScale{scale_, 0});
  }
  bool DrawnInOrder(const FontStyle& font, std::string_view line) const override {
    return fonts_.DrawnInOrder(font, line);
  }

 private:
  FontLibrary& fonts_;
  double scale_;
};

}  // namespace zerathon::sdl
