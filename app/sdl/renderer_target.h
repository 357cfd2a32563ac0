#pragma once
// Frames drawn on a canvas of ours and shown through an SDL renderer at the output's
// full pixel size (HiDPI, Wayland). The canvas and its texture are kept between frames
// and outlive resizes (they only grow), and only the changed part is uploaded. It
// decides nothing about what is drawn.
#include "app/sdl/drawing_target.h"

namespace zerathon::sdl {

class RendererTarget : public DrawingTarget {
 public:
  // Throws std::runtime_error with SDL's reason when no renderer can draw the window.
  explicit RendererTarget(SDL_Window* window);
  ~RendererTarget() override;
  RendererTarget(const RendererTarget&) = delete;
  RendererTarget& operator=(const RendererTarget&) = delete;

  SDL_Surface* Frame(WindowOutput& output) override;
  void Show(const Rect& changed) override;
  void DeviceLost() override;

 private:
  // Makes the canvas and the texture hold at least `width` x `height` pixels.
  bool Reserve(int width, int height);

  SDL_Window* window_;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  SDL_Surface* store_ = nullptr;  // the canvas's pixels, as large as the output has been
  SDL_Surface* view_ = nullptr;   // the output's part of the store, drawn on
  int max_width_ = 1 << 30;       // the renderer's largest texture
  int max_height_ = 1 << 30;
  int refused_width_ = 0;          // the last size that could not be drawn
  int refused_height_ = 0;
};

}  // namespace zerathon::sdl
