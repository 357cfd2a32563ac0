#pragma once
// Draws the visible screens of a ScreenManager onto a 1024x768 surface, back to
// front, each element in its stacking layer. It only reads the screens; input goes
// elsewhere.
#include <SDL.h>

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "app/sdl/font_library.h"
#include "app/sdl/picture_surfaces.h"
#include "framework/screen_manager.h"

namespace zerathon::sdl {

class ScreenRenderer {
 public:
  explicit ScreenRenderer(FontLibrary& fonts) : fonts_(fonts) {}
  ~ScreenRenderer();
  ScreenRenderer(const ScreenRenderer&) = delete;
  ScreenRenderer& operator=(const ScreenRenderer&) = delete;

  // Draws the part `region` of the display as the screens stand onto `target`, whose
  // top-left corner is the display's; nothing outside `region` is touched.
  // `caret_visible` draws the caret of the focused text entry.
  void Draw(const ScreenManager& screens, bool caret_visible, SDL_Surface* target, const Rect& region = kDisplay);

  // Decodes a screen's pictures and opens its fonts ahead of its first drawing. Touches
  // no window, so it may run on another thread before the first Draw.
  void Prepare(const ScreenLayout& layout);

 private:
  struct TextImage {
    SDL_Surface* surface = nullptr;
    SDL_Point at{};  // relative to the element's box
  };
  // Rendered lines of one label or text entry, kept until its text changes.
  struct TextCache {
    std::string text;
    Color fore = 0;
    bool valid = false;
    std::vector<TextImage> lines;
  };

  void DrawScreen(const Screen& screen, const Element* caret_entry);
  void DrawLabel(const Screen& screen, const Element& e);
  void DrawPicture(const Screen& screen, const Element& e);
  void DrawTextEntry(const Screen& screen, const Element& e, bool with_caret);
  void DrawShape(const Screen& screen, const Element& e);
  void DrawLine(const Screen& screen, const Element& e);
  const TextCache& LabelText(const Element& e);
  const TextCache& EntryText(const Element& e, std::string_view shown);
  // Drops an element's rendered lines when the text drawn or its colour changed; true
  // when they must be rendered again.
  bool Stale(const Element& e, std::string_view text, Color fore);
  void ClipTo(const Screen& screen, const Rect& box);
  void Fill(const Rect& r, Color c);
  void Plot(int x, int y, Color c);
  void Blit(SDL_Surface* image, int x, int y);

  FontLibrary& fonts_;
  PictureSurfaces pictures_;
  std::map<const Element*, TextCache> text_;
  SDL_Surface* target_ = nullptr;
  Rect region_;  // the part of the display being drawn
};

}  // namespace zerathon::sdl
