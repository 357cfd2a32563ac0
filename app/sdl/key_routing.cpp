#include "app/sdl/key_routing.h"

#include <utility>

namespace zerathon::sdl {
namespace {

// The keys that move and erase in a text entry, as the entry names them.
constexpr std::pair<SDL_Keycode, EditKey> kEditKeys[] = {
    {SDLK_BACKSPACE, EditKey::Backspace}, {SDLK_DELETE, EditKey::Delete}, {SDLK_LEFT, EditKey::Left},
    {SDLK_RIGHT, EditKey::Right},         {SDLK_HOME, EditKey::Home},     {SDLK_END, EditKey::End},
};

}  // namespace

bool IsFullscreenKey(const SDL_KeyboardEvent& key) {
  // Only a plain F11: the window system and other programs own the combinations.
  return key.keysym.sym == SDLK_F11 && (key.keysym.mod & (KMOD_CTRL | KMOD_ALT | KMOD_SHIFT | KMOD_GUI)) == 0;
}

void RouteKey(const SDL_KeyboardEvent& key, ScreenManager& screens) {
  for (const auto& [code, edit] : kEditKeys) {
    if (key.keysym.sym == code) {
      screens.PressEditKey(edit);
      return;
    }
  }
  const bool ctrl = (key.keysym.mod & KMOD_CTRL) != 0;
  switch (key.keysym.sym) {
    case SDLK_TAB:
      if (ctrl) {
        screens.SwitchScreen((key.keysym.mod & KMOD_SHIFT) != 0);
      } else {
        screens.PressFocusKey((key.keysym.mod & KMOD_SHIFT) != 0 ? FocusKey::ShiftTab : FocusKey::Tab);
      }
      return;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
    case SDLK_SPACE:
    case SDLK_ESCAPE:
      // Plain or with Shift (the window system owns the other combinations), and once
      // per press: a held key does not press a button again and again.
      if ((key.keysym.mod & (KMOD_CTRL | KMOD_ALT | KMOD_GUI)) != 0 || key.repeat != 0) return;
      screens.PressFocusKey(key.keysym.sym == SDLK_ESCAPE ? FocusKey::Escape
                            : key.keysym.sym == SDLK_SPACE ? FocusKey::Space
                                                           : FocusKey::Enter);
      return;
    case SDLK_F6:
      screens.SwitchScreen((key.keysym.mod & KMOD_SHIFT) != 0);
      return;
    case SDLK_v:
      if (ctrl && SDL_HasClipboardText()) {
        char* clip = SDL_GetClipboardText();
        if (clip != nullptr) {
          screens.TypeText(clip);  // only the first line is taken
          SDL_free(clip);
        }
      }
      return;
    default:
      return;
  }
}

}  // namespace zerathon::sdl
