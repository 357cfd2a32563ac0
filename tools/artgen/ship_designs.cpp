// The outlines of every ship and craft in the game.
#include "ship_design.h"

namespace artgen {
namespace {

// A closed outline symmetric about the keel, from the upper half given nose to tail.
Contour Symmetric(const Contour& upper) {
  // Walks the upper half from tail back to nose and mirrors each point. Keel points (y == 0) are
  // skipped because the forward pass already holds them. Example: {1,0},{0.8,0.1},{0,0} becomes
  // {1,0},{0.8,0.1},{0,0},{0.8,-0.1}.
  Contour out = upper;
  for (auto it = upper.rbegin(); it != upper.rend(); ++it)
    if (it->y != 0.0f) out.push_back({it->x, -it->y});
  return out;
}

// Keeps the point order while flipping y, so the mirrored copy winds the opposite way.
Contour Mirror(const Contour& c) {
  Contour out;
  for (Vec2 p : c) out.push_back({p.x, -p.y});
  return out;
}

// Adds a part and its mirror image across the keel.
void AddPair(std::vector<Contour>& list, const Contour& c) {
  // The original goes in first, so its mirror image is drawn after it.
  list.push_back(c);
  list.push_back(Mirror(c));
}

}  // namespace

// Hull parts are listed in drawing order: nacelles, pylons, body, then the saucer. The saucer
// spans x 0.46 to 0.98 and so covers the front of the body, which ends at 0.52.
ShipDesign HalcyonPlan() {
  ShipDesign s;
  // Nacelles on swept pylons, behind a slim body and the round saucer at the front.
  AddPair(s.hull, Contour{{0.05f, 0.26f}, {0.4f, 0.26f}, {0.44f, 0.3f}, {0.4f, 0.34f}, {0.05f, 0.34f}, {0.02f, 0.3f}});
  AddPair(s.hull, Contour{{0.22f, 0.06f}, {0.3f, 0.06f}, {0.36f, 0.27f}, {0.3f, 0.27f}});
  s.hull.push_back(Symmetric({{0.52f, 0.0f}, {0.5f, 0.07f}, {0.12f, 0.08f}, {0.08f, 0.0f}}));
  s.hull.push_back(Ellipse({0.72f, 0.0f}, 0.26f, 0.26f, 0, 72));
  s.details.push_back(Ellipse({0.72f, 0.0f}, 0.18f, 0.18f, 0, 64));
  s.details.push_back(Ellipse({0.72f, 0.0f}, 0.06f, 0.06f, 0, 32));
  for (int i = 0; i < 8; ++i) {
    // Eight spokes, offset by π/8 from the keel, run from the inner ring (0.06) to the middle ring
    // (0.18).
    const float a = kPi / 8 + static_cast<float>(i) * kPi / 4;
    s.details.push_back({{0.72f + 0.06f * std::cos(a), 0.06f * std::sin(a)}, {0.72f + 0.18f * std::cos(a), 0.18f * std::sin(a)}});
  }
  s.details.push_back({{0.12f, 0.0f}, {0.46f, 0.0f}});
  AddPair(s.details, Contour{{0.08f, 0.3f}, {0.4f, 0.3f}});
  for (int i = 0; i < 10; ++i) {
    // Ten ports lie on a 0.22 arc from 0.6π to 1.32π. This puts them round the aft side of the
    // saucer, crossing the keel at angle π, between the middle ring and the rim.
    const float a = kPi * 0.6f + static_cast<float>(i) * kPi * 0.08f;
    s.windows.push_back({0.72f + 0.22f * std::cos(a), 0.22f * std::sin(a)});
  }
  // Two engines sit at the nacelle tails and one at the tail of the body.
  s.engines = {{0.04f, 0.3f}, {0.04f, -0.3f}, {0.09f, 0.0f}};
  return s;
}

ShipDesign SentinelPlan() {
  ShipDesign s;
  // A broad arrowhead with swept wings and twin engine blocks.
  AddPair(s.hull, Contour{{0.12f, 0.2f}, {0.3f, 0.2f}, {0.3f, 0.3f}, {0.12f, 0.3f}, {0.08f, 0.25f}});
  s.hull.push_back(Symmetric({{1.0f, 0.0f}, {0.82f, 0.06f}, {0.55f, 0.13f}, {0.3f, 0.42f}, {0.2f, 0.42f}, {0.26f, 0.14f}, {0.1f, 0.1f}, {0.1f, 0.0f}}));
  // A narrower central hull is drawn on top of the wing outline.
  s.hull.push_back(Symmetric({{0.86f, 0.0f}, {0.72f, 0.05f}, {0.4f, 0.07f}, {0.36f, 0.0f}}));
  s.details.push_back({{0.36f, 0.0f}, {0.86f, 0.0f}});
  AddPair(s.details, Contour{{0.55f, 0.13f}, {0.3f, 0.13f}, {0.26f, 0.14f}});
  AddPair(s.details, Contour{{0.45f, 0.18f}, {0.28f, 0.36f}});
  AddPair(s.details, Contour{{0.6f, 0.07f}, {0.6f, 0.11f}});
  AddPair(s.details, Contour{{0.2f, 0.2f}, {0.2f, 0.3f}});
  // Six ports lie along the keel from 0.5 to 0.75.
  for (int i = 0; i < 6; ++i) s.windows.push_back({0.5f + 0.05f * static_cast<float>(i), 0.0f});
  s.engines = {{0.08f, 0.25f}, {0.08f, -0.25f}};
  return s;
}

ShipDesign ZenithPlan() {
  ShipDesign s;
  // A long spine with a hammerhead bow, side pods and three engines.
  AddPair(s.hull, Contour{{0.04f, 0.16f}, {0.34f, 0.16f}, {0.38f, 0.2f}, {0.34f, 0.26f}, {0.04f, 0.26f}, {0.01f, 0.21f}});
  AddPair(s.hull, Contour{{0.24f, 0.05f}, {0.32f, 0.05f}, {0.36f, 0.17f}, {0.28f, 0.17f}});
  s.hull.push_back(Symmetric({{0.84f, 0.0f}, {0.84f, 0.06f}, {0.06f, 0.07f}, {0.02f, 0.0f}}));
  // The hammerhead bow spans x 0.76 to 1.0 and reaches ±0.22 across.
  s.hull.push_back(Symmetric({{1.0f, 0.0f}, {0.98f, 0.12f}, {0.92f, 0.22f}, {0.82f, 0.22f}, {0.8f, 0.1f}, {0.76f, 0.06f}, {0.76f, 0.0f}}));
  s.hull.push_back(Symmetric({{0.6f, 0.0f}, {0.58f, 0.1f}, {0.46f, 0.12f}, {0.42f, 0.0f}}));
  for (int i = 1; i < 9; ++i) {
    const float x = 0.06f + 0.085f * static_cast<float>(i);
    // Ribs fall at 0.145, 0.23, … 0.74. The two at 0.485 and 0.57 lie under the middle block and
    // are skipped, leaving six.
    if (x > 0.42f && x < 0.6f) continue;
    s.details.push_back({{x, -0.07f}, {x, 0.07f}});
  }
  s.details.push_back({{0.8f, 0.0f}, {0.98f, 0.0f}});
  AddPair(s.details, Contour{{0.84f, 0.16f}, {0.95f, 0.16f}});
  // This ellipse has more than four points, so the painters stroke it as a closed ring.
  s.details.push_back(Ellipse({0.52f, 0.0f}, 0.04f, 0.05f, 0, 24));
  AddPair(s.details, Contour{{0.06f, 0.21f}, {0.34f, 0.21f}});
  // Twelve ports from 0.1 to 0.76 alternate sides of the keel, with odd indices on the +y side.
  for (int i = 0; i < 12; ++i) s.windows.push_back({0.1f + 0.06f * static_cast<float>(i), i % 2 ? 0.04f : -0.04f});
  s.engines = {{0.01f, 0.21f}, {0.01f, -0.21f}, {0.02f, 0.0f}};
  return s;
}

ShipDesign ZenithSide() {
  ShipDesign s;
  // Keel along y = 0; up is -y. Engine block, long hull, raised bridge and deep bow.
  s.hull.push_back({{0.0f, -0.1f}, {0.16f, -0.12f}, {0.16f, 0.1f}, {0.0f, 0.08f}});
  s.hull.push_back({{0.1f, -0.07f}, {0.8f, -0.07f}, {0.98f, -0.03f}, {1.0f, 0.05f}, {0.9f, 0.1f}, {0.1f, 0.07f}});
  s.hull.push_back({{0.5f, -0.07f}, {0.54f, -0.17f}, {0.66f, -0.17f}, {0.72f, -0.07f}});
  s.hull.push_back({{0.2f, 0.07f}, {0.45f, 0.07f}, {0.42f, 0.14f}, {0.24f, 0.14f}});
  for (int i = 1; i < 8; ++i) {
    const float x = 0.12f + 0.1f * static_cast<float>(i);
    s.details.push_back({{x, -0.07f}, {x, 0.07f}});
  }
  s.details.push_back({{0.1f, 0.0f}, {0.95f, 0.0f}});
  // Twenty-four ports run from 0.18 to 0.916 just above the keel.
  for (int i = 0; i < 24; ++i) s.windows.push_back({0.18f + 0.032f * static_cast<float>(i), -0.035f});
  // Four bridge ports lie at y -0.13, inside the bridge outline that runs from -0.17 to -0.07.
  for (int i = 0; i < 4; ++i) s.windows.push_back({0.56f + 0.03f * static_cast<float>(i), -0.13f});
  s.engines = {{0.0f, -0.05f}, {0.0f, 0.04f}};
  return s;
}

ShipDesign ShuttlepodPlan() {
  ShipDesign s;
  // A single symmetric outline with a blunt nose and tail. The engines sit on its flat tail.
  s.hull.push_back(Symmetric({{1.0f, 0.0f}, {1.0f, 0.22f}, {0.86f, 0.34f}, {0.08f, 0.34f}, {0.0f, 0.28f}, {0.0f, 0.0f}}));
  s.details.push_back({{0.78f, -0.34f}, {0.78f, 0.34f}});
  s.details.push_back({{0.2f, -0.34f}, {0.2f, 0.34f}});
  s.details.push_back(Rect(0.84f, -0.16f, 0.1f, 0.32f));
  s.details.push_back(Rect(0.3f, -0.22f, 0.38f, 0.44f));
  s.details.push_back({{0.3f, 0.0f}, {0.68f, 0.0f}});
  s.engines = {{0.0f, 0.18f}, {0.0f, -0.18f}};
  return s;
}

ShipDesign PersonnelShuttlePlan() {
  ShipDesign s;
  AddPair(s.hull, Contour{{0.04f, 0.3f}, {0.62f, 0.3f}, {0.68f, 0.36f}, {0.62f, 0.42f}, {0.04f, 0.42f}, {0.0f, 0.36f}});
  s.hull.push_back(Symmetric({{1.0f, 0.0f}, {0.96f, 0.14f}, {0.84f, 0.24f}, {0.1f, 0.24f}, {0.06f, 0.0f}}));
  // Struts bridge the gap between the body edge at 0.24 and the side pods, which start at 0.3.
  AddPair(s.details, Contour{{0.4f, 0.24f}, {0.42f, 0.3f}});
  AddPair(s.details, Contour{{0.2f, 0.24f}, {0.22f, 0.3f}});
  AddPair(s.details, Contour{{0.06f, 0.36f}, {0.6f, 0.36f}});
  s.details.push_back({{0.78f, -0.24f}, {0.78f, 0.24f}});
  // This detail has four points, so the painters stroke it open, since they close only details
  // with more than four points.
  s.details.push_back({{0.84f, -0.1f}, {0.92f, -0.06f}, {0.92f, 0.06f}, {0.84f, 0.1f}});
  // Five pairs of short strips, each 0.06 long and spaced 0.1 apart, sit at ±0.16.
  for (int i = 0; i < 5; ++i) AddPair(s.details, Contour{{0.22f + 0.1f * static_cast<float>(i), 0.16f}, {0.28f + 0.1f * static_cast<float>(i), 0.16f}});
  s.engines = {{0.0f, 0.36f}, {0.0f, -0.36f}};
  return s;
}

ShipDesign AssaultFighterPlan() {
  ShipDesign s;
  // Wings reach from the body out to tips at ±0.46.
  AddPair(s.hull, Contour{{0.1f, 0.06f}, {0.42f, 0.08f}, {0.2f, 0.46f}, {0.06f, 0.46f}});
  AddPair(s.hull, Contour{{0.66f, 0.05f}, {0.78f, 0.05f}, {0.68f, 0.2f}, {0.62f, 0.2f}});
  s.hull.push_back(Symmetric({{1.0f, 0.0f}, {0.86f, 0.05f}, {0.5f, 0.09f}, {0.06f, 0.1f}, {0.0f, 0.06f}, {0.0f, 0.0f}}));
  // Symmetric turns these four points into six, so this canopy outline is stroked closed.
  s.details.push_back(Symmetric({{0.84f, 0.0f}, {0.78f, 0.03f}, {0.66f, 0.03f}, {0.64f, 0.0f}}));
  s.details.push_back({{0.06f, 0.0f}, {0.6f, 0.0f}});
  AddPair(s.details, Contour{{0.14f, 0.16f}, {0.3f, 0.14f}});
  AddPair(s.details, Contour{{0.1f, 0.4f}, {0.22f, 0.4f}});
  s.engines = {{0.0f, 0.04f}, {0.0f, -0.04f}};
  return s;
}

ShipDesign RaiderPlan() {
  ShipDesign s;
  // A bird of prey: forward-swept wings from a narrow neck and a beaked head.
  s.hull.push_back(Symmetric({{0.5f, 0.0f}, {0.45f, 0.1f}, {0.2f, 0.5f}, {0.32f, 0.52f}, {0.44f, 0.2f}, {0.1f, 0.14f}, {0.0f, 0.08f}, {0.0f, 0.0f}}));
  // The head spans x 0.42 to 1.0 and is drawn after the wings, covering their neck, which ends at
  // 0.5.
  s.hull.push_back(Symmetric({{1.0f, 0.0f}, {0.92f, 0.08f}, {0.76f, 0.1f}, {0.7f, 0.04f}, {0.44f, 0.04f}, {0.42f, 0.0f}}));
  AddPair(s.details, Contour{{0.4f, 0.12f}, {0.26f, 0.44f}});
  s.details.push_back({{0.1f, 0.0f}, {0.9f, 0.0f}});
  // Two ports flank the keel near the beak.
  s.windows = {{0.9f, 0.03f}, {0.9f, -0.03f}};
  s.engines = {{0.01f, 0.05f}, {0.01f, -0.05f}};
  return s;
}

}  // namespace artgen
