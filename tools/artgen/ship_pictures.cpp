// The pictures of ships: plan views for the sector store and the small craft shop, and the
// painted starships of the shipyard.
#include <cmath>

#include "painters.h"
#include "ship_design.h"
#include "starfield.h"

namespace artgen {
namespace {

Canvas Plan(int w, int h, const ShipDesign& ship) {
  Canvas c(w, h);
  DrawLineArt(c, Projected(ship, FitInto(ship, 0, 0, static_cast<float>(w), static_cast<float>(h), 5)));
  return c;
}

// A shipyard view: the painted hull before stars, through the given view turn and squash.
Canvas ShipyardView(int w, int h, const ShipDesign& ship, float turn, float squash, std::uint32_t seed,
                    float perspective = 0) {
  // Turn and squash the design, then fit the result into the picture.
  const float ct = std::cos(turn), st = std::sin(turn);
  const Projection view = [=](Vec2 p) {
    // Nearer parts (towards +x) grow when there is perspective.
    const float grow = 1.0f + perspective * p.x;
    const Vec2 q{p.x - 0.5f, p.y * squash * grow};
    return Vec2{q.x * ct - q.y * st, q.x * st + q.y * ct};
  };
  const ShipDesign turned = Projected(ship, view);
  Canvas c(w, h);
  AddStarfield(c, seed, {0.5f, 0.6f, 0.02f});
  DrawShadedShip(c, Projected(turned, FitInto(turned, 0, 0, static_cast<float>(w), static_cast<float>(h), 4)));
  return c;
}

}  // namespace

Canvas PaintPlanHalcyon(int w, int h) { return Plan(w, h, HalcyonPlan()); }
Canvas PaintPlanSentinel(int w, int h) { return Plan(w, h, SentinelPlan()); }
Canvas PaintPlanZenith(int w, int h) { return Plan(w, h, ZenithPlan()); }
Canvas PaintCraftShuttlepod(int w, int h) { return Plan(w, h, ShuttlepodPlan()); }
Canvas PaintCraftPersonnelShuttle(int w, int h) { return Plan(w, h, PersonnelShuttlePlan()); }
Canvas PaintCraftAssaultFighter(int w, int h) { return Plan(w, h, AssaultFighterPlan()); }

Canvas PaintShipyardSmall(int w, int h) { return ShipyardView(w, h, HalcyonPlan(), -0.22f, 0.6f, 301u); }
Canvas PaintShipyardMedium(int w, int h) { return ShipyardView(w, h, SentinelPlan(), 1.25f, 0.9f, 302u, 1.2f); }
Canvas PaintShipyardLarge(int w, int h) { return ShipyardView(w, h, ZenithSide(), 0.0f, 1.0f, 303u); }

}  // namespace artgen
