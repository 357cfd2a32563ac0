#pragma once
// The integer scaling mode's canvas: the 1024x768 display drawn at 1:1 and kept
// between frames, its changed part copied up to the window at a whole multiple. It
// decides neither the multiple nor when to draw.
#include <SDL.h>

#include "app/sdl/screen_renderer.h"
#include "framework/screen_manager.h"

namespace zerathon::sdl {

class WholeMultipleCanvas {
 public:
  WholeMultipleCanvas() = default;
  ~WholeMultipleCanvas();
  WholeMultipleCanvas(const WholeMultipleCanvas&) = delete;
  WholeMultipleCanvas& operator=(const WholeMultipleCanvas&) = delete;

  // Draws `region` of the display on the canvas and copies it to `window` with the
  // display at `fitted`; false when it could not, and the ordinary scaled drawing must do.
  bool Draw(ScreenRenderer& drawer, const ScreenManager& screens, bool caret, SDL_Surface* window, const Rect& region,
            const Rect& fitted);

 private:
  SDL_Surface* canvas_ = nullptr;
};

}  // namespace zerathon::sdl
