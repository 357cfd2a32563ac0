#include "app/sdl/key_routing.h"

namespace zerathon::sdl {

bool RouteKey(const SDL_KeyboardEvent& key, ScreenManager& screens, SDL_Window* window) {
  const bool ctrl = (key.keysym.mod & KMOD_CTRL) != 0;
  switch (key.keysym.sym) {
    case SDLK_F11: {
      // Only a plain F11: the window system and other programs own the combinations.
      if ((key.keysym.mod & (KMOD_CTRL | KMOD_ALT | KMOD_SHIFT | KMOD_GUI)) != 0) return false;
      const bool full = (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
      SDL_SetWindowFullscreen(window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
      return true;
    }
    case SDLK_BACKSPACE:
      screens.PressEditKey(EditKey::Backspace);
      return false;
    case SDLK_DELETE:
      screens.PressEditKey(EditKey::Delete);
      return false;
    case SDLK_LEFT:
      screens.PressEditKey(EditKey::Left);
      return false;
    case SDLK_RIGHT:
      screens.PressEditKey(EditKey::Right);
      return false;
    case SDLK_HOME:
      screens.PressEditKey(EditKey::Home);
      return false;
    case SDLK_END:
      screens.PressEditKey(EditKey::End);
      return false;
    case SDLK_TAB:
      if (ctrl) {
        screens.SwitchScreen((key.keysym.mod & KMOD_SHIFT) != 0);
      } else {
        screens.MoveFocus((key.keysym.mod & KMOD_SHIFT) != 0 ? FocusKey::ShiftTab : FocusKey::Tab);
      }
      return false;
    case SDLK_F6:
      screens.SwitchScreen((key.keysym.mod & KMOD_SHIFT) != 0);
      return false;
    case SDLK_v:
      if (ctrl && SDL_HasClipboardText()) {
        char* clip = SDL_GetClipboardText();
        if (clip != nullptr) {
          screens.TypeText(clip);  // only the first line is taken
          SDL_free(clip);
        }
      }
      return false;
    default:
      return false;
  }
}

}  // namespace zerathon::sdl
