/*
 * Letterboxes the display into a window. FitDisplay scales it to the largest size that keeps its
 * aspect ratio, FitDisplayWhole uses a whole-number scale factor when one fits, and
 * WindowToDisplay maps back through DisplayProjection.
 */
#include "framework/letterbox.h"

#include <algorithm>

#include "framework/display_projection.h"

namespace zerathon {

Rect FitDisplay(int window_width, int window_height) {
  // A zero-sized or negative-sized window gets the display at its own size.
  if (window_width <= 0 || window_height <= 0) return Rect{0, 0, kDisplayWidth, kDisplayHeight};
  // Compare the aspect ratios in integers: width / height against 1024 / 768.
  const long long wide = static_cast<long long>(window_width) * kDisplayHeight;
  const long long tall = static_cast<long long>(window_height) * kDisplayWidth;
  int w = window_width;
  int h = window_height;
  // A window wider than 4:3 keeps its full height with bars at the sides. For 1920x1080 the width
  // is 1080*1024/768 = 1440, with its left edge at 240.
  if (wide > tall) {
    w = static_cast<int>(static_cast<long long>(window_height) * kDisplayWidth / kDisplayHeight);
  } else {
    h = static_cast<int>(static_cast<long long>(window_width) * kDisplayHeight / kDisplayWidth);
  }
  // Even a tiny window gets at least one pixel each way.
  w = std::max(w, 1);
  h = std::max(h, 1);
  return Rect{(window_width - w) / 2, (window_height - h) / 2, w, h};
}

Rect FitDisplayWhole(int window_width, int window_height) {
  // For 2560x1600 the factor is min(2, 2) = 2, which places 2048x1536 at 256,32.
  const int factor = std::min(window_width / kDisplayWidth, window_height / kDisplayHeight);
  if (factor < 1) return FitDisplay(window_width, window_height);
  const int w = kDisplayWidth * factor;
  const int h = kDisplayHeight * factor;
  return Rect{(window_width - w) / 2, (window_height - h) / 2, w, h};
}

std::optional<Point> WindowToDisplay(Point window, const Rect& fitted) {
  if (!fitted.Contains(window)) return std::nullopt;
  // Back the way the drawing snapped the edges, so a pixel drawn as an element hits it.
  const DisplayProjection projection(fitted);
  return Point{projection.DisplayX(window.x), projection.DisplayY(window.y)};
}

}  // namespace zerathon
