// First-pass pictures: dark sky with stars, replaced painter by painter.
#include "painters.h"
#include "starfield.h"

namespace artgen {
namespace {
Canvas Sky(int w, int h, unsigned seed) {
  Canvas c(w, h);
  c.Shade([&](float, float y) { return Mix(Hex(0x0A0F24), Hex(0x000000), y / static_cast<float>(h)); });
  AddStarfield(c, seed);
  return c;
}
}  // namespace

Canvas PaintTitleArt(int w, int h) { return Sky(w, h, 5u); }
Canvas PaintCommanderAccord(int w, int h) { return Sky(w, h, 10u); }
Canvas PaintCommanderVorrak(int w, int h) { return Sky(w, h, 11u); }
Canvas PaintCommanderSelvani(int w, int h) { return Sky(w, h, 12u); }
Canvas PaintPlayerEmblem(int w, int h) { return Sky(w, h, 13u); }
Canvas PaintShipyardSmall(int w, int h) { return Sky(w, h, 14u); }
Canvas PaintShipyardMedium(int w, int h) { return Sky(w, h, 15u); }
Canvas PaintShipyardLarge(int w, int h) { return Sky(w, h, 16u); }
Canvas PaintRefitTorpedo(int w, int h) { return Sky(w, h, 17u); }
Canvas PaintRefitBlaster(int w, int h) { return Sky(w, h, 18u); }
Canvas PaintRefitShield(int w, int h) { return Sky(w, h, 19u); }
Canvas PaintCraftShuttlepod(int w, int h) { return Sky(w, h, 20u); }
Canvas PaintCraftPersonnelShuttle(int w, int h) { return Sky(w, h, 21u); }
Canvas PaintCraftAssaultFighter(int w, int h) { return Sky(w, h, 22u); }
Canvas PaintPortraitVorrakCommander(int w, int h) { return Sky(w, h, 23u); }
Canvas PaintPlanHalcyon(int w, int h) { return Sky(w, h, 24u); }
Canvas PaintPlanSentinel(int w, int h) { return Sky(w, h, 25u); }
Canvas PaintPlanZenith(int w, int h) { return Sky(w, h, 26u); }
Canvas PaintSectorSol(int w, int h) { return Sky(w, h, 27u); }
Canvas PaintSectorStation(int w, int h) { return Sky(w, h, 28u); }
Canvas PaintSectorLakesideCity(int w, int h) { return Sky(w, h, 33u); }
Canvas PaintStoreDomedCity(int w, int h) { return Sky(w, h, 34u); }
Canvas PaintSectorPaleCity(int w, int h) { return Sky(w, h, 35u); }
Canvas PaintPortraitAdmiral(int w, int h) { return Sky(w, h, 49u); }
Canvas PaintPortraitTactical(int w, int h) { return Sky(w, h, 50u); }
Canvas PaintPortraitComms(int w, int h) { return Sky(w, h, 51u); }
Canvas PaintPortraitBearded(int w, int h) { return Sky(w, h, 52u); }
Canvas PaintPortraitYoungOfficer(int w, int h) { return Sky(w, h, 53u); }
Canvas PaintPortraitScience(int w, int h) { return Sky(w, h, 54u); }
Canvas PaintPortraitRedUniform(int w, int h) { return Sky(w, h, 55u); }
Canvas PaintPortraitFairWoman(int w, int h) { return Sky(w, h, 56u); }
Canvas PaintPortraitGreyAlien(int w, int h) { return Sky(w, h, 57u); }
}  // namespace artgen
