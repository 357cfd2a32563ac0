#pragma once
// How a canvas that outlives resizes grows: never shrinks, and grows in steps, so that
// resizing a window by hand does not reallocate it at every step. It allocates nothing.
#include <algorithm>

namespace zerathon::sdl {

// The side a canvas of side `had` takes to hold `needed`, at most `limit` (the largest
// the drawing system takes) unless `needed` itself is more.
inline int GrownSide(int needed, int had, int limit = 1 << 30) {
  constexpr int kStep = 256;
  const int wanted = std::max(needed, had);
  return std::max(wanted, std::min(limit, (wanted + kStep - 1) / kStep * kStep));
}

}  // namespace zerathon::sdl
