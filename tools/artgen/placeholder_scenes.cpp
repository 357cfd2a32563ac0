// First-pass pictures: dark sky with stars, replaced painter by painter.
#include "painters.h"
#include "starfield.h"

namespace artgen {
namespace {
// A vertical gradient between two fixed colours, top to bottom, with a starfield drawn over it
// from the seed.
Canvas Sky(int w, int h, unsigned seed) {
  Canvas c(w, h);
  c.Shade([&](float, float y) { return Mix(Hex(0x0A0F24), Hex(0x000000), y / static_cast<float>(h)); });
  AddStarfield(c, seed);
  return c;
}
}  // namespace

// Each picture has its own fixed seed, so its stars differ from the others' yet stay the same on
// every run.
Canvas PaintTitleArt(int w, int h) { return Sky(w, h, 5u); }
Canvas PaintCommanderAccord(int w, int h) { return Sky(w, h, 10u); }
Canvas PaintCommanderVorrak(int w, int h) { return Sky(w, h, 11u); }
Canvas PaintCommanderSelvani(int w, int h) { return Sky(w, h, 12u); }
Canvas PaintPlayerEmblem(int w, int h) { return Sky(w, h, 13u); }
Canvas PaintRefitTorpedo(int w, int h) { return Sky(w, h, 17u); }
Canvas PaintRefitBlaster(int w, int h) { return Sky(w, h, 18u); }
Canvas PaintRefitShield(int w, int h) { return Sky(w, h, 19u); }
}  // namespace artgen
