#pragma once
// Draws the visible screens of a ScreenManager, back to front, each element in its
// stacking layer. It only reads the screens; input goes elsewhere.
#include <SDL.h>

#include <map>
#include <string>
#include <vector>

#include "app/sdl/font_library.h"
#include "app/sdl/picture_textures.h"
#include "framework/screen_manager.h"

namespace zerathon::sdl {

class ScreenRenderer {
 public:
  ScreenRenderer(SDL_Renderer* renderer, FontLibrary& fonts);
  ~ScreenRenderer();
  ScreenRenderer(const ScreenRenderer&) = delete;
  ScreenRenderer& operator=(const ScreenRenderer&) = delete;

  // Draws the display (1024x768, at the renderer's origin) as the screens stand.
  // `caret_visible` draws the caret of the focused text entry.
  void Draw(const ScreenManager& screens, bool caret_visible);

  // Decodes the pictures a screen holds, so its first showing does not wait.
  void Prepare(const Screen& screen);

 private:
  struct TextImage {
    SDL_Texture* texture = nullptr;
    SDL_Rect at{};  // relative to the element's box
  };
  // Rendered lines of one label or text entry, kept until its text changes.
  struct TextCache {
    std::string text;
    Color fore = 0;
    std::vector<TextImage> lines;
  };

  void DrawScreen(const Screen& screen, const Element* caret_entry);
  void DrawLabel(const Screen& screen, const Element& e);
  void DrawPicture(const Screen& screen, const Element& e);
  void DrawTextEntry(const Screen& screen, const Element& e, bool with_caret);
  void DrawShape(const Screen& screen, const Element& e);
  void DrawLine(const Screen& screen, const Element& e);
  const TextCache& LabelText(const Element& e);
  const TextCache& EntryText(const Element& e);
  SDL_Texture* RenderLine(const FontStyle& font, std::string_view text, Color fore, SDL_Rect& size);
  void ClipTo(const Screen& screen, const Rect& box);
  void SetColor(Color c);

  SDL_Renderer* renderer_;
  FontLibrary& fonts_;
  PictureTextures pictures_;
  std::map<const Element*, TextCache> text_;
};

}  // namespace zerathon::sdl
