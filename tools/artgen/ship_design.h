#pragma once
// Starships and small craft as flat drawings: hull outlines, panel lines, windows and engines,
// in ship units with the nose towards +x and the keel along y = 0.
#include <functional>
#include <vector>

#include "canvas.h"
#include "geometry.h"

namespace artgen {

struct ShipDesign {
  std::vector<Contour> hull;     // closed outlines, drawn in order (later parts on top)
  std::vector<Contour> details;  // open panel lines and seams
  std::vector<Vec2> windows;     // lit ports
  std::vector<Vec2> engines;     // exhaust glows
};

// Plan views (from above) of the three starship classes and the three small craft.
ShipDesign HalcyonPlan();
ShipDesign SentinelPlan();
ShipDesign ZenithPlan();
ShipDesign ZenithSide();
ShipDesign ShuttlepodPlan();
ShipDesign PersonnelShuttlePlan();
ShipDesign AssaultFighterPlan();
// The green warships of the other side, in the title art.
ShipDesign RaiderPlan();

using Projection = std::function<Vec2(Vec2)>;

// Maps ship units into a box of the picture, keeping proportions, centred, with a margin.
Projection FitInto(const ShipDesign& ship, float x, float y, float w, float h, float margin);
// Every point of the design passed through a projection.
ShipDesign Projected(const ShipDesign& ship, const Projection& to_picture);

// Blue wire-frame line art on black, as the plan screens show ships.
void DrawLineArt(Canvas& canvas, const ShipDesign& ship);

struct HullPaint {
  Rgb light = {0.78f, 0.8f, 0.84f};
  Rgb dark = {0.16f, 0.17f, 0.2f};
  Rgb engine = {0.45f, 0.7f, 1.0f};
  float light_angle = -2.2f;  // direction the light comes from, radians in the picture
};

// A lit, painted hull: metal shading, panel seams, lit windows and engine glows.
void DrawShadedShip(Canvas& canvas, const ShipDesign& ship, const HullPaint& paint = {});

}  // namespace artgen
