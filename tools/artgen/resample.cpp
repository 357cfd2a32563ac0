/*
 * Shrinks a canvas by a whole-number factor with a separable two-lobe Lanczos filter. AxisTaps
 * builds, for each output index along one axis, the first source index and a list of normalised
 * weights. DownsampledSharp applies these taps horizontally into an intermediate canvas that keeps
 * the full source height, then vertically into the result. Source indices past either edge are
 * clamped, so border pixels repeat. The final pass cuts off the negative values that the kernel's
 * negative lobes can produce.
 */
#include "resample.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "geometry.h"

namespace artgen {
namespace {

// Kernel sinc(x)·sinc(x/2), which is 1 at zero and 0 from |x| = 2 outward. The small-x cutoff
// avoids dividing zero by zero.
float Lanczos2(float x) {
  x = std::fabs(x);
  if (x < 1e-6f) return 1.0f;
  if (x >= 2.0f) return 0.0f;
  const float px = kPi * x;
  return 2.0f * std::sin(px) * std::sin(px / 2.0f) / (px * px);
}

// Weights of the source samples that make one output sample along an axis.
struct Taps {
  int first = 0;
  std::vector<float> weights;
};

std::vector<Taps> AxisTaps(int out_size, int factor) {
  std::vector<Taps> taps(static_cast<std::size_t>(out_size));
  const float f = static_cast<float>(factor);
  for (int o = 0; o < out_size; ++o) {
    const float centre = (static_cast<float>(o) + 0.5f) * f;
    // The window reaches two output pixels, or 2*factor source pixels, on each side of the centre.
    // With factor 4 and o = 0, the centre is 2, lo is -6 and hi is 10, giving 17 taps. A negative
    // lo is handled by clamping in the caller.
    const int lo = static_cast<int>(std::floor(centre - 2 * f)), hi = static_cast<int>(std::ceil(centre + 2 * f));
    Taps& t = taps[static_cast<std::size_t>(o)];
    t.first = lo;
    float sum = 0;
    for (int i = lo; i <= hi; ++i) {
      // Source pixel i has its centre at i + 0.5. The offset is divided by the factor so the
      // kernel is measured in output pixels and widens with the reduction.
      const float w = Lanczos2((static_cast<float>(i) + 0.5f - centre) / f);
      t.weights.push_back(w);
      sum += w;
    }
    // Normalising makes the weights sum to one, so a flat area keeps its brightness after
    // reduction.
    for (float& w : t.weights) w /= sum;
  }
  return taps;
}

}  // namespace

Canvas DownsampledSharp(const Canvas& source, int factor) {
  // Integer division drops trailing columns or rows that do not fill a whole output pixel. The
  // factor must be positive.
  const int w = source.width() / factor, h = source.height() / factor;
  const int sw = source.width(), sh = source.height();
  const std::vector<Taps> xs = AxisTaps(w, factor), ys = AxisTaps(h, factor);
  // Horizontal pass into an intermediate of full height, then vertical; edges repeat.
  Canvas mid(w, sh);
  for (int y = 0; y < sh; ++y)
    for (int x = 0; x < w; ++x) {
      const Taps& t = xs[static_cast<std::size_t>(x)];
      Rgb sum;
      for (std::size_t k = 0; k < t.weights.size(); ++k) {
        const int sx = std::clamp(t.first + static_cast<int>(k), 0, sw - 1);
        sum = sum + source.at(sx, y) * t.weights[k];
      }
      mid.at(x, y) = sum;
    }
  Canvas out(w, h);
  for (int y = 0; y < h; ++y) {
    const Taps& t = ys[static_cast<std::size_t>(y)];
    for (int x = 0; x < w; ++x) {
      Rgb sum;
      for (std::size_t k = 0; k < t.weights.size(); ++k) {
        const int sy = std::clamp(t.first + static_cast<int>(k), 0, sh - 1);
        sum = sum + mid.at(x, sy) * t.weights[k];
      }
      // Negative ringing is clipped to zero. Values above one are left as they are.
      out.at(x, y) = {std::max(sum.r, 0.0f), std::max(sum.g, 0.0f), std::max(sum.b, 0.0f)};
    }
  }
  return out;
}

}  // namespace artgen
