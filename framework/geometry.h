#pragma once
// Pixel positions and boxes within a screen or on the 1024x768 display.

namespace zerathon {

struct Point {
  int x = 0;
  int y = 0;
  friend bool operator==(const Point&, const Point&) = default;
};

struct Rect {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;

  constexpr int Right() const { return left + width; }
  constexpr int Bottom() const { return top + height; }
  // Half-open: a box of width w covers pixels left .. left + w - 1.
  constexpr bool Contains(Point p) const {
    return p.x >= left && p.x < left + width && p.y >= top && p.y < top + height;
  }
  friend bool operator==(const Rect&, const Rect&) = default;
};

// The game's display: every screen is placed within it.
inline constexpr int kDisplayWidth = 1024;
inline constexpr int kDisplayHeight = 768;

}  // namespace zerathon
