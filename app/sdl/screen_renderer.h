#pragma once
// Draws the visible screens of a ScreenManager onto a surface at any scale, back to
// front, each element in its stacking layer: text in faces opened at the scaled size
// and placed as the core says (PlaceLinesAtScale), edges on whole device pixels,
// pictures resampled once per scale. The layout (line breaks, clipping boxes, the
// caret) is the core's, at the display's own size. It only reads the screens; input
// goes elsewhere.
#include <SDL.h>

#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "app/sdl/font_library.h"
#include "app/sdl/picture_surfaces.h"
#include "framework/display_projection.h"
#include "framework/screen_manager.h"

namespace zerathon::sdl {

class ScreenRenderer {
 public:
  explicit ScreenRenderer(FontLibrary& fonts) : fonts_(fonts) {}
  ~ScreenRenderer();
  ScreenRenderer(const ScreenRenderer&) = delete;
  ScreenRenderer& operator=(const ScreenRenderer&) = delete;

  // Draws the part `region` of the display as the screens stand onto `target`, placed
  // there by `projection` (by default one pixel for one, at the top-left corner);
  // nothing outside `region`'s device pixels is touched. `caret_visible` draws the
  // caret of the focused text entry.
  void Draw(const ScreenManager& screens, bool caret_visible, SDL_Surface* target, const Rect& region = kDisplay,
            const DisplayProjection& projection = DisplayProjection());

  // Bytes held by pictures resampled for the current scale.
  std::size_t ScaledPictureBytes() const { return pictures_.ScaledBytes(); }

  // Decodes a screen's pictures and opens its fonts ahead of its first drawing. Touches
  // no window, so it may run on another thread before the first Draw.
  void Prepare(const ScreenLayout& layout);

 private:
  struct TextImage {
    SDL_Surface* surface = nullptr;
    SDL_Point at{};  // device pixels from where the text's box lies on the device
  };
  static TextImage TextLineImage(SDL_Surface* surface, SDL_Point at);
  // Rendered lines of one label or text entry, kept until its text changes.
  struct TextCache {
    std::string text;
    Color fore = 0;
    Point at;  // where on the display the lines were placed: device pixels round by it
    bool valid = false;
    std::vector<TextImage> lines;
  };

  void DrawScreen(const Screen& screen, const Element* caret_entry);
  void DrawLabel(const Screen& screen, const Element& e);
  void DrawPicture(const Screen& screen, const Element& e);
  void DrawTextEntry(const Screen& screen, const Element& e, bool with_caret);
  void DrawShape(const Screen& screen, const Element& e);
  void DrawLine(const Screen& screen, const Element& e);
  // `box` is where the element lies on the display.
  const TextCache& LabelText(const Element& e, const Rect& box);
  const TextCache& EntryText(const Element& e, std::string_view shown);
  // Drops an element's rendered lines when the text drawn, its colour or its place
  // changed; true when they must be rendered again.
  bool Stale(const Element& e, std::string_view text, Color fore, Point at = {});
  // Forgets text and pictures made for another scale.
  void SetProjection(const DisplayProjection& projection);
  void ClipTo(const Screen& screen, const Rect& box);
  // Fill and Plot take display pixels; FillDevice device pixels.
  void Fill(const Rect& r, Color c);
  void FillDevice(const Rect& r, Color c);
  void Plot(int x, int y, Color c);
  // Draws an image with its top-left corner at display position (x, y).
  void Blit(SDL_Surface* image, int x, int y);
  // Draws a line of text placed from the display position (x, y).
  void BlitText(const TextImage& line, int x, int y);

  FontLibrary& fonts_;
  PictureSurfaces pictures_;
  std::map<const Element*, TextCache> text_;
  SDL_Surface* target_ = nullptr;
  Rect region_;  // the part of the display being drawn
  DisplayProjection projection_;
  std::vector<FontStyle> scaled_fonts_;  // faces opened for the current scale
};

}  // namespace zerathon::sdl
