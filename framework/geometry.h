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

// The smallest box that holds both.
constexpr Rect Union(const Rect& a, const Rect& b) {
  const int left = a.left < b.left ? a.left : b.left;
  const int top = a.top < b.top ? a.top : b.top;
  const int right = a.Right() > b.Right() ? a.Right() : b.Right();
  const int bottom = a.Bottom() > b.Bottom() ? a.Bottom() : b.Bottom();
  return Rect{left, top, right - left, bottom - top};
}

// The part that both cover; empty (zero size) when they do not meet.
constexpr Rect Intersection(const Rect& a, const Rect& b) {
  const int left = a.left > b.left ? a.left : b.left;
  const int top = a.top > b.top ? a.top : b.top;
  const int right = a.Right() < b.Right() ? a.Right() : b.Right();
  const int bottom = a.Bottom() < b.Bottom() ? a.Bottom() : b.Bottom();
  return Rect{left, top, right > left ? right - left : 0, bottom > top ? bottom - top : 0};
}

// The game's display: every screen is placed within it.
inline constexpr int kDisplayWidth = 1024;
inline constexpr int kDisplayHeight = 768;
inline constexpr Rect kDisplay{0, 0, kDisplayWidth, kDisplayHeight};

}  // namespace zerathon
