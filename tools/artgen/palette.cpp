/*
 * Reduces a canvas to a small palette by median cut: all pixels start in one box, and the box with
 * the widest channel range is sorted on that channel and split in two, until max_colors boxes
 * exist or no box has any range left. Each box's rounded mean becomes a palette entry, and every
 * pixel takes the index of the nearest entry.
 */
#include "palette.h"

#include <algorithm>

namespace artgen {
namespace {

struct Box {
  std::vector<Rgb8> colors;
  int Channel() const {  // channel with the widest range
    int best = 0, best_range = -1;
    for (int c = 0; c < 3; ++c) {
      auto [lo, hi] = std::minmax_element(colors.begin(), colors.end(),
                                          [c](const Rgb8& a, const Rgb8& b) { return a[c] < b[c]; });
      const int range = (*hi)[c] - (*lo)[c];
      if (range > best_range) best = c, best_range = range;
    }
    return best;
  }
  int Range() const {
    const int c = Channel();
    auto [lo, hi] = std::minmax_element(colors.begin(), colors.end(),
                                        [c](const Rgb8& a, const Rgb8& b) { return a[c] < b[c]; });
    return (*hi)[c] - (*lo)[c];
  }
  Rgb8 Mean() const {
    long sum[3] = {0, 0, 0};
    for (const Rgb8& p : colors)
      for (int c = 0; c < 3; ++c) sum[c] += p[c];
    const long n = static_cast<long>(colors.size());
    // Rounds to the nearest value by adding half the count before dividing.
    return {static_cast<std::uint8_t>((sum[0] + n / 2) / n), static_cast<std::uint8_t>((sum[1] + n / 2) / n),
            static_cast<std::uint8_t>((sum[2] + n / 2) / n)};
  }
};

int Distance2(const Rgb8& a, const Rgb8& b) {
  int d = 0;
  for (int c = 0; c < 3; ++c) d += (a[c] - b[c]) * (a[c] - b[c]);
  return d;
}

}  // namespace

IndexedImage Quantize(const Canvas& canvas, int max_colors) {
  const std::vector<std::uint8_t> rgb = canvas.ToRgb8();
  std::vector<Rgb8> pixels;
  for (std::size_t i = 0; i < rgb.size(); i += 3) pixels.push_back({rgb[i], rgb[i + 1], rgb[i + 2]});

  std::vector<Box> boxes{Box{pixels}};
  while (static_cast<int>(boxes.size()) < max_colors) {
    auto widest = std::max_element(boxes.begin(), boxes.end(),
                                   [](const Box& a, const Box& b) { return a.Range() < b.Range(); });
    // Stops early when every box holds one colour, so the palette can be shorter than max_colors.
    if (widest->Range() == 0) break;
    const int c = widest->Channel();
    std::vector<Rgb8> colors = std::move(widest->colors);
    std::sort(colors.begin(), colors.end(), [c](const Rgb8& a, const Rgb8& b) { return a[c] < b[c]; });
    // Split at the median, moved to the nearest change of value so that no colour is cut in two.
    std::size_t split = colors.size() / 2;
    // Example: values 10, 10, 10, 20 start at split 2, inside the run of 10s; step 1 finds the
    // change at 3, giving boxes {10, 10, 10} and {20}. Because the box has a non-zero range, a
    // change always exists and neither half is empty.
    for (std::size_t step = 0; step < colors.size(); ++step) {
      const std::size_t up = split + step, down = split - std::min(step, split);
      if (up < colors.size() && up > 0 && colors[up - 1][c] != colors[up][c]) {
        split = up;
        break;
      }
      if (down > 0 && colors[down - 1][c] != colors[down][c]) {
        split = down;
        break;
      }
    }
    const auto half = static_cast<std::ptrdiff_t>(split);
    widest->colors.assign(colors.begin(), colors.begin() + half);
    boxes.push_back(Box{std::vector<Rgb8>(colors.begin() + half, colors.end())});
  }

  IndexedImage out{canvas.width(), canvas.height(), {}, {}};
  for (const Box& b : boxes) out.palette.push_back(b.Mean());
  for (const Rgb8& p : pixels) {
    std::size_t best = 0;
    for (std::size_t i = 1; i < out.palette.size(); ++i)
      if (Distance2(p, out.palette[i]) < Distance2(p, out.palette[best])) best = i;
    out.indices.push_back(static_cast<std::uint8_t>(best));
  }
  return out;
}

}  // namespace artgen
