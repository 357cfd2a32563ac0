/*
 * Scatters stars over the canvas, with a count set by area and density. Each star gets a random
 * position, a faint-biased brightness and a tint from blue-white to orange. A bright_share
 * fraction is drawn as glows, and the largest of those also get four spikes. All the others are
 * single points.
 */
#include "starfield.h"

#include <cmath>

#include "light.h"
#include "noise.h"

namespace artgen {

void AddStarfield(Canvas& canvas, std::uint32_t seed, const StarfieldStyle& style) {
  Random rng(seed);
  const Ramp tint{{0.0f, Hex(0x9DB8FF)}, {0.45f, Hex(0xF4F6FF)}, {0.8f, Hex(0xFFF1D6)}, {1.0f, Hex(0xFFC38A)}};
  // At 640×480 with density 1 this gives 3072 stars.
  const int count = static_cast<int>(static_cast<float>(canvas.width() * canvas.height()) * style.density / 100.0f);
  for (int i = 0; i < count; ++i) {
    const Vec2 p{rng.Range(0, static_cast<float>(canvas.width())), rng.Range(0, static_cast<float>(canvas.height()))};
    // Most stars are faint; a power law gives a few bright ones.
    const float m = std::pow(rng.Unit(), 5.0f);
    const Rgb c = tint(rng.Unit()) * (style.brightness * (0.12f + 1.1f * m));
    if (rng.Unit() < style.bright_share) {
      // Size runs from 0.5 to 1.8, so only about 0.3/1.3 of the glowing stars pass the spike test.
      const float size = 0.5f + 1.3f * rng.Unit();
      AddGlow(canvas, p, size, c * 0.9f, 0.15f);
      if (size > 1.5f) AddSpikes(canvas, p, 3.0f + 5.0f * size, c * 0.6f, 4, 0.0f);
    } else {
      AddPoint(canvas, p, c);
    }
  }
}

}  // namespace artgen
